// Every text the program shows goes through the translation catalogue: the script that keeps the
// catalogue scans each folder of the program that holds texts, the simulated tracker's window
// with them, and the texts of the device library and the file dialogs reach it.
#include "TestWait.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>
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

// What tools/update-translations hands lupdate, one argument a line, noted by a stand-in for it;
// empty when the script fails.
QStringList updateArguments(const QTemporaryDir &dir)
{
    const QString fake = dir.filePath(QStringLiteral("lupdate"));
    const QString noted = dir.filePath(QStringLiteral("arguments"));
    QFile script(fake);
    if (!script.open(QIODevice::WriteOnly))
        return {};
    script.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\n").arg(noted).toUtf8());
    script.close();
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

    QProcess update;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUPDATE"), fake);
    update.setProcessEnvironment(environment);
    update.start(QStringLiteral("bash"), {sourceDir + QStringLiteral("/tools/update-translations")});
    if (!update.waitForFinished(TestWait::kMs) || update.exitCode() != 0) {
        qWarning("%s", update.readAllStandardError().constData());
        return {};
    }
    QFile arguments(noted);
    if (!arguments.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(arguments.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The messages of a catalogue as "context|source", "(n)" after the plural ones (a control
// character of a source, written as an element, left out).
QSet<QString> catalogueMessages(const QString &tsFile)
{
    QSet<QString> messages;
    QFile file(tsFile);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    bool plural = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            plural = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        else if (xml.name() == QLatin1String("source"))
            messages.insert(context + QLatin1Char('|') + xml.readElementText(QXmlStreamReader::SkipChildElements)
                            + (plural ? QStringLiteral("(n)") : QString()));
    }
    return messages;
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
        const QStringList scanned = updateArguments(dir);
        QVERIFY(!scanned.isEmpty());
        const QStringList folders = foldersWithTexts();
        QVERIFY(folders.contains(QStringLiteral("platform/simtracker")));
        for (const QString &folder : folders)
            QVERIFY2(scanned.contains(QDir(sourceDir).filePath(folder)), qPrintable(folder));
    }

    // lupdate, run as the script runs it but into a catalogue of its own, finds the device
    // library's messages and caption, the file dialogs' proposed name and the window's counts.
    void shownTextsReachTheCatalogue()
    {
        const QString lupdate = QFile::exists(QStringLiteral("/usr/lib/qt5/bin/lupdate"))
                                    ? QStringLiteral("/usr/lib/qt5/bin/lupdate")
                                    : QStandardPaths::findExecutable(QStringLiteral("lupdate"));
        if (lupdate.isEmpty())
            QSKIP("lupdate is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QStringList arguments = updateArguments(dir);
        const int ts = arguments.indexOf(QStringLiteral("-ts"));
        QVERIFY(ts > 0);
        const QString catalogue = dir.filePath(QStringLiteral("probe_zh_CN.ts"));
        arguments = arguments.mid(0, ts) << QStringLiteral("-ts") << catalogue;
        QProcess scan;
        scan.start(lupdate, arguments);
        QVERIFY(scan.waitForFinished(4 * TestWait::kMs));
        QVERIFY2(scan.exitCode() == 0, scan.readAllStandardError().constData());

        const QSet<QString> messages = catalogueMessages(catalogue);
        const char *const expected[] = {
            "ORVInterface|The task was aborted.",
            "ORVInterface|The parameter file could not be written to the tracker.",
            "ORVInterface|The operation completed successfully.",
            "ORVInterface|ORV Tracker",
            "FileDialog|untitled",
            "SimulatorWindow|%n pulse sent(n)",
            "SimulatorWindow|%n records taken(n)",
        };
        for (const char *message : expected)
            QVERIFY2(messages.contains(QString::fromUtf8(message)), message);
    }
};

QTEST_GUILESS_MAIN(TestCatalogueSources)
#include "tst_cataloguesources.moc"
