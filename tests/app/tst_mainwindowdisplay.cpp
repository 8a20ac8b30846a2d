// The live display, the display units and the shared services of the main window, against the
// simulated tracker.
#include "AppVersion.h"
#include "CoordinateDisplay.h"
#include "DataSampler.h"
#include "GeneralCaptureExport.h"
#include "MainWindowHarness.h"
#include "RecordSaver.h"
#include "ScreenGrey.h"
#include "SettingsInput.h"
#include "TestWait.h"
#include "convert_unit.h"

#include "AcFormatLabel.h"

#include <FileDialog.h>
#include <MessageBox.h>
#include <SoundCue.h>

#include <QAction>
#include <QDir>
#include <QGroupBox>
#include <QToolBar>
#include <QFile>
#include <QStatusBar>
#include <QTest>

#include <cmath>

namespace {

// A time stamp no older than that of the record the display evaluated at the last tick: read
// after the tick, and the sampler's stamps only grow.
int shownUpTo = 0;

void tick(MainWindowHarness &h)
{
    h.window()->displayTick();
    REALTIME_INFO r;
    h.window()->dataSampler()->getSnapshot(r);
    shownUpTo = r.timeStamp;
}

bool trackingWithBeam(const REALTIME_INFO &r)
{
    return r.operationMode == ORV_MODE_TRACK && !r.distanceError && r.timeStamp != shownUpTo;
}

bool beamBroken(const REALTIME_INFO &r)
{
    return r.distanceError && r.timeStamp != shownUpTo;
}

bool newSample(const REALTIME_INFO &r)
{
    return r.timeStamp != shownUpTo;
}

// Connects and homes, then stops the 200 ms display timer: the test runs every tick itself.
// A timer tick between the test's own steps (when a loaded machine makes the steps slower than
// 200 ms) would evaluate the sample first and take the sound or the re-home the test expects.
bool connectWithTicksByHand(MainWindowHarness &h)
{
    if (!h.connectAndHome())
        return false;
    h.window()->pauseDisplay();
    return true;
}

// One tick shows the tracker following the target; then the beam breaks and a record of it
// is waiting for the next tick.
bool showTrackingThenBreakBeam(MainWindowHarness &h)
{
    if (!h.waitForSample(trackingWithBeam))
        return false;
    tick(h);
    h.simulator().breakBeam();
    return h.waitForSample(beamBroken);
}

} // namespace

class tst_MainWindowDisplay : public QObject
{
    Q_OBJECT

private slots:
    void tickWithoutConnectionDoesNothing();
    void beamBreakDuringProcedureReHomesOnce();
    void beamBreakWithoutProcedureOnlySounds();
    void sameSampleIsNotEvaluatedTwice();
    void snapshotsAreInDisplayUnits();
    void simulationFeedsTheDisplay();
    void switchCoordinatesTogglesTheTitles();
    void loopbackResultAfterTheTickAndStopAtFifty();
    void displayUnitsFollowTheSettings();
    void stabilityTestUsesTheThreshold();
    void captureFileTakesTheDisplayUnits();
    void disabledControlsOfOwnedWindowsLookDisabled();
};

void tst_MainWindowDisplay::tickWithoutConnectionDoesNothing()
{
    MainWindowHarness h;
    const QString before = h.child<CoordinateDisplay>("coordinates")->valueLabel(0)->text();
    tick(h);
    QCOMPARE(h.child<CoordinateDisplay>("coordinates")->valueLabel(0)->text(), before);
    QVERIFY(SoundCue::requested().isEmpty());
}

void tst_MainWindowDisplay::beamBreakDuringProcedureReHomesOnce()
{
    MainWindowHarness h;
    QVERIFY(connectWithTicksByHand(h));
    MainWindow *w = h.window();
    w->setProcedureRunning(true);
    const int homesBefore = h.callCount(QStringLiteral("Home"));
    SoundCue::clearRequested();

    QVERIFY(showTrackingThenBreakBeam(h));
    QCOMPARE(h.child<CoordinateDisplay>("coordinates")->lastState(), 2);   // the last tick: tracking, beam on
    QVERIFY(SoundCue::requested().isEmpty());
    tick(h);
    QCOMPARE(h.callCount(QStringLiteral("Home")), homesBefore + 1);
    QCOMPARE(h.simulator().runningTask(), int(ORV_TASK_HOME));
    QVERIFY(SoundCue::requested().contains(QStringLiteral("ORV_Sound/BeamBreak.wav")));
    const int shownState = h.child<CoordinateDisplay>("coordinates")->lastState();
    QVERIFY(shownState == 0 || shownState == 1);   // the beam is shown lost

    // Until the home reports, later ticks start no second home.
    QVERIFY(h.waitForSample(newSample));
    tick(h);
    QCOMPARE(h.callCount(QStringLiteral("Home")), homesBefore + 1);

    h.advance(5000);   // the home ends; once it has reported, the next beam break re-homes again
    QVERIFY(showTrackingThenBreakBeam(h));
    tick(h);
    QCOMPARE(h.callCount(QStringLiteral("Home")), homesBefore + 2);
}

void tst_MainWindowDisplay::beamBreakWithoutProcedureOnlySounds()
{
    MainWindowHarness h;
    QVERIFY(connectWithTicksByHand(h));
    MainWindow *w = h.window();
    QVERIFY(!w->procedureRunning());
    const int homesBefore = h.callCount(QStringLiteral("Home"));
    SoundCue::clearRequested();

    QVERIFY(showTrackingThenBreakBeam(h));
    tick(h);
    QCOMPARE(SoundCue::requested(), QStringList{QStringLiteral("ORV_Sound/BeamBreak.wav")});
    QCOMPARE(h.callCount(QStringLiteral("Home")), homesBefore);
}

void tst_MainWindowDisplay::sameSampleIsNotEvaluatedTwice()
{
    MainWindowHarness h;
    QVERIFY(connectWithTicksByHand(h));
    MainWindow *w = h.window();
    w->setProcedureRunning(true);
    QVERIFY(showTrackingThenBreakBeam(h));
    w->dataSampler()->stopAndWait();   // freeze the latest record
    const int homesBefore = h.callCount(QStringLiteral("Home"));
    tick(h);
    QCOMPARE(h.callCount(QStringLiteral("Home")), homesBefore + 1);
    h.advance(5000);   // the home ends and reports: nothing holds a second one back now
    tick(h);   // same time stamp: no new evaluation
    QCOMPARE(h.callCount(QStringLiteral("Home")), homesBefore + 1);
}

void tst_MainWindowDisplay::snapshotsAreInDisplayUnits()
{
    MainWindowHarness h;
    h.setIniValue(QStringLiteral("Unit"), 1);
    h.setIniValue(QStringLiteral("Temperature"), 1);
    // With the clock standing still and no noise, the tracker reports the same record each time.
    // Noise goes off before the sampler starts: a record it read with noise at the same clock
    // would carry the time stamp the test waits for.
    h.simulator().setNoiseEnabled(false);
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    QCOMPARE(w->lengthFactor(), 1.0 / 25.4);

    REALTIME_INFO raw;
    QCOMPARE(w->device()->getRTData(raw), 0);
    QVERIFY(raw.distance > 0.0f);
    REALTIME_INFO shown;
    QTRY_VERIFY_WITH_TIMEOUT((w->dataSampler()->getSnapshot(shown), shown.timeStamp == raw.timeStamp), TestWait::kMs);
    w->dataSampler()->getSnapshot(shown);

    QCOMPARE(shown.distance, float(double(raw.distance) / 25.4));
    QCOMPARE(shown.x, float(double(raw.x) / 25.4));
    QCOMPARE(shown.admDistance, float(double(raw.admDistance) / 25.4));
    QCOMPARE(shown.accLength110, raw.accLength110 / 25.4);
    QCOMPARE(shown.airTemperature, float(double(raw.airTemperature) * 1.8 + 32.0));
    QCOMPARE(shown.materialTemperature, float(double(raw.materialTemperature) * 1.8 + 32.0));
    QCOMPARE(shown.azimuth, raw.azimuth);          // angles are not converted
    QCOMPARE(shown.airPressure, raw.airPressure);  // nor pressures
}

void tst_MainWindowDisplay::simulationFeedsTheDisplay()
{
    MainWindowHarness h;
    h.setIniValue(QStringLiteral("Temperature"), 1);
    MainWindow *w = h.window();
    w->startSimulator();
    QVERIFY(!h.child<QToolBar>("operationBar")->isHidden());
    QVERIFY(!h.child<CoordinateDisplay>("coordinates")->isHidden());
    QVERIFY(h.waitForSample([](const REALTIME_INFO &r) { return r.timeStamp > 2; }));
    REALTIME_INFO r;
    w->dataSampler()->getSnapshot(r);
    QCOMPARE(r.airTemperature, 68.0f);
    QCOMPARE(r.airPressure, 760.0f);
    QVERIFY(r.operationMode == ORV_MODE_TRACK || r.operationMode == ORV_MODE_POSITION);
    QVERIFY(std::fabs(r.x) <= 100001.0f);

    tick(h);
    QVERIFY(h.child<CoordinateDisplay>("coordinates")->valueLabel(0)->text() != QStringLiteral("111.111"));

    w->stopSimulator();
    QVERIFY(h.child<QToolBar>("operationBar")->isHidden());
    // Without a tracker the display stands still once the simulation has stopped.
    h.child<CoordinateDisplay>("coordinates")->setValues(0, 0, 0, 1);
    const QString standing = h.child<CoordinateDisplay>("coordinates")->valueLabel(0)->text();
    QVERIFY(h.waitForSample([](const REALTIME_INFO &) { return true; }));
    tick(h);
    QCOMPARE(h.child<CoordinateDisplay>("coordinates")->valueLabel(0)->text(), standing);
}

void tst_MainWindowDisplay::switchCoordinatesTogglesTheTitles()
{
    MainWindowHarness h;
    h.child<QAction>("action_SwitchCooridinates")->trigger();   // refused without a tracker
    QCOMPARE(h.child<CoordinateDisplay>("coordinates")->displayMode(), 1);
    QCOMPARE(MessageBox::lastText(), QStringLiteral("No ORV instrument is connected."));

    QVERIFY(connectWithTicksByHand(h));
    h.child<QAction>("action_SwitchCooridinates")->trigger();
    QCOMPARE(h.child<CoordinateDisplay>("coordinates")->displayMode(), 0);
    QVERIFY(SoundCue::requested().contains(QStringLiteral("ORV_Sound/Connected.wav")));
    QVERIFY(h.waitForSample(newSample));
    tick(h);
    QCOMPARE(h.child<CoordinateDisplay>("coordinates")->groupBox(0)->title(), QStringLiteral("X (mm)"));
    h.child<QAction>("action_SwitchCooridinates")->trigger();
    QVERIFY(h.waitForSample(newSample));
    tick(h);
    QCOMPARE(h.child<CoordinateDisplay>("coordinates")->groupBox(0)->title(), QStringLiteral("Azimuth (deg)"));
}

void tst_MainWindowDisplay::loopbackResultAfterTheTickAndStopAtFifty()
{
    MainWindowHarness h;
    QVERIFY(connectWithTicksByHand(h));
    MainWindow *w = h.window();
    w->chkWirelessLoopback();
    for (int ticks = 1; ticks < 49; ++ticks)
        tick(h);
    MessageBox::clearShown();
    tick(h);   // the 49th tick
    QCOMPARE(MessageBox::shown().size(), 0);   // the box waits until the tick has returned
    QCoreApplication::processEvents();
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("Wireless loopback: ")));

    tick(h);   // the 50th tick ends the test
    QCOMPARE(h.callCount(QStringLiteral("StopWirelessLoopBack")), 1);
    MessageBox::clearShown();
    for (int ticks = 0; ticks < 60; ++ticks)   // and nothing counts any more
        tick(h);
    QCoreApplication::processEvents();
    QCOMPARE(MessageBox::shown().size(), 0);
    QCOMPARE(h.callCount(QStringLiteral("StopWirelessLoopBack")), 1);
}

void tst_MainWindowDisplay::displayUnitsFollowTheSettings()
{
    MainWindowHarness h;
    h.setIniValue(QStringLiteral("Unit"), 1);
    h.setIniValue(QStringLiteral("Temperature"), 1);
    h.setIniValue(QStringLiteral("Pressure"), 1);
    h.setIniValue(QStringLiteral("Precision"), 4);
    MainWindow *w = h.window();
    const SettingsHost *settings = w;
    const convert_unit units(settings);

    QString label;
    QCOMPARE(units.lengthUnit(label), 4);   // inches: always 4 decimals
    QCOMPARE(label, QStringLiteral("inch"));
    QCOMPARE(units.convertLength(25.4f), float(double(25.4f) / 25.4));
    QCOMPARE(units.convertLength(1000.0f), float(1000.0 / 25.4));
    units.temperatureUnit(label);
    QCOMPARE(label, QStringLiteral("F"));
    QCOMPARE(units.convertTemperature(20.0f), 68.0f);
    QCOMPARE(units.convertTemperature(0.0f), 32.0f);
    QCOMPARE(units.pressureUnit(label), 0);
    QCOMPARE(label, QStringLiteral("Pa"));
    QCOMPARE(h.child<CoordinateDisplay>("coordinates")->valueLabel(0)->precision(), 4);

    w->setDisplayPrecision(2);   // the display changes, the length decimals do not
    QCOMPARE(h.child<CoordinateDisplay>("coordinates")->valueLabel(0)->precision(), 2);
    QCOMPARE(w->precision(), 4);
}

void tst_MainWindowDisplay::stabilityTestUsesTheThreshold()
{
    MainWindowHarness h;
    MainWindow *w = h.window();
    for (int i = 0; i < 40; ++i)
        QCOMPARE(w->stabilityTest(i % 2 ? 0.0f : 0.01f), 1);
    QCOMPARE(w->stabilityTest(0.0f), 2);   // deviation about 0.005 is not below 0.005
    h.useSettings([](QWidget *dialog) {
        SettingsInput::type(dialog, "lineEditErrorBand", QStringLiteral("0.01"));
        SettingsInput::click(dialog, "okButton");
    });
    QCOMPARE(w->stabilityThreshold(), 0.01f);
    QCOMPARE(w->stabilityTest(0.01f), 1);
    QCOMPARE(w->stabilityTest(5.0f), 0);
}

// The static and TTL data pages write their capture in the main window's display units.
void tst_MainWindowDisplay::captureFileTakesTheDisplayUnits()
{
    MainWindowHarness h;
    h.setIniValue(QStringLiteral("Unit"), 1);
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    const TCKDATAMASK mask((1ull << 0) | (1ull << 21) | (1ull << 22));
    GDATCAP_TYPE cells[6];
    cells[0].i = 10;
    cells[1].f = 2540.0f;   // ADM distance, mm
    cells[2].f = 0.5f;      // ADM intensity, V
    cells[3].i = 11;
    cells[4].f = 254.0f;
    cells[5].f = 0.25f;

    const QString file = QDir(h.workingFolder()).filePath(QStringLiteral("adm.csv"));
    FileDialog::setNextAnswer(file);
    QCOMPARE(RecordSaver::save(w, GeneralCaptureExport::request(w, mask, 3, cells, 2)), RecordSaver::Outcome::Saved);
    QCOMPARE(w->lastPath(), file);
    const QString expected = QStringLiteral("Time_Stamp,ADM_Distance(inch),ADM_Intensity(V),\n"
                                            "10,     100.000000,       0.500000,\n"
                                            "11,      10.000000,       0.250000,\n");
    QCOMPARE(h.readFile(QStringLiteral("adm.csv")), expected);
}

// The main window's black text reaches the windows it owns; a control there that cannot be used
// must still look so, or a disabled button passes for one that acts.
void tst_MainWindowDisplay::disabledControlsOfOwnedWindowsLookDisabled()
{
    MainWindowHarness h;
    h.window()->show();   // as the program shows it: its style reaches what it owns once shown
    int enabledGrey = -1;
    int disabledGrey = -1;
    h.useSettings([&](QWidget *dialog) {
        auto *cancel = dialog->findChild<QPushButton *>(QStringLiteral("cancelButton"));
        QVERIFY(cancel);
        enabledGrey = ScreenGrey::darkest(cancel);
        cancel->setEnabled(false);
        disabledGrey = ScreenGrey::darkest(cancel);
        cancel->setEnabled(true);
        SettingsInput::click(dialog, "cancelButton");
    });
    QVERIFY(enabledGrey >= 0);
    QVERIFY2(disabledGrey > enabledGrey + 40,
             qPrintable(QStringLiteral("enabled %1, disabled %2").arg(enabledGrey).arg(disabledGrey)));
}

QTEST_MAIN(tst_MainWindowDisplay)
#include "tst_mainwindowdisplay.moc"
