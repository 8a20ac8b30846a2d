#include "CaptureBuffer.h"
#include "CoordinateDisplay.h"
#include "DataRun.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "OperatorStep.h"
#include "SoundCue.h"
#include "WizardDriver.h"
#include "staticMeasure.h"
#include "staticWzd.h"

#include <orvinterface/CDevController.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <QMessageBox>
#include <QScopeGuard>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QtTest>

#ifndef GOLDEN_DIR
#define GOLDEN_DIR "."
#endif

namespace {

void openMeasuringPage(staticWzd &wizard)
{
    wizard.show();
    wizard.button(QWizard::NextButton)->click();   // the defaults: 2 s, 100 points
    QCOMPARE(wizard.currentId(), 1);
}

// The measuring page of a run of so many points, averaged over 1 s.
void openMeasuringPage(staticWzd &wizard, int points)
{
    wizard.show();
    WizardDriver::type(wizard, "samplePts", QString::number(points));
    WizardDriver::type(wizard, "avgPeriod", QStringLiteral("1"));
    wizard.button(QWizard::NextButton)->click();
    QCOMPARE(wizard.currentId(), 1);
}

int triggers(DataRun &run)
{
    return run.callCount(QStringLiteral("TrackerCommandTrigger"));
}

QString progress(staticWzd &wizard)
{
    return wizard.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text();
}

QString beamNote(staticWzd &wizard)
{
    auto *note = wizard.findChild<QLabel *>(QStringLiteral("beamNote"));
    return note && note->isVisible() ? note->text() : QString();
}

// Trigger pressed on a page without points, and the point is in.
void takeOnePoint(DataRun &run, staticWzd &wizard)
{
    WizardDriver::press(wizard, QWizard::CustomButton1);
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() == 1; }, 200));
}

const QString allPointsIn = QStringLiteral("Static data collection complete");

// What the page asks of the operator while it lives, in order.
class StepsAsked
{
public:
    StepsAsked() { OperatorStep::setListener([this](const OperatorStep &step) { kinds << step.kind; }); }
    ~StepsAsked() { OperatorStep::setListener({}); }
    StepsAsked(const StepsAsked &) = delete;
    StepsAsked &operator=(const StepsAsked &) = delete;

    QList<OperatorStep::Kind> kinds;
};

} // namespace

class tst_StaticData : public QObject
{
    Q_OBJECT

private slots:
    void introHoldsTheUserWithoutNumbers_data();
    void introHoldsTheUserWithoutNumbers();
    void maskFollowsTheTargetModel_data();
    void maskFollowsTheTargetModel();
    void stableTargetLoop();
    void pathErrorHoldsTheAutomaticTrigger();
    void refusedAutomaticPointIsNoPoint();
    void manualTrigger();
    void manualTriggerWithoutCaptureShowsTheDeviceError();
    void noTriggerOnceThePointsAreInOrOnTheirWay();
    void spoiledPointsAreTakenAgain_data();
    void spoiledPointsAreTakenAgain();
    void saveWithoutRecordsWarns();
    void enterOnTheEmptyMeasuringPageSavesNothing();
    void saveExportsTheRecords();
    void exportThatKeepsTheRecordsLeavesTheWizardOpen();
    void keptRecordsLeaveTheRunGoingOn();
    void theCloseQuestionFollowsThePointsTaken();
    void aNameTypedWithoutSuffixGetsTheFiltersOne();
    void aNameWithQuotesIsRefusedNotTakenForAnother_data();
    void aNameWithQuotesIsRefusedNotTakenForAnother();
    void pointsTheMemoryRefusesKeepTheIntroduction_data();
    void pointsTheMemoryRefusesKeepTheIntroduction();
};

void tst_StaticData::introHoldsTheUserWithoutNumbers_data()
{
    QTest::addColumn<QString>("points");
    QTest::addColumn<QString>("period");
    QTest::addColumn<int>("page");
    QTest::newRow("0 points") << "0" << "2" << 0;
    QTest::newRow("abc period") << "100" << "abc" << 0;
    QTest::newRow("both given") << "5" << "1" << 1;
}

void tst_StaticData::pointsTheMemoryRefusesKeepTheIntroduction_data()
{
    QTest::addColumn<QString>("points");
    QTest::addColumn<quint64>("systemLimit");
    QTest::addColumn<QString>("reason");
    QTest::newRow("more than 4 GiB") << "4294967295" << quint64(0) << "more than 4 GiB";
    QTest::newRow("refused by the system") << "100000" << quint64(1000) << "std::bad_alloc";
}

// Next with a number of points whose capture the memory refuses: said so, and the introduction
// stays with the number typed, to be made smaller; no capture is armed meanwhile.
void tst_StaticData::pointsTheMemoryRefusesKeepTheIntroduction()
{
    QFETCH(QString, points);
    QFETCH(quint64, systemLimit);
    QFETCH(QString, reason);
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    CaptureBuffer::setSystemLimitForTest(systemLimit);
    const auto lift = qScopeGuard([] { CaptureBuffer::setSystemLimitForTest(0); });
    staticWzd wizard(&run.host);
    wizard.show();
    WizardDriver::type(wizard, "samplePts", points);
    WizardDriver::type(wizard, "avgPeriod", QStringLiteral("1"));
    run.host.simulator().clearCallLog();
    MessageBox::clearShown();
    WizardDriver::press(wizard, QWizard::NextButton);
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY2(MessageBox::lastText().startsWith(QStringLiteral("Cannot allocate memory: ")), qPrintable(MessageBox::lastText()));
    QVERIFY2(MessageBox::lastText().contains(reason), qPrintable(MessageBox::lastText()));
    QCOMPARE(wizard.currentId(), 0);
    QCOMPARE(wizard.findChild<QTextEdit *>(QStringLiteral("samplePts"))->toPlainText(), points);
    QCOMPARE(run.callCount(QStringLiteral("TrackerCapturingOperation")), 0);

    CaptureBuffer::setSystemLimitForTest(0);
    WizardDriver::type(wizard, "samplePts", QStringLiteral("3"));
    WizardDriver::press(wizard, QWizard::NextButton);
    QCOMPARE(wizard.currentId(), 1);
    QCOMPARE(run.callCount(QStringLiteral("TrackerCapturingOperation")), 1);
    QCOMPARE(MessageBox::shown().size(), 1);
    wizard.reject();
}

void tst_StaticData::introHoldsTheUserWithoutNumbers()
{
    QFETCH(QString, points);
    QFETCH(QString, period);
    QFETCH(int, page);
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    staticWzd wizard(&run.host);
    wizard.show();
    auto *pointsField = wizard.findChild<QTextEdit *>(QStringLiteral("samplePts"));
    auto *periodField = wizard.findChild<QTextEdit *>(QStringLiteral("avgPeriod"));
    QCOMPARE(pointsField->toPlainText(), QStringLiteral("100"));
    QCOMPARE(periodField->toPlainText(), QStringLiteral("2"));
    pointsField->clear();
    QTest::keyClicks(pointsField, points);
    periodField->clear();
    QTest::keyClicks(periodField, period);
    wizard.button(QWizard::NextButton)->click();
    QCOMPARE(wizard.currentId(), page);
    wizard.reject();
}

void tst_StaticData::maskFollowsTheTargetModel_data()
{
    QTest::addColumn<long>("target");
    QTest::addColumn<bool>("service");
    QTest::addColumn<QString>("mask");
    QTest::addColumn<quint32>("fields");
    // The capture carries the distance-error and path-error flags (bits 11 and 12) besides the
    // fields of the file.
    QTest::newRow("no DRX") << 0L << false << "f81d" << 9u;
    QTest::newRow("no DRX, service mode") << 320L << true << "f81d" << 9u;
    QTest::newRow("340") << 340L << false << "7f000f81d" << 16u;
    QTest::newRow("380") << 380L << false << "7f000f81d" << 16u;
    QTest::newRow("340, service mode") << 340L << true << "37f000f81d" << 18u;
}

void tst_StaticData::maskFollowsTheTargetModel()
{
    QFETCH(long, target);
    QFETCH(bool, service);
    QFETCH(QString, mask);
    QFETCH(quint32, fields);
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    run.host.simulator().setTargetModel(target);
    run.host.serviceModeValue = service;
    run.host.simulator().clearCallLog();
    staticWzd wizard(&run.host);
    openMeasuringPage(wizard);
    QCOMPARE(wizard.measurePage()->fieldCount(), fields);
    // Room for 100 points and as many records spoiled by the beam.
    QCOMPARE(run.calls(QStringLiteral("TrackerCapturingOperation")),
             QStringList{QStringLiteral("TrackerCapturingOperation(2, buffer, 0x%1, 200, 2, false) -> 0").arg(mask)});
    wizard.reject();
}

void tst_StaticData::stableTargetLoop()
{
    // Each step: ticks with one stability result, then the triggers sent so far and the picture.
    struct Step
    {
        int ticks;
        int stability;
        int triggersAfter;
        const char *picture;
    };
    const Step steps[] = {
        {85, 1, 0, ":/rsc/image/Static_NextPos.PNG"},      // held still from the start: not taken
        {1, 0, 0, ":/rsc/image/Static_TargetWait.PNG"},    // moved: armed
        {2, 2, 0, ":/rsc/image/Static_TargetWait.PNG"},    // settling
        {1, 1, 1, ":/rsc/image/Static_TakePoint.PNG"},     // stable again: taken
        {18, 1, 1, ":/rsc/image/Static_TakePoint.PNG"},    // the picture for 19 ticks in all
        {1, 1, 1, ":/rsc/image/Static_TakePoint.PNG"},     // the 20th tick ends it
        {1, 1, 1, ":/rsc/image/Static_NextPos.PNG"},
        {3, 1, 1, ":/rsc/image/Static_NextPos.PNG"},       // stable stays stable: no second point
        {1, 2, 1, ":/rsc/image/Static_TargetWait.PNG"},    // not moved enough to arm
        {1, 1, 1, ":/rsc/image/Static_TargetWait.PNG"},    // stable once: not yet the next position
        {1, 0, 1, ":/rsc/image/Static_TargetWait.PNG"},
        {1, 1, 2, ":/rsc/image/Static_TakePoint.PNG"},
    };
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    staticWzd wizard(&run.host);
    std::vector<int> script;
    std::vector<const Step *> checkAfter;
    for (const Step &step : steps) {
        for (int k = 0; k < step.ticks; ++k) {
            script.push_back(step.stability);
            checkAfter.push_back(k + 1 == step.ticks ? &step : nullptr);
        }
    }
    std::size_t tick = 0;
    QStringList failures;
    run.host.stabilityAnswer = script.front();
    run.onTick = [&](int) {
        if (tick < checkAfter.size() && checkAfter[tick]) {
            const Step &step = *checkAfter[tick];
            const QString picture = wizard.measurePage()->watermarkName();
            if (triggers(run) != step.triggersAfter || picture != QLatin1String(step.picture))
                failures << QStringLiteral("after tick %1: %2 triggers, %3").arg(tick + 1).arg(triggers(run)).arg(picture);
        }
        ++tick;
        if (tick < script.size())
            run.host.stabilityAnswer = script[tick];
    };
    openMeasuringPage(wizard);
    run.host.simulator().clearCallLog();
    QVERIFY(run.ticksUntil([&] { return tick >= script.size(); }, int(script.size()) + 5));
    run.onTick = nullptr;
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
    wizard.reject();
}

void tst_StaticData::pathErrorHoldsTheAutomaticTrigger()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    staticWzd wizard(&run.host);
    openMeasuringPage(wizard);
    run.host.stabilityAnswer = 1;
    run.runTicks(85);
    run.host.simulator().breakBeam();
    run.host.simulator().clearCallLog();
    run.host.stabilityAnswer = 0;
    run.runTicks(1);
    run.host.stabilityAnswer = 1;
    run.runTicks(3);
    QCOMPARE(triggers(run), 0);
    // "Trigger" asks the tracker, which refuses a point without a beam: nothing is counted.
    SoundCue::clearRequested();
    run.deviceMessages.clear();
    wizard.button(QWizard::CustomButton1)->click();
    QCOMPARE(triggers(run), 1);
    QVERIFY(!SoundCue::requested().contains(QStringLiteral("ORV_Sound/Triggered.wav")));
    QCOMPARE(run.deviceMessages.size(), 1);
    QVERIFY(run.deviceMessages.first().contains(QStringLiteral("beam is broken")));
    run.runTicks(3);
    QCOMPARE(wizard.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text(), QStringLiteral("0"));
    wizard.reject();
}

// The tracker refuses the automatic point: nothing is counted, the page says why, and the
// operator is not told that a point was taken (he would carry the target on).
void tst_StaticData::refusedAutomaticPointIsNoPoint()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    StepsAsked asked;
    staticWzd wizard(&run.host);
    openMeasuringPage(wizard);
    asked.kinds.clear();
    run.host.stabilityAnswer = 1;
    run.runTicks(85);
    QCOMPARE(asked.kinds, QList<OperatorStep::Kind>{OperatorStep::Kind::HoldStill});
    run.host.simulator().failNextCall(QStringLiteral("TrackerCommandTrigger"), ORV_ERR_BEAM_BROKEN);
    run.host.simulator().clearCallLog();
    run.host.stabilityAnswer = 0;
    run.runTicks(1);
    run.host.stabilityAnswer = 1;
    run.runTicks(60);
    QCOMPARE(triggers(run), 1);
    QCOMPARE(asked.kinds, QList<OperatorStep::Kind>{OperatorStep::Kind::HoldStill});
    QCOMPARE(wizard.measurePage()->recordsCaptured(), 0u);
    QCOMPARE(wizard.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text(), QStringLiteral("0"));
    auto *note = wizard.findChild<QLabel *>(QStringLiteral("beamNote"));
    QVERIFY(note && note->isVisible());
    QVERIFY2(note->text().startsWith(QStringLiteral("The automatic point was refused: The laser beam is broken.")),
             qPrintable(note->text()));
    wizard.reject();
}

void tst_StaticData::manualTrigger()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    staticWzd wizard(&run.host);
    openMeasuringPage(wizard);
    QCOMPARE(wizard.button(QWizard::CustomButton1)->text(), QStringLiteral("Trigger"));
    SoundCue::clearRequested();
    wizard.button(QWizard::CustomButton1)->click();
    QCOMPARE(SoundCue::requested(), QStringList{QStringLiteral("ORV_Sound/Triggered.wav")});
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() == 1; }, 200));
    MessageBox::clearShown();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    wizard.reject();
    QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("Records collected and not saved: 1.")));
    QVERIFY(!wizard.isVisible());
}

void tst_StaticData::manualTriggerWithoutCaptureShowsTheDeviceError()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    staticWzd wizard(&run.host);
    openMeasuringPage(wizard);
    QCOMPARE(run.host.device()->stopMeasure(), 0);   // the capture is over
    SoundCue::clearRequested();
    run.deviceMessages.clear();
    wizard.button(QWizard::CustomButton1)->click();
    QCOMPARE(run.deviceMessages.size(), 1);
    QVERIFY(SoundCue::requested().isEmpty());
    wizard.reject();
}

// Two points asked for: a third click while both are averaged sends nothing, and once they are in
// neither Trigger nor the target moved and held still again takes another.
void tst_StaticData::noTriggerOnceThePointsAreInOrOnTheirWay()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    StepsAsked asked;
    staticWzd wizard(&run.host);
    openMeasuringPage(wizard, 2);
    run.host.simulator().clearCallLog();
    asked.kinds.clear();
    QAbstractButton *trigger = wizard.button(QWizard::CustomButton1);
    for (int click = 0; click < 3; ++click)
        trigger->click();
    QCOMPARE(triggers(run), 2);
    QCOMPARE(asked.kinds, (QList<OperatorStep::Kind>{OperatorStep::Kind::PointTaken, OperatorStep::Kind::AllTaken}));
    QVERIFY(run.ticksUntil([&] { return progress(wizard) == allPointsIn; }, 200));
    QVERIFY(!trigger->isEnabled());
    run.host.stabilityAnswer = 1;
    run.runTicks(85);
    run.host.stabilityAnswer = 0;
    run.runTicks(1);
    run.host.stabilityAnswer = 1;
    run.runTicks(30);
    QCOMPARE(triggers(run), 2);
    QCOMPARE(asked.kinds.last(), OperatorStep::Kind::AllTaken);
    const QString file = run.host.workingFolder() + QStringLiteral("/static.csv");
    FileDialog::setNextAnswer(file);
    wizard.button(QWizard::FinishButton)->click();
    QVERIFY(!wizard.isVisible());
    QCOMPARE(WizardDriver::readFile(file).count('\n'), 3);   // the header and the two points
}

void tst_StaticData::spoiledPointsAreTakenAgain_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("takes");   // per click of Trigger: K the beam kept, L lost while averaged
    QTest::addColumn<QString>("finalText");
    QTest::addColumn<int>("saved");       // points in the file; 0: nothing to save
    QTest::newRow("the last point spoiled, taken again") << 1 << "LK" << allPointsIn << 1;
    QTest::newRow("a point spoiled among three") << 3 << "KLKK" << allPointsIn << 3;
    QTest::newRow("twice spoiled, then every point") << 2 << "LKLK" << allPointsIn << 2;
    QTest::newRow("the capture full of spoiled records")
        << 1 << "LL" << QStringLiteral("Static data collection complete: 0 points") << 0;
    QTest::newRow("the capture full, one point in")
        << 2 << "LLKL" << QStringLiteral("Static data collection complete: 1 points") << 1;
}

// A point whose record arrives spoiled gives its place back: the operator, told that every point
// was taken, is asked for the next one again, Trigger takes it, and the run ends with every point
// asked for unless the capture fills up with spoiled records first.
void tst_StaticData::spoiledPointsAreTakenAgain()
{
    QFETCH(int, points);
    QFETCH(QString, takes);
    QFETCH(QString, finalText);
    QFETCH(int, saved);
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    run.host.simulator().setLazyCaptureWrites(true);
    StepsAsked asked;
    staticWzd wizard(&run.host);
    openMeasuringPage(wizard, points);
    auto *live = wizard.findChild<CoordinateDisplay *>(QStringLiteral("rt_value"));
    QAbstractButton *trigger = wizard.button(QWizard::CustomButton1);
    unsigned kept = 0;
    int spoiled = 0;
    for (int n = 0; n < takes.size(); ++n) {
        const QString step = QStringLiteral("take %1").arg(n + 1);
        QVERIFY2(run.ticksUntil([&] { return live->lastState() == 2; }, 200), qPrintable(step));
        QVERIFY2(trigger->isEnabled(), qPrintable(step));
        trigger->click();
        if (takes.at(n) == QLatin1Char('L')) {
            run.runTicks(5);
            run.host.simulator().breakBeam();
            ++spoiled;
            QVERIFY2(run.ticksUntil([&] { return beamNote(wizard).endsWith(QStringLiteral(": %1").arg(spoiled)); }, 200),
                     qPrintable(step));
            QVERIFY2(run.host.simulator().restoreBeam(), qPrintable(step));
        } else {
            ++kept;
            QVERIFY2(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() == kept; }, 200),
                     qPrintable(step));
        }
        // Until the run is over the operator is asked to go on, never told that all is taken.
        run.runTicks(1);
        const bool over = n + 1 == takes.size();
        QVERIFY2((asked.kinds.last() == OperatorStep::Kind::AllTaken) == over, qPrintable(step));
        QVERIFY2(trigger->isEnabled() == !over, qPrintable(step));
    }
    QCOMPARE(progress(wizard), finalText);
    QCOMPARE(wizard.measurePage()->recordsCaptured(), unsigned(saved));
    const QString file = run.host.workingFolder() + QStringLiteral("/static.csv");
    FileDialog::setNextAnswer(file);
    MessageBox::clearShown();
    wizard.button(QWizard::FinishButton)->click();
    if (saved == 0) {
        QCOMPARE(MessageBox::lastText(), QStringLiteral("No Static Measurement Data Collected."));
        QVERIFY(!QFile::exists(file));
        MessageBox::setNextAnswer(QMessageBox::Ok);
        wizard.reject();
        return;
    }
    QVERIFY(!wizard.isVisible());
    QCOMPARE(WizardDriver::readFile(file).count('\n'), 1 + saved);
}

void tst_StaticData::saveWithoutRecordsWarns()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    staticWzd wizard(&run.host);
    openMeasuringPage(wizard);
    MessageBox::clearShown();
    run.host.lastPathValue = QStringLiteral("untouched");
    wizard.button(QWizard::FinishButton)->click();
    QCOMPARE(MessageBox::lastText(), QStringLiteral("No Static Measurement Data Collected."));
    QCOMPARE(run.host.lastPath(), QStringLiteral("untouched"));   // no save dialog was shown
    // The page stays, its capture still armed: a point taken now is saved.
    QVERIFY(wizard.isVisible());
    QCOMPARE(wizard.currentId(), 1);
    wizard.button(QWizard::CustomButton1)->click();
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() == 1; }, 200));
    const QString file = run.host.workingFolder() + QStringLiteral("/static.csv");
    FileDialog::setNextAnswer(file);
    wizard.button(QWizard::FinishButton)->click();
    QVERIFY(!wizard.isVisible());
    QCOMPARE(WizardDriver::readFile(file).count('\n'), 2);   // the header and the point
}

void tst_StaticData::enterOnTheEmptyMeasuringPageSavesNothing()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    staticWzd wizard(&run.host);
    run.host.lastPathValue = QStringLiteral("untouched");
    wizard.show();
    WizardDriver::nextThenEnter(wizard);
    QCOMPARE(run.host.lastPath(), QStringLiteral("untouched"));   // no save dialog was shown
    // A point of the 100 asked for is recorded: the page asks for the next, so Enter stays on
    // Trigger; Save, tabbed to, takes Enter.
    wizard.button(QWizard::CustomButton1)->click();
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() == 1; }, 200));
    QVERIFY(!WizardDriver::saveIsDefault(wizard));
    QVERIFY(qobject_cast<QPushButton *>(wizard.button(QWizard::CustomButton1))->autoDefault());
    QVERIFY(qobject_cast<QPushButton *>(wizard.button(QWizard::FinishButton))->autoDefault());
    wizard.reject();
}

void tst_StaticData::saveExportsTheRecords()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    run.host.simulator().setLazyCaptureWrites(true);
    staticWzd wizard(&run.host);
    // Points taken at fixed ticks, so that the records do not depend on real time.
    int tick = 0;
    run.onTick = [&](int) {
        ++tick;
        if (tick == 1 || tick == 60 || tick == 120)
            wizard.button(QWizard::CustomButton1)->click();
    };
    openMeasuringPage(wizard);
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() == 3; }, 400));
    run.onTick = nullptr;
    const QString file = run.host.workingFolder() + QStringLiteral("/static.csv");
    FileDialog::setNextAnswer(file);
    wizard.button(QWizard::FinishButton)->click();
    QVERIFY(!wizard.isVisible());
    QCOMPARE(run.host.lastPath(), file);
    // The records in the host's display units (millimetres, precision 3).
    const QByteArray text = WizardDriver::readFile(file);
    QCOMPARE(text, DataRun::golden(QStringLiteral(GOLDEN_DIR "/static_3_records.csv"), text));
}

void tst_StaticData::exportThatKeepsTheRecordsLeavesTheWizardOpen()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    staticWzd wizard(&run.host);
    openMeasuringPage(wizard);
    wizard.button(QWizard::CustomButton1)->click();
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() == 1; }, 200));
    FileDialog::setNextAnswer(QString());   // the user cancels the save dialog ...
    MessageBox::setNextAnswer(QMessageBox::Cancel);   // ... and keeps the records
    wizard.button(QWizard::FinishButton)->click();
    QVERIFY(wizard.isVisible());
    const QString file = run.host.workingFolder() + QStringLiteral("/static.csv");
    FileDialog::setNextAnswer(file);
    wizard.button(QWizard::FinishButton)->click();
    QVERIFY(!wizard.isVisible());
    QCOMPARE(WizardDriver::readFile(file).count('\n'), 2);   // the header and the point
}

// Save, Cancel in the file dialog, Cancel at "Discard them anyway?": the run goes on where it was.
void tst_StaticData::keptRecordsLeaveTheRunGoingOn()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    StepsAsked asked;
    staticWzd wizard(&run.host);
    openMeasuringPage(wizard, 5);
    takeOnePoint(run, wizard);
    FileDialog::setNextAnswer(QString());
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    asked.kinds.clear();
    WizardDriver::press(wizard, QWizard::FinishButton);
    QVERIFY(wizard.isVisible());
    QVERIFY(!asked.kinds.contains(OperatorStep::Kind::AllTaken) && !asked.kinds.contains(OperatorStep::Kind::PageLeft));

    // Trigger, and the target moved and held still, take the next points.
    run.deviceMessages.clear();
    WizardDriver::press(wizard, QWizard::CustomButton1);
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() == 2; }, 200));
    run.host.stabilityAnswer = 1;
    run.runTicks(85);
    run.host.stabilityAnswer = 0;
    run.runTicks(1);
    run.host.stabilityAnswer = 1;
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() == 3; }, 200));
    QVERIFY2(run.deviceMessages.isEmpty(), qPrintable(run.deviceMessages.join('\n')));
    QCOMPARE(beamNote(wizard), QString());
    const QString file = run.host.workingFolder() + QStringLiteral("/static.csv");
    FileDialog::setNextAnswer(file);
    WizardDriver::press(wizard, QWizard::FinishButton);
    QVERIFY(!wizard.isVisible());
    QCOMPARE(WizardDriver::readFile(file).count('\n'), 4);   // the header and the three points
}

// One point, Escape; while "... discard 1 ...?" is up, two more points come in (the target moved and
// held still): the question says 3, and Cancel keeps the wizard with its three points.
void tst_StaticData::theCloseQuestionFollowsThePointsTaken()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    staticWzd wizard(&run.host);
    openMeasuringPage(wizard, 5);
    run.host.stabilityAnswer = 1;
    run.runTicks(85);
    takeOnePoint(run, wizard);

    int tick = 0;
    run.onTick = [&](int) {
        ++tick;
        run.host.stabilityAnswer = tick % 40 == 1 ? 0 : 1;   // moved, then held still
    };
    MessageBox::setInteractive(true);
    const auto restore = qScopeGuard([&] {
        MessageBox::setInteractive(false);
        run.onTick = nullptr;
    });
    QStringList questions;   // each text the question showed
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        if (questions.isEmpty() || questions.last() != box->text())
            questions << box->text();
        const bool threeAsked = wizard.measurePage()->recordsCaptured() == 3 && box->text().contains(QLatin1String(": 3."));
        if (threeAsked || tick > 400)
            box->button(QMessageBox::Cancel)->click();
    });
    reader.start(5);
    QTest::keyClick(&wizard, Qt::Key_Escape);   // returns once the question is answered

    const QString question = QStringLiteral("Records collected and not saved: %1. Closing the wizard discards them.\n"
                                            "Close anyway?");
    QVERIFY(!questions.isEmpty());
    QCOMPARE(questions.first(), question.arg(1));
    QCOMPARE(questions.last(), question.arg(3));
    QVERIFY(wizard.isVisible());
    QCOMPARE(wizard.measurePage()->recordsCaptured(), 3u);
}

// The file dialog itself, a name typed without a suffix: the file is saved with the filter's.
void tst_StaticData::aNameTypedWithoutSuffixGetsTheFiltersOne()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    staticWzd wizard(&run.host);
    openMeasuringPage(wizard, 5);
    takeOnePoint(run, wizard);

    FileDialog::setInteractive(true);
    const auto restore = qScopeGuard([] { FileDialog::setInteractive(false); });
    const QString typed = run.host.workingFolder() + QStringLiteral("/typed");
    QTimer typist;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        typist.stop();
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->clear();
        QTest::keyClicks(name, typed);
        QTest::keyClick(name, Qt::Key_Return);
    });
    typist.start(5);
    WizardDriver::press(wizard, QWizard::FinishButton);
    QVERIFY(!wizard.isVisible());
    QVERIFY(!QFile::exists(typed));
    QCOMPARE(WizardDriver::readFile(typed + QStringLiteral(".csv")).count('\n'), 2);   // the header and the point
}

void tst_StaticData::aNameWithQuotesIsRefusedNotTakenForAnother_data()
{
    QTest::addColumn<QString>("typed");   // in the folder the dialog shows, or a whole path (%1: the folder)
    QTest::newRow("a name") << QStringLiteral("my \"best\" run.csv");
    QTest::newRow("a whole path") << QStringLiteral("%1/my \"best\" run.csv");
}

// The list of names the file dialog offers while a path is typed takes the next click: the user
// closes it first.
void closeCompletions(QLineEdit *name)
{
    QCompleter *completer = name->completer();
    if (completer && completer->popup() && completer->popup()->isVisible())
        QTest::keyClick(completer->popup(), Qt::Key_Escape);
}

// The file dialog itself, a name typed with double quotes: it is refused with a message, and no
// file of another name is written; the name typed again without them is saved as typed.
void tst_StaticData::aNameWithQuotesIsRefusedNotTakenForAnother()
{
    QFETCH(QString, typed);
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    staticWzd wizard(&run.host);
    openMeasuringPage(wizard, 5);
    takeOnePoint(run, wizard);

    const QDir folder(run.host.workingFolder());
    run.host.lastPathValue = folder.path();
    FileDialog::setInteractive(true);
    const auto restore = qScopeGuard([] { FileDialog::setInteractive(false); });
    MessageBox::clearShown();
    QStringList refusals;   // what the user read while the dialog stayed
    bool typedAgain = false;
    QTimer typist;
    QObject::connect(&typist, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!name) {
            typist.stop();
            dialog->reject();
            QFAIL("no name field in the file dialog");
        }
        name->clear();
        if (refusals.isEmpty() && MessageBox::shown().isEmpty()) {
            QTest::keyClicks(name, QString(typed).replace(QStringLiteral("%1"), folder.path()));
            closeCompletions(name);
            QTest::keyClick(name, Qt::Key_Return);
            for (const MessageBox::Shown &box : MessageBox::shown())
                refusals << box.text;
            if (refusals.isEmpty())
                typist.stop();   // taken: nothing more to type
            return;
        }
        typist.stop();
        typedAgain = true;
        QTest::keyClicks(name, QStringLiteral("my best run.csv"));
        closeCompletions(name);
        QTest::keyClick(name, Qt::Key_Return);
    });
    typist.start(5);
    WizardDriver::press(wizard, QWizard::FinishButton);
    QCOMPARE(refusals.size(), 1);
    QVERIFY2(refusals.first().startsWith(QStringLiteral("The name %1 holds a double quotation mark").arg(QString(typed).replace(QStringLiteral("%1"), folder.path()))),
             qPrintable(refusals.first()));
    QVERIFY(typedAgain);
    QVERIFY(!wizard.isVisible());
    QCOMPARE(folder.entryList({QStringLiteral("*.csv")}, QDir::Files), QStringList{QStringLiteral("my best run.csv")});
    QCOMPARE(WizardDriver::readFile(folder.filePath(QStringLiteral("my best run.csv"))).count('\n'), 2);
}

QTEST_MAIN(tst_StaticData)
#include "tst_staticdata.moc"
