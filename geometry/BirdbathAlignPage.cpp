/*
 * Takes a pair of picks, one per target, and lets the derived page judge them. pick() reads a
 * fresh record, stores it as target 1 or 2 by pickCount, and after the second calls judge(), which
 * either sets verified or starts the pair again. The timer meanwhile feeds the live record to the
 * Pick button, the re-home rule and the guide pictures. validatePage() and nextId() both go by
 * verified, so it must be cleared whenever the page is shown anew.
 */
#include "BirdbathAlignPage.h"

#include "AppVersion.h"
#include "NestWaitNote.h"
#include "OnePress.h"
#include "ProcedureHost.h"
#include "OperatorStep.h"
#include "PickRefusal.h"
#include "ProcedureLog.h"
#include "ProcedureSounds.h"
#include "RealtimeRecord.h"
#include "TextWidget.h"

#include <MessageBox.h>
#include <orvinterface/CORVDevice.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QTableWidget>
#include <QTimerEvent>
#include <QWizard>

BirdbathAlignPage::BirdbathAlignPage(ProcedureHost *procedureHost, const Setup &pageSetup)
    : QWizardPage(procedureHost->hostWidget())
    , host(procedureHost)
    , units(procedureHost)
    , poll(this, kPollMs)
    , watermark(this)
    , buttons(this)
    , setup(pageSetup)
{
    setTitle(tr(setup.title));
    PageWatermark::dress(this, setup.watermark, ":/rsc/image/logo.png", ":/rsc/image/banner.png");
    // With AskedByPage the page itself says when the next Pick is wanted: each path through pick()
    // and judge() ends up calling ask() or askAtNewPlace().
    buttons.setHandler(QWizard::CustomButton1, [this] { pick(); }, true, PageButtons::NextPress::AskedByPage);
}

BirdbathAlignPage::~BirdbathAlignPage() = default;

QStringList BirdbathAlignPage::coordinateRows(ProcedureHost *host)
{
    QString unit;
    convert_unit(host).lengthUnit(unit);
    return {tr("Coordinate X(%1)").arg(unit), tr("Coordinate Y(%1)").arg(unit), tr("Coordinate Z(%1)").arg(unit)};
}

void BirdbathAlignPage::logPick(const REALTIME_INFO &record)
{
    ProcedureLog::line(QStringLiteral("X = %1\tY = %2\tZ = %3")
                           .arg(double(units.convertLength(record.x)), 0, 'f', 3)
                           .arg(double(units.convertLength(record.y)), 0, 'f', 3)
                           .arg(double(units.convertLength(record.z)), 0, 'f', 3));
}

// Has to be called before the page is first shown: setVisible() and resetPicks() use the table and
// the prompts without a null test.
void BirdbathAlignPage::attachForm(TextWidget *trk1Val, TextWidget *trk2Val, QTableWidget *pickTable)
{
    prompt1 = trk1Val;
    prompt2 = trk2Val;
    table = pickTable;
    table->setColumnCount(2);
    table->setRowCount(setup.rowLabels.size());
    table->setHorizontalHeaderLabels({tr("Target 1"), tr("Target 2")});
    table->setVerticalHeaderLabels(setup.rowLabels);
    // The lambda reads smrIndex at each call, so the note follows a size that resetPicks() takes
    // from the host later.
    nestWait = new NestWaitNote(host, [this] { return smrIndex; }, this);
}

void BirdbathAlignPage::stopPolling()
{
    poll.stop();
    if (nestWait)
        nestWait->setWatching(false);
}

void BirdbathAlignPage::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    if (!visible) {
        buttons.hide({QWizard::CustomButton1});
        stopPolling();
        return;
    }
    buttons.show({{QWizard::CustomButton1, tr("Pick")}});
    if (QWizard *w = wizard())
        w->setOption(QWizard::HaveCustomButton2, false);
    // Shown again (after Back), the page starts anew: nothing of the pair picked before.
    table->clearContents();
    verified = false;
    failHold = false;
    buttons.press().ask();
    // The derived page's part runs before resetPicks(), so a home size it sets on the host here is
    // the one read into smrIndex.
    shown();
    OperatorStep::ask(setup.firstTarget);
    resetPicks();
    tickCount = 0;
    guidePhase = 0;
    // The loss state is cleared before the poll starts, so the first tick judges the beam without
    // anything left from the last showing.
    rehome.reset();
    poll.start();
    if (nestWait)
        nestWait->setWatching(true);
}

// Also runs after a failed pair. It leaves the table alone, so the failed values stay in view
// until the next picks overwrite them.
void BirdbathAlignPage::resetPicks()
{
    prompt2->setText(QString());
    prompt1->setText(tr("Pick"));
    prompt1->textColor = Qt::black;
    prompt2->textColor = Qt::black;
    smrIndex = host->homeSmrIndex();
    pickCount = 0;
}

QList<double> BirdbathAlignPage::columnValues(const REALTIME_INFO &record) const
{
    return {units.convertLength(record.x), units.convertLength(record.y), units.convertLength(record.z)};
}

void BirdbathAlignPage::fillColumn(int column, const REALTIME_INFO &record)
{
    const QList<double> values = columnValues(record);
    // Bounded by both counts, so a derived page may return more or fewer values than it has row
    // labels: five values on three rows fill three. setItem() takes ownership of the new item and
    // deletes the one it replaces.
    for (int row = 0; row < values.size() && row < table->rowCount(); ++row)
        table->setItem(row, column, new QTableWidgetItem(QStringLiteral("%1").arg(values.at(row), 10, 'f', 3)));
}

bool BirdbathAlignPage::readPickRecord(REALTIME_INFO &record)
{
    // The record read now, after the Pick: the poll's last one may predate a beam that broke
    // or show the target on its way.
    record = REALTIME_INFO();
    CORVDevice *device = host->device();
    // A null device, a failed read and a record without a valid distance all end in the same
    // refusal, and pickCount stays as it was.
    if (device && device->getRTData(record) == ORV_OK && RealtimeRecord::validDistance(record))
        return true;
    PickRefusal::noBeamAtPick(this);
    return false;
}

void BirdbathAlignPage::pick()
{
    REALTIME_INFO record;
    // After a pass the test stops at verified: no record is read and no refusal appears for a late
    // Pick.
    if (verified || !readPickRecord(record)) {
        buttons.press().ask();
        return;
    }
    failHold = false;
    if (pickCount == 0) {
        pickCount = 1;
        target1Data = record;
        buttons.press().askAtNewPlace(record);
        OperatorStep::ask(OperatorStep::pointTaken());
        logPick(target1Data);
        fillColumn(0, target1Data);
        prompt2->setText(tr("Pick"));
        prompt1->setText(QString());
        return;
    }
    // Reset before judging, so whatever the result, a later pair begins with target 1.
    pickCount = 0;
    target2Data = record;
    logPick(target2Data);
    fillColumn(1, target2Data);
    judge();
}

void BirdbathAlignPage::judge()
{
    if (testPair()) {
        // Set before passed() runs, so nextId() already names the next page there.
        verified = true;
        stopPolling();
        prompt1->setText(tr("Done"));
        prompt2->setText(tr("Done"));
        watermark.show(setup.passWatermark);
        failHold = false;
        // Asking for nothing more before Pick goes: the focus passes to Next, not to the page.
        buttons.press().ask();
        buttons.setEnabled(QWizard::CustomButton1, false);
        OperatorStep::ask(OperatorStep::allTaken());
        passed();
        ProcedureSounds::play(ProcedureSounds::kMeasureDone);
        return;
    }
    verified = false;
    failed();
    watermark.show(setup.failWatermark);
    // Stays set through resetPicks() and keeps the guide cycle from replacing the failure picture.
    // The next Pick with a valid record clears it.
    failHold = true;
    // The SMR still sits at target 2, so the new target 1 counts only after it has been seen away
    // from there.
    buttons.press().askAtNewPlace(target2Data);
    OperatorStep::ask(setup.firstTarget);
    resetPicks();
}

void BirdbathAlignPage::timerEvent(QTimerEvent *event)
{
    if (!poll.isTick(event))
        return;
    CORVDevice *device = host->device();
    poll.read(device);
    // Comes after poll.read(), so the button judges the position of this tick and not of the one
    // before.
    buttons.press().seen(poll.record());
    const bool lost = LivePoll::alignmentBeamLost(poll.record());
    if (lost)
        beamLost();
    if (nestWait)
        nestWait->tick(rehome, device, !lost, smrIndex);
    showGuidePicture();
}

void BirdbathAlignPage::showGuidePicture()
{
    // With 20 ticks of 50 ms the picture changes about once a second. The empty test must come
    // first, as the modulo by the cycle's size below would otherwise divide by zero. Ticks are
    // still counted during failHold: if it ends at count 47, the next picture comes at 60.
    if (setup.guideCycle.isEmpty() || ++tickCount % kGuideTicks != 0 || failHold)
        return;
    tickCount = 0;
    watermark.show(setup.guideCycle.at(guidePhase));
    // Wraps round: three pictures give the phases 0, 1, 2, 0.
    guidePhase = (guidePhase + 1) % setup.guideCycle.size();
}

bool BirdbathAlignPage::validatePage()
{
    if (!verified) {
        const QString title = QCoreApplication::translate("MainWindow", appTitle);
        MessageBox::warning(this, title,
                            tr("The alignment is not verified yet: pick Target 1, then Target 2. Next goes on once "
                               "both directions are verified."));
        return false;
    }
    stopPolling();
    pickCount = 0;
    if (QWizard *w = wizard())
        w->setOption(QWizard::HaveCustomButton2, false);
    return QWizardPage::validatePage();
}

int BirdbathAlignPage::nextId() const
{
    // Returns the page's own id rather than -1, which QWizard would take to mean that this is the
    // last page.
    return verified ? setup.nextPageId : setup.pageId;
}
