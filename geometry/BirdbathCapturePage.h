#pragma once

#include "BeamLossRehome.h"
#include "LivePoll.h"
#include "PageButtons.h"
#include "PageWatermark.h"
#include "TriggeredCapture.h"
#include "convert_unit.h"

#include <QWizardPage>

class NestWaitNote;
class ProcedureHost;

// What the birdbath pages that measure by triggered captures share: the SMR sizes still to
// measure (those chosen on the method page, in the order 1.5, 0.5, 7/8 inch), the size being
// measured, the capture armed from the wizard's set-up, and the 50 ms poll that re-homes the
// tracker to that size once per loss of the track (never while a home runs) and counts the
// captured records. After a failed home the page waits for the SMR in its nest and says so,
// with a Home of its own (NestWaitNote). The poll stops whenever the page is hidden.
class BirdbathCapturePage : public QWizardPage
{
    Q_OBJECT

public:
    static constexpr int kPollMs = 50;

    ~BirdbathCapturePage() override;

    int currentSize = 0;
    bool remaining[3] = {false, false, false};

protected:
    BirdbathCapturePage(ProcedureHost *host, QWizard::WizardButton pickButton);

    // Once the page's form is set up: the note at its foot.
    void placeNestWaitNote();
    // Shown: reads the chosen sizes and, when the tracker's size is not one still to measure
    // (after Back), homes to the first that is; the page watches the tracker's homes until it is
    // hidden (hidePage).
    void beginSizes();
    bool anyRemaining() const;
    int firstRemaining() const;
    // Homes to the next size still to measure; true when the home started.
    bool homeToNextSize();
    // records: how many the capture is armed for (the wizard's set-up gives 6).
    void armCapture();
    // The poll's device part: live record, re-home rule, FIFO count.
    void pollDevice();
    // A Pick: the live record into `live` and one record triggered, only while the tracker has
    // a valid distance. A Pick that still arrives while the page does not offer it (the series
    // has every pick, the record of the last Pick is still to come, or the page waits for the
    // tracker) triggers nothing and shows nothing. False when nothing was triggered; the
    // refusal has been shown. Pick is offered again once the record is in, and for the other
    // target once the poll has seen the SMR away from where it was picked.
    bool triggerPick(REALTIME_INFO &live);
    // The poll's part for the record of the last Pick, once captured: one with a valid distance
    // goes to pickArrived; one without says why, counts nothing and re-arms the capture (the
    // page keeps the records it took).
    void collectPick();
    virtual void pickArrived(const REALTIME_INFO &captured) = 0;
    // After a Pick, with `taken` of the series' `wanted` picks: the operator goes on to the other
    // target; with every pick taken, Pick is no longer offered and nothing more is asked of the
    // operator until the next series.
    void pickTaken(int taken, int wanted);
    void setNextEnabled(bool enabled);
    void hidePage();

    ProcedureHost *host;
    convert_unit units;
    LivePoll poll;
    PageWatermark watermark;
    PageButtons buttons;
    TriggeredCapture capture;
    QWizard::WizardButton pickButton;

private:
    BeamLossRehome rehome{1};
    NestWaitNote *nestWait = nullptr;
    REALTIME_INFO pickedAt;   // the live record of the last Pick
};
