/*
 * Measures the distance between two targets twice per SMR size and accepts the size when the two
 * results agree. Picks alternate between the targets; each triggers a record that pickArrived()
 * stores, and the tick after the last one runs computeDistances() and seriesDone(). Next has three
 * uses, told apart in validatePage(): repeat a failed series, go on to the next size, or leave
 * once no chosen size remains. The size being measured comes from the host's home index, so a home
 * to another size must precede startSeries().
 */
#include "BirdbathDistancePage.h"

#include "BirdbathSize.h"
#include "OperatorStep.h"
#include "ProcedureHost.h"
#include "ProcedureLog.h"
#include "ProcedureSounds.h"
#include "TextWidget.h"
#include "birdbathwzd.h"

#include <orvinterface/CORVDevice.h>

#include <QGroupBox>
#include <QTableWidget>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

const char *const kErrorPicture = ":/rsc/image/BB_Measure_Error.png";
const char *const kCompletePicture = ":/rsc/image/Measure_out_complete.png";

double distanceBetween(const REALTIME_INFO &a, const REALTIME_INFO &b)
{
    // The differences are rounded to float, while the squares are summed in double. Differences of
    // 3, 4 and 0 give 5.
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float dz = b.z - a.z;
    return std::sqrt(double(dx) * dx + double(dy) * dy + double(dz) * dz);
}

} // namespace

BirdbathDistancePage::BirdbathDistancePage(ProcedureHost *procedureHost, const Setup &pageSetup)
    : BirdbathCapturePage(procedureHost, pageSetup.pickButton)
    , setup(pageSetup)
{
    setTitle(tr(setup.title));
    PageWatermark::dress(this, setup.watermark, ":/rsc/image/logo.png", ":/rsc/image/banner.png");
    buttons.setHandler(setup.pickButton, [this] { pick(); }, true, PageButtons::NextPress::AskedByPage);
}

BirdbathDistancePage::~BirdbathDistancePage() = default;

void BirdbathDistancePage::attachForm(QGroupBox *trk1, QGroupBox *trk2, TextWidget *trk1Val, TextWidget *trk2Val,
                                      QTableWidget *coordinates)
{
    box1 = trk1;
    box2 = trk2;
    prompt1 = trk1Val;
    prompt2 = trk2Val;
    table = coordinates;
    QString unit;
    units.lengthUnit(unit);
    table->setColumnCount(2);
    table->setRowCount(3);
    table->setHorizontalHeaderLabels({tr("Target 1"), tr("Target 2")});
    table->setVerticalHeaderLabels(
        {tr("Coordinate X(%1)").arg(unit), tr("Coordinate Y(%1)").arg(unit), tr("Coordinate Z(%1)").arg(unit)});
    placeNestWaitNote();
}

void BirdbathDistancePage::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    if (!visible) {
        hidePage();
        return;
    }
    measured = false;
    seriesFailed = false;
    restartPending = false;
    // A new showing measures every chosen size again: what an earlier pass measured is gone,
    // from the page as from its results.
    table->clearContents();
    // Cleared so that a size not chosen this time reads 0 and not the distance of an earlier pass.
    std::fill(std::begin(targetDistance), std::end(targetDistance), 0.0f);
    // Must come before startSeries(): it may change the host's home size, which resetPicks() reads
    // for the prompts and for storing the result.
    beginSizes();
    buttons.show({{setup.pickButton, tr("Pick")}});
    setNextEnabled(false);
    startSeries();
    waitForTrack = false;
    poll.start();
    if (setup.options.testFlag(ShownLogLineEndsLine))
        ProcedureLog::endLine(QString::fromLatin1(setup.shownLogLine));
    else
        ProcedureLog::line(QString::fromLatin1(setup.shownLogLine));
}

void BirdbathDistancePage::startSeries()
{
    // The pick counts have to be zero by the time evaluated is cleared, or the next tick would
    // evaluate the old records again.
    resetPicks();
    armCapture();
    evaluated = false;
}

void BirdbathDistancePage::setPromptColour(const QColor &colour)
{
    prompt1->textColor = colour;
    prompt2->textColor = colour;
    prompt1->update();
    prompt2->update();
}

void BirdbathDistancePage::resetPicks()
{
    setPromptColour(Qt::black);
    prompt2->setText(QString());
    currentSize = host->homeSmrIndex();
    OperatorStep::ask(setup.pageId == birdbathwzd::InsideMeasurePage ? OperatorStep::insideTarget(1) : OperatorStep::outsideTarget(1));
    prompt1->setText(tr("Pick 1 %1").arg(BirdbathSize::label(currentSize)));
    box1->setTitle(tr("TARGET #1"));
    box2->setTitle(tr("TARGET #2"));
    // Each series begins with target 1, and exactly one of the two flags is set from here on;
    // pickArrived() swaps them.
    target1Turn = true;
    target2Turn = false;
    target1Picks = target2Picks = 0;
    seriesMean = seriesRms = 0.0f;
    // After a failed series the error picture replaces the series picture until a Pick is
    // accepted.
    watermark.show(seriesFailed ? kErrorPicture : setup.seriesPicture);
}

void BirdbathDistancePage::pick()
{
    // rtData keeps the live values of this moment for the log and the table; the distances come
    // from the captured record that arrives later.
    if (triggerPick(rtData))
        seriesFailed = false;
}

// The record of a Pick is in, with a valid distance: the pick counts, with the live values of
// the moment of the Pick in the log and the table.
void BirdbathDistancePage::pickArrived(const REALTIME_INFO &captured)
{
    const int taken = target1Picks + target2Picks;
    // Keeps the index below inside seriesRecords, should a record arrive after the series is full.
    if (taken >= kSeriesRecords)
        return;
    seriesRecords[taken] = captured;
    // The turns make the records alternate: 0 and 2 belong to target 1, 1 and 3 to target 2.
    // computeDistances() relies on this order when it pairs them.
    if (target2Turn && target2Picks < 4) {
        logPick(rtData, true);
        fillColumn(1, rtData);
        ++target2Picks;
        prompt1->setText(target2Picks == 3 ? QString()
                                           : tr("Pick %1 %2").arg(target2Picks + 1).arg(BirdbathSize::label(currentSize)));
        prompt2->setText(QString());
        watermark.show(setup.seriesPicture);
    }
    if (target1Turn && target1Picks < 4) {
        logPick(rtData, false);
        fillColumn(0, rtData);
        ++target1Picks;
        // The prompt moves to the other target under the same number: after the first pick at
        // target 1 it reads Pick 1 for target 2, whose pick then brings up Pick 2 for target 1.
        prompt2->setText(tr("Pick %1 %2").arg(target1Picks).arg(BirdbathSize::label(currentSize)));
        prompt1->setText(QString());
        watermark.show(setup.target1Picture);
    }
    // The swap waits until both branches have been tried; made inside the first, it would let the
    // second count the same record again.
    if (target1Picks + target2Picks < kSeriesRecords)
        std::swap(target1Turn, target2Turn);
    pickTaken(target1Picks + target2Picks, kSeriesRecords);
}

void BirdbathDistancePage::logPick(const REALTIME_INFO &record, bool target2)
{
    const auto value = [](double v) { return QStringLiteral("%1").arg(v, 12, 'f', 4); };
    const bool angles = setup.options.testFlag(LogsAngles);
    QString line = (target2 && angles ? QStringLiteral("X = %1bes") : QStringLiteral("X = %1"))
                       .arg(value(units.convertLength(record.x)));
    line += QStringLiteral("\t\tY = %1").arg(value(units.convertLength(record.y)));
    line += QStringLiteral("\t\tZ = %1").arg(value(units.convertLength(record.z)));
    if (angles) {
        line += QStringLiteral("\t\tAZ = %1").arg(value(record.azimuth));
        line += QStringLiteral("\t\tEL = %1").arg(value(record.elevation));
    }
    ProcedureLog::line(line);
}

void BirdbathDistancePage::fillColumn(int column, const REALTIME_INFO &record)
{
    const double values[3] = {units.convertLength(record.x), units.convertLength(record.y), units.convertLength(record.z)};
    for (int row = 0; row < 3; ++row)
        table->setItem(row, column, new QTableWidgetItem(QStringLiteral("%1").arg(values[row], 10, 'f', 3)));
}

void BirdbathDistancePage::timerEvent(QTimerEvent *event)
{
    if (!poll.isTick(event))
        return;
    // The last record arrives in collectPick() at the end of a tick, so the evaluation runs on the
    // next one, ahead of any device work. It stops the poll, hence the return.
    if (!evaluated && target1Picks + target2Picks >= kSeriesRecords) {
        computeDistances();
        return;
    }
    pollDevice();
    collectPick();
    const REALTIME_INFO &live = poll.record();
    // Set after Next has begun another series: Pick is offered once the tracker follows the target
    // again without a distance error.
    if (waitForTrack && LivePoll::tracking(live) && !live.distanceError) {
        buttons.setEnabled(setup.pickButton, true);
        waitForTrack = false;
    }
}

// Root mean square deviation of the two distances from their mean, which for two values is half
// their difference: 100.0 and 100.5 with mean 100.25 give 0.25.
double BirdbathDistancePage::spread(double d1, double d2, float mean)
{
    const double m = mean;
    return std::sqrt(((d1 - m) * (d1 - m) + (d2 - m) * (d2 - m)) * 0.5);
}

bool BirdbathDistancePage::seriesPasses(double spread)
{
    // A spread equal to the limit passes. It is compared unconverted, so the verdict does not
    // depend on the display unit. A NaN fails, since the comparison is then false.
    return spread <= kSpreadLimitMm;
}

void BirdbathDistancePage::computeDistances()
{
    // Keeps a later tick from evaluating the same records again while the counts are still full.
    evaluated = true;
    const REALTIME_INFO *records = seriesRecords;
    const double d1 = distanceBetween(records[0], records[1]);
    const double d2 = distanceBetween(records[2], records[3]);
    seriesMean = float((d1 + d2) * 0.5);
    // Written before the verdict, so a failed series leaves its mean here until the repeat
    // overwrites it. An index outside the sizes is shown and logged but not stored.
    if (BirdbathSize::valid(currentSize))
        targetDistance[currentSize] = seriesMean;
    const QString prefix = QString::fromLatin1(setup.evaluationPrefix);
    ProcedureLog::line(prefix + QStringLiteral(": Distance between targets : %1")
                                    .arg(double(units.convertLength(seriesMean)), 10, 'f', 6));
    const double rms = spread(d1, d2, seriesMean);
    seriesRms = float(rms);
    ProcedureLog::line(prefix + QString::fromLatin1(setup.rmsLabel).arg(double(units.convertLength(seriesRms)), 10, 'f', 6));
    box1->setTitle(tr("RMS Value"));
    box2->setTitle(tr(setup.distanceTitle));
    prompt1->setText(QStringLiteral("%1").arg(double(units.convertLength(seriesRms)), 10, 'f', 5));
    seriesDone(seriesPasses(rms));
}

void BirdbathDistancePage::seriesDone(bool passed)
{
    poll.stop();
    buttons.setEnabled(setup.pickButton, false);
    if (!passed) {
        // Set before resetPicks(), which chooses the error picture by it. resetPicks() also puts
        // back the titles and the first prompt, so after a failure the spread is found in the log
        // and not on the page.
        seriesFailed = true;
        resetPicks();
        // Has to follow resetPicks(), which turns the prompts black.
        setPromptColour(Qt::red);
        prompt2->setText(BirdbathSize::repeatText(currentSize));
        // Tells validatePage() that the coming Next repeats this size, so no home is sent.
        restartPending = true;
        setNextEnabled(true);
        return;
    }
    restartPending = false;
    seriesFailed = false;
    setPromptColour(Qt::green);
    prompt2->setText(tr("%1 Done").arg(BirdbathSize::label(currentSize)));
    ProcedureSounds::play(ProcedureSounds::kMeasureDone);
    // A size leaves the list only by passing; after a failure it is still the one to measure.
    if (BirdbathSize::valid(currentSize))
        remaining[currentSize] = false;
    measured = true;
    setNextEnabled(true);
    if (!anyRemaining()) {
        watermark.show(kCompletePicture);
        if (setup.options.testFlag(RelabelPickWhenDone))
            buttons.setText(setup.pickButton, tr("Done"));
    }
}

bool BirdbathDistancePage::validatePage()
{
    if (measured && !anyRemaining()) {
        poll.stop();
        // With more than one size measured, the next measurement starts again from the first.
        QWizard *w = wizard();
        const int first = BirdbathSize::firstChosen(w);
        // With one size the tracker already stands at it. With sizes 0 and 2 it ends at 2 and is
        // homed back to 0.
        const int chosenCount =
            int(BirdbathSize::chosen(w, 0)) + int(BirdbathSize::chosen(w, 1)) + int(BirdbathSize::chosen(w, 2));
        if (setup.options.testFlag(RehomeToFirstSizeOnLeaving) && chosenCount > 1 && first >= 0) {
            host->setHomeSmrIndex(first);
            host->device()->Home(first);
        }
        return true;
    }
    // The order of the tests matters: a pending repeat stops before homeToNextSize(), so the
    // tracker stays where it is. The sound plays only when the home has started.
    if (!restartPending && homeToNextSize() && setup.options.testFlag(SoundOnNextSize))
        ProcedureSounds::play(ProcedureSounds::kMeasureDone);
    setNextEnabled(false);
    startSeries();
    // seriesDone() stopped the poll, and without it neither the new picks nor the return of the
    // track would be noticed.
    poll.startIfStopped();
    waitForTrack = true;
    // Refusing the page change keeps the wizard here for the series just started.
    return false;
}

bool BirdbathDistancePage::isComplete() const
{
    // Still false between two sizes. setNextEnabled(true) switches the button on directly then, so
    // that Next can reach validatePage().
    return !anyRemaining();
}

int BirdbathDistancePage::nextId() const
{
    // While a size remains the page names itself, which also keeps QWizard from treating it as the
    // last page.
    return measured && !anyRemaining() ? setup.nextPageId : setup.pageId;
}
