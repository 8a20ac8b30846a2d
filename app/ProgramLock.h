#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

class QLockFile;

// One program at a time on a working folder and on a tracker's own files. A second program there
// would read the same settings and parameter file and later write its own copies back over what
// the first one saved: a calibration or a setting silently undone. Each folder holds a lock file
// while a program works on it; one left behind by a program that ended without removing it (a
// crash) is taken over, since the program that wrote it no longer runs.
class ProgramLock
{
    Q_DECLARE_TR_FUNCTIONS(ProgramLock)

public:
    static const QString kFileName;

    ProgramLock();
    ~ProgramLock();
    ProgramLock(const ProgramLock &) = delete;
    ProgramLock &operator=(const ProgramLock &) = delete;

    // Takes the locks of the working folder and of the tracker's folder, held until this object
    // goes. Returns why the program must not go on when another program holds either; empty when
    // it may. A folder where no lock file can be made (read-only, missing) is not held against
    // the start: nothing is saved there either.
    QString take(const QString &workingFolder, const QString &trackerFolder);

private:
    // Whether another program holds the folder's lock; when not, this object holds it now.
    bool heldByAnother(const QString &folder);

    std::vector<std::unique_ptr<QLockFile>> m_locks;
};
