#include "ProgramStart.h"

#include "MainWindow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QSettings>
#include <QTranslator>

namespace {
const char *const settingsFile = "Plimcal-4.ini";
}

bool ProgramStart::scalingLeftToQt()
{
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
        app.installTranslator(&qtBase);
        app.installTranslator(&program);
        return 2;
    }
    if (language >= 2 && language <= 8)
        program.load(translationsFolder + QLatin1Char('/') + QLatin1String(singleTranslations[language - 2]));
    app.installTranslator(&program);
    return 1;
}

void ProgramStart::quitWhenMainWindowCloses(QGuiApplication &app, const MainWindow &window)
{
    app.setQuitOnLastWindowClosed(false);
    QObject::connect(&app, &QGuiApplication::lastWindowClosed, &window, [&window] {
        if (window.closeAccepted)
            QCoreApplication::quit();
    });
}
