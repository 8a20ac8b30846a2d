// Start-up time and idle load of the main window, measured by hand (not part of the tests):
//
//   measure_load startup [runs]     start-up to the first paint of the main window, against a bare
//                                   Qt + Qwt window, each in a fresh process; prints the medians
//                                   and their ratio (default 15 runs of each, alternating)
//   measure_load idle [seconds]     CPU used by the program while it idles connected to the
//                                   simulated tracker (default 30 s after a 5 s settling time),
//                                   in percent of one core, in all and per thread
//   measure_load live [seconds]     the same with the live diagnosis window open
//
// Run it on the platform to be measured, e.g. QT_QPA_PLATFORM=offscreen or under xvfb-run.
// Settings go to a temporary folder; the program's stores are not touched.
#include "MainWindow.h"

#include <FileDialog.h>
#include <MessageBox.h>
#include <RegistryKey.h>
#include <SoundCue.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <qwt_plot.h>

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

// Ends the process, without tearing anything down, once the window has painted: prints the time
// since the launch the parent passed.
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *window, long long launchNs)
        : m_window(window)
        , m_launchNs(launchNs)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && object->isWidgetType()
            && static_cast<QWidget *>(object)->window() == m_window && !m_seen) {
            m_seen = true;
            // After the whole paint pass has reached the screen.
            QTimer::singleShot(0, [this] {
                std::printf("%lld\n", (nowNs() - m_launchNs) / 1000);
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

private:
    QWidget *m_window;
    long long m_launchNs;
    bool m_seen = false;
};

int showBareWindow(long long launchNs)
{
    QMainWindow window;
    window.setCentralWidget(new QwtPlot(&window));
    window.resize(1024, 768);
    FirstPaintWatch watch(&window, launchNs);
    window.show();
    return qApp->exec();
}

int showMainWindow(long long launchNs)
{
    ScratchStores stores;
    MainWindow window(nullptr, Qt::WindowFlags());
    window.connectTracker();
    FirstPaintWatch watch(&window, launchNs);
    window.show();
    return qApp->exec();
}

// Microseconds from launch to first paint of one fresh process, or -1.
long long launchOnce(const char *self, const char *mode)
{
    const std::string launch = std::to_string(nowNs());
    char *argv[] = {const_cast<char *>(self), const_cast<char *>(mode), const_cast<char *>(launch.c_str()), nullptr};
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    std::string output;
    char buffer[64];
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    if (spawned != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    // The last line: the program may print before it.
    const auto lastLine = output.find_last_of('\n', output.size() >= 2 ? output.size() - 2 : 0);
    return std::atoll(output.c_str() + (lastLine == std::string::npos ? 0 : lastLine + 1));
}

double median(std::vector<long long> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : double(values[values.size() / 2]);
}

int compareStartup(const char *self, int runs)
{
    std::vector<long long> bare, main;
    for (int i = 0; i < runs; ++i) {
        const long long b = launchOnce(self, "bare-window");
        const long long m = launchOnce(self, "main-window");
        if (b < 0 || m < 0) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
        bare.push_back(b);
        main.push_back(m);
    }
    const double bareMs = median(bare) / 1000.0, mainMs = median(main) / 1000.0;
    std::printf("start-up to first paint, median of %d runs:\n", runs);
    std::printf("  bare Qt + Qwt window  %8.1f ms\n", bareMs);
    std::printf("  main window           %8.1f ms\n", mainMs);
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
        QTimer::singleShot(3000, [&] { window.openDiagnosis(); });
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
        return compareStartup("/proc/self/exe", argument > 0 ? int(argument) : 15);
    }
    QApplication app(argc, argv);
    if (mode == "bare-window")
        return showBareWindow(argument);
    if (mode == "main-window")
        return showMainWindow(argument);
    if (mode == "idle" || mode == "live")
        return measureLoad(mode.c_str(), argument > 0 ? int(argument) : 30);
    std::fprintf(stderr, "usage: %s startup [runs] | idle [seconds] | live [seconds]\n", argv[0]);
    return 2;
}
