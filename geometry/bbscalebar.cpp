/*
 * Measures a scale bar once per SMR size and turns each pair of picks into a distance correction.
 * setVisible resets the run, pick triggers a capture, and pickArrived files the captured record
 * under the end whose turn it is. The timer tick that finds two picks runs solvePair, which stops
 * the poll, reads the home distance for the size and hands it to computeScaleBar to solve with the
 * two records. A failed pair goes through pairUnsolved back to the first end. A solved one enables
 * Next, whose validatePage starts another size while one remains.
 */
#include "bbscalebar.h"

#include "AppVersion.h"
#include "BirdbathSize.h"
#include "OperatorStep.h"
#include "ProcedureHost.h"
#include "ProcedureLog.h"
#include "ProcedureSounds.h"
#include "TextWidget.h"
#include "bbinputdist.h"
#include "bbresultwzd.h"
#include "birdbathwzd.h"
#include "ui_bbscalebar.h"

#include <MessageBox.h>
#include <orvinterface/CORVDevice.h>

#include <QTableWidget>
#include <QTimerEvent>

#include <cmath>

namespace {

const char *const kPoint1 = ":/rsc/image/BB_SBar_measure_point_1.png";
const char *const kPoint2 = ":/rsc/image/BB_SBar_measure_point_2.png";
const char *const kError = ":/rsc/image/BB_SBar_measurement_complete_Error.png";
const char *const kComplete = ":/rsc/image/BB_SBar_measurement_complete.png";

} // namespace

bbscalebar::bbscalebar(ProcedureHost *host)
    : BirdbathCapturePage(host, QWizard::CustomButton3)
    , ui(new Ui::bbscalebarClass)
{
    ui->setupUi(this);
    QString unit;
    units.lengthUnit(unit);
    ui->rtValue->setColumnCount(2);
    ui->rtValue->setRowCount(3);
    ui->rtValue->setHorizontalHeaderLabels({tr("Target 1"), tr("Target 2")});
    ui->rtValue->setVerticalHeaderLabels({tr("Azimuth(deg)"), tr("Elevation(deg)"), tr("Distance (%1)").arg(unit)});
    setTitle(tr("Take Scale Bar Measurement"));
    PageWatermark::dress(this, kPoint2, ":/rsc/image/logo.png", ":/rsc/image/banner.png");
    buttons.setHandler(QWizard::CustomButton3, [this] { pick(); }, true, PageButtons::NextPress::AskedByPage);
    placeNestWaitNote();
}

bbscalebar::~bbscalebar()
{
    delete ui;
}

// Gives 0 when the page is not inside a birdbathwzd; lengthPlausible then turns the pair down
// unless both distances are equal.
double bbscalebar::scaleBarLength() const
{
    auto *w = qobject_cast<birdbathwzd *>(wizard());
    return w ? w->lengthPage()->scaleBarLength : 0.0;
}

void bbscalebar::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    if (!visible) {
        hidePage();
        setNextEnabled(false);
        return;
    }
    ui->trk1->setTitle(tr("TARGET #1"));
    ui->trk2->setTitle(tr("TARGET #2"));
    buttons.show({{QWizard::CustomButton3, tr("Pick")}});
    setNextEnabled(false);
    measurementComplete = false;
    // Cleared before startPair, because resetPicks shows the error picture while this flag is set.
    solveFailed = false;
    ui->rtValue->clearContents();
    clearResults();
    beginSizes();
    startPair();
    poll.start();
}

// A new showing measures every chosen size again: what an earlier pass measured is gone.
void bbscalebar::clearResults()
{
    for (int size = 0; size < BirdbathSize::kCount; ++size) {
        estimatedDist[size] = 0.0f;
        distError[size] = 0.0f;
        currentDistance[size] = 0.0;
        measuredLength[size] = 0.0;
        referenceLength[size] = 0.0;
        measured[size] = false;
    }
}

void bbscalebar::startPair()
{
    resetPicks();
    armCapture();
    pairDone = false;
    buttons.setEnabled(pickButton, true);
}

// Puts the pair back to end 1 for the size at the host's home index. Zeroing the counts is what
// lets pickArrived accept each end again.
void bbscalebar::resetPicks()
{
    currentSize = host->homeSmrIndex();
    OperatorStep::ask(OperatorStep::scaleBarEnd(1));
    ui->trk1Val->setText(tr("Pick %1").arg(BirdbathSize::label(currentSize)));
    ui->trk2Val->setText(QString());
    host->device()->getRTData(rtData);
    pick1Data = rtData;
    pick2Data = rtData;
    target1Turn = true;
    target2Turn = false;
    target1Picks = target2Picks = 0;
    blinkPhase = blinkTicks = 0;
    offsetRecord = DistanceOffsetRecord();
    watermark.show(solveFailed ? kError : kPoint1);
}

void bbscalebar::pick()
{
    // The flag stays set until a pick is really triggered, so the error picture holds through a
    // refused press; once it clears, blink resumes.
    if (triggerPick(rtData))
        solveFailed = false;
}

// The record of a Pick is in, with a valid distance: the pick counts.
void bbscalebar::pickArrived(const REALTIME_INFO &captured)
{
    // One end is filled per call, since only one turn flag is set at a time. The zero count keeps
    // a further record from overwriting an end already taken.
    if (target2Turn && target2Picks == 0) {
        pairRecords[1] = captured;
        takePick(pick2Data, 1);
        ++target2Picks;
        ui->trk2Val->setText(QString());
        ui->trk1Val->setText(QString());
    }
    if (target1Turn && target1Picks == 0) {
        pairRecords[0] = captured;
        takePick(pick1Data, 0);
        ++target1Picks;
        ui->trk2Val->setText(tr("Pick %1").arg(BirdbathSize::label(currentSize)));
        ui->trk1Val->setText(QString());
    }
    // After the first pick the sum is 1, below 2, so the turn passes to end 2. After the second it
    // is 2 and the turn stays put until resetPicks.
    if (target1Picks + target2Picks < kPairRecords)
        std::swap(target1Turn, target2Turn);
    pickTaken(target1Picks + target2Picks, kPairRecords);
}

// The live values at the Pick go to the table and the log; the solve uses the captured ones.
void bbscalebar::takePick(REALTIME_INFO &kept, int column)
{
    kept.azimuth = rtData.azimuth;
    kept.elevation = rtData.elevation;
    kept.distance = rtData.distance;
    if (column == 1)
        ProcedureLog::line(QStringLiteral("Birdbath calibration measurement using scalebar"));
    ProcedureLog::line(QStringLiteral("Target %1: Az = %2\t\tEl = %3\t\tDist = %4")
                           .arg(column + 1)
                           .arg(double(kept.azimuth))
                           .arg(double(kept.elevation))
                           .arg(double(kept.distance)));
    fillColumn(column, kept);
}

void bbscalebar::fillColumn(int column, const REALTIME_INFO &record)
{
    // Angles are shown in degrees as they come; only the distance is converted to the display
    // unit.
    const double values[3] = {record.azimuth, record.elevation, units.convertLength(record.distance)};
    for (int row = 0; row < 3; ++row)
        ui->rtValue->setItem(row, column, new QTableWidgetItem(QStringLiteral("%1").arg(values[row], 10, 'f', 3)));
}

void bbscalebar::timerEvent(QTimerEvent *event)
{
    if (!poll.isTick(event))
        return;
    // The counts stay at 2 until resetPicks, so pairDone is what keeps a pair from being solved
    // twice.
    if (!pairDone && target1Picks + target2Picks >= kPairRecords)
        solvePair();
    // A solved pair leaves the poll stopped and the tick ends here. A failed one has restarted it,
    // and the tick goes on with the new pair.
    if (!poll.isActive())
        return;
    pollDevice();
    collectPick();
    blink();
}

void bbscalebar::solvePair()
{
    // Set, and the poll stopped, before any call that may put up a message, so that a tick
    // arriving meanwhile cannot start a second solve.
    pairDone = true;
    poll.stop();
    POLAR_REF home;
    CORVDevice *device = host->device();
    const int result = device->getHomePosition(home, currentSize);
    if (result != ORV_OK) {
        device->DisplayORVErrorMessage(result);
        pairUnsolved();
        return;
    }
    // The index goes straight into a three-element array, so an invalid size is not stored;
    // computeScaleBar refuses it later.
    if (BirdbathSize::valid(currentSize))
        currentDistance[currentSize] = double(home.distance);
    computeScaleBar(double(home.distance));
}

bool bbscalebar::lengthPlausible(double length, double distance1, double distance2)
{
    // The offset is the same on both distances: it drops out of their difference and adds up
    // to twice itself in their sum.
    const double margin = 2.0 * bbresultwzd::kLargestCorrectionMm;
    // This is the triangle rule. For distances of 2000 and 3000 mm the bar must be at least 1000
    // mm and at most 5000 + 2 = 5002 mm long. A NaN fails the comparisons and counts as
    // implausible.
    return length >= std::fabs(distance2 - distance1) && length <= distance1 + distance2 + margin;
}

void bbscalebar::sayEndsDoNotFit(double length, double distance1, double distance2)
{
    const QString title = QCoreApplication::translate("MainWindow", appTitle);
    MessageBox::warning(this, title,
                        tr("The two ends measured do not fit a scale bar of %1 mm: they were measured at %2 mm and "
                           "%3 mm from the tracker, which only a bar between %4 mm and %5 mm long can join. Put the "
                           "SMR into the bar's nests and pick both ends again. If the scale bar length %1 mm is not "
                           "the bar's, go back and enter its length.")
                            .arg(QString::number(length, 'g', 12))
                            .arg(distance1, 0, 'f', 3)
                            .arg(distance2, 0, 'f', 3)
                            .arg(std::fabs(distance2 - distance1), 0, 'f', 3)
                            .arg(distance1 + distance2, 0, 'f', 3));
}

void bbscalebar::computeScaleBar(double birdbathDistance)
{
    const REALTIME_INFO &captured1 = pairRecords[0];
    const REALTIME_INFO &captured2 = pairRecords[1];
    offsetRecord = DistanceOffsetRecord();
    offsetRecord.referenceLength = scaleBarLength();
    offsetRecord.currentDistance = birdbathDistance;
    offsetRecord.distance1 = captured1.distance;
    offsetRecord.azimuth1 = captured1.azimuth;
    offsetRecord.elevation1 = captured1.elevation;
    offsetRecord.distance2 = captured2.distance;
    offsetRecord.azimuth2 = captured2.azimuth;
    offsetRecord.elevation2 = captured2.elevation;
    if (!lengthPlausible(offsetRecord.referenceLength, offsetRecord.distance1, offsetRecord.distance2)) {
        sayEndsDoNotFit(offsetRecord.referenceLength, offsetRecord.distance1, offsetRecord.distance2);
        pairUnsolved();
        return;
    }
    // The solve reports success with 1. The size is tested here because it indexes the result
    // arrays below.
    if (computeDistanceOffset(&offsetRecord) != 1 || !BirdbathSize::valid(currentSize)) {
        pairUnsolved();
        return;
    }
    solveFailed = false;
    const QString done = tr("%1 Done").arg(BirdbathSize::label(currentSize));
    ui->trk1Val->setText(done);
    ui->trk2Val->setText(done);
    // Enabled after each solved size, not just the last: pressing Next runs validatePage, which
    // moves on to another size.
    setNextEnabled(true);
    ProcedureSounds::play(ProcedureSounds::kMeasureDone);
    distError[currentSize] = float(offsetRecord.distanceError);
    estimatedDist[currentSize] = float(offsetRecord.estimatedDistance);
    measuredLength[currentSize] = sightedLength(offsetRecord);
    referenceLength[currentSize] = offsetRecord.referenceLength;
    measured[currentSize] = true;
    // Must come before anyRemaining is asked, or the last size would not bring up the completion
    // picture and measurementComplete.
    remaining[currentSize] = false;
    if (!anyRemaining()) {
        watermark.show(kComplete);
        measurementComplete = true;
    }
}

void bbscalebar::pairUnsolved()
{
    solveFailed = true;
    watermark.show(kError);
    startPair();
    // solvePair stopped the poll; without this restart no tick would collect the repeated picks.
    poll.startIfStopped();
}

void bbscalebar::blink()
{
    // Ticks count only while a pair is being picked without an error. Tick 10 moves the phase from
    // 0 to 1 and shows the first picture again, tick 20 moves it to 2 and shows the second, and
    // they alternate every ten ticks after that.
    if (solveFailed || pairDone || ++blinkTicks < kBlinkTicks)
        return;
    blinkTicks = 0;
    blinkPhase = blinkPhase == 1 ? 2 : 1;
    watermark.show(blinkPhase == 1 ? kPoint1 : kPoint2);
}

// While sizes remain, this homes to the next one, begins its pair and returns false, which keeps
// the wizard on this page. After the last size it records the scale-bar route in the wizard and
// lets it move on.
bool bbscalebar::validatePage()
{
    if (!anyRemaining()) {
        if (auto *w = qobject_cast<birdbathwzd *>(wizard()))
            w->scaleBarRoute = true;
        poll.stop();
        return QWizardPage::validatePage();
    }
    if (homeToNextSize())
        ProcedureSounds::play(ProcedureSounds::kMeasureDone);
    setNextEnabled(false);
    // Follows homeToNextSize because resetPicks takes the size from the host's home index.
    startPair();
    poll.startIfStopped();
    return false;
}

bool bbscalebar::isComplete() const
{
    return !anyRemaining();
}

int bbscalebar::nextId() const
{
    return measurementComplete && !anyRemaining() ? birdbathwzd::ResultPage : birdbathwzd::ScaleBarMeasurePage;
}
