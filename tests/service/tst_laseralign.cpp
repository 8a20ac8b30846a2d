// The laser alignment window against the simulated tracker: its read-outs and trail, the offset
// steps that reach the tracker's HD block, the mode and power buttons, pause, and closing.
#include "FakeProcedureHost.h"
#include "LissajousTrail.h"
#include "NamedChild.h"
#include "ServiceTestClock.h"
#include "TestWait.h"
#include "TrackerHold.h"
#include "laseraligndlg.h"
#include "realtimedatadlg.h"

#include <MessageBox.h>

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

// Compared as a whole string with a button's style sheet, so a change of spacing or colour in the
// window has to be made here too.
const QString highlightedStyle = QStringLiteral("background-color: rgb(0, 250, 255); color: rgb(100, 100, 100)");

// The bracket is part of the match, so counting "SetHD" does not take in a call whose name merely
// begins with it.
int callsOf(FakeProcedureHost &host, const QString &name)
{
    int count = 0;
    for (const QString &line : host.simulator().callLog())
        count += line.startsWith(name + QLatin1Char('(')) ? 1 : 0;
    return count;
}

QString textOf(QWidget *dialog, const char *name)
{
    return namedChild<QLineEdit>(dialog, name)->text();
}

void click(QWidget *dialog, const char *name)
{
    QTest::mouseClick(namedChild<QPushButton>(dialog, name), Qt::LeftButton);
}

// Compares the values exactly, without a tolerance. The tests therefore build their expected
// blocks with the same single precision arithmetic, such as 2.0f + 0.1f.
bool sameHd(const HDPARAMS &a, const HDPARAMS &b)
{
    return std::equal(std::begin(a.value), std::end(a.value), std::begin(b.value));
}

} // namespace

class LaserAlignTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void voltsOfCounts_data();
    void voltsOfCounts();
    void readoutsShowTheRecord();
    void laserDistanceColour_data();
    void laserDistanceColour();
    void trailHoldsTheLast30Samples();
    void offsetStepSendsTheWholeBlock();
    void offsetLimitsSendNothing_data();
    void offsetLimitsSendNothing();
    void offsetBeforeAnyReadSendsNothing();
    void offsetsStepInExactHundredths_data();
    void offsetsStepInExactHundredths();
    void realTimeDumpLeavesTheWindowLive();
    void modeButtons_data();
    void modeButtons();
    void powerButton_data();
    void powerButton();
    void mousePressPausesTheReadoutsOnly();
    void closingEndsPollingAndDeletesTheWindow();

private:
    laseraligndlg *open();

    std::unique_ptr<FakeProcedureHost> m_host;
    // Lives as long as the test object and is handed to each window that open makes, while init
    // makes the host and the clock anew for each test.
    TrackerHold m_hold;
    std::unique_ptr<ServiceTestClock> m_clock;
    // The window deletes itself when it is closed, so it is watched rather than owned. The pointer
    // turns null by itself at that moment.
    QPointer<laseraligndlg> m_dialog;
};

// Without noise and wobble the laser spot stands still, so read-outs can be compared as exact
// texts. The tests that need a moving spot turn the wobble on again.
void LaserAlignTest::init()
{
    m_host = std::make_unique<FakeProcedureHost>();
    m_clock = std::make_unique<ServiceTestClock>(*m_host);
    m_host->simulator().setNoiseEnabled(false);
    m_host->simulator().setLaserWobble(0.0);
}

void LaserAlignTest::cleanup()
{
    // Does nothing when the window has already deleted itself, because the guarded pointer is null
    // by then. The window goes before the host it was given.
    delete m_dialog;
    m_clock.reset();
    m_host.reset();
}

// Makes the window on the heap, as its deletion on closing requires, and shows it. Tests that
// prepare the tracker's state do so before calling this.
laseraligndlg *LaserAlignTest::open()
{
    m_dialog = new laseraligndlg(m_host.get(), m_hold);
    m_dialog->show();
    return m_dialog;
}

// The middle of the 16-bit range is 0 V and its ends are half of 3.3 V away on either side. One
// count is about 3.3 / 65536 = 0.00005 V, so the tolerance of 0.0001 V used with these rows is
// about two counts and lets 65535 pass as 1.65.
void LaserAlignTest::voltsOfCounts_data()
{
    QTest::addColumn<float>("counts");
    QTest::addColumn<float>("volts");
    QTest::newRow("middle") << 32768.0f << 0.0f;
    QTest::newRow("bottom") << 0.0f << -1.65f;
    QTest::newRow("top") << 65535.0f << 1.65f;
}

void LaserAlignTest::voltsOfCounts()
{
    QFETCH(float, counts);
    QFETCH(float, volts);
    QVERIFY(std::fabs(laseraligndlg::voltsOfCounts(counts) - volts) < 0.0001f);
}

void LaserAlignTest::readoutsShowTheRecord()
{
    QVERIFY(m_host->connectAndHome());
    // The spot sits where the offsets put it: in the middle.
    m_host->simulator().setLaserSpotCentre(1.25f, 2.5f);
    // The first two values of the block are the Vx and Vy offsets. They equal the spot centre set
    // above, so the difference is zero on both axes and the counts read 32768.
    QCOMPARE(CDevController(m_host->device()).SetHD({{1.25f, 2.5f, 0.7f, 0.9f}}), int(ORV_OK));
    QWidget *dialog = open();

    // The first record needs a poll to arrive, so this waits. The two checks after it read at once
    // because one record fills these fields together.
    QTRY_COMPARE_WITH_TIMEOUT(textOf(dialog, "vxlineEdit"), QStringLiteral("32768"), TestWait::kMs);
    QCOMPARE(textOf(dialog, "vylineEdit"), QStringLiteral("32768"));
    // The text is padded on the left to 12 characters: eight spaces and "0.00".
    QCOMPARE(textOf(dialog, "vxvoltageLineEdit"), QStringLiteral("        0.00"));
    QTRY_COMPARE_WITH_TIMEOUT(textOf(dialog, "xoffsetLineEdit"), QStringLiteral("        1.25"), TestWait::kMs);
    QTRY_COMPARE_WITH_TIMEOUT(textOf(dialog, "yoffsetLineEdit"), QStringLiteral("        2.50"), TestWait::kMs);
    QVERIFY(textOf(dialog, "timeLineEdit").toInt() > 0);

    TCKDIAGDATA record;
    // A record read here directly gives the numbers to compare with. It can be read because the
    // open window has the diagnostic mode switched on.
    QCOMPARE(CDevController(m_host->device()).GetRTDiagData(record), int(ORV_OK));
    const QString distance = textOf(dialog, "laserDistLineEdit");
    QCOMPARE(distance.size(), 12);
    // The read-out is formatted text and the record holds the full value, so they are compared
    // within a small margin.
    QVERIFY(std::fabs(distance.toDouble() - record.laserDistance) < 0.002);
    const QString temperature = textOf(dialog, "temperatureLineEdit");
    QCOMPARE(temperature.size(), 12);
    QVERIFY(std::fabs(temperature.toDouble() - record.shaftTemperature) < 0.11);
    QCOMPARE(namedChild<QLineEdit>(dialog, "vxvoltageLineEdit")->alignment(), Qt::AlignRight);
}

// The colour tells how far the distance can be relied on. With offsets of 1.6 V a centre of 1.6 V
// is in the middle, while 0.3 V lies 1.3 V away, near the edge. The broken beam row keeps the spot
// in the middle, so its red comes from the beam alone.
void LaserAlignTest::laserDistanceColour_data()
{
    QTest::addColumn<float>("spotCentre");   // with the offsets at 1.6 V
    QTest::addColumn<bool>("beamBroken");
    QTest::addColumn<QString>("style");
    QTest::newRow("spot in the middle") << 1.6f << false << "color:cyan;";
    QTest::newRow("spot near the edge") << 0.3f << false << "color:yellow;";
    QTest::newRow("beam broken") << 1.6f << true << "color:red;";
}

void LaserAlignTest::laserDistanceColour()
{
    QFETCH(float, spotCentre);
    QFETCH(bool, beamBroken);
    QFETCH(QString, style);

    QVERIFY(m_host->connectAndHome());
    m_host->simulator().setLaserSpotCentre(spotCentre, spotCentre);
    if (beamBroken)
        m_host->simulator().breakBeam();
    QWidget *dialog = open();
    QTRY_COMPARE_WITH_TIMEOUT(namedChild<QLineEdit>(dialog, "laserDistLineEdit")->styleSheet(), style, TestWait::kMs);
}

void LaserAlignTest::trailHoldsTheLast30Samples()
{
    QVERIFY(m_host->connectAndHome());
    m_host->simulator().setLaserWobble(0.05);
    // The same voltage as the simulator's offsets, so the circle that the wobble draws is centred
    // on the origin of the plot.
    m_host->simulator().setLaserSpotCentre(1.6f, 1.6f);
    QWidget *dialog = open();
    // The trail has its full length from the start, filled with points at the origin. The count of
    // such points therefore falls from 30 to 0 as samples push them out.
    QCOMPARE(trailPoints(dialog).size(), laseraligndlg::trailLength);
    QCOMPARE(trailPoints(dialog).count(QPointF(0.0, 0.0)), laseraligndlg::trailLength);

    // The spot circles the middle at 0.05 V: once 30 steps have passed, no start point is left.
    QTRY_COMPARE_WITH_TIMEOUT(trailPoints(dialog).count(QPointF(0.0, 0.0)), 0, TestWait::kMs);
    // One copy is taken, so the length and the points checked belong to the same moment while the
    // window goes on polling.
    const QVector<QPointF> trail = trailPoints(dialog);
    QCOMPARE(trail.size(), laseraligndlg::trailLength);
    for (const QPointF &p : trail)
        QVERIFY2(std::fabs(std::hypot(p.x(), p.y()) - 0.05) < 0.002, qPrintable(QStringLiteral("%1, %2").arg(p.x()).arg(p.y())));
}

void LaserAlignTest::offsetStepSendsTheWholeBlock()
{
    QVERIFY(m_host->connectAndHome());
    const HDPARAMS start{{1.0f, 2.0f, 0.7f, 0.9f}};
    QCOMPARE(CDevController(m_host->device()).SetHD(start), int(ORV_OK));
    QWidget *dialog = open();

    click(dialog, "vyoffplusButton");
    // A step sends all four values. Vy goes from 2.0 to 2.1 and the other three must reach the
    // tracker as they were, or a step on one offset would disturb the rest.
    const HDPARAMS expected{{1.0f, 2.0f + 0.1f, 0.7f, 0.9f}};
    QVERIFY(sameHd(m_host->simulator().hdParams(), expected));
    // This wait is part of the sequence. A second click before the window has read the new block
    // would start from Vy 2.0 again and undo the first step.
    QTRY_COMPARE_WITH_TIMEOUT(textOf(dialog, "yoffsetLineEdit"), QStringLiteral("        2.10"), TestWait::kMs);

    // The next step starts from what the tracker reports.
    click(dialog, "vxoffminusButton");
    const HDPARAMS second{{1.0f - 0.1f, 2.0f + 0.1f, 0.7f, 0.9f}};
    QVERIFY(sameHd(m_host->simulator().hdParams(), second));
}

// Each start lies half a step inside its limit, so one step crosses it: 0.05 - 0.1 = -0.05 and
// 3.25 + 0.1 = 3.35.
void LaserAlignTest::offsetLimitsSendNothing_data()
{
    QTest::addColumn<float>("vx");
    QTest::addColumn<float>("vy");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::newRow("Vx below 0") << 0.05f << 1.0f << "vxoffminusButton" << "Error: Vxoffset < 0 !";
    QTest::newRow("Vx above 3.3") << 3.25f << 1.0f << "vxoffplusButton" << "Error: Vxoffset > 3.3 !";
    QTest::newRow("Vy below 0") << 1.0f << 0.05f << "vyoffminusButton" << "Error: Vyoffset < 0 !";
    QTest::newRow("Vy above 3.3") << 1.0f << 3.25f << "vyoffplusButton" << "Error: Vyoffset > 3.3 !";
}

void LaserAlignTest::offsetLimitsSendNothing()
{
    QFETCH(float, vx);
    QFETCH(float, vy);
    QFETCH(QString, button);
    QFETCH(QString, message);

    QVERIFY(m_host->connectAndHome());
    const HDPARAMS start{{vx, vy, 0.7f, 0.9f}};
    QCOMPARE(CDevController(m_host->device()).SetHD(start), int(ORV_OK));
    // The click below comes without a wait, so the window must already hold a record when it is
    // shown. Otherwise the message would be the one for parameters not yet read.
    QWidget *dialog = open();
    // The test's own SetHD above is in the log; clearing it lets the count below stand for the
    // window's calls.
    m_host->simulator().clearCallLog();

    click(dialog, qPrintable(button));
    QCOMPARE(MessageBox::lastText(), message);
    QCOMPARE(callsOf(*m_host, QStringLiteral("SetHD")), 0);
    QVERIFY(sameHd(m_host->simulator().hdParams(), start));
}

void LaserAlignTest::offsetBeforeAnyReadSendsNothing()
{
    // Not connected: the window never gets a record, so it has no laser parameters to step from.
    QWidget *dialog = open();
    click(dialog, "vxoffplusButton");
    // A window without a record has its own message, distinct from those of the limits, and sends
    // no block made of default values.
    QCOMPARE(MessageBox::lastText(), QStringLiteral("Error: The laser parameters have not been read from the tracker yet!"));
    QCOMPARE(callsOf(*m_host, QStringLiteral("SetHD")), 0);
}

// The presses cover the distance in steps of 0.1: 1.6 / 0.1 = 16 down to 0 and (3.3 - 1.6) / 0.1 =
// 17 up to the top. Adding 0.1 in single precision can drift off these decimals, and a last step
// that lands slightly beyond a limit would be refused.
void LaserAlignTest::offsetsStepInExactHundredths_data()
{
    QTest::addColumn<float>("start");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("presses");
    QTest::addColumn<float>("end");
    QTest::newRow("Vy down to 0") << 1.6f << "vyoffminusButton" << 16 << 0.0f;
    QTest::newRow("Vx down to 0") << 0.3f << "vxoffminusButton" << 3 << 0.0f;
    QTest::newRow("Vx up to 3.3") << 1.6f << "vxoffplusButton" << 17 << 3.3f;
    QTest::newRow("Vy up to 3.3") << 2.2f << "vyoffplusButton" << 11 << 3.3f;
}

// Every value that the 0.1 V steps reach between 0 and 3.3 V is allowed, however the single
// precision values of the tracker round.
void LaserAlignTest::offsetsStepInExactHundredths()
{
    QFETCH(float, start);
    QFETCH(QString, button);
    QFETCH(int, presses);
    QFETCH(float, end);

    // Starts with no message shown, because the loop below takes an empty last text as the sign
    // that a step was accepted.
    MessageBox::clearShown();
    QVERIFY(m_host->connectAndHome());
    QCOMPARE(CDevController(m_host->device()).SetHD({{start, start, 0.7f, 0.9f}}), int(ORV_OK));
    QWidget *dialog = open();
    // Index into the four values: 0 for Vx, 1 for Vy. The offset that must not move is then 1 -
    // field.
    const int field = button.startsWith(QLatin1String("vx")) ? 0 : 1;
    for (int press = 1; press <= presses; ++press) {
        click(dialog, qPrintable(button));
        QCOMPARE(MessageBox::lastText(), QString());
        // The next press steps from what the tracker reports.
        QTRY_COMPARE_WITH_TIMEOUT(textOf(dialog, field == 0 ? "xoffsetLineEdit" : "yoffsetLineEdit"),
                                  QStringLiteral("%1").arg(double(m_host->simulator().hdParams().value[field]), 12, 'f', 2),
                                  TestWait::kMs);
    }
    // For an end of 0 the comparison accepts nothing but zero itself, since its tolerance is
    // relative to the smaller value. A leftover such as 0.0000001 would fail.
    QCOMPARE(m_host->simulator().hdParams().value[field], end);
    QCOMPARE(m_host->simulator().hdParams().value[1 - field], start);

    // One more press goes past the end and is refused.
    m_host->simulator().clearCallLog();
    click(dialog, qPrintable(button));
    QVERIFY(!MessageBox::lastText().isEmpty());
    QCOMPARE(callsOf(*m_host, QStringLiteral("SetHD")), 0);
}

// The dump shares the diagnostic mode with the window: closing it leaves the window's read-outs live.
void LaserAlignTest::realTimeDumpLeavesTheWindowLive()
{
    QVERIFY(m_host->connectAndHome());
    QWidget *dialog = open();
    // Makes sure that records are coming before the dump opens, so the later check shows that they
    // go on.
    QTRY_VERIFY_WITH_TIMEOUT(textOf(dialog, "timeLineEdit").toInt() > 1, TestWait::kMs);
    {
        // The dump is opened twice to cover both ways out, Escape here and the OK button in the
        // next block. Each block also destroys its dump at the end, so the checks below hold after
        // destruction as well.
        realtimedatadlg dump(m_host.get());
        dump.show();
        QTest::keyClick(&dump, Qt::Key_Escape);
    }
    {
        realtimedatadlg dump(m_host.get());
        dump.show();
        QTest::mouseClick(namedChild<QPushButton>(&dump, "okButton"), Qt::LeftButton);
    }
    QVERIFY(m_host->simulator().diagnosticMode());
    // The mode flag alone would not show that the window still reads. The record time going on
    // from here does.
    const int before = textOf(dialog, "timeLineEdit").toInt();
    QTRY_VERIFY_WITH_TIMEOUT(textOf(dialog, "timeLineEdit").toInt() > before, TestWait::kMs);
}

void LaserAlignTest::modeButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("powered");
    QTest::addColumn<QString>("message");   // empty: the button lights up with the tracker's mode
    QTest::newRow("idle") << "idleButton" << true << "";
    QTest::newRow("position") << "positionButton" << true << "";
    QTest::newRow("track") << "trackButton" << true << "";
    QTest::newRow("position without power") << "positionButton" << false
                                            << "Error: Set Mode to Position Failed! Error : 1013";
}

void LaserAlignTest::modeButtons()
{
    QFETCH(QString, button);
    QFETCH(bool, powered);
    QFETCH(QString, message);

    QVERIFY(m_host->connectAndHome());
    // Starts from idle so that the position and track rows show a real change of mode. In the idle
    // row the button is already lit and has to stay lit.
    QCOMPARE(m_host->device()->SwitchToIdle(), int(ORV_OK));
    if (!powered)
        QCOMPARE(m_host->device()->PowerDisable(), int(ORV_OK));
    QWidget *dialog = open();
    // Waits until the window shows the tracker's mode. Only then can a highlight seen after the
    // click be put down to the click.
    QTRY_COMPARE_WITH_TIMEOUT(namedChild<QPushButton>(dialog, "idleButton")->styleSheet(), highlightedStyle,
                              TestWait::kMs);

    click(dialog, qPrintable(button));
    if (message.isEmpty()) {
        QTRY_COMPARE_WITH_TIMEOUT(namedChild<QPushButton>(dialog, qPrintable(button))->styleSheet(), highlightedStyle,
                                  TestWait::kMs);
        // The lit button has to be the only one of the three, so the previous mode's highlight
        // must have gone.
        for (const char *other : {"idleButton", "positionButton", "trackButton"}) {
            if (button != QLatin1String(other))
                QVERIFY(namedChild<QPushButton>(dialog, other)->styleSheet() != highlightedStyle);
        }
    } else {
        QCOMPARE(MessageBox::lastText(), message);
        // A refused change leaves the tracker in idle, and the buttons go on showing that rather
        // than the mode asked for.
        QCOMPARE(namedChild<QPushButton>(dialog, "idleButton")->styleSheet(), highlightedStyle);
    }
}

void LaserAlignTest::powerButton_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("power enabled") << true << "Power On" << "";
    QTest::newRow("refused") << false << "Power Off" << "Error: Power Enable Failed! Error : 1001";
}

// The text names the state that the click led to, not what the next click will do. A refused click
// must leave both "Power Off" and the style as they were, which is why the style is noted
// beforehand.
void LaserAlignTest::powerButton()
{
    QFETCH(bool, connected);
    QFETCH(QString, text);
    QFETCH(QString, message);

    if (connected)
        QVERIFY(m_host->connectAndHome());
    QWidget *dialog = open();
    auto *power = namedChild<QPushButton>(dialog, "powerButton");
    const QString styleBefore = power->styleSheet();
    click(dialog, "powerButton");
    QCOMPARE(power->text(), text);
    QCOMPARE(MessageBox::lastText(), message);
    QCOMPARE(power->styleSheet(), connected ? highlightedStyle : styleBefore);
    if (connected) {
        click(dialog, "powerButton");
        QCOMPARE(power->text(), QStringLiteral("Power Off"));
        QVERIFY(!m_host->simulator().powerEnabled());
    }
}

void LaserAlignTest::mousePressPausesTheReadoutsOnly()
{
    QVERIFY(m_host->connectAndHome());
    // With the spot moving, the trail changes from sample to sample. A still spot would make the
    // comparison of trails below meaningless.
    m_host->simulator().setLaserWobble(0.05);
    QWidget *dialog = open();
    QTRY_VERIFY_WITH_TIMEOUT(textOf(dialog, "timeLineEdit").toInt() > 1, TestWait::kMs);

    // A press on the dialog's own background, beside the plot.
    QTest::mouseClick(dialog, Qt::LeftButton, Qt::NoModifier, QPoint(335, 5));
    const QString frozen = textOf(dialog, "timeLineEdit");
    const QVector<QPointF> trail = trailPoints(dialog);
    const int reads = callsOf(*m_host, QStringLiteral("GetRTDiagData"));
    // More than 20 further reads show that polling goes on behind the frozen texts. The trail must
    // have moved in that time while the time read-out stands.
    QTRY_VERIFY_WITH_TIMEOUT(callsOf(*m_host, QStringLiteral("GetRTDiagData")) > reads + 20, TestWait::kMs);
    QVERIFY(trailPoints(dialog) != trail);
    QCOMPARE(textOf(dialog, "timeLineEdit"), frozen);

    // The same press again ends the pause.
    QTest::mouseClick(dialog, Qt::LeftButton, Qt::NoModifier, QPoint(335, 5));
    QTRY_VERIFY_WITH_TIMEOUT(textOf(dialog, "timeLineEdit") != frozen, TestWait::kMs);
}

void LaserAlignTest::closingEndsPollingAndDeletesTheWindow()
{
    QVERIFY(m_host->connectAndHome());
    QWidget *dialog = open();
    QVERIFY(m_host->simulator().diagnosticMode());
    QTRY_VERIFY_WITH_TIMEOUT(callsOf(*m_host, QStringLiteral("GetRTDiagData")) > 5, TestWait::kMs);

    // The diagnostic mode has to be off as soon as the key has been handled, while the deletion is
    // waited for because it comes later from the event loop. The plain pointer is not used after
    // this.
    QTest::keyClick(dialog, Qt::Key_Escape);
    QVERIFY(!m_host->simulator().diagnosticMode());
    // Deleted, so nothing of it polls on.
    QTRY_VERIFY_WITH_TIMEOUT(m_dialog.isNull(), TestWait::kMs);
}

QTEST_MAIN(LaserAlignTest)
#include "tst_laseralign.moc"
