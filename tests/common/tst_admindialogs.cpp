// The administrator login with its credential reset, the stored scrambled password, and the
// custom selection of the normal user's procedures.
#include "AdminCredentials.h"
#include "MainWindowHarness.h"
#include "UserClicks.h"
#include "customAdminSelection.h"
#include "loginDlg.h"

#include <MessageBox.h>
#include <RegistryKey.h>
#include <UserAccount.h>

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

namespace {

const QString programKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\ORV Divavedud\\VeltarCal-Pro");

// Puts a known login into the store without going through AdminCredentials::store(). The password
// must go in scrambled, because AdminCredentials::matches() is what later compares it.
void storeCredentials(const QString &user, const QString &password)
{
    RegistryKey key(programKey);
    key.setValue(QStringLiteral("Username"), user);
    key.setValue(QStringLiteral("Password"), AdminCredentials::scramble(password));
    QVERIFY(key.sync());
}

// Finds a child by object name and type. A missing child ends the whole test program through
// qFatal(), so callers may use the result without a null check.
template <typename T>
T *field(QWidget *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("No %s in the dialog", name);
    return found;
}

void click(QWidget *dialog, const char *name)
{
    clickButton(field<QAbstractButton>(dialog, name));
}

// Every label and button of a dialog placed at a fixed position shows its text whole.
void verifyTextsShowWhole(QWidget *dialog)
{
    // The search goes through all levels of nesting, so texts inside inner containers are checked
    // too.
    const auto widgets = dialog->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!qobject_cast<QAbstractButton *>(widget) && !qobject_cast<QLabel *>(widget))
            continue;
        // A widget's own position is relative to its direct parent. mapTo() converts it to dialog
        // coordinates, which the containment check below needs for nested widgets.
        const QRect inDialog(widget->mapTo(dialog, QPoint(0, 0)), widget->size());
        // A push button's size hint has a minimum width of its own; its text is what must fit.
        const auto *push = qobject_cast<QPushButton *>(widget);
        const int needed = push ? push->fontMetrics().horizontalAdvance(push->text()) : widget->sizeHint().width();
        QVERIFY2(needed <= widget->width(), qPrintable(QStringLiteral("%1 needs %2, has %3").arg(widget->objectName()).arg(needed).arg(widget->width())));
        QVERIFY2(dialog->rect().contains(inDialog), qPrintable(widget->objectName()));
    }
}

} // namespace

// Drives the real dialogs through clicks and typed text, then looks at the message boxes, the
// store and the main window's mask. Each test gets its own harness, but the message box list and
// the administrator override are static, so a test that depends on them sets them itself or relies
// on init().
class tst_AdminDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scramble_data();
    void scramble();
    void scrambledPasswordSurvivesTheStore();
    void reset_data();
    void reset();
    void resetDialogGrowsAndShrinks();
    void customSelectionMask_data();
    void customSelectionMask();
    void textsShowWhole();

private:
    std::unique_ptr<MainWindowHarness> m_harness;
};

void tst_AdminDialogs::init()
{
    m_harness = std::make_unique<MainWindowHarness>();
    m_harness->window();
    // Comes after the window is fetched, so that a box shown up to then does not count in reset(),
    // which expects exactly one.
    MessageBox::clearShown();
}

void tst_AdminDialogs::cleanup()
{
    m_harness.reset();
}

void tst_AdminDialogs::scramble_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QVector<ushort>>("stored");
    // Each character is XORed with 0x3d: 'A' is 0x41 and gives 0x7c, 'b' is 0x62 and gives 0x5f,
    // '1' is 0x31 and gives 0x0c.
    QTest::newRow("ASCII") << "Ab1" << QVector<ushort>{0x7c, 0x5f, 0x0c};
    // '=' is 0x3d itself, so the XOR gives 0. The stored text can therefore hold NUL characters
    // and must not be treated as NUL-terminated.
    QTest::newRow("'=' becomes NUL") << "==" << QVector<ushort>{0x0000, 0x0000};
    // The character is taken as a signed byte: 0xe9 widens to 0xffe9, and the XOR with 0x3d gives
    // 0xffd4. In the same way 0xff gives 0xffc2.
    QTest::newRow("Latin-1 above 127 widens with its sign") << QString::fromUtf8("é\xc3\xbf")
                                                            << QVector<ushort>{0xffd4, 0xffc2};
    // 0 XOR 0x3d is 0x3d. Characters outside Latin-1 all end up alike, which is why a new password
    // may not contain them.
    QTest::newRow("outside Latin-1 counts as 0") << QString::fromUtf8("€") << QVector<ushort>{0x003d};
}

void tst_AdminDialogs::scramble()
{
    QFETCH(QString, password);
    QFETCH(QVector<ushort>, stored);
    const QString scrambled = AdminCredentials::scramble(password);
    // Compared first, since the loop below indexes both sequences by the same position.
    QCOMPARE(scrambled.size(), stored.size());
    for (int i = 0; i < stored.size(); ++i)
        QCOMPARE(scrambled.at(i).unicode(), stored.at(i));
}

void tst_AdminDialogs::scrambledPasswordSurvivesTheStore()
{
    // Every Latin-1 character but NUL: 255 characters, the longest password, with '=' among
    // them (stored as NUL) and the high half (stored above 0xff80).
    QString password;
    for (int code = 1; code <= 255; ++code)
        password.append(QChar(code));
    // 255 characters is the upper limit, so this password must still be accepted. The reset rows
    // try 256.
    QCOMPARE(AdminCredentials::check(QStringLiteral("Root"), password), AdminCredentials::Problem::None);
    QVERIFY(AdminCredentials::store(QStringLiteral("Root"), password));

    // Read back from a copy of the store's file: the process keeps no cached copy of it.
    const QString storeFile = RegistryKey(programKey).storeFileName();
    QTemporaryDir copyFolder;
    const QString copy = copyFolder.filePath(QStringLiteral("copy.conf"));
    QVERIFY(QFile::copy(storeFile, copy));
    const QString stored = QSettings(copy, QSettings::IniFormat).value(QStringLiteral("Password")).toString();
    QCOMPARE(stored.size(), 255);
    QCOMPARE(stored, AdminCredentials::scramble(password));
    // A store that cut the value at the first NUL would lose everything from '=' on, the 61st
    // character.
    QVERIFY(stored.contains(QChar(0)));
    QVERIFY(AdminCredentials::matches(QStringLiteral("Root"), password));
    // Position 10 held the character with code 11. One changed character in the middle must be
    // enough to refuse the login.
    password[10] = QLatin1Char('x');
    QVERIFY(!AdminCredentials::matches(QStringLiteral("Root"), password));
}

void tst_AdminDialogs::reset_data()
{
    QTest::addColumn<QString>("oldUser");
    QTest::addColumn<QString>("oldPassword");
    QTest::addColumn<QString>("newUser");
    QTest::addColumn<QString>("newPassword");
    QTest::addColumn<QString>("message");   // the one box shown

    const QString unchanged = QStringLiteral(" The username and password were not changed.");
    QTest::newRow("new credentials") << "Admin" << "s3cret" << "Root" << "n3w=pass" << "Password reset successful.";
    // Differs from the stored password only in the case of its last letter, so the comparison must
    // be case-sensitive.
    QTest::newRow("wrong old password") << "Admin" << "s3creT" << "Root" << "n3w=pass"
                                        << "Enter correct old username and old password. Try again.";
    QTest::newRow("no old credentials") << "" << "" << "Root" << "n3w=pass"
                                        << "Enter correct old username and old password. Try again.";
    QTest::newRow("empty new user name") << "Admin" << "s3cret" << "" << "n3w=pass"
                                         << "Enter a new username." + unchanged;
    QTest::newRow("empty new password") << "Admin" << "s3cret" << "Root" << ""
                                        << "Enter a new password." + unchanged;
    // The bytes e2 82 ac are the euro sign in UTF-8, which Latin-1 does not have.
    QTest::newRow("password outside Latin-1")
        << "Admin" << "s3cret" << "Root" << QString::fromUtf8("pa\xe2\x82\xacs")
        << "The new password may hold only Western European (Latin-1) characters." + unchanged;
    // One character above the limit of 255.
    QTest::newRow("password of 256 characters") << "Admin" << "s3cret" << "Root" << QString(256, QLatin1Char('p'))
                                                << "The new password may have at most 255 characters." + unchanged;
}

void tst_AdminDialogs::reset()
{
    QFETCH(QString, oldUser);
    QFETCH(QString, oldPassword);
    QFETCH(QString, newUser);
    QFETCH(QString, newPassword);
    QFETCH(QString, message);
    storeCredentials(QStringLiteral("Admin"), QStringLiteral("s3cret"));
    // The reset check box is enabled only for the built-in administrator, and the override makes
    // the test independent of the account it runs under.
    UserAccount::overrideBuiltInAdministrator(true);

    loginDlg dialog(m_harness->window());
    dialog.show();
    // Has to come before the typing: opening the reset part empties its fields, as
    // resetDialogGrowsAndShrinks() checks.
    click(&dialog, "chkResetLogin");
    field<QTextEdit>(&dialog, "txtResetUser")->insertPlainText(oldUser);
    field<QLineEdit>(&dialog, "txtResetPw")->insert(oldPassword);
    field<QTextEdit>(&dialog, "txtNewUser")->insertPlainText(newUser);
    field<QLineEdit>(&dialog, "txtNewPw")->insert(newPassword);
    click(&dialog, "submitButton");

    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::lastText(), message);
    // Only the success message means a change. In the other rows the new login must fail and the
    // old one must still work, so a refused reset leaves the stored pair whole.
    const bool changed = message == QLatin1String("Password reset successful.");
    QCOMPARE(AdminCredentials::matches(newUser, newPassword), changed);
    QCOMPARE(AdminCredentials::matches(QStringLiteral("Admin"), QStringLiteral("s3cret")), !changed);
    QVERIFY(dialog.isVisible());   // the dialog stays open for a login
}

void tst_AdminDialogs::resetDialogGrowsAndShrinks()
{
    UserAccount::overrideBuiltInAdministrator(true);
    loginDlg dialog(m_harness->window());
    QCOMPARE(dialog.size(), QSize(300, 170));
    dialog.show();
    // Typed while the reset part is still folded away, to show that opening it clears what was
    // left in the field.
    field<QTextEdit>(&dialog, "txtNewUser")->insertPlainText(QStringLiteral("left over"));
    click(&dialog, "chkResetLogin");
    QCOMPARE(dialog.size(), QSize(300, 364));
    QVERIFY(field<QTextEdit>(&dialog, "txtNewUser")->toPlainText().isEmpty());
    click(&dialog, "chkResetLogin");
    QCOMPARE(dialog.size(), QSize(300, 170));

    // The override is read when a dialog is built, so the second dialog is created only after this
    // change.
    UserAccount::overrideBuiltInAdministrator(false);
    loginDlg normal(m_harness->window());
    QVERIFY(!field<QCheckBox>(&normal, "chkResetLogin")->isEnabled());
    QVERIFY(!field<QWidget>(&normal, "resetWgt")->isEnabled());
}

void tst_AdminDialogs::customSelectionMask_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("stored");
    QTest::newRow("nothing") << QStringList() << "0";
    // The stored value is a sum of bits written in decimal. These two boxes together give 32 + 64
    // = 96.
    QTest::newRow("ADM calibration and full QVC") << QStringList{"chkADMCalib", "chkFullQVC"} << "96";
    // 128 + 256 = 384.
    QTest::newRow("birdbath with scale bar") << QStringList{"chkBBCalib", "chkBBScalebar"} << "384";
    // The third click unchecks the birdbath again, which must take the scale bar's bit with it.
    // Otherwise a scale bar without a birdbath would be stored.
    QTest::newRow("scale bar dropped with the birdbath")
        << QStringList{"chkBBCalib", "chkBBScalebar", "chkBBCalib"} << "0";
    QTest::newRow("scale bar without birdbath cannot be chosen") << QStringList{"chkBBScalebar"} << "0";
    QTest::newRow("PID tuning") << QStringList{"chkPIDTuning"} << "4096";
    // 96 + 384 + 4096 = 4576, the sum of the rows above.
    QTest::newRow("everything") << QStringList{"chkADMCalib", "chkFullQVC", "chkBBCalib", "chkBBScalebar", "chkPIDTuning"}
                                << "4576";
}

void tst_AdminDialogs::customSelectionMask()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, stored);
    MainWindow *w = m_harness->window();
    // A value that no row stores, so any early write by the dialog and a missing write on OK both
    // show.
    w->setCustomMask(0xffffffffu);
    customAdminSelection dialog(w);
    dialog.show();
    for (const QString &box : clicks)
        click(&dialog, qPrintable(box));
    QCOMPARE(w->customMask(), 0xffffffffu);   // only OK hands the choice over
    click(&dialog, "pushOK");
    // The choice goes to two places, the store as decimal text and the running main window as a
    // number, and both must agree.
    QCOMPARE(RegistryKey(programKey).value(QStringLiteral("Custom Value")).toString(), stored);
    QCOMPARE(w->customMask(), stored.toUInt());
    QVERIFY(!dialog.isVisible());
}

void tst_AdminDialogs::textsShowWhole()
{
    UserAccount::overrideBuiltInAdministrator(true);
    loginDlg login(m_harness->window());
    login.show();
    // Unfolds the reset part, so that its labels and buttons are measured in the taller dialog
    // that has room for them.
    click(&login, "chkResetLogin");
    verifyTextsShowWhole(&login);

    customAdminSelection selection(m_harness->window());
    selection.show();
    verifyTextsShowWhole(&selection);
}

QTEST_MAIN(tst_AdminDialogs)
#include "tst_admindialogs.moc"
