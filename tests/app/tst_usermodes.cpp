// User modes of the main window: the normal user's procedure mask, the administrator login and
// the built-in administrator's custom selection.
#include "AdminCredentials.h"
#include "MainWindowHarness.h"
#include "ModalDriver.h"
#include "TestWait.h"
#include "UserClicks.h"

#include <MessageBox.h>
#include <RegistryKey.h>
#include <UserAccount.h>

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace {

// storeMask(), storedMask() and login() share this path, so the values a test writes and reads
// back lie under the same key as the ones the window uses.
const QString programKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\ORV Divavedud\\VeltarCal-Pro");

// A snapshot of which procedures can be run. The member order matters, because enabledProcedures()
// fills the struct by position.
struct Procedures
{
    bool adm;
    bool qvc;
    bool birdbath;
};

// Copies the enabled states at the time of the call. The result does not follow later changes, so
// a test has to call this again after each action that may switch a procedure.
Procedures enabledProcedures(MainWindowHarness &h)
{
    return {h.child<QAction>("action_ADMLinear")->isEnabled(), h.child<QAction>("action_Qvc")->isEnabled(),
            h.child<QAction>("actionBirdbath")->isEnabled()};
}

// Writes the mask as text, so that a test can also store something that is no number. Tests that
// expect the window to hold the mask from the start call this before h.window().
void storeMask(const QString &value)
{
    RegistryKey key(programKey);
    key.setValue(QStringLiteral("Custom Value"), value);
    key.sync();
}

// Reads through a fresh key object, so a test sees what reached the store and not what the window
// keeps in customMask().
QString storedMask()
{
    return RegistryKey(programKey).value(QStringLiteral("Custom Value")).toString();
}

// Goes through the Ctrl+N shortcut instead of triggering the action. Qt delivers shortcuts only in
// the active window, hence the show, the activation and the wait before the key click.
void pressNormal(MainWindow *w)
{
    w->show();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w, TestWait::kMs));
    QTest::keyClick(w, Qt::Key_N, Qt::ControlModifier);
}

} // namespace

// Qt Test runs the private slots as tests, except for the names it reserves: init() and cleanup()
// run around each test and each data row, and a slot ending in _data feeds the test of the same
// name. Renaming one of such a pair alone breaks the link.
class tst_UserModes : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void maskAppliesAfterNormal_data();
    void maskAppliesAfterNormal();
    void builtInAdministratorGetsEverything();
    void login_data();
    void login();
    void secondLoginIsRefused();
    void customSelectionOnlyForTheBuiltInAdministrator();
    void customSelectionTakesEffectThroughNormal();
    void customSelectionClosedWithoutOkChangesNothing();
};

void tst_UserModes::init()
{
    // Without this, shown() and lastText() could report a message left by an earlier test or row.
    MessageBox::clearShown();
}

void tst_UserModes::cleanup()
{
    // The override is static and outlives the window. Dropping it here also covers a test that
    // left early on a failed check.
    UserAccount::overrideBuiltInAdministrator(std::nullopt);
}

void tst_UserModes::maskAppliesAfterNormal_data()
{
    // The mask is a sum of bits: 224 is 32 + 64 + 128, one bit for each of the three procedures.
    // 384 is 256 + 128 and enables the birdbath through the 128 it shares with 224.
    QTest::addColumn<QString>("customValue");   // null: no value stored
    QTest::addColumn<bool>("adm");
    QTest::addColumn<bool>("qvc");
    QTest::addColumn<bool>("birdbath");
    QTest::newRow("all three (224)") << "224" << true << true << true;
    QTest::newRow("ADM calibration (32)") << "32" << true << false << false;
    QTest::newRow("full QVC (64)") << "64" << false << true << false;
    QTest::newRow("birdbath with scale bar (384)") << "384" << false << false << true;
    QTest::newRow("PID tuning only (4096)") << "4096" << false << false << false;
    // A null string, not an empty one: the test tells by isNull() that nothing is to be stored.
    QTest::newRow("no value") << QString() << false << false << false;
    QTest::newRow("not a number") << "lots" << false << false << false;
}

void tst_UserModes::maskAppliesAfterNormal()
{
    QFETCH(QString, customValue);
    QFETCH(bool, adm);
    QFETCH(bool, qvc);
    QFETCH(bool, birdbath);
    MainWindowHarness h;
    if (!customValue.isNull())
        storeMask(customValue);
    MainWindow *w = h.window();

    // Until the Normal action everybody may run the three procedures.
    Procedures at = enabledProcedures(h);
    QVERIFY(at.adm && at.qvc && at.birdbath);
    // toUInt() gives 0 for a null string and for text that is no number, so this comparison also
    // holds for the last two rows.
    QCOMPARE(w->customMask(), customValue.toUInt());
    // The menu's action is asked because a QMenu itself is hidden until it pops up, whether or not
    // the menu bar shows it.
    QVERIFY(!h.child<QMenu>("menuUsers")->menuAction()->isVisible());

    pressNormal(w);
    at = enabledProcedures(h);
    QCOMPARE(at.adm, adm);
    QCOMPARE(at.qvc, qvc);
    QCOMPARE(at.birdbath, birdbath);
    QCOMPARE(h.child<QPushButton>("push_QVC")->isEnabled(), qvc);   // the dock's way into the full QVC
    // The action stays enabled for a normal user too. The refusal comes as a message when it is
    // triggered.
    QVERIFY(h.child<QAction>("actionCustom_Selection")->isEnabled());
    QVERIFY(!w->isAdministrator());
    QVERIFY(MessageBox::shown().isEmpty());
}

void tst_UserModes::builtInAdministratorGetsEverything()
{
    MainWindowHarness h;
    // Set before the window is fetched, because the window has to be in administrator mode from
    // the start, without a login.
    UserAccount::overrideBuiltInAdministrator(true);
    storeMask(QStringLiteral("0"));
    MainWindow *w = h.window();
    QVERIFY(w->isAdministrator());
    QCOMPARE(w->customMask(), 0u);   // the mask is not read for the built-in administrator

    // Normal use is normal use, also for the built-in administrator.
    pressNormal(w);
    const Procedures at = enabledProcedures(h);
    QVERIFY(!at.adm && !at.qvc && !at.birdbath);
    // The override is still true here, so administrator mode is a state of the window that Normal
    // ends, not a property of the account.
    QVERIFY(!w->isAdministrator());
}

void tst_UserModes::login_data()
{
    QTest::addColumn<QString>("storedUser");       // empty: no credentials stored
    QTest::addColumn<QString>("storedPassword");
    QTest::addColumn<bool>("builtIn");
    QTest::addColumn<bool>("pressLogin");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("administrator");

    QTest::newRow("right credentials") << "Admin" << "s3cret=é" << false << true << "Admin" << "s3cret=é" << true;
    QTest::newRow("user name in other case") << "Admin" << "s3cret=é" << false << true << "admin" << "s3cret=é" << false;
    QTest::newRow("one wrong character") << "Admin" << "s3cret=é" << false << true << "Admin" << "s3cret=e" << false;
    QTest::newRow("password too short") << "Admin" << "s3cret=é" << false << true << "Admin" << "s3cret" << false;
    // Stored and typed password are equal here, yet an empty one must not log in.
    QTest::newRow("empty password") << "Admin" << "" << false << true << "Admin" << "" << false;
    QTest::newRow("nothing stored") << "" << "" << false << true << "" << "" << false;
    QTest::newRow("closed without login") << "Admin" << "s3cret=é" << false << false << "Admin" << "s3cret=é" << false;
    // Once Login is pressed only the credentials count; the account does not make up for a wrong
    // password.
    QTest::newRow("built-in administrator, wrong password")
        << "Admin" << "s3cret=é" << true << true << "Admin" << "wrong!!!" << false;
    // The counterpart of the row above: without pressing Login, the built-in administrator gets
    // administrator mode just by leaving the dialog.
    QTest::newRow("built-in administrator closes the dialog")
        << "Admin" << "s3cret=é" << true << false << "" << "" << true;
}

void tst_UserModes::login()
{
    QFETCH(QString, storedUser);
    QFETCH(QString, storedPassword);
    QFETCH(bool, builtIn);
    QFETCH(bool, pressLogin);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(bool, administrator);

    MainWindowHarness h;
    if (!storedUser.isEmpty()) {
        RegistryKey key(programKey);
        key.setValue(QStringLiteral("Username"), storedUser);
        // The password is stored in scrambled form, so the test has to write it the same way for
        // the login to match.
        key.setValue(QStringLiteral("Password"), AdminCredentials::scramble(storedPassword));
        key.sync();
    }
    // With mask 0 the Normal action below switches all three procedures off. If they are on at the
    // end, the login did it.
    storeMask(QStringLiteral("0"));
    MainWindow *w = h.window();
    h.child<QAction>("action_NormalUser")->trigger();
    // Set only after Normal, so that the window starts each row alike and the account matters for
    // the login dialog alone.
    UserAccount::overrideBuiltInAdministrator(builtIn);

    bool resetOffered = false;
    // Has to be set up before the trigger below, which does not return while the modal dialog is
    // open.
    const auto modal = onNextModal([&](QWidget *dialog) {
        resetOffered = dialog->findChild<QCheckBox *>(QStringLiteral("chkResetLogin"))->isEnabled();
        // Typed in as pasted text: key clicks know only ASCII.
        dialog->findChild<QTextEdit *>(QStringLiteral("txtUsername"))->insertPlainText(user);
        dialog->findChild<QLineEdit *>(QStringLiteral("txtPassword"))->insert(password);
        if (pressLogin)
            QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("loginButton")), Qt::LeftButton);
    });
    h.child<QAction>("actionLogin")->trigger();

    QCOMPARE(resetOffered, builtIn);
    QCOMPARE(w->isAdministrator(), administrator);
    const Procedures at = enabledProcedures(h);
    QCOMPARE(at.adm && at.qvc && at.birdbath, administrator);
    if (administrator)
        QVERIFY(MessageBox::shown().isEmpty());
    else
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Authentication failure. Try again with correct Username and Password."));
}

void tst_UserModes::secondLoginIsRefused()
{
    MainWindowHarness h;
    MainWindow *w = h.window();
    w->setAdministrator(true);   // logged in earlier
    bool dialogShown = false;
    // The timer also fires inside a modal dialog's own event loop, so an unexpected dialog is
    // closed and fails the last check instead of blocking the test.
    QTimer closer;   // closes a login dialog, should one open
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            dialogShown = true;
            modal->close();
        }
    });
    closer.start(2);
    h.child<QAction>("actionLogin")->trigger();
    QCOMPARE(MessageBox::lastText(), QStringLiteral("You are already running in Administrator mode."));
    QVERIFY(w->isAdministrator());
    QVERIFY(!dialogShown);
}

void tst_UserModes::customSelectionOnlyForTheBuiltInAdministrator()
{
    MainWindowHarness h;
    storeMask(QStringLiteral("224"));
    MainWindow *w = h.window();
    w->setAdministrator(true);   // a logged-in administrator is not the built-in one
    h.child<QAction>("actionCustom_Selection")->trigger();
    QCOMPARE(MessageBox::lastText(), QStringLiteral("You should be an administrator to choose custom actions."));
    // The refused attempt also costs the logged-in administrator the mode set above.
    QVERIFY(!w->isAdministrator());
    QCOMPARE(w->customMask(), 224u);
    QCOMPARE(storedMask(), QStringLiteral("224"));
}

void tst_UserModes::customSelectionTakesEffectThroughNormal()
{
    MainWindowHarness h;
    storeMask(QStringLiteral("224"));
    MainWindow *w = h.window();
    UserAccount::overrideBuiltInAdministrator(true);

    // The two clicks must give 128 + 256 = 384. The bits 32 and 64 of the stored 224 are not
    // carried over into the new selection.
    const auto modal = onNextModal([](QWidget *dialog) {
        clickButton(dialog->findChild<QCheckBox *>(QStringLiteral("chkBBCalib")));
        clickButton(dialog->findChild<QCheckBox *>(QStringLiteral("chkBBScalebar")));
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushOK")), Qt::LeftButton);
    });
    h.child<QAction>("actionCustom_Selection")->trigger();
    QCOMPARE(storedMask(), QStringLiteral("384"));
    QCOMPARE(w->customMask(), 384u);
    Procedures at = enabledProcedures(h);
    QVERIFY(at.adm && at.qvc && at.birdbath);   // nothing changes before the Normal action

    // From here on the account is an ordinary one, so the check below shows the new mask at work
    // for a normal user: 384 has the birdbath bit but neither 32 nor 64.
    UserAccount::overrideBuiltInAdministrator(false);
    pressNormal(w);
    at = enabledProcedures(h);
    QVERIFY(!at.adm && !at.qvc && at.birdbath);
}

void tst_UserModes::customSelectionClosedWithoutOkChangesNothing()
{
    MainWindowHarness h;
    storeMask(QStringLiteral("96"));
    MainWindow *w = h.window();
    UserAccount::overrideBuiltInAdministrator(true);
    // Window and store both start at 96 (32 + 64), a value the single box ticked below could not
    // produce, so a selection taken over without OK would show in either.
    w->setCustomMask(96);

    const auto modal = onNextModal([](QWidget *dialog) {
        clickButton(dialog->findChild<QCheckBox *>(QStringLiteral("chkBBCalib")));
        dialog->close();
    });
    h.child<QAction>("actionCustom_Selection")->trigger();
    QCOMPARE(w->customMask(), 96u);
    QCOMPARE(storedMask(), QStringLiteral("96"));
}

QTEST_MAIN(tst_UserModes)
#include "tst_usermodes.moc"
