/*
 * Carries the device side of a triggered pick for the birdbath measuring pages. triggerPick()
 * checks the live beam and triggers one record, pollDevice() counts what the tracker has captured,
 * and collectPick() hands the record to pickArrived() or re-arms. On each tick pollDevice()
 * belongs before collectPick(), which relies on its count. The derived page reports progress
 * through pickTaken(), which decides whether another Pick is asked for.
 */
#include "BirdbathCapturePage.h"

#include "BirdbathSize.h"
#include "NestWaitNote.h"
#include "OnePress.h"
#include "OperatorStep.h"
#include "PickRefusal.h"
#include "ProcedureHost.h"
#include "RealtimeRecord.h"
#include "birdbathwzd.h"

#include <orvinterface/CORVDevice.h>

#include <QAbstractButton>

BirdbathCapturePage::BirdbathCapturePage(ProcedureHost *procedureHost, QWizard::WizardButton pick)
    : QWizardPage(procedureHost->hostWidget())
    , host(procedureHost)
    , units(procedureHost)
    , poll(this, kPollMs)
    , watermark(this)
    , buttons(this)
    , pickButton(pick)
{
}

void BirdbathCapturePage::placeNestWaitNote()
{
    nestWait = new NestWaitNote(host, [this] { return currentSize; }, this);
}

BirdbathCapturePage::~BirdbathCapturePage()
{
    capture.release(host->device());
}

void BirdbathCapturePage::beginSizes()
{
    QWizard *w = wizard();
    for (int index = 0; index < BirdbathSize::kCount; ++index)
        remaining[index] = BirdbathSize::chosen(w, index);
    const int first = firstRemaining();
    // The index is clamped because it addresses an array of three. Example: sizes 1 and 2 are
    // chosen and the tracker stands at 0, so first is 1 and the tracker homes to 1.
    if (first >= 0 && !remaining[BirdbathSize::clamped(host->homeSmrIndex())]) {
        host->setHomeSmrIndex(first);
        CORVDevice *device = host->device();
        // A home already running is not interrupted; just the host's index changes.
        if (device->getCurrentTask() != BeamLossRehome::kHomeTask)
            device->Home(first);
    }
    // Read after the possible change above, so the re-home rule uses the new size.
    currentSize = host->homeSmrIndex();
    rehome.reset();
    if (nestWait)
        nestWait->setWatching(true);
    buttons.press().ask();
}

bool BirdbathCapturePage::anyRemaining() const
{
    return remaining[0] || remaining[1] || remaining[2];
}

int BirdbathCapturePage::firstRemaining() const
{
    for (int index = 0; index < BirdbathSize::kCount; ++index) {
        if (remaining[index])
            return index;
    }
    return -1;
}

bool BirdbathCapturePage::homeToNextSize()
{
    const int next = firstRemaining();
    if (next < 0)
        return false;
    // Stored even when the home then fails to start, so the next series and later re-homes already
    // use this size.
    host->setHomeSmrIndex(next);
    return host->device()->Home(next) == ORV_OK;
}

void BirdbathCapturePage::armCapture()
{
    // These values serve when the page sits in some other wizard; a birdbathwzd is asked for its
    // own.
    TCKDATAMASK mask(0xE01C);
    unsigned count = 6;
    if (auto *w = qobject_cast<birdbathwzd *>(wizard()))
        w->captureSetup(mask, count);
    capture.arm(host->device(), mask, count);
    buttons.press().ask();
}

void BirdbathCapturePage::pollDevice()
{
    CORVDevice *device = host->device();
    poll.read(device);
    const bool tracking = !LivePoll::captureBeamLost(poll.record());
    if (nestWait)
        nestWait->tick(rehome, device, tracking, currentSize);
    capture.updateCount(device);
    if (buttons.press().seen(poll.record()))
        buttons.setEnabled(pickButton, true);
}

bool BirdbathCapturePage::triggerPick(REALTIME_INFO &live)
{
    if (!buttons.isEnabled(pickButton) || capture.waiting()) {
        buttons.press().ask();
        return false;
    }
    CORVDevice *device = host->device();
    live = REALTIME_INFO();
    if (device->getRTData(live) != ORV_OK || !RealtimeRecord::validDistance(live)) {
        buttons.press().ask();
        PickRefusal::noBeamAtPick(this);
        return false;
    }
    if (!capture.trigger(device)) {
        buttons.press().ask();
        return false;
    }
    // Remembered only once the trigger succeeded: a refused Pick must not move the place the SMR
    // has to leave.
    pickedAt = live;
    buttons.setEnabled(pickButton, false);
    return true;
}

void BirdbathCapturePage::collectPick()
{
    REALTIME_INFO record;
    const TriggeredCapture::Arrival arrival = capture.arrival(record);
    if (arrival == TriggeredCapture::Arrival::None)
        return;
    if (arrival == TriggeredCapture::Arrival::Taken) {
        pickArrived(record);
        return;
    }
    // pickArrived() is not called here, so the derived page's counts stand and the same target is
    // picked again. The button and the capture are ready before the message appears.
    buttons.setEnabled(pickButton, true);
    armCapture();
    if (arrival == TriggeredCapture::Arrival::NoBeam)
        PickRefusal::beamLeftDuringPoint(this);
    else
        PickRefusal::recordMissing(this);
}

void BirdbathCapturePage::pickTaken(int taken, int wanted)
{
    // With 2 of 4 taken, the next Pick waits for the SMR to leave pickedAt; with 4 of 4, Pick goes
    // off.
    if (taken < wanted) {
        buttons.press().askAtNewPlace(pickedAt);
        OperatorStep::ask(OperatorStep::pointTaken());
        return;
    }
    buttons.setEnabled(pickButton, false);
    buttons.press().ask();
    OperatorStep::ask(OperatorStep::allTaken());
}

void BirdbathCapturePage::setNextEnabled(bool enabled)
{
    if (QWizard *w = wizard())
        w->button(QWizard::NextButton)->setEnabled(enabled);
}

void BirdbathCapturePage::hidePage()
{
    buttons.hide({QWizard::CustomButton1, QWizard::CustomButton2, QWizard::CustomButton3});
    poll.stop();
    if (nestWait)
        nestWait->setWatching(false);
}
