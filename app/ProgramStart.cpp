/*
 * Settles scaling and language from the environment and the settings file, then starts the main
 * window and ties the end of the event loop to it. Work that should wait for a visible window goes
 * through an event filter, which catches the first paint and queues a callback behind it.
 */
#include "ProgramStart.h"

#include "MainWindow.h"
#include "SimulatorWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QEvent>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

namespace {

const char *const settingsFile = "Plimcal-4.ini";

class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget &window, std::function<void()> then)
        : QObject(&window)
        , m_then(std::move(then))
    {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            // Removed at once, so that a second paint cannot queue the callback again after its
            // function has been moved out.
            watched->removeEventFilter(this);
            // Queued: the window's children paint in the same pass, after the window itself.
            QTimer::singleShot(0, watched, std::move(m_then));
            // Deferred because this object's own filter is still running.
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_then;
};

} // namespace

bool ProgramStart::scalingLeftToQt()
{
    // A variable counts once it is set, even to an empty value.
    for (const char *name : {"QT_DEVICE_PIXEL_RATIO", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_SCALE_FACTOR",
                             "QT_SCREEN_SCALE_FACTORS"})
        if (qEnvironmentVariableIsSet(name))
            return true;
    return false;
}

int ProgramStart::languageSetting(const QString &programDirectory)
{
    const QString saved = QDir::current().filePath(QString::fromLatin1(settingsFile));
    const QString installed = QDir(programDirectory).filePath(QString::fromLatin1(settingsFile));
    // Only one file is read: a saved copy without the key gives 0, even when the installed one has
    // it.
    const QSettings settings(QFile::exists(saved) ? saved : installed, QSettings::IniFormat);
    return settings.value(QStringLiteral("Parameters/Language"), 0).toInt();
}

int ProgramStart::installTranslators(QCoreApplication &app, int language, const QString &translationsFolder,
                                     QTranslator &program, QTranslator &qtBase)
{
    static const char *const singleTranslations[] = {"qt_spanish",  "qt_french", "qt_german",
                                                     "qt_japanese", "qt_arabic", "qt_traditional_chinese",
                                                     "qt_portuguese"};
    if (language == 0)
        return 0;
    if (language == 1) {
        const QString chinese = translationsFolder + QStringLiteral("/plimcal_zh_CN.qm");
        if (!QFile::exists(chinese))
            qWarning("failed, no file");
        program.load(chinese);
        qtBase.load(translationsFolder + QStringLiteral("/qtbase_zh_CN.qm"));
        // Qt searches the translator installed last first, so the program's own texts win over the
        // Qt base ones.
        app.installTranslator(&qtBase);
        app.installTranslator(&program);
        return 2;
    }
    // Language 2 takes entry 0, qt_spanish, and 8 takes entry 6, qt_portuguese; 9 or -1 skips the
    // load.
    if (language >= 2 && language <= 8)
        program.load(translationsFolder + QLatin1Char('/') + QLatin1String(singleTranslations[language - 2]));
    app.installTranslator(&program);
    return 1;
}

void ProgramStart::quitWhenMainWindowCloses(QGuiApplication &app, const MainWindow &window)
{
    app.setQuitOnLastWindowClosed(false);
    // The window is also the connection's context, so the lambda goes with it and its reference
    // cannot dangle.
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &window, [&window] {
        if (window.closedForGood())
            QCoreApplication::quit();
    });
}

void ProgramStart::afterFirstPaint(QWidget &window, std::function<void()> then)
{
    // The window is its parent and deletes it if no paint ever comes.
    new FirstPaintWatch(window, std::move(then));
}

void ProgramStart::connectAndShow(MainWindow &window)
{
    window.connectTracker();
    window.show();
    if (SimulatorWindow::opensAtStart())
        afterFirstPaint(window, [&window] { window.showSimulatorWindow(); });
}
