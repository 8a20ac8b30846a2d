/*
 * Takes calibration points on the operator's Pick. A press checks a fresh reading and triggers one
 * record; the polling of the base class then reports either a point or none, and both answers free
 * the button for the next press. Between the press and that answer triggerPending holds further
 * presses off.
 */
#include "ALCProcPage.h"

#include "ALCIntroPage.h"
#include "ALCWizard.h"
#include "AdmPictures.h"
#include "AdmTolerance.h"
#include "AppVersion.h"
#include "AskedFocus.h"
#include "GlobalData.h"
#include "OperatorStep.h"
#include "MessageBox.h"
#include "SoundCue.h"

#include <orvinterface/CDevController.h>

#include <QAbstractButton>

ALCProcPage::ALCProcPage(ProcedureHost *host, QWidget *parent)
    : ALCMeasurePage(host, tr("Picked Points"), parent)
{
    // The page asks for its points by Pick, not for its View Distance box.
    AskedFocus::declare(this, QWizard::CustomButton2);
}

ALCProcPage::~ALCProcPage() = default;

void ALCProcPage::configureButtons(QWizard *alc)
{
    alc->setOption(QWizard::HaveCustomButton1, false);
    alc->setButtonText(QWizard::CustomButton2, tr("Pick"));
    alc->setOption(QWizard::HaveCustomButton2, true);
    alc->button(QWizard::CustomButton2)->setEnabled(true);
    alc->setOption(QWizard::HaveCustomButton3, false);
    alc->setButtonText(QWizard::NextButton, tr("Next >"));
    // Repeated calls for the same wizard add no second connection, which would deliver one press
    // to the slot twice.
    connect(alc, &QWizard::customButtonClicked, this, &ALCProcPage::on_CustomBtn_clicked,
            Qt::UniqueConnection);
}

void ALCProcPage::startRun(ALCWizard *alc)
{
    triggerPending = false;
    // The capture begins before the title is set, since the title shows its collected count, and
    // before polling can add points to it.
    GlobalData::beginCalibrationCapture(device());
    alc->distanceWindow.clearTexts();
    setTitle(tr("Picked Points %1").arg(GlobalData::calibrationSet.collectedCount));
    homeToTheNest(alc->smrIndex);
    startPolling();
    OperatorStep::ask(OperatorStep::walkAdmLine());
}

void ALCProcPage::trackedWithValidRecord()
{
    watermark.show(AdmPictures::watermark);
}

const char *ALCProcPage::lowIntensityPicture() const
{
    return AdmPictures::intensityWarning;
}

// Asks the tracker at the moment of the press instead of relying on the last poll. The checks stop
// at the first failure, and why is filled only when the answer is false. A reading with result 0
// but a nonzero status is refused too.
bool ALCProcPage::targetReadyForPick(QString *why)
{
    REALTIME_INFO info;
    quint32 status = 0;
    const int result = CDevController(device()).GetRTData(info, status);
    if (result != 0 || status != 0) {
        *why = tr("The tracker gave no valid reading. No point was taken: press Pick again in a moment.");
        return false;
    }
    if (info.pathError || info.distanceError || info.operationMode != ORV_MODE_TRACK) {
        *why = tr("The beam is not on the target. No point was taken: wait until the tracker tracks the "
                  "target again, then press Pick.");
        return false;
    }
    if (isReturningToBirdbath()) {
        *why = tr("All points have been taken.");
        return false;
    }
    return true;
}

void ALCProcPage::on_CustomBtn_clicked(int which)
{
    // The wizard sends this signal for each of its custom buttons, so the number must be checked.
    // Without polling nothing would collect the record, and the pending flag would stay set.
    if (which != QWizard::CustomButton2 || triggerPending || !isPolling())
        return;
    QString why;
    if (!targetReadyForPick(&why)) {
        MessageBox::warning(this, tr(appTitle), why);
        return;
    }
    // A trigger that was not sent leaves the flag and cursor alone, so Pick can be pressed again
    // at once.
    if (!triggerRecord())
        return;
    setCursor(Qt::WaitCursor);
    triggerPending = true;
    SoundCue::play(QStringLiteral("ORV_Sound/Triggered.wav"));
}

// Without this reset a trigger that yields no point would block Pick for the rest of the run.
void ALCProcPage::recordsGaveNoPoint()
{
    triggerPending = false;
    unsetCursor();
}

void ALCProcPage::pointArrived(float intensity)
{
    triggerPending = false;
    setTitle(tr("Picked Points %1").arg(GlobalData::calibrationSet.collectedCount));
    // One weak point is enough to mark the whole run; later strong points do not clear the mark.
    if (AdmTolerance::intensityIsLow(intensity, kLowIntensityV)) {
        if (ALCWizard *alc = alcWizard())
            alc->introPage()->lowIntensityPoint = true;
    }
}
