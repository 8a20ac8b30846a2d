#pragma once

#include <QCoreApplication>
#include <QString>

#include <memory>
#include <vector>

class QLockFile;

// One program at a time on a working folder and on a tracker's own files. A second program there
// would read the same settings and parameter file and later write its own copies back over what
// the first one saved: a calibration or a setting silently undone. Each folder holds a lock file
// while a program works on it. One that no running program of this machine holds (a crash, or a
// power cut that left an empty file) is taken over, whatever it holds; one written on another
// machine (a shared folder) cannot be judged here: the start is refused with its path, that
// machine and program, and what to do.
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
    enum class Holder {
        None,           // this object holds the folder's lock now, or no lock can be made there
        Running,        // a program running on this machine holds it
        OtherMachine,   // it names another machine, where no one here can tell whether it runs
    };

    Holder takeLock(const QString &folder);
    static bool writtenOnAnotherMachine(const QLockFile &lock);
    static QString otherMachineText(const QString &folder);

    std::vector<std::unique_ptr<QLockFile>> m_locks;
};
