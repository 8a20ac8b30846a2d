// Shared services without a tracker: the stable-target test, the report buffer, the tracker
// log and the application title.
#include "AppVersion.h"
#include "LogFile.h"
#include "ProgramStart.h"
#include "StabilityWindow.h"
#include "memFile.h"

#include <FileVersion.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QSettings>
#include <QTextStream>
#include <QTranslator>
#include <QtTest>

#include <vector>

// Checks the helpers that need no window: the stable-target test, the report text, the tracker
// log, the version numbers and the choice of language and scaling at the start. Log and settings
// files are named relative to the current folder, so init moves into a temporary folder and
// cleanup moves back. That folder serves the whole run and keeps its files, which is why each log
// test uses file names of its own. LogFile is used through static calls and keeps its state from
// one test to the next until cleanup releases it.
class tst_Services : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void stabilityFillsFirst();
    void stabilityTable_data();
    void stabilityTable();
    void stabilityKeepsTheLatestForty();

    void reportAppendsLineEnds();
    void reportEscapesUserNotes();
    void reportDoneAt();

    void logStreamNullUntilOpened();
    void logAppendsAndSwitchesTrackers();
    void logCloseAndReopen();
    void logLineWhileClosedForAProcedure();
    void logTimeStampHasNoLeadingZeros();
    void logThatCannotBeOpenedHasNoStream();
    void logFailuresAreReportedOncePerOpening();

    void titleMatchesProgramVersion();
    void fileVersionsOfLibraryAndProgram();

    void languageComesFromTheSavedSettingsFirst();
    void scalingVariableLeavesScalingToQt();
    void translatorsByLanguage_data();
    void translatorsByLanguage();

private:
    QTemporaryDir m_dir;
    QString m_previousDir;
};

void tst_Services::init()
{
    m_previousDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir.path()));
}

void tst_Services::cleanup()
{
    // Without this the log of one test would still be known in the next:
    // logLineWhileClosedForAProcedure expects writeLine to fail before any open, although
    // logCloseAndReopen ran earlier.
    LogFile::release();
    QDir::setCurrent(m_previousDir);
}

void tst_Services::stabilityFillsFirst()
{
    StabilityWindow window;
    // The values 0, 100 up to 3900 are far apart, yet the first 40 calls answer Stable: nothing is
    // judged until the window is full.
    for (int i = 0; i < 40; ++i)
        QCOMPARE(window.test(float(i * 100), 0.005f), int(StabilityWindow::Stable));
    // The 41st value is the first to be judged, and the spread of the last 40 is far above 1.0.
    QCOMPARE(window.test(0.0f, 0.005f), int(StabilityWindow::Moving));
}

void tst_Services::stabilityTable_data()
{
    QTest::addColumn<std::vector<float>>("values");
    QTest::addColumn<float>("threshold");
    QTest::addColumn<int>("result");

    // Gives 41 values b, a, b and so on to b. The first 40 calls fill the window, so the answer
    // that counts is the 41st, over 20 times a and 20 times b.
    auto repeated = [](float a, float b) {
        std::vector<float> v;
        for (int i = 0; i < 41; ++i)
            v.push_back(i % 2 ? a : b);
        return v;
    };
    // The results are plain numbers: 0 for a spread above 1.0, 1 for a deviation below the
    // threshold, 2 for a spread within 1.0 whose deviation is not below it.
    QTest::newRow("resting: 41 equal values") << std::vector<float>(41, 1234.5f) << 0.005f << 1;
    QTest::newRow("deviation 0 equal to threshold 0") << std::vector<float>(41, 1234.5f) << 0.0f << 2;
    QTest::newRow("spread of exactly 1.0 is not moving") << repeated(0.0f, 1.0f) << 0.005f << 2;
    QTest::newRow("spread above 1.0 is moving") << repeated(0.0f, 1.0001f) << 0.005f << 0;
    // The same values as two rows above: their deviation of about 0.506 is over 0.005 but under
    // 0.6.
    QTest::newRow("large threshold makes it stable") << repeated(0.0f, 1.0f) << 0.6f << 1;

    // The last 40 values alternate 0 and 0.5: the sample deviation is 0.25 x sqrt(40/39).
    const std::vector<float> alternating = repeated(0.0f, 0.5f);
    // About 0.2532, with the squares divided by 39. Divided by 40 the deviation would be 0.25,
    // below both thresholds, and the first of the two rows would fail.
    const double s = 0.25 * std::sqrt(40.0 / 39.0);
    QTest::newRow("deviation just above the threshold") << alternating << float(s * 0.9999) << 2;
    QTest::newRow("deviation just below the threshold") << alternating << float(s * 1.0001) << 1;
}

void tst_Services::stabilityTable()
{
    QFETCH(std::vector<float>, values);
    QFETCH(float, threshold);
    QFETCH(int, result);
    StabilityWindow window;
    // No result has this value, so an empty list of values cannot pass.
    int last = -1;
    for (const float v : values)
        last = window.test(v, threshold);
    QCOMPARE(last, result);
}

void tst_Services::stabilityKeepsTheLatestForty()
{
    StabilityWindow window;
    for (int i = 0; i < 40; ++i)
        window.test(100.0f, 0.005f);   // a resting target
    QCOMPARE(window.test(103.0f, 0.005f), int(StabilityWindow::Moving));
    // The jump and these 39 values make 40 of 103, a full window without a single 100 left.
    for (int i = 0; i < 39; ++i)
        window.test(103.0f, 0.005f);
    // The jump has left the window after 40 new values.
    QCOMPARE(window.test(103.0f, 0.005f), int(StabilityWindow::Stable));
    // 81 values went in; the count stays at the window's size.
    QCOMPARE(window.count(), 40);
}

void tst_Services::reportAppendsLineEnds()
{
    memFile report;
    QVERIFY(report.text.isEmpty());
    report.append(QStringLiteral("<html>a</html>"));
    report.append(QStringLiteral("line\r\n"));
    // The line end is added even to text that already has one, which gives the empty line at the
    // end.
    QCOMPARE(report.text, QStringLiteral("<html>a</html>\r\nline\r\n\r\n"));
}

void tst_Services::reportEscapesUserNotes()
{
    memFile report;
    report.appendNotes(QStringLiteral("offset < 0.01 & \"ok\" <b>not bold</b>"));
    // The notes are escaped before they go between the tags, so what the user types shows as text
    // and cannot change the report's markup.
    QCOMPARE(report.text, QStringLiteral("<html><b>Notes:</b> offset &lt; 0.01 &amp; &quot;ok&quot; "
                                         "&lt;b&gt;not bold&lt;/b&gt;</html>\r\n"));
}

void tst_Services::reportDoneAt()
{
    const QDateTime when(QDate(2026, 12, 3), QTime(9, 5, 7));
    // Hour, minute and second stand without leading zeros. The date comes from the same
    // Qt::TextDate call, so the test fixes the time and the markup but not Qt's wording of the
    // date.
    QCOMPARE(memFile::doneAtSnippet(when),
             QStringLiteral("<html><body><b>Done at : </b>9:5:7 am on ") + when.date().toString(Qt::TextDate)
                 + QStringLiteral("</body></html>"));
}

void tst_Services::logStreamNullUntilOpened()
{
    QVERIFY(!LogFile::stream());
    QVERIFY(!LogFile::writeTitleLine(QStringLiteral("Nothing at: ")));
    QVERIFY(!LogFile::reopen());
    QVERIFY(!LogFile::closeIfOpen());
}

void tst_Services::logAppendsAndSwitchesTrackers()
{
    QVERIFY(LogFile::open("123.log"));
    // The 2 asks for two empty lines after the title, which puts the next text at index 3 below.
    QVERIFY(LogFile::writeTitleLine(QStringLiteral("Device connected at : "), 2));
    // Opening the same name again must append; a truncated file would lose the title line.
    QVERIFY(LogFile::open("123.log"));
    *LogFile::stream() << "second" << Qt::endl;
    QVERIFY(LogFile::open("456.log"));
    *LogFile::stream() << "other tracker" << Qt::endl;

    QFile first(QStringLiteral("123.log"));
    QVERIFY(first.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(first.readAll()).split(QLatin1Char('\n'));
    QVERIFY(lines.at(0).startsWith(QStringLiteral("Device connected at : ")));
    QCOMPARE(lines.at(1), QString());
    QCOMPARE(lines.at(2), QString());
    QCOMPARE(lines.at(3), QStringLiteral("second"));
    QCOMPARE(LogFile::fileName(), QStringLiteral("456.log"));
}

void tst_Services::logCloseAndReopen()
{
    QVERIFY(LogFile::open("7.log"));
    QVERIFY(LogFile::reopen());          // open already: nothing changes
    QVERIFY(LogFile::closeIfOpen());
    // The answer tells whether this call closed the file, so a second call says no.
    QVERIFY(!LogFile::closeIfOpen());
    QVERIFY(LogFile::stream());          // the stream stays while the file is closed
    QVERIFY(LogFile::reopen());
    *LogFile::stream() << "after reopen" << Qt::endl;
    QFile file(QStringLiteral("7.log"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("after reopen"));
}

// A line that must be kept reaches the file while it is closed for a procedure, which finds it
// closed again afterwards.
void tst_Services::logLineWhileClosedForAProcedure()
{
    QVERIFY(!LogFile::writeLine(QStringLiteral("before any open")));
    QVERIFY(LogFile::open("8.log"));
    QVERIFY(LogFile::writeLine(QStringLiteral("open")));
    QVERIFY(LogFile::closeIfOpen());
    QVERIFY(LogFile::writeLine(QStringLiteral("closed")));
    // False here shows that writeLine closed the file again after opening it for its own line.
    QVERIFY(!LogFile::closeIfOpen());
    QVERIFY(LogFile::reopen());
    QFile file(QStringLiteral("8.log"));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    QCOMPARE(file.readAll(), QByteArray("open\nclosed\n"));
}

void tst_Services::logTimeStampHasNoLeadingZeros()
{
    QCOMPARE(LogFile::timeStamp(QDateTime(QDate(2026, 12, 3), QTime(9, 5, 7))), QStringLiteral("9:5:7, 12/3/2026"));
    QCOMPARE(LogFile::timeStamp(QDateTime(QDate(2027, 1, 31), QTime(23, 59, 0))), QStringLiteral("23:59:0, 1/31/2027"));
}

// A log on a full disk fails every line: the first failed write of each opening is reported, with
// its cause, whether a title line or a procedure's block hit it first; a failed open is reported.
void tst_Services::logFailuresAreReportedOncePerOpening()
{
    // On Linux this device opens normally and then refuses each write as a full disk does.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), QStringLiteral("full.log")));
    QVERIFY(QDir().mkdir(QStringLiteral("folder.log")));
    QList<LogFile::Failure> failures;
    QStringList reasons;
    LogFile::setReport([&](LogFile::Failure failure, const QString &reason) {
        failures << failure;
        reasons << reason;
    });
    // The callback refers to the two lists above. The guard is declared after them and so runs
    // before they go, also when a check ends the test early; cleanup then releases the log with no
    // callback set.
    const auto forget = qScopeGuard([] {
        LogFile::setReport({});
        LogFile::release();
    });

    QVERIFY(LogFile::open("full.log"));
    QVERIFY(!LogFile::writeTitleLine(QStringLiteral("Device connected at : "), 2));
    *LogFile::stream() << "a procedure's block" << Qt::endl;
    // A new opening may report again. This time the stream's block fails first, and the title line
    // after it still returns false but adds no report.
    QVERIFY(LogFile::open("full.log"));
    *LogFile::stream() << "a procedure's block" << Qt::endl;
    QVERIFY(!LogFile::writeTitleLine(QStringLiteral("Device Disconnected at : ")));
    QVERIFY(!LogFile::open("folder.log"));

    QCOMPARE(failures, (QList<LogFile::Failure>{LogFile::Failure::Write, LogFile::Failure::Write,
                                                LogFile::Failure::Open}));
    QCOMPARE(reasons.mid(0, 2), (QStringList{QStringLiteral("No space left on device"),
                                             QStringLiteral("No space left on device")}));
    // The wording of a failed open is left open; it only has to say something.
    QVERIFY(!reasons.at(2).isEmpty());
}

void tst_Services::logThatCannotBeOpenedHasNoStream()
{
    QVERIFY(QDir().mkdir(QStringLiteral("a-folder.log")));   // a folder is not a writable file
    QVERIFY(!LogFile::open("a-folder.log"));
    // A failed open leaves no stream, whereas closing an opened log keeps it.
    QVERIFY(!LogFile::stream());
    QVERIFY(!LogFile::writeTitleLine(QStringLiteral("Device connected at : ")));
}

void tst_Services::titleMatchesProgramVersion()
{
    QCOMPARE(QString::fromLatin1(appTitle), QStringLiteral("VeltarCAL-Pro-") + FileVersion::programVersion());
    // The first check ties the title to the program's version, this one fixes the number itself,
    // so a new version has to be entered here and in the test below.
    QCOMPARE(QString::fromLatin1(appTitle), QStringLiteral("VeltarCAL-Pro-4.21.0.0"));
}

void tst_Services::fileVersionsOfLibraryAndProgram()
{
    int library[4] = {};
    int program[4] = {};
    getFileVersion(library, program);
    QCOMPARE(QVector<int>(library, library + 4), (QVector<int>{4, 21, 0, 0}));
    QCOMPARE(QVector<int>(program, program + 4), (QVector<int>{4, 21, 0, 0}));
}

void tst_Services::languageComesFromTheSavedSettingsFirst()
{
    QTemporaryDir programFolder;
    // The temporary QSettings object writes its file when it is destroyed at the end of the
    // statement, before languageSetting reads it.
    QSettings(programFolder.filePath(QStringLiteral("Plimcal-4.ini")), QSettings::IniFormat)
        .setValue(QStringLiteral("Parameters/Language"), 2);
    QCOMPARE(ProgramStart::languageSetting(programFolder.path()), 2);

    QSettings(QStringLiteral("Plimcal-4.ini"), QSettings::IniFormat).setValue(QStringLiteral("Parameters/Language"), 1);
    // The program's folder still says 2: the file in the current folder comes first, and with
    // neither file the answer is 0.
    QCOMPARE(ProgramStart::languageSetting(programFolder.path()), 1);

    QTemporaryDir empty;
    QVERIFY(QDir::setCurrent(empty.path()));
    QCOMPARE(ProgramStart::languageSetting(empty.path()), 0);
}

void tst_Services::scalingVariableLeavesScalingToQt()
{
    QVERIFY(!ProgramStart::scalingLeftToQt());
    // Being set is what counts, even with an empty value.
    qputenv("QT_SCALE_FACTOR", "");
    QVERIFY(ProgramStart::scalingLeftToQt());
    qunsetenv("QT_SCALE_FACTOR");
}

void tst_Services::translatorsByLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("installed");
    QTest::newRow("none") << 0 << 0;
    QTest::newRow("Simplified Chinese without its file") << 1 << 2;
    QTest::newRow("Spanish") << 2 << 1;
    QTest::newRow("Portuguese") << 8 << 1;
    QTest::newRow("unknown 9") << 9 << 1;
    QTest::newRow("unknown -1") << -1 << 1;
}

void tst_Services::translatorsByLanguage()
{
    QFETCH(int, language);
    QFETCH(int, installed);
    QTemporaryDir noTranslations;
    // Qt fails the test if this exact warning does not come, so the row also checks that it is
    // given.
    if (language == 1)
        QTest::ignoreMessage(QtWarningMsg, "failed, no file");
    // Both translators are new for each row and leave the application when they are destroyed, so
    // no row sees those of another.
    QTranslator program;
    QTranslator qtBase;
    QCOMPARE(ProgramStart::installTranslators(*QCoreApplication::instance(), language, noTranslations.path(), program,
                                              qtBase),
             installed);
    // The count is not one of loaded files: the folder is empty, and so is the program's
    // translator in each row.
    QVERIFY(program.isEmpty());
}

QTEST_GUILESS_MAIN(tst_Services)
#include "tst_services.moc"
