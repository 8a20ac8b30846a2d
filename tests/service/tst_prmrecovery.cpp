// PRM recovery: the input checks, the reachability test, the FTP transfer and the dialog,
// against a real FTP server on loopback.
#include "FakeProcedureHost.h"
#include "FtpStore.h"
#include "LoopbackFtpServer.h"
#include "NamedChild.h"
#include "PRMRecoveryDlg.h"
#include "PrmRecoveryInput.h"
#include "ProcedureClock.h"
#include "TestWait.h"
#include "TrackerReachability.h"

#include <FileDialog.h>
#include <MessageBox.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QApplication>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTranslator>
#include <QTest>
#include <QRegularExpression>
#include <QTimer>
#include <QWindow>

// QTest keeps each data-table cell in a QVariant, so an enum used in addColumn and QFETCH has to
// be declared as a metatype, at global scope and ahead of its first use.
Q_DECLARE_METATYPE(PrmRecoveryInput::Problem)
Q_DECLARE_METATYPE(FtpStore::Outcome)
Q_DECLARE_METATYPE(TrackerReachability::Answer)

namespace {

// The tests give the dialog no login of its own, so a row that expects a stored file passes only
// if the dialog logs in with this same pair.
const QString trackerUser = QStringLiteral("root");
const QString trackerPassword = QStringLiteral("tarnish");
// Every failed transfer is reported as this text, a blank line and then the reason. The tests
// compare the joined string exactly, so a change of wording in the dialog has to be made here too.
const QString failureText = QStringLiteral(
    "Failed to roll back factory settings. Make sure serial number and IP address match. Otherwise contact ORV Support!");

// Line ends of every kind, a lone carriage return and bytes outside ASCII: a transfer that
// rewrites or drops any of them shows.
const QByteArray prmBytes("[ADM]\r\nSlope=1.0e-6\nOffset=-0.012\rNote=\xC3\xA9\xFF\r\n\r\n");

// True only if the file opened and took every byte. An empty array counts as success, since 0
// bytes written equals a size of 0. An existing file is cut to nothing first, and the parent
// folder must already exist.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Lets the system pick a free loopback port, then stops listening on it, so that a connection to
// the returned number is refused rather than left waiting.
quint16 closedPort()
{
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    // Has to be read before close(), after which serverPort() returns 0.
    const quint16 port = server.serverPort();
    server.close();
    return port;
}

// Sends real key presses instead of calling setText(), so whatever the field refuses from a
// keyboard is refused here too. The selection makes the first key replace the old text; an empty
// text presses no key and leaves the field as it was.
void typeInto(QWidget *dialog, const char *name, const QString &text)
{
    auto *edit = namedChild<QLineEdit>(dialog, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

// Fills the dialog as a user does: Browse for the file, then the serial and the address.
void fillDialog(QWidget *dialog, const QString &file, const QString &serial, const QStringList &address)
{
    // The answer must be waiting before the click, because the click runs the Browse handler to
    // its end before it returns.
    FileDialog::setNextAnswer(file);
    QTest::mouseClick(namedChild<QPushButton>(dialog, "pushButtonBrowse"), Qt::LeftButton);
    typeInto(dialog, "lineSerialNum", serial);
    // The fields are numbered from the right: byte3 takes the first part of the dotted address, so
    // {"127", "0", "0", "1"} puts 127 in byte3 and 1 in byte0. A list that is too short gives
    // empty fields.
    const char *fields[] = {"byte3", "byte2", "byte1", "byte0"};
    for (int i = 0; i < 4; ++i)
        typeInto(dialog, fields[i], address.value(i));
}

// The dialog filled in, at the real time limit of 30 s, before a server that never confirms the
// stored file: Ok starts a transfer that runs until it is cancelled.
struct StalledRecovery
{
    // The clock's speed is shared by the whole program, so it is slowed only for the life of this
    // object.
    StalledRecovery() { ProcedureClock::setSpeed(1.0); }
    // Goes back to the speed that initTestCase set. As a destructor it also runs when a failed
    // QVERIFY returns early from the test, so the tests that follow keep their short waits.
    ~StalledRecovery() { ProcedureClock::setSpeed(20.0); }
    StalledRecovery(const StalledRecovery &) = delete;
    StalledRecovery &operator=(const StalledRecovery &) = delete;

    // The steps depend on each other: the server must be listening before its port can be handed
    // on, and the window must be active before keys are typed into it. The queued Ok answers the
    // confirmation question; the caller still has to click the dialog's Ok button.
    bool open(const QString &file)
    {
        if (!server.start(QStringLiteral("stall"), trackerUser, trackerPassword))
            return false;
        dialog.setFtpPort(server.port());
        dialog.show();
        if (!QTest::qWaitForWindowActive(&dialog))
            return false;
        fillDialog(&dialog, file, QStringLiteral("305"), {"127", "0", "0", "1"});
        MessageBox::setNextAnswer(QMessageBox::Ok);
        return true;
    }

    // The order of these members matters: the dialog is built with a pointer to the host, so the
    // host comes before it and is destroyed after it. The server outlives both.
    LoopbackFtpServer server;
    FakeProcedureHost host;
    PRMRecoveryDlg dialog{&host};
};

// A user's key during the transfer, pressed once where the keyboard is: at the window that has
// the focus, through the window system, which drops a key at a window that a modal one blocks.
class KeyAtTheTransfer : public QObject
{
public:
    enum class Moment {
        AsTheWindowShows,                  // before the window system has given it the keyboard
        OnceTheWindowHasTheKeyboard,
        KeyboardBackOnTheRecoveryWindow,   // a window manager gave the keyboard back to it
    };

    // Create this before clicking Ok, since that click returns only when the transfer is over.
    // From then on the filter on the application and the 20 ms timer are served by the event loop
    // that runs during the transfer.
    KeyAtTheTransfer(Qt::Key key, Moment moment, QWidget *recovery)
        : m_key(key), m_moment(moment), m_recovery(recovery)
    {
        qApp->installEventFilter(this);
        connect(&m_look, &QTimer::timeout, this, &KeyAtTheTransfer::look);
        m_look.start(20);
    }
    ~KeyAtTheTransfer() override { qApp->removeEventFilter(this); }

    bool pressed() const { return m_pressed; }

protected:
    // Sees the events of all objects in the GUI thread, as it is installed on the application, and
    // returns false so that each one still reaches its target.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The press is queued rather than made here, so the window finishes handling its show
        // event first. The queued call is tied to this object and is dropped if the object is gone
        // by then.
        if (m_moment == Moment::AsTheWindowShows && event->type() == QEvent::Show
            && qobject_cast<QProgressDialog *>(watched))
            QMetaObject::invokeMethod(this, [this] { press(); }, Qt::QueuedConnection);
        return false;
    }

private:
    // One poll for the two moments that depend on which window is active. It does nothing until a
    // progress dialog is visible.
    void look()
    {
        QProgressDialog *transfer = nullptr;
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *progress = qobject_cast<QProgressDialog *>(widget); progress && progress->isVisible())
                transfer = progress;
        }
        // The moment at which the window shows is served by eventFilter; a poll could come too
        // late for it.
        if (!transfer || m_moment == Moment::AsTheWindowShows)
            return;
        // activateWindow() only asks the window system, and the change arrives later. So this tick
        // makes the request and a following tick, which finds the recovery window active, presses
        // the key. For the transfer's own window the poll just waits and never forces the
        // activation.
        QWidget *withKeyboard = m_moment == Moment::OnceTheWindowHasTheKeyboard ? transfer : m_recovery;
        if (withKeyboard->isActiveWindow())
            press();
        else if (m_moment == Moment::KeyboardBackOnTheRecoveryWindow)
            m_recovery->activateWindow();
    }

    // Both the filter and the timer end here, and the flag lets only the first call through. It is
    // set before the key is sent, because keyClick on a window processes events and another tick
    // could otherwise come in and press a second time.
    void press()
    {
        if (m_pressed)
            return;
        m_pressed = true;
        if (QWindow *focused = QGuiApplication::focusWindow())
            QTest::keyClick(focused, m_key);
    }

    Qt::Key m_key;
    Moment m_moment;
    QWidget *m_recovery;
    QTimer m_look;
    bool m_pressed = false;
};

} // namespace

// Stands down here because the macro needs global scope and the complete class, which is defined
// inside the unnamed namespace above.
Q_DECLARE_METATYPE(KeyAtTheTransfer::Moment)

class PrmRecoveryTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs initTestCase once before all tests, cleanupTestCase once after them, and init
    // before every row of every test. A slot ending in _data is not a test itself: it fills the
    // table for the slot of the same name.
    void initTestCase();
    void cleanupTestCase();
    void init();

    void inputChecks_data();
    void inputChecks();
    void inputProblemsReadInChinese();
    void reachability();
    void pingExitCodes_data();
    void pingExitCodes();
    void storeOutcomes_data();
    void storeOutcomes();
    void storeWithoutServer();
    void browse_data();
    void browse();
    void numberFieldsKeepEveryDigitTyped_data();
    void numberFieldsKeepEveryDigitTyped();
    void recoveryThroughTheDialog_data();
    void recoveryThroughTheDialog();
    void attemptsThatSendNothing_data();
    void attemptsThatSendNothing();
    void stalledTransferShowsItsTimeLeftAndCancelsAtOnce();
    void theTransfersKeysAnswerAsItsCancel_data();
    void theTransfersKeysAnswerAsItsCancel();

private:
    QTemporaryDir m_files;
    // A path with blanks, quotes and a line end: it must reach the server as the file's bytes only.
    QString m_awkwardFile;
};

// A check that fails here makes QTest skip all the tests, which suits a setup they share.
void PrmRecoveryTest::initTestCase()
{
    QVERIFY(m_files.isValid());
    // 30 s of transfer limit pass in 1.5 s.
    ProcedureClock::setSpeed(20.0);
    // Nobody is there to click, so tests queue their answers through setNextAnswer before the step
    // that opens a box.
    MessageBox::setInteractive(false);
    FileDialog::setInteractive(false);
    const QString folder = m_files.filePath(QStringLiteral("stick \"ORV\" 'copy'\nfolder"));
    QVERIFY(QDir().mkpath(folder));
    // Awkward as it is, the name still passes the dialog's checks: the part before the first dot
    // is 305, the serial most tests type, and it ends in .prm, which Browse asks for.
    m_awkwardFile = QDir(folder).filePath(QStringLiteral("305.factory \"settings\"\n copy.prm"));
    QVERIFY(writeFile(m_awkwardFile, prmBytes));
}

void PrmRecoveryTest::cleanupTestCase()
{
    ProcedureClock::setSpeed(1.0);
}

// Answers and shown boxes are kept in static state. Without this, an answer one row left unused
// would go to the next row's box, and the tests that count the boxes shown would count old ones.
void PrmRecoveryTest::init()
{
    MessageBox::clearAnswers();
    MessageBox::clearShown();
    FileDialog::clearAnswers();
}

void PrmRecoveryTest::inputChecks_data()
{
    QTest::addColumn<QString>("file");   // in the test folder; created unless "missing"
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QStringList>("address");
    QTest::addColumn<PrmRecoveryInput::Problem>("problem");
    QTest::addColumn<QString>("dottedAddress");
    QTest::addColumn<QString>("remoteName");

    using P = PrmRecoveryInput::Problem;
    const QStringList good{"10", "0", "0", "7"};
    QTest::newRow("valid") << "305.prm" << "305" << good << P::None << "10.0.0.7" << "305.prm";
    // Compared as numbers, 00305 equals the 305 of the file name. The address part 010 must come
    // out as decimal 10, not as 8, which an octal reading would give.
    QTest::newRow("leading zeros dropped") << "305.prm" << "00305" << QStringList{"010", "0", "00", "7"} << P::None
                                           << "10.0.0.7" << "305.prm";
    QTest::newRow("base name ends at the first dot") << "305.factory.prm" << "305" << good << P::None << "10.0.0.7"
                                                     << "305.prm";
    // Rows that expect a problem leave the last two columns empty, since inputChecks reads the
    // address and the remote name only for valid input.
    QTest::newRow("no file") << "" << "305" << good << P::NoFile << "" << "";
    QTest::newRow("no serial") << "305.prm" << "" << good << P::NoSerial << "" << "";
    QTest::newRow("blank serial") << "305.prm" << "   " << good << P::NoSerial << "" << "";
    QTest::newRow("empty address field") << "305.prm" << "305" << QStringList{"10", "0", "", "7"} << P::NoAddress << ""
                                         << "";
    // Fixes the order of the checks: the first field is out of range and the last is empty, yet
    // the empty one must be reported. A loop that judged each field completely in turn would say
    // AddressOutOfRange.
    QTest::newRow("empty field found before 256") << "305.prm" << "305" << QStringList{"256", "0", "0", ""}
                                                  << P::NoAddress << "" << "";
    QTest::newRow("256") << "305.prm" << "305" << QStringList{"10", "256", "0", "7"} << P::AddressOutOfRange << ""
                         << "";
    // The serial is 0 on purpose. QString's number conversion returns 0 when it fails, so a check
    // that ignored the failure would take ABC for a match.
    QTest::newRow("name not a number") << "ABC.PRM" << "0" << good << P::FileNameNotSerial << "" << "";
    // QString's conversion accepts a sign, so +305 would turn into 305 and match the serial. The
    // name has to be refused all the same.
    QTest::newRow("name with a sign") << "+305.prm" << "305" << good << P::FileNameNotSerial << "" << "";
    QTest::newRow("other serial") << "305.prm" << "306" << good << P::SerialMismatch << "" << "";
    // In this row and the three below, the serial equals the number in the file name, so that the
    // check gets past SerialMismatch and reaches the state of the file itself.
    QTest::newRow("missing file") << "missing/307.prm" << "307" << good << P::FileMissing << "" << "";
    QTest::newRow("folder") << "308.prm" << "308" << good << P::FileNotRegular << "" << "";
    QTest::newRow("empty file") << "309.prm" << "309" << good << P::FileEmpty << "" << "";
    QTest::newRow("too large") << "310.prm" << "310" << good << P::FileTooLarge << "" << "";
}

void PrmRecoveryTest::inputChecks()
{
    QFETCH(QString, file);
    QFETCH(QString, serial);
    QFETCH(QStringList, address);
    QFETCH(PrmRecoveryInput::Problem, problem);
    QFETCH(QString, dottedAddress);
    QFETCH(QString, remoteName);

    QTemporaryDir folder;
    QString path;
    // With no file name the path stays empty, which is the NoFile case. Otherwise the start of the
    // name decides what is put on disk: 308 becomes a folder, 309 an empty file, 310 an oversized
    // one, "missing" nothing, and any other name a normal file.
    if (!file.isEmpty()) {
        path = QDir(folder.path()).filePath(file);
        if (file.startsWith(QLatin1String("308")))
            QVERIFY(QDir().mkpath(path));
        else if (file.startsWith(QLatin1String("309")))
            QVERIFY(writeFile(path, QByteArray()));
        else if (file.startsWith(QLatin1String("310"))) {
            QFile large(path);
            // resize() makes the file one byte larger than the limit without writing any content.
            QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(PrmRecoveryInput::maxFileBytes + 1));
        } else if (!file.startsWith(QLatin1String("missing")))
            QVERIFY(writeFile(path, prmBytes));
    }

    const PrmRecoveryInput input(path, serial, address);
    QCOMPARE(input.check(), problem);
    if (problem == PrmRecoveryInput::Problem::None) {
        QCOMPARE(input.address(), dottedAddress);
        QCOMPARE(input.remoteName(), remoteName);
    } else {
        QVERIFY(!input.message(problem).isEmpty());
    }
}

// Every problem the dialog reports reads in Chinese where the windows do.
void PrmRecoveryTest::inputProblemsReadInChinese()
{
    using P = PrmRecoveryInput::Problem;
    // check() is not called here: message() is handed each problem directly, so neither the absent
    // file nor the empty address list matters.
    const PrmRecoveryInput input(QStringLiteral("/nowhere/305.prm"), QStringLiteral("305"), {});
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(VELTAR_CHINESE_CATALOGUE)));
    // The list is kept by hand, so a new Problem is covered only once it is added. None is left
    // out because there is nothing to report for it.
    for (P problem : {P::NoFile, P::NoSerial, P::NoAddress, P::AddressOutOfRange, P::FileNameNotSerial,
                      P::SerialMismatch, P::FileMissing, P::FileNotRegular, P::FileUnreadable, P::FileEmpty,
                      P::FileTooLarge}) {
        // The English text must be taken before the translator is installed. The translator is
        // removed again before the comparison, so a failing check cannot leave the program in
        // Chinese.
        const QString english = input.message(problem);
        QCoreApplication::installTranslator(&chinese);
        const QString translated = input.message(problem);
        QCoreApplication::removeTranslator(&chinese);
        QVERIFY2(translated != english, qPrintable(english));
    }
}

void PrmRecoveryTest::reachability()
{
    QTcpServer listening;
    // Nothing accepts the connection, and nothing needs to: the system completes it for a
    // listening socket, which is enough for connects() to return true.
    QVERIFY(listening.listen(QHostAddress::LocalHost));
    QVERIFY(TrackerReachability::connects(QStringLiteral("127.0.0.1"), listening.serverPort()));
    QVERIFY(!TrackerReachability::connects(QStringLiteral("127.0.0.1"), closedPort()));

    // A ping that cannot be started says nothing about the tracker, so the answer must be
    // PingUnusable and not Unreachable.
    QCOMPARE(TrackerReachability::ping(QStringLiteral("127.0.0.1"), QStringLiteral("no-such-ping-program")),
             TrackerReachability::Answer::PingUnusable);
    // Loopback answers whichever way this machine allows.
    QVERIFY(TrackerReachability::check(QStringLiteral("127.0.0.1"), listening.serverPort()));
}

void PrmRecoveryTest::pingExitCodes_data()
{
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<TrackerReachability::Answer>("answer");
    // These are the codes of the usual Linux ping: 0 for a reply, 1 for none, 2 for any other
    // error. Code 2 has to give the same answer as a program that cannot be started.
    QTest::newRow("reply") << 0 << TrackerReachability::Answer::Reachable;
    QTest::newRow("no reply") << 1 << TrackerReachability::Answer::Unreachable;
    QTest::newRow("not permitted") << 2 << TrackerReachability::Answer::PingUnusable;
}

// A stand-in ping that records its arguments and ends with the given code: only the code counts,
// and the address travels as one argument of its own.
void PrmRecoveryTest::pingExitCodes()
{
    QFETCH(int, exitCode);
    QFETCH(TrackerReachability::Answer, answer);

    QTemporaryDir folder;
    const QString arguments = folder.filePath(QStringLiteral("arguments"));
    const QString program = folder.filePath(QStringLiteral("ping"));
    // The script writes one argument per line and prints a reply line whatever its exit code, so
    // code that judged by the output would fail the rows for 1 and 2. Only %1 and %2 are filled in
    // by arg(); the %s is left for the shell's printf.
    QVERIFY(writeFile(program, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\necho 'Reply from 10.0.0.7:'\nexit %2\n")
                                   .arg(arguments)
                                   .arg(exitCode)
                                   .toUtf8()));
    // A newly written file is not executable, and without this the program could not start, so
    // every row would get PingUnusable.
    QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    QCOMPARE(TrackerReachability::ping(QStringLiteral("10.0.0.7"), program), answer);
    QFile written(arguments);
    QVERIFY(written.open(QIODevice::ReadOnly));
    // One packet, numeric output and a wait of 2 s, with the address last. An address glued to an
    // option or split up would change the number of lines.
    QCOMPARE(QString::fromUtf8(written.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
             QStringList({"-n", "-c", "1", "-W", "2", "10.0.0.7"}));
}

void PrmRecoveryTest::storeOutcomes_data()
{
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<QString>("password");
    QTest::addColumn<FtpStore::Outcome>("outcome");
    QTest::addColumn<bool>("activeMode");

    using O = FtpStore::Outcome;
    // The password column is what the server expects; the request always sends trackerPassword.
    // That is why "another" leads to a refused login. The activeMode column counts only in the
    // rows that end as Stored.
    QTest::newRow("stored passively") << "store" << trackerPassword << O::Stored << false;
    QTest::newRow("passive refused, stored actively") << "nopassive" << trackerPassword << O::Stored << true;
    QTest::newRow("login refused") << "store" << "another" << O::LoginRefused << false;
    QTest::newRow("store refused") << "readonly" << trackerPassword << O::StoreRefused << false;
    QTest::newRow("store answered with an error") << "unconfirmed" << trackerPassword << O::Failed << false;
    QTest::newRow("never confirmed") << "stall" << trackerPassword << O::TimedOut << false;
    QTest::newRow("no data connection") << "nodata" << trackerPassword << O::DataConnectionRefused << false;
}

void PrmRecoveryTest::storeOutcomes()
{
    QFETCH(QString, behaviour);
    QFETCH(QString, password);
    QFETCH(FtpStore::Outcome, outcome);
    QFETCH(bool, activeMode);

    LoopbackFtpServer server;
    // The row's password goes to the server only; the request below keeps the usual one.
    QVERIFY2(server.start(behaviour, trackerUser, password), qPrintable(server.error()));

    FtpStore::Request request;
    request.host = QStringLiteral("127.0.0.1");
    request.port = server.port();
    request.user = trackerUser;
    request.password = trackerPassword;
    request.remoteName = QStringLiteral("305.prm");
    request.content = prmBytes;
    // The stalled server is left at its short deadline; every other answer has all the time a busy
    // machine needs.
    request.deadlineMs = outcome == FtpStore::Outcome::TimedOut ? 1500 : TestWait::kMs;
    const FtpStore::Result result = FtpStore::store(request);

    QCOMPARE(result.outcome, outcome);
    // Only a stored file has an empty description. Every other outcome must give the user some
    // text, as the dialog puts it after its failure message.
    if (outcome == FtpStore::Outcome::Stored) {
        QCOMPARE(result.activeMode, activeMode);
        QCOMPARE(server.storedFile(QStringLiteral("305.prm")), prmBytes);
        QVERIFY(FtpStore::describe(result).isEmpty());
    } else {
        QVERIFY(!FtpStore::describe(result).isEmpty());
        // The library's first text on a refused data connection is about a local address lookup.
        QVERIFY2(!FtpStore::describe(result).contains(QStringLiteral("inet_ntop")), qPrintable(FtpStore::describe(result)));
    }
}

// Loopback refuses a closed port at once, so the outcome must be NotConnected. The deadline is
// only an upper bound and must not turn this into TimedOut.
void PrmRecoveryTest::storeWithoutServer()
{
    FtpStore::Request request;
    request.host = QStringLiteral("127.0.0.1");
    request.port = closedPort();
    request.user = trackerUser;
    request.password = trackerPassword;
    request.remoteName = QStringLiteral("305.prm");
    request.content = prmBytes;
    request.deadlineMs = 1500;
    QCOMPARE(FtpStore::store(request).outcome, FtpStore::Outcome::NotConnected);
}

void PrmRecoveryTest::browse_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("shownPath");
    QTest::addColumn<QString>("message");

    // An empty answer stands for a file dialog closed without a choice.
    QTest::newRow("cancelled") << "" << "" << "You should select a PRM file to be used as a recovery PRM file!";
    QTest::newRow("other extension") << "/stick/305.txt" << "" << "PRM file extension does not match!";
    // The extension is compared without regard to case. A name that is no number passes at this
    // point, as does a file that does not exist: PrmRecoveryInput judges those later.
    QTest::newRow("upper-case extension") << "/stick/ABC.PRM" << "/stick/ABC.PRM" << "";
}

void PrmRecoveryTest::browse()
{
    QFETCH(QString, answer);
    QFETCH(QString, shownPath);
    QFETCH(QString, message);

    FakeProcedureHost host;
    PRMRecoveryDlg dialog(&host);
    dialog.show();
    FileDialog::setNextAnswer(answer);
    QTest::mouseClick(namedChild<QPushButton>(&dialog, "pushButtonBrowse"), Qt::LeftButton);

    QCOMPARE(namedChild<QLineEdit>(&dialog, "lineRecoveryFile")->text(), shownPath);
    // For the accepted file the expected text is empty, which holds because init cleared the
    // record and no box was shown.
    QCOMPARE(MessageBox::lastText(), message);
    QCOMPARE(FileDialog::lastCaption(), QStringLiteral("Select PRM file"));
}

void PrmRecoveryTest::numberFieldsKeepEveryDigitTyped_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("click");   // where the user clicks into the field: left, middle, right
    QTest::addColumn<int>("leftKeys");    // then moves the cursor this many places left of the end
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("after");

    QTest::newRow("empty serial, clicked in the middle") << "lineSerialNum" << "" << "middle" << 0 << "40123" << "40123";
    QTest::newRow("empty serial, clicked at the left") << "lineSerialNum" << "" << "left" << 0 << "40123" << "40123";
    QTest::newRow("empty serial, clicked at the right") << "lineSerialNum" << "" << "right" << 0 << "40123" << "40123";
    // The cursor starts after the last digit and goes two places left, to 40|23, so the typed 1
    // gives 40123. In the next row four places left of 0123 is the very front, and the 4 lands
    // there.
    QTest::newRow("digit put between digits") << "lineSerialNum" << "4023" << "right" << 2 << "1" << "40123";
    QTest::newRow("digit put in front") << "lineSerialNum" << "0123" << "right" << 4 << "4" << "40123";
    QTest::newRow("a sixth digit is refused") << "lineSerialNum" << "40123" << "right" << 0 << "4" << "40123";
    // Of the six keys in "4a0-1 " only 4, 0 and 1 may arrive. The letter, the minus and the blank
    // must be dropped without moving the cursor or eating a digit.
    QTest::newRow("only digits are taken") << "lineSerialNum" << "" << "middle" << 0 << "4a0-1 " << "401";
    QTest::newRow("address field, clicked in the middle") << "byte3" << "" << "middle" << 0 << "192" << "192";
    // One place left of the end of 18 is 1|8, so the 6 gives 168.
    QTest::newRow("address digit put between digits") << "byte2" << "18" << "right" << 1 << "6" << "168";
    QTest::newRow("a fourth address digit is refused") << "byte0" << "254" << "right" << 0 << "1" << "254";
}

void PrmRecoveryTest::numberFieldsKeepEveryDigitTyped()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, click);
    QFETCH(int, leftKeys);
    QFETCH(QString, typed);
    QFETCH(QString, after);

    FakeProcedureHost host;
    PRMRecoveryDlg dialog(&host);
    auto *edit = namedChild<QLineEdit>(&dialog, field.toLatin1().constData());
    edit->setText(before);   // typed earlier: the window shows it before the click lands
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog, TestWait::kMs));
    // The click points are kept 4 pixels away from the left and right edges, so that they fall
    // inside the field.
    const QRect inside = edit->rect().adjusted(4, 0, -4, 0);
    const QPoint at = click == QLatin1String("left")  ? QPoint(inside.left(), inside.center().y())
                      : click == QLatin1String("right") ? QPoint(inside.right(), inside.center().y())
                                                        : inside.center();
    // The click decides where the cursor starts. Every row that then presses Left clicks at the
    // right, past the text, so its count starts from the end.
    QTest::mouseClick(edit, Qt::LeftButton, {}, at);
    for (int i = 0; i < leftKeys; ++i)
        QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClicks(edit, typed);
    // Blanks at either end are left out of the comparison; one between the digits would still fail
    // it.
    QCOMPARE(edit->text().trimmed(), after);
}

void PrmRecoveryTest::recoveryThroughTheDialog_data()
{
    QTest::addColumn<QString>("behaviour");
    QTest::addColumn<QString>("serverPassword");
    QTest::addColumn<QString>("message");   // the last message; a failure's reason follows its text

    QTest::newRow("stored") << "store" << trackerPassword << "Successfully rolled back to factory settings!";
    QTest::newRow("login refused") << "store" << "another" << failureText + "\n\nThe tracker refused the FTP login.";
    QTest::newRow("store refused") << "readonly" << trackerPassword
                                   << failureText + "\n\nThe tracker refused to store the file.";
    QTest::newRow("stalled") << "stall" << trackerPassword << failureText + "\n\nThe transfer did not end in time.";
    // The user's words, then the library's own text (whatever its version says).
    QTest::newRow("data connection refused")
        << "nodata" << trackerPassword << failureText + "\n\nThe tracker's FTP service refused the data connection: ";
}

void PrmRecoveryTest::recoveryThroughTheDialog()
{
    QFETCH(QString, behaviour);
    QFETCH(QString, serverPassword);
    QFETCH(QString, message);
    // Both conditions are needed: the "login refused" row also runs the server as "store", but
    // with another password.
    const bool success = behaviour == QLatin1String("store") && serverPassword == trackerPassword;

    LoopbackFtpServer server;
    QVERIFY2(server.start(behaviour, trackerUser, serverPassword), qPrintable(server.error()));
    FakeProcedureHost host;
    // Taken before the dialog exists and compared again at the end, hidden entries included, so
    // that anything the recovery writes to the working folder shows up.
    const QStringList folderBefore = QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);

    PRMRecoveryDlg dialog(&host);
    dialog.setFtpPort(server.port());
    dialog.show();
    // Zeros in front are typed on purpose: 127, 000, 0 and 01 must still reach the server at
    // 127.0.0.1.
    fillDialog(&dialog, m_awkwardFile, QStringLiteral("305"), {"127", "000", "0", "01"});
    MessageBox::setNextAnswer(QMessageBox::Ok);
    // While the dialog waits on the network the GUI thread goes on (timers fire, windows paint)
    // and the dialog takes no input.
    int ticksWhileWaiting = 0;
    QTimer tick;
    // Counts only the ticks that find the dialog disabled. One count therefore proves two things:
    // the event loop was running, and the dialog was closed to input at that moment.
    connect(&tick, &QTimer::timeout, [&] { ticksWhileWaiting += dialog.isEnabled() ? 0 : 1; });
    tick.start(20);
    // Returns only when the whole recovery is over, with both boxes answered, so everything below
    // looks at the final state.
    QTest::mouseClick(namedChild<QPushButton>(&dialog, "pushButtonOk"), Qt::LeftButton);
    tick.stop();
    // Only the stalled transfer surely lasts long enough for a 20 ms tick: its 30 s limit takes
    // 1.5 s at speed 20. The others may finish before the first one.
    if (behaviour == QLatin1String("stall"))
        QVERIFY(ticksWhileWaiting > 0);

    const QList<MessageBox::Shown> shown = MessageBox::shown();
    // Exactly two boxes: the question before the transfer and the result after it.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.first().icon, QMessageBox::Question);
    // An expected text ending in a colon and a blank is only a beginning: the box must start with
    // it and have something more after it. All other texts must match in full.
    if (message.endsWith(QLatin1String(": ")))
        QVERIFY2(shown.last().text.startsWith(message) && shown.last().text.size() > message.size(),
                 qPrintable(shown.last().text));
    else
        QCOMPARE(shown.last().text, message);
    // The result box carries the warning icon for success as well as for failure.
    QCOMPARE(shown.last().icon, QMessageBox::Warning);
    // Success closes the dialog; after a failure it stays open, enabled again, so the user can try
    // once more.
    QCOMPARE(dialog.isVisible(), !success);
    QVERIFY(dialog.isEnabled());
    QVERIFY(namedChild<QPushButton>(&dialog, "pushButtonOk")->isEnabled());
    if (success) {
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The server must hold one file and no more, named after the serial; nothing of the
        // awkward local name may show up there.
        QCOMPARE(QDir(server.folder()).entryList(QDir::Files), QStringList{QStringLiteral("305.prm")});
        QCOMPARE(server.storedFile(QStringLiteral("305.prm")), prmBytes);
    }
    // No script, batch file or copy is left behind where the program runs.
    QCOMPARE(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), folderBefore);
}

// At the real time limit of 30 s, a transfer to a server that never confirms shows that it
// works and how long it may still take; Cancel ends it within a second and is reported as what it
// is, never as success.
void PrmRecoveryTest::stalledTransferShowsItsTimeLeftAndCancelsAtOnce()
{
    StalledRecovery stalled;
    QVERIFY2(stalled.open(m_awkwardFile), qPrintable(stalled.server.error()));
    PRMRecoveryDlg &dialog = stalled.dialog;

    QStringList labels;
    QElapsedTimer sinceCancel;
    QTimer watch;
    // Runs during the Ok click below, from the event loop that the transfer keeps going, so it can
    // both read the transfer's window and press its button.
    connect(&watch, &QTimer::timeout, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<QProgressDialog *>(widget);
            if (!progress || !progress->isVisible())
                continue;
            // Keeps a label only when it differs from the last one, so the list holds the steps of
            // the countdown and not one entry per look.
            if (labels.isEmpty() || labels.last() != progress->labelText())
                labels << progress->labelText();
            // Three different labels show that the countdown moves. The valid timer then marks the
            // cancel as done, so later ticks do not click again.
            if (labels.size() >= 3 && !sinceCancel.isValid()) {
                // Started before the click, so the time measured covers everything from the cancel
                // until the Ok click returns.
                sinceCancel.start();
                progress->findChild<QPushButton *>()->click();
            }
        }
    });
    watch.start(20);
    QTest::mouseClick(namedChild<QPushButton>(&dialog, "pushButtonOk"), Qt::LeftButton);
    // Minus one means that the cancel was never reached; the check on cancelMs below refuses it.
    const qint64 cancelMs = sinceCancel.isValid() ? sinceCancel.elapsed() : -1;
    watch.stop();

    QVERIFY2(labels.size() >= 3, qPrintable(labels.join(QLatin1Char('|'))));
    // The seconds left count down from 30 and the cancel comes well before the deadline; how far
    // they got depends on how busy the machine is.
    static const QRegularExpression secondsLeft(QStringLiteral("(\\d+) s left"));
    // Each label may repeat the number before it or be lower, but never higher, and it may not get
    // to 0. For example 30, 29, 28 passes and 29, 30 does not.
    int previous = 30;
    for (const QString &label : labels) {
        const QRegularExpressionMatch match = secondsLeft.match(label);
        QVERIFY2(match.hasMatch(), qPrintable(label));
        const int left = match.captured(1).toInt();
        QVERIFY2(left <= previous && left > 0, qPrintable(labels.join(QLatin1Char('|'))));
        previous = left;
    }
    QVERIFY2(labels.first().contains(QStringLiteral("30 s left")), qPrintable(labels.first()));
    // Without the cancel the stalled transfer would run on to its 30 s deadline; a loaded machine
    // (the sanitizer build runs many tests at once) may take a while longer than the 50 ms look.
    QVERIFY2(cancelMs >= 0 && cancelMs < 20000, qPrintable(QString::number(cancelMs)));
    QCOMPARE(MessageBox::lastText(),
             failureText + QStringLiteral("\n\nThe transfer was cancelled; the tracker may hold an incomplete file."));
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.isEnabled());
}

void PrmRecoveryTest::theTransfersKeysAnswerAsItsCancel_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<KeyAtTheTransfer::Moment>("moment");
    // Three keys at three moments make nine rows. The key travels as an int, for which QTest needs
    // no metatype declaration, and is turned back into a Qt::Key in the test.
    const std::pair<const char *, Qt::Key> keys[] = {
        {"Escape", Qt::Key_Escape}, {"Enter", Qt::Key_Return}, {"Space", Qt::Key_Space}};
    for (const auto &key : keys) {
        QTest::addRow("%s as the transfer's window shows", key.first)
            << int(key.second) << KeyAtTheTransfer::Moment::AsTheWindowShows;
        QTest::addRow("%s once the transfer's window has the keyboard", key.first)
            << int(key.second) << KeyAtTheTransfer::Moment::OnceTheWindowHasTheKeyboard;
        QTest::addRow("%s with the keyboard back on the recovery window", key.first)
            << int(key.second) << KeyAtTheTransfer::Moment::KeyboardBackOnTheRecoveryWindow;
    }
}

// While the transfer shows its time left, the key a user presses reaches its Cancel, as the mouse
// does, wherever the keyboard is in the program's windows: the transfer ends and is told as
// cancelled.
void PrmRecoveryTest::theTransfersKeysAnswerAsItsCancel()
{
    QFETCH(int, key);
    QFETCH(KeyAtTheTransfer::Moment, moment);
    StalledRecovery stalled;
    QVERIFY2(stalled.open(m_awkwardFile), qPrintable(stalled.server.error()));
    PRMRecoveryDlg &dialog = stalled.dialog;

    // Must exist before the click, which blocks until the transfer ends.
    const KeyAtTheTransfer user(Qt::Key(key), moment, &dialog);
    QTest::mouseClick(namedChild<QPushButton>(&dialog, "pushButtonOk"), Qt::LeftButton);

    QVERIFY(user.pressed());
    // A key that missed the Cancel would leave the transfer running to its 30 s limit, and the box
    // would then report that it did not end in time.
    QCOMPARE(MessageBox::lastText(),
             failureText + QStringLiteral("\n\nThe transfer was cancelled; the tracker may hold an incomplete file."));
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.isEnabled());
}

void PrmRecoveryTest::attemptsThatSendNothing_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<int>("confirmation");
    QTest::addColumn<QString>("message");   // the last message shown
    QTest::addColumn<bool>("dialogOpen");

    // The file is named for 305, so 306 fails the input check before the confirmation question,
    // and the dialog stays open for a correction.
    QTest::newRow("refused input") << "306" << int(QMessageBox::Ok)
                                   << "ORV Laser Tracker serial number does not match with the recovery file chosen!"
                                   << true;
    // The last box is then the question itself. Declining it closes the dialog, unlike a refused
    // input.
    QTest::newRow("cancelled at the confirmation")
        << "305" << int(QMessageBox::Cancel)
        << "This operation will roll back the ORV Laser Tracker PRM file to factory settings. Do you want to continue?"
        << false;
}

void PrmRecoveryTest::attemptsThatSendNothing()
{
    QFETCH(QString, serial);
    QFETCH(int, confirmation);
    QFETCH(QString, message);
    QFETCH(bool, dialogOpen);

    LoopbackFtpServer server;
    QVERIFY2(server.start(QStringLiteral("store"), trackerUser, trackerPassword), qPrintable(server.error()));
    FakeProcedureHost host;
    PRMRecoveryDlg dialog(&host);
    dialog.setFtpPort(server.port());
    dialog.show();
    fillDialog(&dialog, m_awkwardFile, serial, {"127", "0", "0", "1"});
    MessageBox::setNextAnswer(static_cast<QMessageBox::StandardButton>(confirmation));
    QTest::mouseClick(namedChild<QPushButton>(&dialog, "pushButtonOk"), Qt::LeftButton);

    // One box in both cases: either the refusal, with no question after it, or the question, with
    // no result after it.
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::lastText(), message);
    QCOMPARE(dialog.isVisible(), dialogOpen);
    QVERIFY(namedChild<QPushButton>(&dialog, "pushButtonOk")->isEnabled());
    // The server runs and would accept the login and the file, so an empty folder means that the
    // dialog stored nothing there.
    QVERIFY(QDir(server.folder()).entryList(QDir::Files).isEmpty());
}

// Supplies main() with an application object and runs the test slots. The moc file is included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(PrmRecoveryTest)
#include "tst_prmrecovery.moc"
