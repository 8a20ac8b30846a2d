// Start-up time and idle load of the main window, measured by hand (not part of the tests):
//
//   measure_load startup [runs]     the program as it starts (VeltarCAL-Pro beside this tool, with
//                                   its splash, translations and Simulated tracker window) from
//                                   its launch to the first paint of its main window, against the
//                                   bare Qt + Qwt window of startup_baseline, a separate program
//                                   that links Qt and Qwt alone; prints the medians, their
//                                   ratio and the number of shared libraries each loaded (default 15
//                                   runs of each, alternating)
//   measure_load idle [seconds]     CPU used by the program while it idles connected to the
//                                   simulated tracker (default 30 s after a 5 s settling time),
//                                   in percent of one core, in all and per thread
//   measure_load live [seconds]     the same with the live diagnosis window open
//
// Run it on the platform to be measured, e.g. under xvfb-run. Settings, the simulated tracker's
// files and the working folder are temporary; the program's stores are not touched. Both
// programs are timed by the first-paint plug-in (FirstPaintPlugin), which Qt loads into them.
#include "MainWindow.h"

#include <FileDialog.h>
#include <MessageBox.h>
#include <RegistryKey.h>
#include <SoundCue.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

extern char **environ;

namespace {

long long nowNs(clockid_t clock = CLOCK_MONOTONIC)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Keeps the program's settings and working files in a temporary folder.
class ScratchStores
{
public:
    ScratchStores()
    {
        qputenv("XDG_CONFIG_HOME", m_folder.path().toUtf8());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_folder.path());
        RegistryKey::setSystemStoreFolder(m_folder.filePath(QStringLiteral("system")));
        QDir::setCurrent(m_folder.path());
        MessageBox::setInteractive(false);
        FileDialog::setInteractive(false);
        SoundCue::setMuted(true);
    }

private:
    QTemporaryDir m_folder;
};

// One start of a program: microseconds from its launch to the first paint of its main window and
// the shared libraries it had loaded then (both -1 when the run failed).
struct Start
{
    long long us = -1;
    long long libraries = -1;
};

Start launchOnce(const std::string &program)
{
    char *argv[] = {const_cast<char *>(program.c_str()), nullptr};
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t child = 0;
    qputenv("VELTAR_LAUNCH_NS", QByteArray::number(nowNs()));
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    std::string output;
    char buffer[256];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    // The plug-in's line is the last: the program may print before it.
    const auto lastLine = output.find_last_of('\n', output.size() >= 2 ? output.size() - 2 : 0);
    Start start;
    if (std::sscanf(output.c_str() + (lastLine == std::string::npos ? 0 : lastLine + 1), "%lld %lld", &start.us,
                    &start.libraries) != 2)
        return {};
    return start;
}

double median(std::vector<long long> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : double(values[values.size() / 2]);
}

// The program starts as tools/run starts it, but in a temporary working folder that holds links to
// its splash picture and sounds, with temporary settings and simulated tracker files.
bool prepareProgramStart(const QTemporaryDir &scratch, const QString &programFolder)
{
    const QDir folder(scratch.path());
    if (!folder.mkpath(QStringLiteral("work")) || !folder.mkpath(QStringLiteral("config")))
        return false;
    for (const char *shared : {"Images", "ORV_Sound"})
        QFile::link(QDir(programFolder).filePath(QLatin1String(shared)),
                    folder.filePath(QStringLiteral("work/") + QLatin1String(shared)));
    qputenv("XDG_CONFIG_HOME", folder.filePath(QStringLiteral("config")).toUtf8());
    qputenv("VELTAR_SIM_STATE_DIR", folder.filePath(QStringLiteral("state")).toUtf8());
    const QByteArray pluginPath = qgetenv("QT_PLUGIN_PATH");
    qputenv("QT_PLUGIN_PATH", QByteArrayLiteral(VELTAR_FIRST_PAINT_PLUGINS) + (pluginPath.isEmpty() ? "" : ":" + pluginPath));
    qputenv("QT_QPA_GENERIC_PLUGINS", "firstpaint");
    return QDir::setCurrent(folder.filePath(QStringLiteral("work")));
}

int compareStartup(int runs)
{
    const QString programFolder = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    const std::string baseline = QDir(programFolder).filePath(QStringLiteral("startup_baseline")).toStdString();
    const std::string program = QDir(programFolder).filePath(QStringLiteral("VeltarCAL-Pro")).toStdString();
    QTemporaryDir scratch;
    if (!scratch.isValid() || !prepareProgramStart(scratch, programFolder)) {
        std::fprintf(stderr, "no temporary folder for the program\n");
        return 1;
    }
    std::vector<long long> bare, main, bareLibraries, mainLibraries;
    // One start of each first: the simulated tracker makes its files, the caches fill.
    for (int i = -1; i < runs; ++i) {
        const Start b = launchOnce(baseline);
        const Start m = launchOnce(program);
        if (b.us < 0 || m.us < 0) {
            std::fprintf(stderr, "a run failed (%s)\n", b.us < 0 ? baseline.c_str() : program.c_str());
            return 1;
        }
        if (i < 0)
            continue;
        bare.push_back(b.us);
        main.push_back(m.us);
        bareLibraries.push_back(b.libraries);
        mainLibraries.push_back(m.libraries);
    }
    const double bareMs = median(bare) / 1000.0, mainMs = median(main) / 1000.0;
    std::printf("start-up to the first paint of the main window, median of %d runs (%s):\n", runs,
                qgetenv("QT_QPA_PLATFORM").isEmpty() ? "default platform" : qgetenv("QT_QPA_PLATFORM").constData());
    std::printf("  bare Qt + Qwt window  %8.1f ms  (fastest %.1f, slowest %.1f)  %3.0f shared libraries\n", bareMs,
                double(*std::min_element(bare.begin(), bare.end())) / 1000.0,
                double(*std::max_element(bare.begin(), bare.end())) / 1000.0, median(bareLibraries));
    std::printf("  VeltarCAL-Pro         %8.1f ms  (fastest %.1f, slowest %.1f)  %3.0f shared libraries\n", mainMs,
                double(*std::min_element(main.begin(), main.end())) / 1000.0,
                double(*std::max_element(main.begin(), main.end())) / 1000.0, median(mainLibraries));
    std::printf("  ratio                 %8.2f\n", mainMs / bareMs);
    return 0;
}

// CPU time of each thread of this process so far, in clock ticks, by thread id.
struct ThreadTime
{
    QString name;
    long long ticks = 0;
};

std::map<QString, ThreadTime> threadTimes()
{
    std::map<QString, ThreadTime> times;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(tid + QStringLiteral("/stat")));
        QFile comm(tasks.filePath(tid + QStringLiteral("/comm")));
        if (!stat.open(QIODevice::ReadOnly) || !comm.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        // After the name in parentheses: state, then 10 fields up to utime and stime.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            continue;
        times[tid] = {QString::fromUtf8(comm.readAll().trimmed()), fields[11].toLongLong() + fields[12].toLongLong()};
    }
    return times;
}

void printPerThread(const std::map<QString, ThreadTime> &before, double wallNs)
{
    const double tickNs = 1e9 / double(sysconf(_SC_CLK_TCK));
    for (const auto &[tid, now] : threadTimes()) {
        const auto earlier = before.find(tid);
        const long long ticks = now.ticks - (earlier == before.end() ? 0 : earlier->second.ticks);
        std::printf("  thread %-16s %6s  %5.2f %%\n", qPrintable(now.name), qPrintable(tid),
                    100.0 * double(ticks) * tickNs / wallNs);
    }
}

// What: "idle" (the main window alone) or "live" (the live diagnosis window open as well).
int measureLoad(const char *what, int seconds)
{
    ScratchStores stores;
    MainWindow window(nullptr, Qt::WindowFlags());
    window.connectTracker();
    window.show();
    if (std::string(what) == "live")
        QTimer::singleShot(3000, [&] {
            window.findChild<QAction *>(QStringLiteral("action_Diagnosis"))->trigger();
        });
    long long cpuStart = 0, wallStart = 0;
    std::map<QString, ThreadTime> threadsStart;
    QTimer::singleShot(5000, [&] {
        cpuStart = nowNs(CLOCK_PROCESS_CPUTIME_ID);
        wallStart = nowNs();
        threadsStart = threadTimes();
        QTimer::singleShot(seconds * 1000, [&] {
            const double cpu = double(nowNs(CLOCK_PROCESS_CPUTIME_ID) - cpuStart);
            const double wall = double(nowNs() - wallStart);
            std::printf("%s, connected: %.2f %% of one core over %.1f s (%s, %ld cores)\n", what,
                        100.0 * cpu / wall, wall / 1e9, qPrintable(QGuiApplication::platformName()),
                        sysconf(_SC_NPROCESSORS_ONLN));
            printPerThread(threadsStart, wall);
            std::fflush(stdout);
            _exit(0);
        });
    });
    return qApp->exec();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication::setStyle(QStringLiteral("fusion"));
    const std::string mode = argc > 1 ? argv[1] : "";
    const long long argument = argc > 2 ? std::atoll(argv[2]) : 0;
    if (mode == "startup") {
        // The children are fresh processes of this program; the parent needs no window.
        return compareStartup(argument > 0 ? int(argument) : 15);
    }
    QApplication app(argc, argv);
    if (mode == "idle" || mode == "live")
        return measureLoad(mode.c_str(), argument > 0 ? int(argument) : 30);
    std::fprintf(stderr, "usage: %s startup [runs] | idle [seconds] | live [seconds]\n", argv[0]);
    return 2;
}
