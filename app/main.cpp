/*
 * Starts the program: splash, translators, program lock, then the main window and the event loop.
 * A refused lock ends it with exit code 1 before any main window exists.
 */
#include "AppVersion.h"
#include "MainWindow.h"
#include "ProgramLock.h"
#include "ProgramStart.h"
#include "TrackerStateFolder.h"

#include <MessageBox.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QSplashScreen>
#include <QTimer>
#include <QTranslator>

int main(int argc, char *argv[])
{
    // Qt reads this attribute when the application object is constructed, so it must be set before
    // that.
    if (!ProgramStart::scalingLeftToQt())
        QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setStyle(QStringLiteral("fusion"));
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/rsc/image/PLIM_icon.png")));

    const QPixmap splashPicture(QStringLiteral("Images/PLIM_Splash_Screen.png"));
    auto *splash = new QSplashScreen(splashPicture, Qt::WindowStaysOnTopHint);
    splash->show();
    // The event loop is not running yet; this lets the splash paint.
    app.processEvents();

    QTranslator programTranslator;
    QTranslator qtBaseTranslator;
    const QString programDirectory = QApplication::applicationDirPath();
    ProgramStart::installTranslators(app, ProgramStart::languageSetting(programDirectory),
                                     programDirectory + QStringLiteral("/translations"), programTranslator,
                                     qtBaseTranslator);

    // Taken after the translators are installed, so that the refusal can appear translated, and
    // declared outside the window's block, so that it outlives the window.
    ProgramLock lock;
    const QString refusal = lock.take(QDir::currentPath(), TrackerStateFolder::path());
    if (!refusal.isEmpty()) {
        splash->close();
        MessageBox::critical(nullptr, ProgramLock::tr(appTitle), refusal);
        delete splash;
        return 1;
    }

    int result = 0;
    {
        MainWindow window(nullptr, Qt::WindowFlags());
        ProgramStart::quitWhenMainWindowCloses(app, window);
        ProgramStart::connectAndShow(window);
        // Fires only once exec() runs.
        QTimer::singleShot(1, splash, &QWidget::close);
        result = app.exec();
    }
    delete splash;
    return result;
}
