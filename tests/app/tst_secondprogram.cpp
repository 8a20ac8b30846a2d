// The program started twice, as a double-click on its icon does: a second program on the working
// folder or the tracker of one that runs is refused at its start with a box that names the
// folder, so that it can never write its copy of the settings or the tracker's parameters over
// the first one's; the first goes on. A program that crashed leaves nothing that refuses the next.

#include "TestWait.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The real program in a working folder of its own choosing, with its settings and the simulated
// tracker's files where the test says; the plug-in it loads reports its main window and its
// boxes (and answers each with Enter).
class Program
{
public:
    Program(const QString &workingFolder, const QString &trackerFolder, const QString &settingsFolder)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), settingsFolder);
        environment.insert(QStringLiteral("VELTAR_SIM_STATE_DIR"), trackerFolder);
        environment.insert(QStringLiteral("VELTAR_SIM_PANEL"), QStringLiteral("0"));
        const QString plugins = environment.value(QStringLiteral("QT_PLUGIN_PATH"));
        environment.insert(QStringLiteral("QT_PLUGIN_PATH"),
                           QStringLiteral(VELTAR_TEST_PLUGINS) + (plugins.isEmpty() ? QString() : QLatin1Char(':') + plugins));
        environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("boxanswer"));
        m_process.setProcessEnvironment(environment);
        m_process.setWorkingDirectory(workingFolder);
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QStringLiteral(VELTAR_PROGRAM), QStringList());
    }

    ~Program()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(TestWait::kMs);
        }
    }

    // Waits until the program has shown its main window or a box, or has ended.
    bool waitUntilWindowOrBoxOrEnd()
    {
        return QTest::qWaitFor([this] { return read(), window() || !boxes().isEmpty() || ended(); }, TestWait::kMs);
    }

    bool waitUntilEnded() { return QTest::qWaitFor([this] { return read(), ended(); }, TestWait::kMs); }

    bool window() const { return !linesOf("window").isEmpty(); }
    QStringList boxes() const { return linesOf("box"); }

    bool ended() const { return m_process.state() == QProcess::NotRunning; }
    bool endedWith(int code) const { return ended() && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == code; }

    // Ends it as a crash does, leaving whatever it had on disk.
    void crash()
    {
        m_process.kill();
        m_process.waitForFinished(TestWait::kMs);
    }

private:
    // What the plug-in reported of that kind, in order.
    QStringList linesOf(const char *kind) const
    {
        const QString prefix = QLatin1String(kind) + QLatin1Char('\t');
        QStringList texts;
        for (const QString &line : m_output.split(QLatin1Char('\n')))
            if (line.startsWith(prefix))
                texts << line.mid(prefix.size());
        return texts;
    }

    void read() { m_output += QString::fromUtf8(m_process.readAllStandardOutput()); }

    QProcess m_process;
    QString m_output;
};

struct Folders
{
    QTemporaryDir work;
    QTemporaryDir tracker;
    QTemporaryDir settings;
};

} // namespace

class tst_SecondProgram : public QObject
{
    Q_OBJECT

private slots:
    void secondProgramOnTheSameFolderIsRefused_data();
    void secondProgramOnTheSameFolderIsRefused();
    void aCrashedProgramLeavesNothingThatRefusesTheNext();
    void aLockNoRunningProgramHoldsIsTakenOver_data();
    void aLockNoRunningProgramHoldsIsTakenOver();
    void aLockWrittenOnAnotherMachineIsToldAndKept_data();
    void aLockWrittenOnAnotherMachineIsToldAndKept();
};

void tst_SecondProgram::secondProgramOnTheSameFolderIsRefused_data()
{
    QTest::addColumn<bool>("sameWorkingFolder");
    QTest::addColumn<bool>("sameTracker");
    QTest::addColumn<QString>("told");   // the box's first sentence, %1 the folder taken
    const QString workingFolderTaken = QStringLiteral("Another VeltarCAL-Pro is already working in the folder %1.");
    QTest::newRow("the same working folder and tracker") << true << true << workingFolderTaken;
    QTest::newRow("the same working folder") << true << false << workingFolderTaken;
    QTest::newRow("the same tracker")
        << false << true << QStringLiteral("Another VeltarCAL-Pro is already using the simulated tracker's files in %1.");
    QTest::newRow("neither") << false << false << QString();
}

void tst_SecondProgram::secondProgramOnTheSameFolderIsRefused()
{
    QFETCH(bool, sameWorkingFolder);
    QFETCH(bool, sameTracker);
    QFETCH(QString, told);
    Folders first, second;
    const QString work = (sameWorkingFolder ? first : second).work.path();
    const QString tracker = (sameTracker ? first : second).tracker.path();

    Program running(first.work.path(), first.tracker.path(), first.settings.path());
    QVERIFY(running.waitUntilWindowOrBoxOrEnd());
    QVERIFY(running.window());
    QCOMPARE(running.boxes(), QStringList());

    Program started(work, tracker, second.settings.path());
    QVERIFY(started.waitUntilWindowOrBoxOrEnd());
    if (!sameWorkingFolder && !sameTracker) {
        QVERIFY(started.window());
        QCOMPARE(started.boxes(), QStringList());
        return;
    }
    // One box, naming the folder that is taken; answered, the program ends without its window.
    QCOMPARE(started.boxes().size(), 1);
    const QString box = started.boxes().first();
    const QString taken = QDir::toNativeSeparators(sameWorkingFolder ? work : tracker);
    QVERIFY2(box.startsWith(told.arg(taken)), qPrintable(box));
    if (!sameWorkingFolder)
        QVERIFY2(!box.contains(QDir::toNativeSeparators(work)), qPrintable(box));
    QVERIFY(started.waitUntilEnded());
    QVERIFY(started.endedWith(1));
    QVERIFY(!started.window());
    QVERIFY(!running.ended());
    QCOMPARE(running.boxes(), QStringList());
}

void tst_SecondProgram::aCrashedProgramLeavesNothingThatRefusesTheNext()
{
    Folders folders;
    {
        Program crashing(folders.work.path(), folders.tracker.path(), folders.settings.path());
        QVERIFY(crashing.waitUntilWindowOrBoxOrEnd());
        QVERIFY(crashing.window());
        const QStringList before = QDir(folders.work.path()).entryList(QDir::Files | QDir::Hidden);
        crashing.crash();
        // What it held is still on disk, as a crash leaves it.
        QCOMPARE(QDir(folders.work.path()).entryList(QDir::Files | QDir::Hidden), before);
    }
    Program next(folders.work.path(), folders.tracker.path(), folders.settings.path());
    QVERIFY(next.waitUntilWindowOrBoxOrEnd());
    QCOMPARE(next.boxes(), QStringList());
    QVERIFY(next.window());
}

void tst_SecondProgram::aLockNoRunningProgramHoldsIsTakenOver_data()
{
    QTest::addColumn<bool>("inTrackerFolder");   // else in the working folder
    QTest::addColumn<QByteArray>("content");
    // A power cut right after a start leaves the file empty.
    QTest::newRow("empty, working folder") << false << QByteArray();
    QTest::newRow("empty, tracker folder") << true << QByteArray();
    QTest::newRow("no lock's content") << false << QByteArray("\x01\x02 not a lock\n");
}

void tst_SecondProgram::aLockNoRunningProgramHoldsIsTakenOver()
{
    QFETCH(bool, inTrackerFolder);
    QFETCH(QByteArray, content);
    Folders folders;
    QFile left(QDir((inTrackerFolder ? folders.tracker : folders.work).path()).filePath(QStringLiteral(".VeltarCAL-Pro.lock")));
    QVERIFY(left.open(QIODevice::WriteOnly));
    QCOMPARE(left.write(content), qint64(content.size()));
    left.close();

    Program started(folders.work.path(), folders.tracker.path(), folders.settings.path());
    QVERIFY(started.waitUntilWindowOrBoxOrEnd());
    QCOMPARE(started.boxes(), QStringList());
    QVERIFY(started.window());
    // Taken over: a second program is refused as by any running one.
    Program second(folders.work.path(), folders.tracker.path(), folders.settings.path());
    QVERIFY(second.waitUntilWindowOrBoxOrEnd());
    QCOMPARE(second.boxes().size(), 1);
    QVERIFY2(second.boxes().first().startsWith(QStringLiteral("Another VeltarCAL-Pro is already")),
             qPrintable(second.boxes().first()));
    QVERIFY(second.waitUntilEnded());
    QVERIFY(!started.ended());
}

void tst_SecondProgram::aLockWrittenOnAnotherMachineIsToldAndKept_data()
{
    QTest::addColumn<bool>("inTrackerFolder");
    QTest::newRow("working folder") << false;
    QTest::newRow("tracker folder") << true;
}

// A shared folder's lock from another machine cannot be judged here: the start is refused with
// the lock file's path, the machine and program it names and what to do, and the file stays.
void tst_SecondProgram::aLockWrittenOnAnotherMachineIsToldAndKept()
{
    QFETCH(bool, inTrackerFolder);
    Folders folders;
    const QString folder = (inTrackerFolder ? folders.tracker : folders.work).path();
    const QString path = QDir(folder).filePath(QStringLiteral(".VeltarCAL-Pro.lock"));
    const QByteArray content("4242\nVeltarCAL-Pro\nworkshop-pc-17\n");
    QFile lock(path);
    QVERIFY(lock.open(QIODevice::WriteOnly));
    QCOMPARE(lock.write(content), qint64(content.size()));
    lock.close();

    Program started(folders.work.path(), folders.tracker.path(), folders.settings.path());
    QVERIFY(started.waitUntilWindowOrBoxOrEnd());
    QCOMPARE(started.boxes().size(), 1);
    const QString box = started.boxes().first();
    for (const QString &told : {QDir::toNativeSeparators(path), QStringLiteral("workshop-pc-17"),
                                QStringLiteral("VeltarCAL-Pro"), QStringLiteral("delete")})
        QVERIFY2(box.contains(told), qPrintable(told + QStringLiteral(" not in: ") + box));
    QVERIFY(started.waitUntilEnded());
    QVERIFY(started.endedWith(1));
    QVERIFY(!started.window());
    QVERIFY(lock.open(QIODevice::ReadOnly));
    QCOMPARE(lock.readAll(), content);
}

QTEST_MAIN(tst_SecondProgram)
#include "tst_secondprogram.moc"
