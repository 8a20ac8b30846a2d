// The "Simulated tracker" window driven as a user does, over a device whose simulated tracker
// the test reads back.
#include "DeviceFixture.h"
#include "NamedChild.h"
#include "SimulatedOperator.h"
#include "SimulatorWindow.h"
#include "TestWait.h"
#include "TrackerErrorsTab.h"
#include "UserClicks.h"
#include "WindowPlacement.h"
#include <ScreenFit.h>

#include <MessageBox.h>
#include <orvinterface/CDevController.h>

#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <functional>

// Drives the simulator window through mouse clicks and key presses, then checks the outcome in the
// device, the simulator control behind it, the window's own labels and the recorded message boxes.
// Bench joins a device fixture to a window over that device, and the tests build a new one, so
// that a moved target or a waiting fault stays within its case. A typical path is start(), then
// type() and click() on controls found by object name, then a reading from live() or control().
// Message boxes are recorded in state shared by the whole process, which init() empties before a
// test function or data row runs. The metatype declaration lets QMargins travel through the data
// tables of the placement test.
Q_DECLARE_METATYPE(QMargins)

namespace {

// The bound is inclusive. A NaN on either side makes the comparison false, so a broken reading
// fails the check instead of slipping through.
bool near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance;
}

// A connected, homed tracker and its window, shown.
struct Bench
{
    // Declared before the window because the window's initializer takes the address of this
    // fixture's device. Members are destroyed in reverse order, so the window goes before the
    // device it points to.
    DeviceFixture f;
    SimulatorWindow window{&f.device()};
    // The device is handed a raw pointer to these cells by armTtl(), so the vector must not be
    // resized or refilled while a capture is armed.
    std::vector<GDATCAP_TYPE> ttlCells;

    // Returns false as soon as the connection fails, without trying to home. The window is shown
    // before the connection, so a test that needs the opposite order has to call show() and
    // connect() itself.
    bool start()
    {
        // Without noise, readings can be held to tight limits such as 1e-3 degrees, and two
        // readings of a resting target can be compared directly.
        f.control().setNoiseEnabled(false);
        window.show();
        return f.connect() && f.home();
    }

    // Brings the tab holding the control to the front, as a user clicks its tab.
    template <typename T>
    T *control(const char *name)
    {
        // The lookup has a side effect: the tab page that is an ancestor of the control becomes
        // current. A control outside the tabs matches no page and leaves the current tab as it is.
        T *found = namedChild<T>(&window, name);
        auto *tabs = namedChild<QTabWidget>(&window, "simulatorTabs");
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->widget(i)->isAncestorOf(found))
                tabs->setCurrentIndex(i);
        }
        return found;
    }

    // Looked up as QAbstractButton, so the same helper serves push buttons, radio buttons and
    // check boxes. On a check box a click toggles, so its effect depends on the state before it.
    void click(const char *name) { clickButton(control<QAbstractButton>(name)); }

    // Uses key events rather than setText(), because QLineEdit emits textEdited for typing but not
    // for setText(), and the errors tab treats edited fields differently from untouched ones. An
    // empty text leaves the field cleared, which the "empty" row of the refusal test relies on.
    void type(const char *name, const QString &text)
    {
        QLineEdit *edit = control<QLineEdit>(name);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // A TTL capture of that many records armed, the TTL mode on.
    bool armTtl(int records)
    {
        // Eight cells are set aside per record, as many as the mask 0xE01F below has bits set
        // (three in 0xE000, five in 0x001F). Five records thus take 40 cells.
        ttlCells.assign(std::size_t(8 * records), GDATCAP_TYPE());
        void *captureStatus = nullptr;
        // TTL mode is started only if the capture was accepted, so a true result means that both
        // steps succeeded.
        return f.device().TrackerCapturingOperation(TCK_CAPTURE_TTL, ttlCells.data(), TCKDATAMASK(0xE01F), 0.0f, 0.0f,
                                                    records, 0, 0, captureStatus) == ORV_OK
               && f.device().startTTL() == ORV_OK;
    }

    void sendPulses(int pulses)
    {
        auto *count = control<QSpinBox>("ttlPulseCountSpin");
        // The selection makes the typed digits replace the number already in the box; without it
        // they would be added to that number.
        count->selectAll();
        QTest::keyClicks(count, QString::number(pulses));
        click("sendTtlPulsesButton");
    }

    QString status() { return line("simulatorStatus"); }
    // Reads the label without going through control(), so looking at a line does not switch tabs.
    QString line(const char *name) { return namedChild<QLabel>(&window, name)->text(); }
};

// The application's font for as long as it lives.
class ApplicationFont
{
public:
    // The old font is saved in the initializer list, before the body replaces it. Declare the
    // object ahead of a Bench: the window is then built in the new font and destroyed before the
    // old one returns.
    explicit ApplicationFont(const QFont &font)
        : m_previous(QApplication::font())
    {
        QApplication::setFont(font);
    }
    // Restoring in the destructor also covers a failed QVERIFY or QCOMPARE, which returns from the
    // test function early.
    ~ApplicationFont() { QApplication::setFont(m_previous); }
    // A copy would restore the font a second time, at the end of its own life, perhaps while the
    // first object is still meant to be in force.
    ApplicationFont(const ApplicationFont &) = delete;
    ApplicationFont &operator=(const ApplicationFont &) = delete;

private:
    const QFont m_previous;
};

} // namespace

// Qt Test finds its work through the private slots: it runs them in order of declaration, calls
// init() before a test function or data row, and pairs a slot with the one of the same name ending
// in _data.
class TestSimulatorWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void eachControlChangesWhatTheTrackerReports();
    void walkingMovesTheTargetUntilHeldStill();
    void ttlPulsesTakeRecordsOfAnArmedCapture();
    void statusCountsInWordsAndGoesWithItsProcedure();
    void changingLinesMoveNothing();
    void clockSpeedSetsHowFastSimulatedTimeRuns();
    void freshTrackerAfterConfirmationOnly();
    void errorsThatCannotBeKeptAreNotReportedAsSet();
    void aDamagedFileOfTheErrorsIsToldOnce();
    void aDamagedFileOfTheErrorsIsToldOverTheWindowOnScreen();
    void theErrorsReadAtTheConnectionShowInTheOpenWindow();
    void stateLinesSayWhatIsTrueNow();
    void errorsApplyLeavesTheCalibrationAndWhatWasNotEdited();
    void typedValuesAreRefusedWithAMessage_data();
    void typedValuesAreRefusedWithAMessage();
    void operatorControlsWaitForTheOperatorHooks();
    void opensAtStartUnlessSwitchedOff_data();
    void opensAtStartUnlessSwitchedOff();
    void opensBesideTheMainWindowAtTheSizeItKeeps();
    void opensClearOfTheMainWindowsBarsOnEveryScreen_data();
    void opensClearOfTheMainWindowsBarsOnEveryScreen();
};

void TestSimulatorWindow::init()
{
    // Answers and shown boxes are static, so leftovers of an earlier test would otherwise answer a
    // question here or spoil a count of boxes.
    MessageBox::clearAnswers();
    MessageBox::clearShown();
}

void TestSimulatorWindow::eachControlChangesWhatTheTrackerReports()
{
    struct Case
    {
        const char *name;
        std::function<void(Bench &)> act;
        // Takes the bench non-const because some checks operate the device themselves, for example
        // homing twice to see a fault used up.
        std::function<bool(Bench &)> holds;
    };
    // The table pairs an action on the window with a check made mostly on the device. The checks
    // for one-time faults make the same call twice and depend on && running left to right: the
    // first call must fail, the second succeed.
    const Case cases[] = {
        {"break the beam", [](Bench &b) { b.click("breakBeamButton"); },
         [](Bench &b) { return b.f.live().distanceError; }},
        {"restore the beam",
         [](Bench &b) {
             // The beam is broken through the simulator control, not the window's button, so this
             // case depends on the restore button alone.
             b.f.control().breakBeam();
             b.click("restoreBeamButton");
         },
         [](Bench &b) { return !b.f.live().distanceError && b.line("targetStateLabel").endsWith(QStringLiteral("The beam holds it.")); }},
        {"place by direction and distance",
         [](Bench &b) {
             b.type("azimuthEdit", QStringLiteral("30"));
             b.type("elevationEdit", QStringLiteral("-5.5"));
             b.type("distanceEdit", QStringLiteral("4500"));
             b.click("placeTargetButton");
         },
         [](Bench &b) {
             // One reading is taken and kept, so the error flag, the angles and the distance are
             // compared from the same moment.
             const REALTIME_INFO r = b.f.live();
             return !r.distanceError && near(r.azimuth, 30.0, 1e-3) && near(r.elevation, -5.5, 1e-3)
                    && near(r.distance, 4500.0, 0.1);
         }},
        {"into the 0.5\" nest",
         [](Bench &b) {
             auto *size = b.control<QComboBox>("nestSizeCombo");
             // One press of Down moves the combo box to the entry after its initial one, which has
             // to be the 0.5" nest for the expected 204.65 mm.
             size->setFocus();
             QTest::keyClick(size, Qt::Key_Down);
             b.click("placeInNestButton");
         },
         [](Bench &b) {
             const REALTIME_INFO r = b.f.live();
             return near(r.azimuth, -140.0, 1e-3) && near(r.distance, 204.65, 0.1);
         }},
        {"place a scale bar",
         [](Bench &b) { b.click("placeScaleBarButton"); },
         [](Bench &b) {
             const REALTIME_INFO r = b.f.live();
             return near(r.azimuth, -10.0, 1e-3) && near(r.distance, 3000.0, 0.1)
                    && b.status().contains(QStringLiteral("1041.889 mm"));
         }},
        {"choose an accessory",
         [](Bench &b) {
             auto *accessory = b.control<QComboBox>("accessoryCombo");
             // The entry is found by the model number stored with it, not by its position or its
             // translated text. Setting the index from code emits currentIndexChanged but not
             // activated, so a window listening only for activated would miss this choice.
             accessory->setCurrentIndex(accessory->findData(int(ORV_MODEL_DRX)));
         },
         [](Bench &b) {
             ORVDEVICE_MODEL model = ORV_MODEL_NONE;
             return b.f.device().getModel(model) == ORV_OK && model == ORV_MODEL_DRX;
         }},
        {"remove the weather station", [](Bench &b) { b.click("weatherStationCheck"); },
         [](Bench &b) { return !b.f.live().weatherStation; }},
        {"fail the next task", [](Bench &b) { b.click("failNextTaskButton"); },
         [](Bench &b) { return !b.f.home() && b.f.home(); }},
        {"fail the next upload", [](Bench &b) { b.click("failNextUploadButton"); },
         [](Bench &b) {
             CDevController controller(&b.f.device());
             // The first upload meets the fault and returns the write error; the second shows that
             // the fault was spent by that one use.
             return controller.uploadPRMFile() == ORV_ERR_PRM_WRITE && controller.uploadPRMFile() == ORV_OK;
         }},
        {"fail the next read", [](Bench &b) { b.click("failNextReadButton"); },
         [](Bench &b) {
             float params[4];
             CDevController controller(&b.f.device());
             // Same pattern as the upload: a timeout once, then a normal read.
             return controller.getAdmUserParam(params) == ORV_ERR_TIMEOUT && controller.getAdmUserParam(params) == ORV_OK;
         }},
        {"refuse the next write", [](Bench &b) { b.click("failNextWriteButton"); },
         [](Bench &b) {
             // 0.5 has an exact binary form, so the checks below can use == and != on the stored
             // parameter.
             float params[4] = {0.5f, 1e-5f, 0.0f, 1000.0f};
             CDevController controller(&b.f.device());
             // A refused write must leave the old value in place, so the parameter is looked at
             // between the two calls as well as after the accepted one.
             return controller.updateAdmUserParam(params) == ORV_ERR_WRITE_REFUSED && b.f.control().admUserParam(0) != 0.5f
                    && controller.updateAdmUserParam(params) == ORV_OK && b.f.control().admUserParam(0) == 0.5f;
         }},
        {"set the tracker's errors",
         [](Bench &b) {
             b.type("squarenessEdit", QStringLiteral("0.002"));
             b.type("tvDistanceEdit", QStringLiteral("-0.05"));
             b.type("admScaleEdit", QStringLiteral("12.5"));
             b.type("admOffsetEdit", QStringLiteral("0.04"));
             b.type("birdbathOffset1Edit", QStringLiteral("-0.02"));
             b.click("applyErrorsButton");
         },
         [](Bench &b) {
             orv::SimulatorControl &c = b.f.control();
             // Index 1 and nest 0 were not typed and must still be zero. Typed values are compared
             // exactly, while the ADM scale needs a tolerance because 12.5 in the field becomes
             // 12.5e-6 in the tracker.
             return c.geometricError(0) == 0.002 && c.geometricError(5) == -0.05 && c.geometricError(1) == 0.0
                    && near(c.admScaleError(), 12.5e-6, 1e-12) && c.admOffsetErrorMm() == 0.04
                    && c.birdbathNestShift(1) == -0.02 && c.birdbathNestShift(0) == 0.0
                    && c.prmValue(QStringLiteral("BirdBath.Distance1")) == orv::SimulatorControl::trueBirdbathDistance(1) - 0.008;
         }},
    };
    for (const Case &c : cases) {
        // A new bench per case keeps a broken beam, a pending fault or a changed parameter from
        // reaching the next one.
        Bench bench;
        QVERIFY2(bench.start(), c.name);
        c.act(bench);
        QVERIFY2(c.holds(bench), c.name);
        // The list of boxes is not cleared between cases, but it had to be empty after the
        // previous one, so a box found here belongs to this case.
        QVERIFY2(MessageBox::shown().isEmpty(), c.name);
    }
}

void TestSimulatorWindow::walkingMovesTheTargetUntilHeldStill()
{
    Bench b;
    QVERIFY(b.start());
    // After homing, the target's distance serves as the starting point, so the test does not
    // depend on where the nest lies.
    const float inNest = b.f.live().distance;
    b.click("walkRadio");
    b.f.advance(1000);
    const float walked = b.f.live().distance;
    // The walk must add 250 mm for advance(1000), within 1 mm. The message prints the distance
    // actually covered when the check fails.
    QVERIFY2(near(walked - inNest, 250.0, 1.0), qPrintable(QString::number(walked - inNest)));
    b.click("holdStillRadio");
    // The same advance as before: a target still walking would move another 250 mm here.
    b.f.advance(1000);
    QCOMPARE(b.f.live().distance, walked);
}

void TestSimulatorWindow::ttlPulsesTakeRecordsOfAnArmedCapture()
{
    Bench b;
    QVERIFY(b.start());
    // Room for five records with three pulses sent, so the count is set by the pulses and not by a
    // full capture.
    QVERIFY(b.armTtl(5));
    b.sendPulses(3);
    FIFO_INFO info;
    CDevController(&b.f.device()).TrackerFIFOinformation(info);
    QCOMPARE(info.recordsCaptured, 3u);
    QVERIFY(b.status().contains(QStringLiteral("3 records taken")));
    QCOMPARE(b.f.device().stopTTL(), int(ORV_OK));
}

// The status line counts pulses and records in words that agree with the numbers, and goes when
// the procedure it was written for closes; one written with no procedure open stays.
void TestSimulatorWindow::statusCountsInWordsAndGoesWithItsProcedure()
{
    Bench b;
    QVERIFY(b.start());
    QVERIFY(b.armTtl(3));
    // The capture has room for three records. The first send takes one, the second takes two and
    // fills it, and the third still sends its pulse but takes none, which also covers the plural
    // after zero.
    const struct
    {
        int pulses;
        const char *said;
    } sends[] = {{1, "1 pulse sent, 1 record taken."},
                 {2, "2 pulses sent, 2 records taken."},
                 {1, "1 pulse sent, 0 records taken."}};
    // Opened before the sends so that their status lines belong to this procedure and are cleared
    // when it closes.
    b.window.procedureOpened();
    for (const auto &send : sends) {
        b.sendPulses(send.pulses);
        QCOMPARE(b.status(), QString::fromLatin1(send.said));
    }
    QCOMPARE(b.f.device().stopTTL(), int(ORV_OK));
    b.window.procedureClosed();
    QCOMPARE(b.status(), QString());

    // No procedure is open at this point, so the line written now must outlast the procedure
    // opened and closed below.
    b.click("weatherStationCheck");
    const QString removed = b.status();
    QVERIFY(!removed.isEmpty());
    b.window.procedureOpened();
    b.window.procedureClosed();
    QCOMPARE(b.status(), removed);
}

// Whatever the lines under the tabs and the operator's line say, the window keeps its height, and
// the errors tab's Apply and the target tab's Place stay where the user clicked them.
void TestSimulatorWindow::changingLinesMoveNothing()
{
    Bench b;
    QVERIFY(b.start());
    // Sizes and positions are settled only once the window is on the screen; measured earlier,
    // they could differ from those after the first change for reasons unrelated to the text.
    QVERIFY(QTest::qWaitForWindowExposed(&b.window, TestWait::kMs));
    // Both lookups come before the measurements because they also bring their tabs to the front,
    // so both pages have been shown by the time positions are recorded.
    auto *apply = b.control<QPushButton>("applyErrorsButton");
    auto *place = b.control<QPushButton>("placeTargetButton");
    const QSize size = b.window.size();
    const QPoint applyAt = apply->mapTo(&b.window, QPoint());
    const QPoint placeAt = place->mapTo(&b.window, QPoint());
    // The changes run one after another on the same window, so later texts meet the lines left by
    // earlier ones. Long values, four faults at once and an emptied operator's line are meant to
    // alter how much text there is to show.
    const std::function<void()> changes[] = {
        [&] { b.click("applyErrorsButton"); },   // "No error was edited: ..."
        [&] {
            b.type("azimuthEdit", QStringLiteral("-123.456"));
            b.type("elevationEdit", QStringLiteral("-12.345"));
            b.type("distanceEdit", QStringLiteral("12345.6"));
            b.click("placeTargetButton");
        },
        [&] {
            b.click("failNextTaskButton");
            b.click("failNextUploadButton");
            b.click("failNextReadButton");
            b.click("failNextWriteButton");
        },
        [&] { b.click("placeInNestButton"); },
        [&] { b.window.showAskedStep(SimulatedOperator::askedText(SimulatedOperator::Ask::ThermalStation, 0)); },
        [&] { b.window.showAskedStep(SimulatedOperator::askedText(SimulatedOperator::Ask::ScaleBarEnd, 2)); },
        [&] { b.window.showAskedStep(QString()); },
    };
    for (const auto &change : changes) {
        change();
        // Nothing to wait for but time: the window looks at the shop floor every 250 ms.
        QTest::qWait(2 * 250);
        QCOMPARE(b.window.size(), size);
        QCOMPARE(apply->mapTo(&b.window, QPoint()), applyAt);
        // The target tab's button is measured even when another tab is in front: mapTo() works
        // from the widgets' geometry and does not need them visible.
        QCOMPARE(place->mapTo(&b.window, QPoint()), placeAt);
    }
}

void TestSimulatorWindow::clockSpeedSetsHowFastSimulatedTimeRuns()
{
    Bench b;
    QVERIFY(b.start());
    // The speed factor is tested against real time, so the clock has to run by itself here instead
    // of being moved by advance().
    b.f.control().setClockMode(orv::ClockMode::RealTime);
    b.type("clockSpeedEdit", QStringLiteral("1000"));
    b.click("applyClockSpeedButton");
    const std::int64_t from = b.f.control().clockMs();
    // qSleep() blocks without running the event loop, so the simulated clock has to follow real
    // time without help from events.
    QTest::qSleep(20);
    // At least 20 ms of real time went by: 20 s of simulated time at x1000, 20 ms at x1.
    QVERIFY2(b.f.control().clockMs() - from >= 10000, qPrintable(QString::number(b.f.control().clockMs() - from)));
    b.f.control().setClockMode(orv::ClockMode::Manual);
}

void TestSimulatorWindow::freshTrackerAfterConfirmationOnly()
{
    Bench b;
    QVERIFY(b.start());
    orv::SimulatorControl &c = b.f.control();
    // Read before the parameter is changed, since it is the value the reset must bring back.
    const double factoryIntercept = c.admUserParam(0);
    c.setPrmValue(QStringLiteral("ADM.UserParam0"), 0.5);
    c.setBirdbathOffset(2, 0.3);
    c.setBirdbathNestShift(2, 0.25);
    // The upload writes the parameter file, so that there is a file whose survival after No and
    // removal after Yes can be checked.
    QCOMPARE(CDevController(&b.f.device()).uploadPRMFile(), int(ORV_OK));

    // The answer is set before the click because the question is asked and answered while the
    // click is handled.
    MessageBox::setNextAnswer(QMessageBox::No);
    b.click("freshTrackerButton");
    // After No, four things must be untouched: the parameter in the tracker, its file, the nest
    // shift and the file of the errors.
    QCOMPARE(c.admUserParam(0), 0.5f);
    QVERIFY(QFile::exists(c.prmFilePath()));
    QCOMPARE(c.birdbathNestShift(2), 0.25);
    QVERIFY(QFile::exists(c.trackerErrorsFilePath()));

    MessageBox::setNextAnswer(QMessageBox::Yes);
    b.click("freshTrackerButton");
    QCOMPARE(c.admUserParam(0), factoryIntercept);
    QVERIFY(!QFile::exists(c.prmFilePath()));
    // The birdbath distance is the factory's again, and the instrument has a new tracker's errors,
    // which no file holds any more.
    QVERIFY(near(c.prmValue(QStringLiteral("BirdBath.Distance2")), orv::SimulatorControl::trueBirdbathDistance(2) + 0.015, 1e-9));
    QCOMPARE(b.control<QLineEdit>("birdbathOffset2Edit")->text(), QStringLiteral("0"));
    QVERIFY(!QFile::exists(c.trackerErrorsFilePath()));
}

// Apply whose errors cannot be written for the next start says so, and why, instead of "set".
void TestSimulatorWindow::errorsThatCannotBeKeptAreNotReportedAsSet()
{
    Bench b;
    QVERIFY(b.start());
    QTemporaryDir dir;
    const QString blocker = dir.filePath(QStringLiteral("file"));
    // Opening for writing creates the file, and the temporary QFile closes it again at the end of
    // the statement. A plain file cannot have a directory below it, so the state directory set
    // next cannot be created and saving must fail.
    QFile(blocker).open(QIODevice::WriteOnly);
    b.f.control().setStateDirectory(blocker + QStringLiteral("/state"));
    MessageBox::clearShown();
    b.type("zAxisOffsetEdit", QStringLiteral("0.5"));
    b.click("applyErrorsButton");
    // The error is in force in the tracker even though it could not be saved; what is lost is
    // keeping it for the next start.
    QCOMPARE(b.f.control().geometricError(2), 0.5);
    QCOMPARE(b.status(), TrackerErrorsTab::notKeptText());
    QCOMPARE(MessageBox::shown().size(), 1);
    // The message has to name the path that failed, recognised here by the blocking file's own
    // path within it.
    QVERIFY2(MessageBox::lastText().contains(blocker), qPrintable(MessageBox::lastText()));

    // With a usable directory again, the next Apply has to report success, so the earlier failure
    // must not stick to the tab.
    b.f.control().setStateDirectory(b.f.stateDirectory());
    b.type("zAxisOffsetEdit", QStringLiteral("0.25"));
    b.click("applyErrorsButton");
    QCOMPARE(b.status(), QStringLiteral("The tracker's errors are set."));
}

// A damaged file of the errors, found when the tracker first reads it, is told once over the
// window, and the tab shows the errors the tracker has now.
void TestSimulatorWindow::aDamagedFileOfTheErrorsIsToldOnce()
{
    Bench b;
    b.f.control().setTrackerId(40777);   // a tracker whose file was not read yet
    // The path contains the tracker's number, so it is asked for after setTrackerId().
    QFile damaged(b.f.control().trackerErrorsFilePath());
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The second line breaks off in the middle of its key. The first line is whole, but its 0.5
    // must not be taken over either: the squareness field is expected to show 0.
    damaged.write("Geometric.Error0 = 0.5\nGeometric.Err");
    damaged.close();
    MessageBox::clearShown();
    QVERIFY(b.start());
    // Polled, because the window reports the file some time after start() returns.
    QTRY_COMPARE_WITH_TIMEOUT(b.status(), TrackerErrorsTab::damagedFileText(), TestWait::kMs);
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("tracker-40777.errors.damaged")));
    QCOMPARE(b.control<QLineEdit>("squarenessEdit")->text(), QStringLiteral("0"));
    b.window.hide();
    b.window.show();
    QCOMPARE(MessageBox::shown().size(), 1);
}

// The tracker found the damaged file at its connection; the window opened afterwards tells it once
// it is on the screen, not while it is being shown (the box would stand over nothing).
void TestSimulatorWindow::aDamagedFileOfTheErrorsIsToldOverTheWindowOnScreen()
{
    Bench b;
    b.f.control().setTrackerId(40778);
    QFile damaged(b.f.control().trackerErrorsFilePath());
    QVERIFY(damaged.open(QIODevice::WriteOnly));
    // The length is given because the text contains a NUL: 22 characters and a line feed, then the
    // NUL and another line feed, 25 bytes in all. Without it QByteArray would stop after the first
    // line, and there would be no damage to find.
    damaged.write(QByteArray("Geometric.Error0 = 0.5\n\0\n", 25));
    damaged.close();
    // Connects directly instead of using start(), which would show the window first.
    QVERIFY(b.f.connect());
    MessageBox::clearShown();
    b.window.show();
    // Checked straight after show(), before the event loop runs again: a box here would have been
    // raised from within the showing itself.
    QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::lastText()));
    QVERIFY(QTest::qWaitForWindowExposed(&b.window));
    QTRY_COMPARE_WITH_TIMEOUT(MessageBox::shown().size(), 1, TestWait::kMs);
    QVERIFY(MessageBox::shown().first().overVisibleWindow);
    QVERIFY2(MessageBox::lastText().contains(QStringLiteral("line 2 holds a NUL byte")), qPrintable(MessageBox::lastText()));
    QCOMPARE(b.status(), TrackerErrorsTab::damagedFileText());
}

// The window open before the tracker's connection: the errors its file holds, read at the
// connection, show in the fields the user is not editing.
void TestSimulatorWindow::theErrorsReadAtTheConnectionShowInTheOpenWindow()
{
    Bench b;
    {
        // A second fixture on the same state directory leaves a file with two errors for tracker
        // 40779. The inner scope ends its life before the bench's own tracker takes that number
        // and reads the file.
        DeviceFixture earlier;
        earlier.control().setStateDirectory(b.f.stateDirectory());
        earlier.control().setTrackerId(40779);
        earlier.control().setGeometricError(2, 0.5);
        earlier.control().setGeometricError(1, 0.25);
    }
    b.f.control().setTrackerId(40779);
    b.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&b.window));
    // Still zero, because the file is read at the connection and not when the tracker number is
    // set.
    QCOMPARE(b.control<QLineEdit>("zAxisOffsetEdit")->text(), QStringLiteral("0"));
    // Typed before the connection, so this field counts as being edited when the file's 0.25
    // arrives and must keep 0.125.
    b.type("tAxisOffsetEdit", QStringLiteral("0.125"));
    QVERIFY(b.f.connect());
    QTRY_COMPARE_WITH_TIMEOUT(b.control<QLineEdit>("zAxisOffsetEdit")->text(), QStringLiteral("0.5"), TestWait::kMs);
    QCOMPARE(b.control<QLineEdit>("tAxisOffsetEdit")->text(), QStringLiteral("0.125"));
    b.click("applyErrorsButton");
    // The typed 0.125 replaces the file's 0.25, while the untouched field leaves its 0.5 in force.
    QCOMPARE(b.f.control().geometricError(1), 0.125);
    QCOMPARE(b.f.control().geometricError(2), 0.5);
}

// The window's lines follow the shop floor, whoever changed it: a home restores the beam the
// window broke, a fault asked for is gone once used, the operator's move shows.
void TestSimulatorWindow::stateLinesSayWhatIsTrueNow()
{
    Bench b;
    QVERIFY(b.start());
    // State lines are polled where something other than the window caused the change, as the
    // window notices that at its next look at the shop floor.
    QTRY_COMPARE_WITH_TIMEOUT(b.line("targetStateLabel"),
                              QStringLiteral("The target rests in the 1.5\" nest. The beam holds it."), TestWait::kMs);
    QCOMPARE(b.line("faultStateLabel"), QStringLiteral("No fault is waiting."));

    b.click("breakBeamButton");
    // Compared without waiting: a change made by the window's own button has to show at once.
    QVERIFY(b.line("targetStateLabel").endsWith(QStringLiteral("The beam is broken.")));
    QVERIFY(b.status().isEmpty());
    QVERIFY(b.f.home());
    QTRY_COMPARE_WITH_TIMEOUT(b.line("targetStateLabel"),
                              QStringLiteral("The target rests in the 1.5\" nest. The beam holds it."), TestWait::kMs);

    b.click("failNextUploadButton");
    b.click("failNextReadButton");
    b.click("failNextWriteButton");
    QCOMPARE(b.line("faultStateLabel"), QStringLiteral("The next PRM upload will fail. The next parameter read will "
                                                       "fail. The next parameter write will be refused."));
    CDevController controller(&b.f.device());
    // Uses up the upload fault alone. The write is tried next, ahead of the read, to show that the
    // faults are independent and not a queue worked off in the order of the clicks.
    QCOMPARE(controller.uploadPRMFile(), int(ORV_ERR_PRM_WRITE));
    QTRY_COMPARE_WITH_TIMEOUT(b.line("faultStateLabel"),
                              QStringLiteral("The next parameter read will fail. The next parameter write will be "
                                             "refused."),
                              TestWait::kMs);
    float params[4] = {0.5f, 1e-5f, 0.0f, 1000.0f};
    QCOMPARE(controller.updateAdmUserParam(params), int(ORV_ERR_WRITE_REFUSED));
    QTRY_COMPARE_WITH_TIMEOUT(b.line("faultStateLabel"), QStringLiteral("The next parameter read will fail."),
                              TestWait::kMs);

    // Moved through the simulator control, bypassing the window, in the way the simulated operator
    // would change the shop floor.
    b.f.control().placeTargetAt(20.0, 5.0, 3000.0);
    QTRY_COMPARE_WITH_TIMEOUT(
        b.line("targetStateLabel"),
        QStringLiteral("The target rests at azimuth 20.000 deg, elevation 5.000 deg, 3000.0 mm. The beam holds it."),
        TestWait::kMs);
}

// The tab shows the tracker's errors as they are each time it shows, and Apply sets only the
// field the user edited: a birdbath calibration written meanwhile, and an error set elsewhere,
// stay as they are, in the tracker and in the parameter file the next upload writes.
void TestSimulatorWindow::errorsApplyLeavesTheCalibrationAndWhatWasNotEdited()
{
    Bench b;
    QVERIFY(b.start());
    orv::SimulatorControl &c = b.f.control();
    const QString key = QStringLiteral("BirdBath.Distance0");
    CDevController controller(&b.f.device());
    // A correction of 0.012 brings the parameter to the true distance of nest 0. It is passed as a
    // float, hence the tolerance of 1e-6 two lines below.
    QCOMPARE(controller.updateBirdBathCalib(0.012f, 0), int(ORV_OK));
    const double calibrated = c.prmValue(key);
    QVERIFY(near(calibrated, orv::SimulatorControl::trueBirdbathDistance(0), 1e-6));
    c.setGeometricError(3, 0.004);
    c.setAdmError(30e-6, 0.05);

    // control() brings the errors tab to the front before the text is read, and that showing is
    // what makes the tab take in the values set above.
    QCOMPARE(b.control<QLineEdit>("tBeamDeviationEdit")->text(), QStringLiteral("0.004"));
    // The field is in millionths: 30e-6 in the tracker shows as 30.
    QCOMPARE(b.control<QLineEdit>("admScaleEdit")->text(), QStringLiteral("30"));
    b.type("squarenessEdit", QStringLiteral("0.002"));
    b.click("applyErrorsButton");

    QCOMPARE(c.geometricError(0), 0.002);
    QCOMPARE(c.geometricError(3), 0.004);
    QVERIFY(near(c.admScaleError(), 30e-6, 1e-15));
    QCOMPARE(c.admOffsetErrorMm(), 0.05);
    QCOMPARE(c.prmValue(key), calibrated);
    QCOMPARE(controller.uploadPRMFile(), int(ORV_OK));
    QFile file(c.prmFilePath());
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QString written = QString::fromUtf8(file.readAll());
    // The line feeds on both sides make this match a whole line, so neither a longer key nor extra
    // digits can pass. The shortest form that reads back as the same double is expected in the
    // file.
    QVERIFY2(written.contains(QStringLiteral("\n%1 = %2\n").arg(key, QString::number(calibrated, 'g', QLocale::FloatingPointShortest))),
             qPrintable(written));
    QVERIFY(MessageBox::shown().isEmpty());
}

void TestSimulatorWindow::typedValuesAreRefusedWithAMessage_data()
{
    // A row names the field to spoil, the text typed into it, the button that should refuse it,
    // and the label the message must begin with.
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("button");
    QTest::addColumn<QString>("named");

    QTest::newRow("not a number") << QByteArray("distanceEdit") << "abc" << QByteArray("placeTargetButton") << "Distance";
    QTest::newRow("empty") << QByteArray("azimuthEdit") << "" << QByteArray("placeTargetButton") << "Azimuth";
    // QString's number conversion accepts "nan" and "inf", so a check that the text is a number
    // does not stop them; the values must also be finite.
    QTest::newRow("nan") << QByteArray("distanceEdit") << "nan" << QByteArray("placeTargetButton") << "Distance";
    QTest::newRow("inf") << QByteArray("azimuthEdit") << "inf" << QByteArray("placeTargetButton") << "Azimuth";
    // Well formed, but beyond the largest double, which is about 1.8e308.
    QTest::newRow("overflow") << QByteArray("distanceEdit") << "1e999" << QByteArray("placeTargetButton") << "Distance";
    QTest::newRow("above the head's reach") << QByteArray("elevationEdit") << "80" << QByteArray("placeTargetButton")
                                            << "Elevation";
    QTest::newRow("too near") << QByteArray("distanceEdit") << "0" << QByteArray("placeTargetButton") << "Distance";
    QTest::newRow("scale bar end") << QByteArray("barDistance2Edit") << "-1" << QByteArray("placeScaleBarButton")
                                   << "End 2, distance";
    // Pairs with the valid squareness typed by the test: a bad value in a later field must also
    // keep the earlier, valid one from being set.
    QTest::newRow("last of the errors") << QByteArray("birdbathOffset2Edit") << "3" << QByteArray("applyErrorsButton")
                                        << "Birdbath offset 7/8\"";
    QTest::newRow("ADM scale") << QByteArray("admScaleEdit") << "-inf" << QByteArray("applyErrorsButton")
                               << "ADM scale error";
    QTest::newRow("clock stopped") << QByteArray("clockSpeedEdit") << "0" << QByteArray("applyClockSpeedButton")
                                   << "Clock speed";
}

void TestSimulatorWindow::typedValuesAreRefusedWithAMessage()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, text);
    QFETCH(QByteArray, button);
    QFETCH(QString, named);

    Bench b;
    QVERIFY(b.start());
    // Valid values in every other field: only the bad one may stop the change.
    b.type("azimuthEdit", QStringLiteral("20"));
    b.type("elevationEdit", QStringLiteral("5"));
    b.type("distanceEdit", QStringLiteral("3000"));
    b.type("squarenessEdit", QStringLiteral("0.003"));
    // Typed last, so it replaces the valid text when the row spoils one of the fields filled
    // above.
    b.type(field.constData(), text);
    const REALTIME_INFO before = b.f.live();
    const QString statusBefore = b.status();

    b.click(button.constData());

    QCOMPARE(MessageBox::shown().size(), 1);
    // The message has to open with the field's label and a colon, so the user can tell which value
    // was refused.
    QVERIFY2(MessageBox::lastText().startsWith(named + QLatin1Char(':')), qPrintable(MessageBox::lastText()));
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("Nothing was changed")));
    const REALTIME_INFO after = b.f.live();
    QCOMPARE(after.azimuth, before.azimuth);
    QCOMPARE(after.distance, before.distance);
    // The valid 0.003 typed for the squareness must not have reached the tracker: Apply has to
    // check its fields before it sets one.
    QCOMPARE(b.f.control().geometricError(0), 0.0);
    // 0.015 is the offset a new tracker has for this nest; the row that types 3 there must leave
    // it standing.
    QVERIFY(near(b.f.control().birdbathOffset(2), 0.015, 1e-9));
    QCOMPARE(b.status(), statusBefore);
}

void TestSimulatorWindow::operatorControlsWaitForTheOperatorHooks()
{
    Bench b;
    b.window.show();
    auto *follow = b.control<QCheckBox>("followProcedureCheck");
    auto *placeAsked = b.control<QPushButton>("placeAskedButton");
    QVERIFY(!follow->isEnabled());
    QVERIFY(!placeAsked->isEnabled());

    bool follows = true;
    int placed = 0;
    // The hooks are, in order, reading whether the operator follows the procedure, setting it, and
    // placing the target asked for. Plain local variables stand in for the operator.
    b.window.setOperatorHooks([&follows] { return follows; }, [&follows](bool on) { follows = on; },
                              [&placed] { ++placed; });
    QVERIFY(follow->isEnabled());
    QVERIFY(placeAsked->isEnabled());
    // The box is ticked because the reading hook returns true at this moment; nothing has clicked
    // it yet.
    QVERIFY(follow->isChecked());

    b.click("followProcedureCheck");
    QVERIFY(!follows);
    b.click("placeAskedButton");
    QCOMPARE(placed, 1);

    // The window shows the operator's own state when it opens again.
    b.window.hide();
    // Changed behind the window's back while it is hidden, so a tick after show() proves that the
    // hook was asked again.
    follows = true;
    b.window.show();
    QVERIFY(follow->isChecked());

    b.window.showAskedStep(QStringLiteral("SMR onto target 2 of the outside pair"));
    QVERIFY(b.control<QLabel>("askedStepLabel")->text().contains(QStringLiteral("SMR onto target 2 of the outside pair")));
}

void TestSimulatorWindow::opensAtStartUnlessSwitchedOff_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("unset");
    QTest::addColumn<bool>("opens");
    // The value column is ignored in this row. Unset and empty are separate rows because both must
    // open the window; "0" is the value here that switches it off.
    QTest::newRow("not set") << QByteArray() << true << true;
    QTest::newRow("0") << QByteArray("0") << false << false;
    QTest::newRow("1") << QByteArray("1") << false << true;
    QTest::newRow("empty") << QByteArray("") << false << true;
}

void TestSimulatorWindow::opensAtStartUnlessSwitchedOff()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, unset);
    QFETCH(bool, opens);
    const QByteArray previous = qgetenv("VELTAR_SIM_PANEL");
    // Needed beside the saved value, because qgetenv() returns an empty array both for an unset
    // variable and for an empty one.
    const bool wasSet = qEnvironmentVariableIsSet("VELTAR_SIM_PANEL");
    if (unset)
        qunsetenv("VELTAR_SIM_PANEL");
    else
        qputenv("VELTAR_SIM_PANEL", value);
    // The result is kept and the environment put back before the comparison, since a failing
    // QCOMPARE returns at once and would leave the changed variable to later tests.
    const bool result = SimulatorWindow::opensAtStart();
    if (wasSet)
        qputenv("VELTAR_SIM_PANEL", previous);
    else
        qunsetenv("VELTAR_SIM_PANEL");
    QCOMPARE(result, opens);
}

// Placed beside a main window with room on its right, the window opens there at the size it
// keeps once shown: as high as its lines need, filled and wrapped as they show. (A small font:
// the whole window fits the test's screen.)
void TestSimulatorWindow::opensBesideTheMainWindowAtTheSizeItKeeps()
{
    QFont small = QApplication::font();
    small.setPointSize(5);
    // Set before the bench is built, so the window computes its sizes in this font from the start.
    const ApplicationFont smallFont(small);
    Bench b;
    QWidget mainWindow;
    mainWindow.setGeometry(0, 0, 200, 400);
    // The two rectangles divide the 200 x 400 main window at y = 60: a strip across the top and
    // the area below it.
    b.window.placeBeside(&mainWindow, QRect(0, 0, 200, 60), QRect(0, 60, 200, 340));
    const QRect placed = b.window.geometry();
    // Neither window has a frame yet: it keeps room for the one it will get.
    QCOMPARE(placed.left(), 200 + WindowPlacement::gap + ScreenFit::unknownFrame.left());
    QVERIFY(b.start());
    QCOMPARE(b.window.size(), placed.size());
}

void TestSimulatorWindow::opensClearOfTheMainWindowsBarsOnEveryScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QMargins>("frame");            // the window manager's, around each window
    QTest::addColumn<QMargins>("mainWindowFrame");  // the main window's, as known when the window opens

    const QMargins none;
    // Left, top, right, bottom: a frame of 1 px at the sides, 30 px above and 4 px below.
    const QMargins titleBar(1, 30, 1, 4);
    // Four screens, two languages and three states of the frame make 24 rows. In the last state
    // the window manager does add a frame, but the main window's margins still read as zero when
    // the window is placed.
    for (const QSize screen : {QSize(1280, 800), QSize(1600, 900), QSize(1600, 1000), QSize(1920, 1080)}) {
        for (const bool chinese : {false, true}) {
            const QString name = QStringLiteral("%1x%2, %3, ").arg(screen.width()).arg(screen.height())
                                     .arg(QLatin1String(chinese ? "Chinese" : "English"));
            QTest::newRow(qPrintable(name + QStringLiteral("no window manager")))
                << screen << chinese << none << none;
            QTest::newRow(qPrintable(name + QStringLiteral("title bar"))) << screen << chinese << titleBar << titleBar;
            QTest::newRow(qPrintable(name + QStringLiteral("title bar not known yet")))
                << screen << chinese << titleBar << none;
        }
    }
}

// As the program opens on these screens (in the font it has on a desktop without a theme of its
// own, the main window at three quarters of the screen, centred, its menus and tool bar 86 px
// high, its dock 205 px wide): the window's frame stays on the screen, off the main window's
// bars and read-outs; shown there, it keeps the size it was given, and where that is less than
// its content it scrolls, its content cut at most by its empty right margin.
void TestSimulatorWindow::opensClearOfTheMainWindowsBarsOnEveryScreen()
{
    QFETCH(QSize, screen);
    QFETCH(bool, chinese);
    QFETCH(QMargins, frame);
    QFETCH(QMargins, mainWindowFrame);
    QTranslator catalogue;
    if (chinese) {
        QVERIFY(catalogue.load(QStringLiteral(VELTAR_CHINESE_CATALOGUE)));
        QCoreApplication::installTranslator(&catalogue);
    }
    // Removes the catalogue on an early return too. Declared before the bench, so the window is
    // destroyed while its translations are still installed.
    const auto removeCatalogue = qScopeGuard([&catalogue] { QCoreApplication::removeTranslator(&catalogue); });
    const ApplicationFont programFont(QFont(QStringLiteral("Sans Serif"), 9));
    Bench b;
    // Both sides are booleans: the title must differ from the English one exactly in the Chinese
    // rows, which proves that the catalogue took effect.
    QCOMPARE(b.window.windowTitle() != QStringLiteral("Simulated tracker"), chinese);

    const QRect available(QPoint(0, 0), screen);
    // The client area, without its frame. At 1280 x 800 with the title bar it starts at 160 + 1,
    // 100 + 30 and measures 960 x 600, which makes the outer frame 962 x 634 from 160, 100.
    const QRect mainWindow(screen.width() / 8 + frame.left(), screen.height() / 8 + frame.top(),
                           3 * screen.width() / 4, 3 * screen.height() / 4);
    const QRect mainFrame = mainWindow.marginsAdded(frame);
    // QRect built from two points includes both corners, so adding 85 to the top gives bars of 86
    // rows, with the title bar above them included.
    const QRect bars(mainFrame.topLeft(), QPoint(mainFrame.right(), mainWindow.top() + 85));
    const QRect readouts(QPoint(mainWindow.left() + 205, mainFrame.top()), mainFrame.bottomRight());
    // The placement is given the frame as the program would estimate it, while the checks below
    // use the real one. In the "not known yet" rows the two start from different margins.
    const QMargins expected = ScreenFit::expectedFrame(QMargins(), mainWindowFrame);
    // Overlap with the whole main frame is not checked below. The bars and read-outs must stay
    // free, which leaves the 205 px of the dock as a part that may be covered.
    b.window.placeBeside(available, {mainFrame, bars, readouts}, expected);
    const QRect placed = b.window.geometry();
    const QRect outer = placed.marginsAdded(frame);
    const auto where = [&] {
        QString text;
        // The temporary QDebug writes into the string and is finished at the end of the statement,
        // so the text is complete before it is converted.
        QDebug(&text) << "frame" << outer << "bars" << bars << "read-outs" << readouts;
        return text.toLocal8Bit();
    };
    QVERIFY2(!outer.intersects(bars), where());
    QVERIFY2(available.contains(outer), where());
    QVERIFY2(!outer.intersects(readouts), where());

    b.window.setGeometry(placed);
    QVERIFY(b.start());
    QVERIFY(QTest::qWaitForWindowExposed(&b.window, TestWait::kMs));
    QCOMPARE(b.window.size(), placed.size());
    auto *scroll = namedChild<QScrollArea>(&b.window, "simulatorScroll");
    QWidget *content = scroll->widget();
    // The height given is compared with the height wanted, and the vertical scroll bar must be
    // visible exactly when the first is smaller.
    const bool shorter = placed.height() < b.window.sizeHint().height();
    QCOMPARE(scroll->verticalScrollBar()->isVisible(), shorter);
    // A vertical scroll bar narrows the viewport, so the content can be wider than what is seen.
    // Zero or a negative number means that nothing is cut off at the side.
    const int hidden = content->width() - scroll->viewport()->width();
    QVERIFY2(hidden <= content->layout()->contentsMargins().right(), qPrintable(QString::number(hidden)));
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestSimulatorWindow)
#include "tst_simulatorwindow.moc"
