#pragma once

#include <QCoreApplication>
#include <QString>

// The folder the program works in: the process's current directory, which the program never
// changes. The settings file, the tracker log, the thermal data and the verification plots are
// kept there. A folder deleted while the program runs has no name the system can tell any more:
// it is then named as it was last seen, and the program sees it as it starts (note).
class WorkingFolder
{
    Q_DECLARE_TR_FUNCTIONS(WorkingFolder)

public:
    static void note();
    static QString path();
    // Why a file could not be made or written in the folder: that the folder no longer exists when
    // it is gone (the system would only say that there is no such file), else the system's reason.
    static QString failureCause(const QString &systemReason);

private:
    WorkingFolder() = delete;
};
