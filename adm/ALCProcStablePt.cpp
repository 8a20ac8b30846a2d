#include "ALCProcStablePt.h"

#include "ALCWizard.h"
#include "AdmPictures.h"
#include "GlobalData.h"
#include "OperatorStep.h"
#include "ProcedureClock.h"
#include "ProcedureHost.h"
#include "SoundCue.h"

#include <orvinterface/CDevController.h>

ALCProcStablePt::ALCProcStablePt(QWidget *parent) : ALCMeasurePage(tr("Measured Points"), parent)
{
}

ALCProcStablePt::~ALCProcStablePt() = default;

void ALCProcStablePt::configureButtons(ALCWizard *alc)
{
    alc->setOption(QWizard::HaveCustomButton1, false);
    alc->setOption(QWizard::HaveCustomButton2, false);
    alc->setOption(QWizard::HaveCustomButton3, false);
}

void ALCProcStablePt::startRun(ALCWizard *alc)
{
    beamOkTicks = 0;
    ticksSinceTrigger = 0;
    birdbathOffset = 0.0f;
    takePointShown = false;
    lastStability = 1;
    awaitingRecord = false;
    alc->distanceWindow.clearTexts();
    GlobalData::beginCalibrationCapture();
    setTitle(tr("Measured Points %1").arg(GlobalData::calibrationSet.collectedCount));
    if (GlobalData::device)
        GlobalData::device->Home(alc->smrIndex);
    ProcedureClock::sleep(kSettleAfterHomeMs);
    birdbathAdmCalibration(alc);
    startPolling();
    armed = false;
}

void ALCProcStablePt::birdbathAdmCalibration(ALCWizard *alc)
{
    bool done = false;
    int status = 0;
    CDevController(GlobalData::device).AdmBBCalibration(done, false, birdbathOffset, status, alc->smrIndex);
}

void ALCProcStablePt::beamLost()
{
    birdbathOffset = 0.0f;
    beamOkTicks = 0;
}

void ALCProcStablePt::rehomeSent(ALCWizard *alc)
{
    birdbathAdmCalibration(alc);
}

const char *ALCProcStablePt::lowIntensityPicture() const
{
    return AdmPictures::linearityIntensityWarning;
}

void ALCProcStablePt::pointArrived(float intensity)
{
    Q_UNUSED(intensity)
    awaitingRecord = false;
    setTitle(tr("Measure Points %1").arg(GlobalData::calibrationSet.collectedCount));
}

void ALCProcStablePt::triggerStablePoint()
{
    watermark.show(AdmPictures::takePoint);
    awaitingRecord = triggerRecord() == 0;
    OperatorStep::ask(OperatorStep::pointTaken());
    takePointShown = true;
    ticksSinceTrigger = 0;
    SoundCue::play(QStringLiteral("ORV_Sound/Triggered.wav"));
    armed = false;
}

void ALCProcStablePt::afterNewPoints(const REALTIME_INFO &info)
{
    ProcedureHost *host = GlobalData::mainWindow;
    const int stability = host ? host->stabilityTest(info.distance) : 1;
    beamOkTicks = info.pathError ? 0 : beamOkTicks + 1;
    if (beamOkTicks == kBeamOkTicksBeforeTrigger + 1)
        OperatorStep::ask(OperatorStep::walkAdmLine());   // held long enough: on to a station

    if (stability == 1) {
        if (lastStability != 1 && beamOkTicks > kBeamOkTicksBeforeTrigger && armed && !awaitingRecord)
            triggerStablePoint();
    } else {
        watermark.show(AdmPictures::targetWait);
        if (stability == 0)
            armed = true;
    }

    if (takePointShown) {
        ++ticksSinceTrigger;
        if (ticksSinceTrigger < kTakePointTicks && info.admIntensity > kLowIntensityV) {
            watermark.show(AdmPictures::takePoint);
        } else {
            ticksSinceTrigger = 0;
            takePointShown = false;
        }
    } else if (stability == 1 && lastStability == 1 && info.admIntensity > kLowIntensityV) {
        watermark.show(AdmPictures::nextPosition);
    }
    lastStability = stability;
}
