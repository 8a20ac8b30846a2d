// Every text the program shows goes through the translation catalogue: the script that keeps the
// catalogue scans each folder of the program that holds texts, the simulated tracker's window
// with them.
#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString sourceDir = QStringLiteral(VELTAR_SOURCE_DIR);

// A build tree inside the sources (build, build-asan, ...) holds generated forms, not the program's.
bool isBuildFolder(const QString &topFolder)
{
    return QFile::exists(QDir(sourceDir).filePath(topFolder + QStringLiteral("/CMakeCache.txt")));
}

// The folders of the program whose sources or forms hold texts for the user, relative to the
// top of the tree ("app", "platform/simtracker").
QStringList foldersWithTexts()
{
    static const QRegularExpression codeText(
        QStringLiteral("\\btr\\(|QT_TR_NOOP|QT_TRANSLATE_NOOP|QCoreApplication::translate|Q_DECLARE_TR_FUNCTIONS"));
    static const QRegularExpression formText(QStringLiteral("<string>[^<]"));
    static const QStringList notTheProgram = {QStringLiteral("tests"), QStringLiteral("bench"),
                                              QStringLiteral("tools"), QStringLiteral("translations")};
    QStringList folders;
    QDirIterator it(sourceDir, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = QDir(sourceDir).relativeFilePath(it.next());
        QStringList parts = path.split(QLatin1Char('/'));
        if (parts.size() < 2 || notTheProgram.contains(parts.first()) || parts.first().startsWith(QLatin1Char('.'))
            || isBuildFolder(parts.first()))
            continue;
        const QString folder = parts.first() == QLatin1String("platform") && parts.size() > 2
                                   ? parts.mid(0, 2).join(QLatin1Char('/'))
                                   : parts.first();
        if (folders.contains(folder))
            continue;
        QFile file(it.filePath());
        const QRegularExpression &marker = path.endsWith(QLatin1String(".ui")) ? formText : codeText;
        if (file.open(QIODevice::ReadOnly | QIODevice::Text)
            && marker.match(QString::fromUtf8(file.readAll())).hasMatch())
            folders << folder;
    }
    return folders;
}

} // namespace

class TestCatalogueSources : public QObject
{
    Q_OBJECT

private slots:
    void everyFolderWithTextsIsScanned()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // A stand-in for lupdate that notes what it was asked to scan.
        const QString fake = dir.filePath(QStringLiteral("lupdate"));
        const QString noted = dir.filePath(QStringLiteral("arguments"));
        QFile script(fake);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(noted).toUtf8());
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));

        QProcess update;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LUPDATE"), fake);
        update.setProcessEnvironment(environment);
        update.start(QStringLiteral("bash"), {sourceDir + QStringLiteral("/tools/update-translations")});
        QVERIFY(update.waitForFinished(60000));
        QVERIFY2(update.exitCode() == 0, update.readAllStandardError().constData());

        QFile arguments(noted);
        QVERIFY(arguments.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList scanned = QString::fromUtf8(arguments.readAll()).split(QLatin1Char('\n'));
        const QStringList folders = foldersWithTexts();
        QVERIFY(folders.contains(QStringLiteral("platform/simtracker")));
        for (const QString &folder : folders)
            QVERIFY2(scanned.contains(QDir(sourceDir).filePath(folder)), qPrintable(folder));
    }
};

QTEST_GUILESS_MAIN(TestCatalogueSources)
#include "tst_cataloguesources.moc"
