// The main window's launchers of laser alignment, encoder calibration and PRM recovery.
#include "MainWindowHarness.h"
#include "ModalDriver.h"
#include "PRMRecoveryDlg.h"
#include "TestWait.h"
#include "laseraligndlg.h"
#include "nv_encoder_calib.h"

#include <MessageBox.h>
#include <SoundCue.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>

namespace {

// Hidden windows are top-level widgets too, so an empty list means that the dialog is destroyed,
// not merely closed.
QList<laseraligndlg *> alignmentWindows()
{
    QList<laseraligndlg *> found;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<laseraligndlg *>(window))
            found << dialog;
    }
    return found;
}

} // namespace

class AlignmentLaunchersTest : public QObject
{
    Q_OBJECT

private slots:
    void laserAlignmentIsOneWindowAtATime();
    void laserAlignmentGoesWithTheMainWindow();
    void encoderCalibrationRunsModally();
    void prmRecoveryRefusedWhileConnected();
    void prmRecoveryRunsModallyWithoutATracker();
};

void AlignmentLaunchersTest::laserAlignmentIsOneWindowAtATime()
{
    MainWindowHarness h;
    QAction *action = h.child<QAction>("actionLaseralign");
    // Without a connected tracker the request opens nothing and stays silent.
    action->trigger();
    QVERIFY(alignmentWindows().isEmpty());
    QVERIFY(MessageBox::shown().isEmpty());

    QVERIFY(h.connectAndHome());
    action->trigger();
    // The second request must reuse the open window; a second dialog would make the count 2.
    action->trigger();
    QCOMPARE(alignmentWindows().size(), 1);
    // QPointer turns null when the dialog is deleted, which lets the test tell destruction from
    // hiding.
    QPointer<laseraligndlg> first = alignmentWindows().first();
    QVERIFY(first->isVisible());
    QVERIFY(h.simulator().diagnosticMode());

    // Closed, it is gone; the next request builds a fresh one.
    QTest::keyClick(first, Qt::Key_Escape);
    QVERIFY(!h.simulator().diagnosticMode());
    // Diagnostic mode must be off as soon as the key click returns, while the deletion may take
    // further turns of the event loop and is waited for.
    QTRY_VERIFY_WITH_TIMEOUT(first.isNull(), TestWait::kMs);
    action->trigger();
    QCOMPARE(alignmentWindows().size(), 1);
    QVERIFY(h.simulator().diagnosticMode());
    delete alignmentWindows().first();
}

// The window polls the tracker's device: left open, it closes with the main window, which owns
// the device, instead of polling a device that is gone.
void AlignmentLaunchersTest::laserAlignmentGoesWithTheMainWindow()
{
    // Declared outside the block so that it outlives the harness, whose destruction at the closing
    // brace must take the dialog along.
    QPointer<laseraligndlg> window;
    {
        MainWindowHarness h;
        QVERIFY(h.connectAndHome());
        h.child<QAction>("actionLaseralign")->trigger();
        QCOMPARE(alignmentWindows().size(), 1);
        window = alignmentWindows().first();
    }
    QVERIFY(window.isNull());
    QVERIFY(alignmentWindows().isEmpty());
}

void AlignmentLaunchersTest::encoderCalibrationRunsModally()
{
    MainWindowHarness h;
    h.window();
    // Both flags start at the value that fails the test, so a dialog that never opens cannot pass
    // unnoticed.
    bool seen = false;
    bool trayEnabled = true;
    // Set up before the trigger, which returns only once the modal dialog has closed. The handler
    // runs in between, and its click on the close button is what ends the dialog.
    const auto modal = onNextModal([&](QWidget *dialog) {
        seen = qobject_cast<nv_encoder_calib *>(dialog) != nullptr;
        trayEnabled = h.trayMenu()->isEnabled();
        QTest::mouseClick(dialog->findChild<QAbstractButton *>(QStringLiteral("closeButton")), Qt::LeftButton);
    });
    h.child<QAction>("actionEncoder_Calib")->trigger();
    QVERIFY(seen);
    QVERIFY(!trayEnabled);
    QVERIFY(h.trayMenu()->isEnabled());
}

void AlignmentLaunchersTest::prmRecoveryRefusedWhileConnected()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    // Drops whatever connecting has shown or played, so that the box and the sound checked below
    // belong to the refusal.
    MessageBox::clearShown();
    SoundCue::clearRequested();
    bool opened = false;
    // Here the handler is a trap: it must not see a recovery dialog.
    const auto modal = onNextModal([&](QWidget *dialog) { opened = qobject_cast<PRMRecoveryDlg *>(dialog) != nullptr; });
    h.child<QAction>("actionPRM_Recovery")->trigger();
    QVERIFY(!opened);
    QCOMPARE(MessageBox::lastText(), QStringLiteral("Please disconnect ORV Laser Tracker to perform PRM recovery operation!"));
    QCOMPARE(MessageBox::shown().last().icon, QMessageBox::Warning);
    QVERIFY(SoundCue::requested().contains(QStringLiteral("ORV_Sound/LostTrack.wav")));
}

void AlignmentLaunchersTest::prmRecoveryRunsModallyWithoutATracker()
{
    MainWindowHarness h;
    h.window();
    bool opened = false;
    bool trayEnabled = true;
    // The tray menu is sampled while the dialog is open, because it is enabled again by the time
    // trigger() returns.
    const auto modal = onNextModal([&](QWidget *dialog) {
        opened = qobject_cast<PRMRecoveryDlg *>(dialog) != nullptr;
        trayEnabled = h.trayMenu()->isEnabled();
    });
    h.child<QAction>("actionPRM_Recovery")->trigger();
    QVERIFY(opened);
    QVERIFY(!trayEnabled);
    QVERIFY(h.trayMenu()->isEnabled());
    QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("Select stored PRM file of ORV Laser Tracker.")));
}

QTEST_MAIN(AlignmentLaunchersTest)
#include "tst_alignmentlaunchers.moc"
