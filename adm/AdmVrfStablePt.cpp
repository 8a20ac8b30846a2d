/*
 * Runs the measurement that picks by itself. afterTick feeds each poll's stability result and beam
 * state to picking, which is given trigger for sending a pick and everyPointOnItsWay as its second
 * callback. startRun resets picking, the counts and the capture before polling starts, so that no
 * tick works with the state of an earlier run.
 */
#include "AdmVrfStablePt.h"

#include "AdmVrfWzd.h"
#include "AskedFocus.h"
#include "GlobalData.h"
#include "ProcedureHost.h"

#include <QTableWidget>

// picking keeps lambdas that capture this; as a member it goes with the page and cannot outlive
// it.
AdmVrfStablePt::AdmVrfStablePt(ProcedureHost *procedureHost)
    : AdmVrfMeasurePage(procedureHost, kPollMs)
    , picking(watermark, {":/rsc/image/TakePoint.PNG", ":/rsc/image/TargetWait.PNG", ":/rsc/image/NextPos.PNG"},
              kTakePointTicks, [this] { return trigger(); }, [this] { return everyPointOnItsWay(); })
{
}

AdmVrfStablePt::~AdmVrfStablePt() = default;

void AdmVrfStablePt::startRun(AdmVrfWzd *verification)
{
    picking.restart(host ? host->stabilityThreshold() : 0.0f);
    pointCount = 0;
    verification->pointCount = 0;
    verification->distanceWindow.clearTexts();
    GlobalData::beginVerificationCapture(device());
    setTitle(tr("Measured Points %1").arg(GlobalData::verificationSet.collectedCount));
    // The manual page may have turned this button on in the same wizard.
    verification->setOption(QWizard::HaveCustomButton2, false);
    // The points come by themselves: what the user does here is end the run.
    AskedFocus::declare(this, QWizard::NextButton);
    startPolling();
}

void AdmVrfStablePt::pointsArrived(quint32 collected)
{
    setTitle(tr("Measured Points %1").arg(collected));
    pointCount = int(collected);
}

void AdmVrfStablePt::showIntensityFineWatermark()
{
    if (picking.showsTakePoint())
        watermark.show(":/rsc/image/TakePoint.PNG");
}

bool AdmVrfStablePt::trigger()
{
    // A trigger that did not go out delivers no point; the next move tries again.
    if (!triggerRecord())
        return false;
    markPointPicked();
    return true;
}

void AdmVrfStablePt::afterTick(const REALTIME_INFO &info, quint32 status)
{
    const int stability = host ? host->stabilityTest(info.distance) : 1;
    // The beam counts as good only with neither error flag set and a status of 0.
    picking.tick(stability, !info.pathError && !info.distanceError && status == 0, info.admIntensity);
}

const char *AdmVrfStablePt::logColumns() const
{
    return "IFM(%1)\tADM(%2)\tIFM-ADM(%3)\tADM intensity(V)";
}
