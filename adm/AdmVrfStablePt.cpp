#include "AdmVrfStablePt.h"

#include "AdmTolerance.h"
#include "AdmVrfWzd.h"
#include "GlobalData.h"
#include "OperatorStep.h"
#include "ProcedureHost.h"
#include "SoundCue.h"

#include <QTableWidget>

AdmVrfStablePt::AdmVrfStablePt(ProcedureHost *procedureHost) : AdmVrfMeasurePage(procedureHost, kPollMs)
{
}

AdmVrfStablePt::~AdmVrfStablePt() = default;

void AdmVrfStablePt::startRun(AdmVrfWzd *verification)
{
    beamOkTicks = 0;
    ticksSinceTrigger = 0;
    pointCount = 0;
    takePointShown = false;
    lastStability = 1;
    verification->pointCount = 0;
    verification->distanceWindow.clearTexts();
    GlobalData::beginVerificationCapture();
    setTitle(tr("Measured Points %1").arg(GlobalData::verificationSet.collectedCount));
    verification->setOption(QWizard::HaveCustomButton2, false);
    startPolling();
    armed = false;
}

void AdmVrfStablePt::pointsArrived(quint32 collected)
{
    setTitle(tr("Measured Points %1").arg(collected));
    pointCount = int(collected);
}

void AdmVrfStablePt::chooseWatermark(const REALTIME_INFO &info, quint32 status)
{
    if (AdmTolerance::intensityIsLow(info.admIntensity, kLowIntensityV) && status == 0)
        watermark.show(":/rsc/image/ADMVerify_Intensity_Warning.PNG");
    else if (takePointShown)
        watermark.show(":/rsc/image/TakePoint.PNG");
}

void AdmVrfStablePt::trigger()
{
    const int result = AdmMeasureDisplay::triggerAdmRecord(GlobalData::device);
    Q_UNUSED(result)   // a trigger that did not go out delivers no point; the next move tries again
    watermark.show(":/rsc/image/TakePoint.PNG");
    takePointShown = true;
    ticksSinceTrigger = 0;
    markPointPicked();
    OperatorStep::ask(OperatorStep::pointTaken());
    SoundCue::play(QStringLiteral("ORV_Sound/Triggered.wav"));
    armed = false;
}

void AdmVrfStablePt::afterTick(const REALTIME_INFO &info, quint32 status)
{
    const int stability = host ? host->stabilityTest(info.distance) : 1;
    beamOkTicks = (!info.pathError && status == 0) ? beamOkTicks + 1 : 0;
    if (beamOkTicks == kBeamOkTicksBeforeTrigger + 1)
        OperatorStep::ask(OperatorStep::walkAdmLine());   // held long enough: on to a station

    if (stability == 1 && lastStability != 1 && beamOkTicks > kBeamOkTicksBeforeTrigger && armed)
        trigger();
    if (stability != 1) {
        watermark.show(":/rsc/image/TargetWait.PNG");
        if (stability == 0)
            armed = true;
    }
    if (takePointShown) {
        ++ticksSinceTrigger;
        if (ticksSinceTrigger < kTakePointTicks && info.admIntensity > kLowIntensityV) {
            watermark.show(":/rsc/image/TakePoint.PNG");
        } else {
            ticksSinceTrigger = 0;
            takePointShown = false;
        }
    } else if (stability == 1 && lastStability == 1 && info.admIntensity > kLowIntensityV) {
        watermark.show(":/rsc/image/NextPos.PNG");
    }
    lastStability = stability;
}

const char *AdmVrfStablePt::logColumns() const
{
    return "IFM(%1)\tADM(%2)\tIFM-ADM(%3)\tADM intensity(V)";
}
