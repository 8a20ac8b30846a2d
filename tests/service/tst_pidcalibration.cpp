/*
 * Drives the PID calibration dialog through its widgets against a simulated tracker and checks
 * both what the dialog shows and what reaches the tracker. Each test builds its own host, normally
 * connects and homes it, then opens the dialog, because opening is when the selected loop's gains
 * are read. Input goes in as key presses and clicks. Results are read back from the simulator's
 * gain blocks, preload pair and call log, and from the message box text. Failures are armed on the
 * simulator just before the step that should meet them.
 */
#include "FakeProcedureHost.h"
#include "ServiceTestClock.h"
#include "TestWait.h"
#include "pidcalidlg.h"

#include <qwt_plot.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QtTest>

namespace {

// Looks a widget up by its object name and type, and gives null when nothing matches. Callers use
// the result unchecked, so renaming a widget in the dialog crashes these tests instead of failing
// a comparison.
template <typename T>
T *child(QWidget &window, const char *name)
{
    return window.findChild<T *>(QLatin1String(name));
}

// Picks the log entries of one call, in the order they were made. The opening bracket is part of
// the prefix, so a name that is merely the start of a longer one does not match.
QStringList callsNamed(FakeProcedureHost &host, const QString &name)
{
    QStringList found;
    for (const QString &call : host.simulator().callLog())
        if (call.startsWith(name + QLatin1Char('(')))
            found << call;
    return found;
}

// The order is part of the tests: expected lists are written in it, and the first four are the
// gains a loop's block holds, which lets a test cut them off with mid(0, 4).
const char *const valueNames[] = {"proportionalLineEdit", "integralLineEdit", "derivativeLineEdit",
                                  "windupLineEdit",       "dampingLineEdit",  "tachgainLineEdit"};

QStringList shownValues(pidcalidlg &dialog)
{
    QStringList values;
    for (const char *name : valueNames)
        values << child<QLineEdit>(dialog, name)->text();
    return values;
}

} // namespace

// QtTest runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot it is named after. A failed QVERIFY or QCOMPARE returns from the slot at once, so later
// steps may rely on earlier checks having held.
class PidCalibrationTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before every test function and again before every data row, so shared
    // service state does not carry over from one to the next.
    void init()
    {
        resetServiceSeams();
    }

    // The fields show the gains the loop has in force, as the tracker reports them (a tracker's
    // own block here, not the dialog's built-in defaults); damping and tachometer gain, which the
    // loop's block does not hold, show the dialog's values.
    void opensOnTrackingAzimuthWithItsGainsInForceAndRanges()
    {
        // The host is declared before the dialog in every test. Locals are destroyed in reverse
        // order, so the dialog, which is given a pointer to the host, goes first.
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        PIDBLK tuned(450.0f, 7.5f, 1200.0f, 150.0f);
        // The block has to be in the tracker before the dialog is built, otherwise opening would
        // read the gains the simulator started with.
        QCOMPARE(CDevController(host.device()).SetSystemParams(&tuned, 3), int(ORV_OK));
        pidcalidlg dialog(&host);
        dialog.show();
        QCOMPARE(shownValues(dialog), (QStringList{"450", "7.5", "1200", "150", "5", "4"}));
        for (const char *name : {"proportionalRangeLabel", "integralRangeLabel", "derivativeRangeLabel", "windupRangeLabel"})
            QCOMPARE(child<QLabel>(dialog, name)->text(), QStringLiteral("0 ~ 10000"));
        QVERIFY(child<QLabel>(dialog, "dampingRangeLabel")->text().isEmpty());
        // Block ids used throughout: 1 and 2 are the servo loops in azimuth and elevation, 3 and 4
        // the tracking loops in the same order. The dialog opens on 3.
        QCOMPARE(dialog.blockId(), 3);
        QCOMPARE(dialog.captureMask(), quint64(0x40));
        QVERIFY(child<QPushButton>(dialog, "updateButton")->isEnabled());
        // Diagnostic mode belongs to the open dialog: it is on once the dialog is shown and must
        // be off again right after close().
        QVERIFY(host.simulator().diagnosticMode());
        dialog.close();
        QVERIFY(!host.simulator().diagnosticMode());
    }

    // A tuning written in one opening is what the next opening shows and keeps: changing one
    // gain there writes that gain alone, the others as the loop holds them, to the last digit.
    void aTuningWrittenEarlierIsKeptWhenAnotherGainIsChanged()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        {
            // The inner scope destroys the first dialog, so the second one cannot inherit its
            // fields and has to get the gains from the tracker.
            pidcalidlg dialog(&host);
            dialog.show();
            QLineEdit *proportional = child<QLineEdit>(dialog, "proportionalLineEdit");
            // Typing replaces a selection; without this the digits would be added to the gain
            // already shown.
            proportional->selectAll();
            QTest::keyClicks(proportional, QStringLiteral("450"));
            child<QPushButton>(dialog, "updateButton")->click();
            QCOMPARE(host.simulator().pidBlock(3).proportional, 450.0f);
            dialog.close();
        }
        // A gain in force with more digits than a field shows.
        PIDBLK fine = host.simulator().pidBlock(3);
        fine.derivative = 1234.56789f;
        QCOMPARE(CDevController(host.device()).SetSystemParams(&fine, 3), int(ORV_OK));

        pidcalidlg dialog(&host);
        dialog.show();
        QCOMPARE(child<QLineEdit>(dialog, "proportionalLineEdit")->text(), QStringLiteral("450"));
        QLineEdit *integral = child<QLineEdit>(dialog, "integralLineEdit");
        integral->selectAll();
        QTest::keyClicks(integral, QStringLiteral("7"));
        child<QPushButton>(dialog, "updateButton")->click();
        const PIDBLK written = host.simulator().pidBlock(3);
        QCOMPARE(written.proportional, 450.0f);
        QCOMPARE(written.integral, 7.0f);
        QCOMPARE(written.derivative, 1234.56789f);
        QCOMPARE(written.windup, fine.windup);
        // The gain must also be in the tracker's stored parameters, not just in the running block,
        // and the later update of another gain must leave it there.
        QCOMPARE(host.simulator().prmValue(QStringLiteral("Servo3.P")), 450.0);
    }

    // Each loop shows its own gains in force when it is selected.
    void selectingALoopShowsItsGainsInForce()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        PIDBLK servoEl(900.0f, 3.0f, 4500.0f, 800.0f);
        QCOMPARE(CDevController(host.device()).SetSystemParams(&servoEl, 2), int(ORV_OK));
        pidcalidlg dialog(&host);
        dialog.show();
        // Mode index 1 selects the servo loops, so the elevation and azimuth buttons now stand for
        // blocks 2 and 1 instead of 4 and 3.
        child<QComboBox>(dialog, "modeComboBox")->setCurrentIndex(1);
        child<QRadioButton>(dialog, "elRadioButton")->click();
        QCOMPARE(shownValues(dialog).mid(0, 4), (QStringList{"900", "3", "4500", "800"}));
        child<QRadioButton>(dialog, "azRadioButton")->click();
        const PIDBLK servoAz = host.simulator().pidBlock(1);
        QCOMPARE(child<QLineEdit>(dialog, "proportionalLineEdit")->text(), QString::number(double(servoAz.proportional)));
    }

    // A loop whose gains could not be read is told, shows no gain as in force and cannot be
    // updated over them; reading it again, or writing the defaults, makes it known.
    void aFailedReadIsToldAndKeepsUpdateFromWritingOverUnknownGains()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        MessageBox::clearShown();
        // Armed after homing and just before the dialog is built, so that the failure falls on the
        // dialog's own read of the gains.
        host.simulator().failNextRead(ORV_ERR_TIMEOUT);
        pidcalidlg dialog(&host);
        dialog.show();
        QVERIFY2(MessageBox::lastText().contains(QLatin1String("could not be read")), qPrintable(MessageBox::lastText()));
        // Damping and tachometer gain do not come from the loop's block, so a failed read leaves
        // them at 5 and 4 while the four gains go blank.
        QCOMPARE(shownValues(dialog), (QStringList{"", "", "", "", "5", "4"}));
        QPushButton *update = child<QPushButton>(dialog, "updateButton");
        QVERIFY(!update->isEnabled());
        QLineEdit *integral = child<QLineEdit>(dialog, "integralLineEdit");
        QTest::keyClicks(integral, QStringLiteral("7"));
        host.simulator().clearCallLog();
        // Typing one gain must not make the button usable, since the other three are still
        // unknown. click() on a disabled button does nothing, so the log stays empty.
        update->click();
        QVERIFY(callsNamed(host, QStringLiteral("SetSystemParams")).isEmpty());

        // Changing loop reads the gains afresh. The armed failure covered one read, so both of
        // these succeed and the azimuth loop becomes known.
        child<QRadioButton>(dialog, "elRadioButton")->click();
        child<QRadioButton>(dialog, "azRadioButton")->click();
        QVERIFY(update->isEnabled());
        QCOMPARE(child<QLineEdit>(dialog, "proportionalLineEdit")->text(),
                 QString::number(double(host.simulator().pidBlock(3).proportional)));

        host.simulator().failNextRead(ORV_ERR_TIMEOUT);
        child<QRadioButton>(dialog, "elRadioButton")->click();
        QVERIFY(!update->isEnabled());
        // Default needs no earlier read because it supplies all four gains itself. That is why it
        // works on a loop whose gains are unknown and makes Update available again.
        child<QPushButton>(dialog, "defaultButton")->click();
        QCOMPARE(host.simulator().pidBlock(4).proportional, 220.0f);
        QVERIFY(update->isEnabled());
        QCOMPARE(shownValues(dialog), (QStringList{"220", "15", "1000", "200", "5", "4"}));
    }

    void defaultWritesTheBlockOfTheSelectedLoop()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        pidcalidlg dialog(&host);
        dialog.show();
        child<QComboBox>(dialog, "modeComboBox")->setCurrentIndex(1);
        child<QRadioButton>(dialog, "elRadioButton")->click();
        QCOMPARE(dialog.captureMask(), quint64(0x4));
        host.simulator().clearCallLog();
        child<QPushButton>(dialog, "defaultButton")->click();
        // The logged arguments are the four gains followed by the block id, here 2 for servo
        // elevation, and then the result. Comparing the whole list also proves there was exactly
        // one write.
        QCOMPARE(callsNamed(host, QStringLiteral("SetSystemParams")),
                 QStringList{QStringLiteral("SetSystemParams(1000, 4, 5000, 1000, 2) -> 0")});
        QCOMPARE(callsNamed(host, QStringLiteral("uploadPRMFile")).size(), 1);
    }

    // The tracker refuses the PRM file: its message shows, the loop keeps the gains it had, and
    // Update again stores the typed ones.
    void aRefusedUploadLeavesTheLoopAsItWasUntilUpdateIsPressedAgain()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        pidcalidlg dialog(&host);
        dialog.show();
        // Taken before anything is typed, as the value the refused upload has to leave in place.
        const PIDBLK before = host.simulator().pidBlock(dialog.blockId());
        QLineEdit *proportional = child<QLineEdit>(dialog, "proportionalLineEdit");
        proportional->selectAll();
        QTest::keyClicks(proportional, QStringLiteral("321"));
        host.simulator().failNextPrmUpload(ORV_ERR_PRM_WRITE);
        child<QPushButton>(dialog, "updateButton")->click();
        QCOMPARE(callsNamed(host, QStringLiteral("DisplayORVErrorMessage")).size(), 1);
        QCOMPARE(host.simulator().pidBlock(dialog.blockId()).proportional, before.proportional);

        child<QPushButton>(dialog, "updateButton")->click();
        QCOMPARE(host.simulator().pidBlock(dialog.blockId()).proportional, 321.0f);
        // Two uploads but one error message: the first was refused and told, the second went
        // through silently. The typed 321 stayed in the field between them, as nothing is typed
        // again.
        QCOMPARE(callsNamed(host, QStringLiteral("uploadPRMFile")).size(), 2);
        QCOMPARE(callsNamed(host, QStringLiteral("DisplayORVErrorMessage")).size(), 1);
    }

    // A refused write is not taken as the loop's gains: back on the loop after another one, the
    // dialog shows what the loop holds; a refused Default shows them again at once.
    void aRefusedWriteIsNotShownAsTheLoopsGains()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        pidcalidlg dialog(&host);
        dialog.show();
        QLineEdit *proportional = child<QLineEdit>(dialog, "proportionalLineEdit");
        // Leaving the loop and returning makes the dialog fill its fields again, which shows what
        // it now takes to be the loop's gains.
        const auto otherLoopAndBack = [&] {
            child<QRadioButton>(dialog, "elRadioButton")->click();
            child<QRadioButton>(dialog, "azRadioButton")->click();
        };
        proportional->selectAll();
        QTest::keyClicks(proportional, QStringLiteral("500"));
        child<QPushButton>(dialog, "updateButton")->click();
        // A first accepted write gives the loop a gain of 500, which differs from both the refused
        // 321 and the default 280, so each outcome below can be told apart.
        QCOMPARE(host.simulator().pidBlock(dialog.blockId()).proportional, 500.0f);

        proportional->selectAll();
        QTest::keyClicks(proportional, QStringLiteral("321"));
        host.simulator().failNextPrmUpload(ORV_ERR_PRM_WRITE);
        child<QPushButton>(dialog, "updateButton")->click();
        QCOMPARE(host.simulator().pidBlock(dialog.blockId()).proportional, 500.0f);
        otherLoopAndBack();
        QCOMPARE(proportional->text(), QStringLiteral("500"));

        host.simulator().failNextPrmUpload(ORV_ERR_PRM_WRITE);
        child<QPushButton>(dialog, "defaultButton")->click();
        QCOMPARE(host.simulator().pidBlock(dialog.blockId()).proportional, 500.0f);
        // Checked before any change of loop: after a refused Default the field must already be
        // back at 500, not at the default.
        QCOMPARE(proportional->text(), QStringLiteral("500"));
        otherLoopAndBack();
        QCOMPARE(proportional->text(), QStringLiteral("500"));
        QCOMPARE(callsNamed(host, QStringLiteral("DisplayORVErrorMessage")).size(), 2);

        child<QPushButton>(dialog, "defaultButton")->click();
        QCOMPARE(host.simulator().pidBlock(dialog.blockId()).proportional, 280.0f);
        QCOMPARE(proportional->text(), QStringLiteral("280"));
    }

    void updateTakesTheTypedValuesWithinTheirRanges_data()
    {
        // One typed text per row and whether it should reach the tracker. The upper end belongs to
        // the range, so 10000 is written and 10001 is not.
        QTest::addColumn<QString>("proportional");
        QTest::addColumn<bool>("written");
        QTest::newRow("inside") << "300.5" << true;
        QTest::newRow("upper end") << "10000" << true;
        QTest::newRow("above") << "10001" << false;
        QTest::newRow("negative") << "-1" << false;
        QTest::newRow("text") << "fast" << false;
    }
    void updateTakesTheTypedValuesWithinTheirRanges()
    {
        QFETCH(QString, proportional);
        QFETCH(bool, written);
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        pidcalidlg dialog(&host);
        dialog.show();
        auto *field = child<QLineEdit>(dialog, "proportionalLineEdit");
        field->clear();
        QTest::keyClicks(field, proportional);
        host.simulator().clearCallLog();
        child<QPushButton>(dialog, "updateButton")->click();
        const QStringList writes = callsNamed(host, QStringLiteral("SetSystemParams"));
        // A rejected value must stop the whole write, so the count is zero rather than a write
        // with the value clamped.
        QCOMPARE(writes.size(), written ? 1 : 0);
        if (written)
            QCOMPARE(host.simulator().pidBlock(3).proportional, proportional.toFloat());
        else
            QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("Proportional must be a number")));
    }

    void preloadModeWritesNoBlockAndEntersThePreloadStateOnEverySelection()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        pidcalidlg dialog(&host);
        dialog.show();
        host.simulator().clearCallLog();
        child<QComboBox>(dialog, "modeComboBox")->setCurrentIndex(2);
        child<QRadioButton>(dialog, "elRadioButton")->click();
        child<QRadioButton>(dialog, "azRadioButton")->click();
        // One entry into the preload state for choosing the mode and one for each of the two axis
        // buttons, making three.
        QCOMPARE(callsNamed(host, QStringLiteral("SwitchToPreload")).size(), 3);
        // Preload mode has no loop behind it: the gains and damping are blank, the last field
        // reads 0 and there is nothing to capture.
        QCOMPARE(shownValues(dialog), (QStringList{"", "", "", "", "", "0"}));
        QCOMPARE(dialog.captureMask(), quint64(0));
        child<QPushButton>(dialog, "updateButton")->click();
        child<QPushButton>(dialog, "defaultButton")->click();
        QVERIFY(callsNamed(host, QStringLiteral("SetSystemParams")).isEmpty());
    }

    void changeSendsTheScaledPreloadOnTheAxis_data()
    {
        // The expected pair is elevation first, azimuth second, and the axis not selected stays at
        // 0. Full travel of 100 gives 6826, about 68.26 a step, so one step arrives as the whole
        // number 68.
        QTest::addColumn<int>("slider");
        QTest::addColumn<bool>("elevation");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::newRow("full AZ") << 100 << false << 0 << 6826;
        QTest::newRow("full back AZ") << -100 << false << 0 << -6826;
        QTest::newRow("one EL") << 1 << true << 68 << 0;
    }
    void changeSendsTheScaledPreloadOnTheAxis()
    {
        QFETCH(int, slider);
        QFETCH(bool, elevation);
        QFETCH(int, first);
        QFETCH(int, second);
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        pidcalidlg dialog(&host);
        dialog.show();
        child<QComboBox>(dialog, "modeComboBox")->setCurrentIndex(2);
        if (elevation)
            child<QRadioButton>(dialog, "elRadioButton")->click();
        child<QSlider>(dialog, "preloadSlider")->setValue(slider);
        child<QPushButton>(dialog, "preloadButton")->click();
        QCOMPARE(host.simulator().preload().first, first);
        QCOMPARE(host.simulator().preload().second, second);
    }

    void typedPreloadMovesTheSliderWithinItsRange()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        pidcalidlg dialog(&host);
        dialog.show();
        child<QComboBox>(dialog, "modeComboBox")->setCurrentIndex(2);
        auto *field = child<QLineEdit>(dialog, "preloadLineEdit");
        field->clear();
        QTest::keyClicks(field, QStringLiteral("15"));
        QTest::keyClick(field, Qt::Key_Return);
        // The field runs to 10 where the slider runs to 100. A typed 15 is past the end, so the
        // slider stops at 100 and the field is rewritten to 10.
        QCOMPARE(child<QSlider>(dialog, "preloadSlider")->value(), 100);
        QCOMPARE(field->text(), QStringLiteral("10"));
        field->clear();
        QTest::keyClicks(field, QStringLiteral("2.5"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(child<QSlider>(dialog, "preloadSlider")->value(), 0);
    }

    void drawResponseShowsTheLoopsLastStep()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        ServiceTestClock clock(host);
        pidcalidlg dialog(&host);
        dialog.show();
        // The step is commanded before the captures are waited for, so that there is a response to
        // draw.
        CDevController(host.device()).SetControllerAction(2000.0f, 1000, 3);   // a step of the Track azimuth loop
        // 0x40 is the capture mask of the Track azimuth loop. The macro keeps the event loop
        // running while it waits, which timer-driven captures need, and gives up after the shared
        // time limit.
        QTRY_VERIFY_WITH_TIMEOUT(
            host.simulator().callLog().filter(QStringLiteral("TrackerCapturingOperation(1, 0x40")).size() > 1,
            TestWait::kMs);
        child<QPushButton>(dialog, "responseButton")->click();
        // The curve must start near zero and end near the commanded 2000. The margin of 50 is 2.5
        // percent of the step.
        QVERIFY(std::fabs(dialog.responseAt(0)) < 50.0);
        QVERIFY(std::fabs(dialog.responseAt(999) - 2000.0) < 50.0);
    }

    // At the dialog's default size the response plot has the room its title, axis titles and
    // scale labels need, and its axis titles are the plain texts.
    void responsePlotGetsTheRoomItsLabelsNeed()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        pidcalidlg dialog(&host);
        dialog.show();
        // Widget sizes are final only once the window has been laid out and shown, so the
        // measurements below wait for that.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog, TestWait::kMs));
        QwtPlot *plot = nullptr;
        // The plot is recognised by its title, so changing that title makes the null check below
        // fail before the pointer is used.
        for (QwtPlot *candidate : dialog.findChildren<QwtPlot *>()) {
            if (candidate->title().text() == QLatin1String("Response Curve"))
                plot = candidate;
        }
        QVERIFY(plot);
        QCOMPARE(plot->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("Response"));
        QCOMPARE(plot->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("time"));
        QVERIFY2(plot->height() >= plot->minimumSizeHint().height() && plot->width() >= plot->minimumSizeHint().width(),
                 qPrintable(QStringLiteral("%1 x %2 against %3 x %4")
                                .arg(plot->width())
                                .arg(plot->height())
                                .arg(plot->minimumSizeHint().width())
                                .arg(plot->minimumSizeHint().height())));
        // The left scale shows its labels and its title side by side, not over each other.
        const QwtScaleWidget *left = plot->axisWidget(QwtPlot::yLeft);
        QVERIFY(left->width() >= left->minimumSizeHint().width());
        // The size hint covers titles and scales but would allow a very small drawing area, so the
        // canvas has a floor of its own.
        QVERIFY(plot->canvas()->height() >= 150);
    }

    void aFailedPowerSwitchIsShownAndTheBoxKeepsItsState()
    {
        FakeProcedureHost host;   // not connected: the tracker refuses
        pidcalidlg dialog(&host);
        dialog.show();
        QTest::mouseClick(child<QCheckBox>(dialog, "powerCheckBox"), Qt::LeftButton);
        // The refusal has to reach the user with this exact text, and the box must read as checked
        // afterwards.
        QCOMPARE(MessageBox::lastText(), QStringLiteral("Error: Power Enable Failed!"));
        QVERIFY(child<QCheckBox>(dialog, "powerCheckBox")->isChecked());
    }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PidCalibrationTest)
#include "tst_pidcalibration.moc"
