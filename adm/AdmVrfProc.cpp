/*
 * Runs the measurement in which a press of the wizard's button sends each trigger. startRun opens
 * the capture, resets the counts and then starts polling; from there a press passes only while no
 * earlier one is outstanding. triggerPending holds that state: a trigger that went out sets it,
 * and pointsArrived or recordsGaveNoPoint clears it. The watermark follows the same flag.
 */
#include "AdmVrfProc.h"

#include "AdmVrfWzd.h"
#include "AskedFocus.h"
#include "GlobalData.h"
#include "OperatorStep.h"
#include "ProcedureHost.h"
#include "SoundCue.h"

#include <QAbstractButton>

AdmVrfProc::AdmVrfProc(ProcedureHost *procedureHost) : AdmVrfMeasurePage(procedureHost, kPollMs)
{
}

AdmVrfProc::~AdmVrfProc() = default;

void AdmVrfProc::startRun(AdmVrfWzd *verification)
{
    watermark.show(":/rsc/image/watermark2.PNG");
    GlobalData::beginVerificationCapture(device());
    setTitle(tr("Picked Points %1").arg(GlobalData::verificationSet.collectedCount));
    verification->setButtonText(QWizard::CustomButton2, tr("Pick"));
    verification->setOption(QWizard::HaveCustomButton2, true);
    AskedFocus::declare(this, QWizard::CustomButton2);
    // startRun can run again on the same wizard; the unique connection keeps one press from
    // reaching the slot twice.
    connect(verification, &QWizard::customButtonClicked, this, &AdmVrfProc::on_CustomBtn_clicked,
            Qt::UniqueConnection);
    triggerPending = false;
    pointCount = 0;
    verification->pointCount = 0;
    verification->distanceWindow.clearTexts();
    startPolling();
    OperatorStep::ask(OperatorStep::walkAdmLine());
}

void AdmVrfProc::on_CustomBtn_clicked(int which)
{
    // The wizard's buttons reach every page that was connected; only the polling page acts.
    if (which != QWizard::CustomButton2 || triggerPending || !isPolling())
        return;
    // A trigger that did not go out leaves triggerPending false, so the next press can try again.
    if (!triggerRecord())
        return;
    watermark.show(":/rsc/image/TakePoint.PNG");
    setCursor(Qt::WaitCursor);
    triggerPending = true;
    markPointPicked();
    SoundCue::play(QStringLiteral("ORV_Sound/Triggered.wav"));
}

void AdmVrfProc::pointsArrived(quint32 collected)
{
    triggerPending = false;
    setTitle(tr("Picked Points %1").arg(collected));
    watermark.show(":/rsc/image/watermark2.PNG");
    pointCount = int(collected);
}

void AdmVrfProc::recordsGaveNoPoint()
{
    // The pick is over without a point: the button works again, while title and pointCount keep
    // the last collected total.
    triggerPending = false;
    watermark.show(":/rsc/image/watermark2.PNG");
}

void AdmVrfProc::showIntensityFineWatermark()
{
    if (triggerPending)
        watermark.show(":/rsc/image/TakePoint.PNG");
    else
        watermark.show(":/rsc/image/watermark2.PNG");
}

const char *AdmVrfProc::logColumns() const
{
    return "IFM(%1)\t\tADM(%2)\t\tIFM-ADM(%3)\tADM_Intensity(V)";
}
