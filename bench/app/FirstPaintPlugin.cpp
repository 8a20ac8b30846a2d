/*
 * Times a program's start from inside it. An event filter on the application object waits for the
 * first paint in a main window, then a queued timer prints the result and ends the process.
 */
#include "FirstPaintPlugin.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>

#include <link.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The shared objects loaded into the process, the program's own executable and the kernel's
// virtual one left out.
int sharedLibraries()
{
    int count = 0;
    dl_iterate_phdr(
        [](dl_phdr_info *info, std::size_t, void *counted) {
            // The executable is reported with an empty name, so requiring a leading slash drops
            // it.
            const char *name = info->dlpi_name;
            if (name && name[0] == '/' && std::strstr(name, "linux-vdso") == nullptr)
                ++*static_cast<int *>(counted);
            // Zero keeps dl_iterate_phdr going; any other value would stop the count early.
            return 0;
        },
        &count);
    return count;
}

class FirstPaintWatch : public QObject
{
public:
    explicit FirstPaintWatch(long long launchNs)
        : m_launchNs(launchNs)
    {
        // On the application object the filter sees events for the objects of the main thread,
        // whichever widget paints first.
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (m_seen || event->type() != QEvent::Paint || !object->isWidgetType()
            || !static_cast<QWidget *>(object)->window()->inherits("QMainWindow"))
            return false;
        // Set before the timer is queued, so later paints in the same pass do not queue another.
        m_seen = true;
        // After the whole paint pass has reached the screen.
        QTimer::singleShot(0, [this] {
            std::printf("\n%lld %d\n", (nowNs() - m_launchNs) / 1000, sharedLibraries());
            std::fflush(stdout);
            // _exit runs no destructors and flushes no stdio buffers, hence the fflush before it.
            _exit(0);
        });
        return false;
    }

private:
    long long m_launchNs;
    bool m_seen = false;
};

} // namespace

QObject *FirstPaintPlugin::create(const QString &name, const QString &)
{
    // Without the launch time there is nothing to measure from, so no watch is created.
    const char *launch = std::getenv("VELTAR_LAUNCH_NS");
    if (name != QLatin1String("firstpaint") || !launch)
        return nullptr;
    return new FirstPaintWatch(std::atoll(launch));
}
