#include "AppVersion.h"
#include "MainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include <QSettings>
#include <QSplashScreen>
#include <QTimer>
#include <QTranslator>

namespace {

bool scalingLeftToQt()
{
    for (const char *name : {"QT_DEVICE_PIXEL_RATIO", "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_SCALE_FACTOR",
                             "QT_SCREEN_SCALE_FACTORS"})
        if (qEnvironmentVariableIsSet(name))
            return true;
    return false;
}

// The settings are saved in the current directory; the copy beside the program is the one the
// installation brings.
int languageSetting(const QString &programDirectory)
{
    const QString saved = QDir::current().filePath(QStringLiteral("Plimcal-4.ini"));
    const QString installed = QDir(programDirectory).filePath(QStringLiteral("Plimcal-4.ini"));
    const QSettings settings(QFile::exists(saved) ? saved : installed, QSettings::IniFormat);
    return settings.value(QStringLiteral("Parameters/Language"), 0).toInt();
}

void installTranslators(QApplication &app, int language, const QString &translations, QTranslator &program,
                        QTranslator &qtBase)
{
    static const char *const singleTranslations[] = {"qt_spanish",  "qt_french", "qt_german",
                                                     "qt_japanese", "qt_arabic", "qt_traditional_chinese",
                                                     "qt_portuguese"};
    if (language == 0)
        return;
    if (language == 1) {
        const QString chinese = translations + QStringLiteral("/plimcal_zh_CN.qm");
        if (!QFile::exists(chinese))
            qWarning("failed, no file");
        program.load(chinese);
        qtBase.load(translations + QStringLiteral("/qtbase_zh_CN.qm"));
        app.installTranslator(&qtBase);
        app.installTranslator(&program);
        return;
    }
    if (language >= 2 && language <= 8)
        program.load(translations + QLatin1Char('/') + QLatin1String(singleTranslations[language - 2]));
    app.installTranslator(&program);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!scalingLeftToQt())
        QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setStyle(QStringLiteral("fusion"));
    QApplication app(argc, argv);
    app.setWindowIcon(QIcon(QStringLiteral(":/rsc/image/PLIM_icon.png")));

    const QPixmap splashPicture(QStringLiteral("Images/PLIM_Splash_Screen.png"));
    auto *splash = new QSplashScreen(splashPicture, Qt::WindowStaysOnTopHint);
    splash->show();
    app.processEvents();

    QTranslator programTranslator;
    QTranslator qtBaseTranslator;
    const QString programDirectory = QApplication::applicationDirPath();
    installTranslators(app, languageSetting(programDirectory), programDirectory + QStringLiteral("/translations"),
                       programTranslator, qtBaseTranslator);

    app.setWindowIcon(QIcon(QStringLiteral(":/rsc/image/PLIM_icon.png")));
    QObject::connect(&app, &QApplication::lastWindowClosed, &app, &QApplication::quit);

    int result = 0;
    {
        MainWindow window(nullptr, Qt::WindowFlags());
        window.connectTracker();
        window.show();
        QTimer::singleShot(1, splash, &QWidget::close);
        result = app.exec();
    }
    delete splash;
    return result;
}
