// PRM recovery as the user opens it, from the main window's F3 entry (the recovery window modal to
// the main window), against a loopback FTP server that never confirms the stored file: the
// transfer's progress window stands over the recovery window and takes the user's input.
#include "LoopbackFtpServer.h"
#include "MainWindowHarness.h"
#include "ModalDriver.h"
#include "NamedChild.h"
#include "PRMRecoveryDlg.h"
#include "ProcedureClock.h"
#include "WindowSystemInput.h"

#include <FileDialog.h>
#include <MessageBox.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

namespace {

const QString trackerUser = QStringLiteral("root");
const QString trackerPassword = QStringLiteral("tarnish");
const QString cancelledText = QStringLiteral(
    "Failed to roll back factory settings. Make sure serial number and IP address match. Otherwise contact ORV "
    "Support!\n\nThe transfer was cancelled; the tracker may hold an incomplete file.");

void typeInto(QWidget *dialog, const char *name, const QString &text)
{
    auto *edit = namedChild<QLineEdit>(dialog, name);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

QProgressDialog *shownTransfer()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *progress = qobject_cast<QProgressDialog *>(window);
        if (progress && progress->isVisible() && progress->windowHandle() && progress->windowHandle()->isExposed())
            return progress;
    }
    return nullptr;
}

// What the user saw of the transfer's window and did there.
struct AtTheTransfer
{
    bool overTheRecoveryWindow = false;   // a window of the recovery window's own, stacked over it
    bool cancelHasTheFocus = false;
    bool acted = false;
};

} // namespace

class tst_PrmRecoveryWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void transferAnswersTheUserOverTheRecoveryWindow_data();
    void transferAnswersTheUserOverTheRecoveryWindow();

private:
    QTemporaryDir m_files;
    QString m_prmFile;
};

void tst_PrmRecoveryWindow::initTestCase()
{
    QVERIFY(m_files.isValid());
    m_prmFile = m_files.filePath(QStringLiteral("305.prm"));
    QFile file(m_prmFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QVERIFY(file.write("[ADM]\nSlope=1.0e-6\n") > 0);
    ProcedureClock::setSpeed(1.0);   // the real 30 s limit: a cancel is not mistaken for its end
}

void tst_PrmRecoveryWindow::transferAnswersTheUserOverTheRecoveryWindow_data()
{
    QTest::addColumn<int>("key");   // sent to whatever has the focus; 0: Cancel clicked
    QTest::newRow("Cancel clicked") << 0;
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Space") << int(Qt::Key_Space);
}

// Disconnected, F3, the fields filled in, Reset (Ok) and the confirmation: once the progress
// window shows with the keyboard, the user clicks its Cancel or presses a key, and the transfer
// ends as cancelled, long before its 30 s, the recovery window open again for another try.
void tst_PrmRecoveryWindow::transferAnswersTheUserOverTheRecoveryWindow()
{
    QFETCH(int, key);
    LoopbackFtpServer server;
    QVERIFY2(server.start(QStringLiteral("stall"), trackerUser, trackerPassword), qPrintable(server.error()));
    MainWindowHarness h;
    MainWindow *mainWindow = h.window();
    mainWindow->show();
    mainWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow, TestWait::kMs));

    AtTheTransfer user;
    QPointer<QWidget> recovery;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        QProgressDialog *progress = shownTransfer();
        if (!progress || QGuiApplication::focusWindow() != progress->windowHandle())
            return;   // the user waits until the window shows with the keyboard
        watch.stop();
        user.overTheRecoveryWindow = recovery && progress->windowHandle()->transientParent() == recovery->windowHandle();
        auto *cancel = progress->findChild<QPushButton *>();
        user.cancelHasTheFocus = cancel && cancel->hasFocus();
        if (key == 0 && cancel)
            windowSystem::click(cancel);
        else
            QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key(key));
        user.acted = true;
    });

    bool opened = false;
    QString told;
    bool openAgain = false;
    const auto modal = onNextModal([&](QWidget *dialog) {
        auto *prmRecovery = qobject_cast<PRMRecoveryDlg *>(dialog);
        if (!prmRecovery)
            return;
        recovery = prmRecovery;
        opened = true;
        prmRecovery->setFtpPort(server.port());
        FileDialog::setNextAnswer(m_prmFile);
        windowSystem::click(namedChild<QPushButton>(dialog, "pushButtonBrowse"));
        typeInto(dialog, "lineSerialNum", QStringLiteral("305"));
        const char *fields[] = {"byte3", "byte2", "byte1", "byte0"};
        const char *address[] = {"127", "0", "0", "1"};
        for (int i = 0; i < 4; ++i)
            typeInto(dialog, fields[i], QString::fromLatin1(address[i]));
        MessageBox::setNextAnswer(QMessageBox::Ok);   // the confirmation
        watch.start(10);
        windowSystem::click(namedChild<QPushButton>(dialog, "pushButtonOk"));   // returns once the transfer has ended
        told = MessageBox::lastText();
        openAgain = dialog->isVisible() && dialog->isEnabled();
    });
    QTest::keyClick(mainWindow->windowHandle(), Qt::Key_F3);

    QVERIFY(opened);
    QVERIFY2(user.acted, "the transfer's window never had the keyboard");
    QCOMPARE(told, cancelledText);
    QVERIFY(openAgain);
    QVERIFY(user.overTheRecoveryWindow);
    QVERIFY(user.cancelHasTheFocus);
}

QTEST_MAIN(tst_PrmRecoveryWindow)
#include "tst_prmrecoverywindow.moc"
