/*
 * Drives one showing of a measuring page. setVisible(true) clears the counters and hands over to
 * beginRun; each timer tick then reads the tracker, refreshes the live display and, if the
 * family's hooks allow, moves new points from the capture set into the table. Hiding the page or
 * leaving it forward stops the ticks. triggerRecord adds to recordsAwaited and collectNewPoints
 * takes from it, and everyPointOnItsWay weighs it against the run's target. attachForm must come
 * before the page is shown, since the rest uses the form's widgets unchecked.
 */
#include "AdmMeasurePage.h"

#include "AdmFormat.h"
#include "AdmPointTable.h"
#include "AdmTolerance.h"
#include "AppVersion.h"
#include "GlobalData.h"
#include "MessageBox.h"
#include "NestWaitNote.h"
#include "OperatorStep.h"
#include "ProcedureClock.h"
#include "ProcedureHost.h"
#include "TextWidget.h"

#include <orvinterface/CDevController.h>

#include <QGroupBox>
#include <QTableWidget>
#include <QTimerEvent>

namespace {

bool isTracked(const REALTIME_INFO &info)
{
    return !info.pathError && info.operationMode == ORV_MODE_TRACK;
}

} // namespace

// The display starts without widgets, as the derived page has not built its form yet; attachForm
// replaces it with one that has them.
AdmMeasurePage::AdmMeasurePage(ProcedureHost *procedureHost, QWidget *parent, const Family &pageFamily)
    : QWizardPage(parent), host(procedureHost), watermark(this), units(procedureHost), family(pageFamily),
      display(nullptr, nullptr, nullptr), rehome(pageFamily.homesPerBeamLoss)
{
}

AdmMeasurePage::~AdmMeasurePage() = default;

void AdmMeasurePage::attachForm(const Form &pageForm)
{
    form = pageForm;
    display = AdmMeasureDisplay(form.ifmReading, form.admReading, form.viewDistance);
    // Four columns to match the IFM, ADM, intensity and difference that setPointRow writes, in the
    // order of the labels in prepareTable.
    form.table->setColumnCount(4);
    nestWait = new NestWaitNote(
        host,
        [this] {
            // Looked up on every call, so a change of the SMR size in the wizard is picked up;
            // outside a wizard the index falls back to 0.
            const Run run = procedureRun();
            return run.smrIndex ? *run.smrIndex : 0;
        },
        this);
}

void AdmMeasurePage::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    const Run run = procedureRun();
    // Without the family's wizard there is no run to start or end, so nothing beyond the plain
    // showing or hiding is done.
    if (!run.wizard)
        return;
    if (!visible) {
        releaseCustomButtons();
        stopPolling();
        // Back to the introduction: a window that no tick feeds any more must not stay up.
        closeDistanceWindow();
        return;
    }
    // Repeated on each showing, so the labels follow the current length unit and the points of the
    // last run disappear.
    prepareTable();
    configureButtons(run.wizard);
    display.restart(run.distanceWindow);
    rehome.reset();
    rowsShown = 0;
    recordsAwaited = 0;
    // The count of records without a distance is followed by subtraction from the capture's own,
    // so zero fits only a capture whose count restarts with the run.
    withoutDistanceSeen = 0;
    operatorHolds = false;
    watermark.invalidate();
    // Comes last: beginRun may trigger or start the ticks, which count on from the zeros set
    // above.
    beginRun();
}

void AdmMeasurePage::releaseCustomButtons()
{
    if (QWizard *procedure = procedureRun().wizard) {
        for (QWizard::WizardOption button : family.customButtons)
            procedure->setOption(button, false);
    }
}

int AdmMeasurePage::nextId() const
{
    return family.resultPageId;
}

void AdmMeasurePage::prepareTable()
{
    units.lengthUnit(unitLabel);
    form.table->setHorizontalHeaderLabels({tr("IFM (%1)").arg(unitLabel), tr("ADM (%1)").arg(unitLabel),
                                           tr(family.intensityHeader), tr("IFM-ADM (%1)").arg(unitLabel)});
    // Measured with a negative value because the minus sign takes width too, and after the labels
    // are set because fitColumns also looks at the headers.
    AdmPointTable::fitColumns(form.table, family.cell(-AdmFormat::kWidestCellValue));
    form.admBox->setTitle(tr("ADM(%1)").arg(unitLabel));
    form.ifmBox->setTitle(tr("IFM(%1)").arg(unitLabel));
    form.table->clearContents();
    // The rows must exist before points arrive: QTableWidget does not take an item for a row it
    // does not have.
    form.table->setRowCount(family.tableRows());
}

CORVDevice *AdmMeasurePage::device() const
{
    return DeviceHost::deviceOf(host);
}

bool AdmMeasurePage::triggerRecord()
{
    CORVDevice *tracker = device();
    const int result = AdmMeasureDisplay::triggerAdmRecord(tracker);
    if (result != 0) {
        if (tracker)
            tracker->DisplayORVErrorMessage(result);
        return false;
    }
    // Counted before the check below, so this record is included: with a target of 5, 4 points in
    // and none awaited, it makes 4 + 1 >= 5 and the operator holds the target.
    ++recordsAwaited;
    operatorHolds = everyPointOnItsWay();
    if (!operatorHolds)
        OperatorStep::ask(OperatorStep::pointTaken());
    return true;
}

bool AdmMeasurePage::everyPointOnItsWay() const
{
    const AdmCaptureSet &set = *family.capture;
    // Widened to 64 bits so that the sum of the two counts cannot wrap.
    return quint64(set.collectedCount) + recordsAwaited >= set.targetCount;
}

bool AdmMeasurePage::homeToTheNest(int smrIndex)
{
    CORVDevice *tracker = device();
    if (!tracker || tracker->Home(smrIndex) != ORV_OK)
        return false;
    // Noted only once the tracker has accepted the home, so a refused one is not held against the
    // limit per beam loss.
    rehome.homeSent();
    return true;
}

void AdmMeasurePage::startPolling()
{
    // The timer runs on the converted period, while timerEvent reports the plain family.pollMs to
    // the same clock for each tick.
    timer.start(ProcedureClock::realMs(family.pollMs), this);
    if (nestWait)
        nestWait->setWatching(true);
}

void AdmMeasurePage::stopPolling()
{
    if (timer.isActive())
        timer.stop();
    if (nestWait)
        nestWait->setWatching(false);
}

void AdmMeasurePage::closeDistanceWindow()
{
    display.closeDistanceWindow();
}

void AdmMeasurePage::timerEvent(QTimerEvent *event)
{
    // Timers other than the page's own belong to the base class.
    if (event->timerId() != timer.timerId()) {
        QWizardPage::timerEvent(event);
        return;
    }
    // Reported ahead of the early returns below, so a tick that ends early still counts as time
    // passed.
    ProcedureClock::passed(family.pollMs);
    if (tickMustEnd())
        return;
    if (AdmMeasureDisplay::tellCaptureTakenOver(this, *family.capture)) {
        // This ends the polling altogether, not just the tick, so the distance window is closed as
        // well.
        stopPolling();
        closeDistanceWindow();
        return;
    }
    REALTIME_INFO info;
    quint32 status = 0;
    CDevController(device()).GetRTData(info, status);
    // Done before readyToCollect is asked, so the readings and the re-homing after a beam loss
    // carry on while collecting is held back.
    updateLiveDisplay(info, status);
    if (!readyToCollect())
        return;
    collectNewPoints();
    // Runs even when the poll in collectNewPoints failed and brought no points.
    finishTick(info, status);
}

void AdmMeasurePage::updateLiveDisplay(const REALTIME_INFO &info, quint32 status)
{
    const bool tracked = isTracked(info);
    if (tracked) {
        // Status 0 marks a valid record. A tracked beam with another status leaves the colour as
        // it was.
        if (status == 0) {
            display.setReadingColour(Qt::black);
            trackedWithValidRecord();
        }
    } else {
        display.setReadingColour(Qt::red);
        beamLost();
        watermark.show(family.beamLostPicture);
    }
    const Run run = procedureRun();
    // The wizard check also guards smrIndex, since runIn fills both or neither.
    if (run.wizard && nestWait && nestWait->tick(rehome, device(), tracked, *run.smrIndex))
        rehomeSent();

    // Comes after the beam-loss picture, so a valid record with low intensity replaces that
    // picture on the same tick.
    if (status == 0 && AdmTolerance::intensityIsLow(info.admIntensity, kLowIntensityV))
        watermark.show(lowIntensityPicture());
    else
        showIntensityFineWatermark();
    // Without a valid record the last readings stay on display.
    if (status == 0)
        display.showReadings(units.convertLength(info.distance), units.convertLength(info.admDistance));
    display.showInDistanceWindow(progressText(), units.convertLength(info.distance));
    display.followViewDistance();
}

void AdmMeasurePage::collectNewPoints()
{
    if (!family.pollCapture(device()))
        return;
    const AdmCaptureSet &set = *family.capture;
    const int firstRow = static_cast<int>(rowsShown);
    // Capped at the capacity because the count indexes the set's arrays below.
    const quint32 collected = qMin<quint32>(set.collectedCount, AdmCaptureSet::capacity);
    const quint32 withoutDistance = set.withoutDistance - withoutDistanceSeen;
    withoutDistanceSeen = set.withoutDistance;
    // Both kinds of record settle a trigger: with 2 awaited, 3 rows shown, 4 points collected and
    // 1 new record without distance, 2 - min(2, 1 + 1) leaves 0. The qMin keeps the unsigned count
    // from wrapping when more records arrive than were awaited.
    recordsAwaited -= qMin(recordsAwaited, collected - rowsShown + withoutDistance);
    for (; rowsShown < collected; ++rowsShown) {
        const int row = static_cast<int>(rowsShown);
        // The set keeps millimetres; only the table gets converted lengths.
        AdmPointTable::setPointRow(form.table, row, units.convertLength(set.ifm[row]),
                                   units.convertLength(set.adm[row]), set.intensity[row], family.cell);
    }
    if (collected > 0)
        form.table->scrollToItem(form.table->item(static_cast<int>(collected) - 1, 0));
    // Called after every successful poll, also with no new rows, when firstRow equals collected.
    pointsShown(firstRow, collected);
    if (withoutDistance > 0)
        tellRecordsWithoutDistance();
    // True only on the tick that crosses the target: with a target of 10, going from 9 to 10 asks,
    // and the next tick starts at 10 and does not.
    if (firstRow < int(set.targetCount) && collected >= set.targetCount)
        OperatorStep::ask(OperatorStep::allTaken());
}

void AdmMeasurePage::tellRecordsWithoutDistance()
{
    // The family's state and the operator's step are put right before the warning goes up. The
    // check below relies on recordsAwaited having been lowered already by collectNewPoints.
    recordsGaveNoPoint();
    // The operator held the target for what was to be the last point: another one is needed.
    if (operatorHolds && !everyPointOnItsWay()) {
        // With a target of 5 and 4 points in, a last record without distance leaves 4 + 0 < 5, so
        // the hold is lifted and the operator is sent on.
        operatorHolds = false;
        OperatorStep::ask(OperatorStep::pointTaken());
    }
    const QString again = picksByHand()
                              ? tr("Press Pick again.")
                              : tr("Move the target on: a point is taken again where it comes to rest.");
    MessageBox::warning(this, tr(appTitle),
                        tr("The beam left the target while the point was measured, so the tracker gave no "
                           "distance for it: no point was taken. %1")
                            .arg(again));
}

bool AdmMeasurePage::validatePage()
{
    // Stopped first, so that no tick adds points while pageAccepted works on them.
    stopPolling();
    closeDistanceWindow();
    releaseCustomButtons();
    pageAccepted();
    return QWizardPage::validatePage();
}
