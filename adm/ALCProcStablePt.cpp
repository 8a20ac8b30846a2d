/*
 * Takes calibration points without a button. Each tick before the final home feeds the host's
 * stability verdict, the beam state and the ADM intensity to picking, which decides when to
 * trigger. A run homes and calibrates at the birdbath before polling starts, and does that
 * calibration again after each rehome.
 */
#include "ALCProcStablePt.h"

#include "ALCWizard.h"
#include "AdmPictures.h"
#include "GlobalData.h"
#include "ProcedureClock.h"
#include "ProcedureHost.h"

#include <orvinterface/CDevController.h>

ALCProcStablePt::ALCProcStablePt(ProcedureHost *host, QWidget *parent)
    : ALCMeasurePage(host, tr("Measured Points"), parent)
    , picking(watermark, {AdmPictures::takePoint, AdmPictures::targetWait, AdmPictures::nextPosition}, kTakePointTicks,
              [this] { return awaitingRecord = triggerRecord(); }, [this] { return everyPointOnItsWay(); })
{
}

ALCProcStablePt::~ALCProcStablePt() = default;

void ALCProcStablePt::configureButtons(QWizard *alc)
{
    alc->setOption(QWizard::HaveCustomButton1, false);
    alc->setOption(QWizard::HaveCustomButton2, false);
    alc->setOption(QWizard::HaveCustomButton3, false);
}

void ALCProcStablePt::startRun(ALCWizard *alc)
{
    picking.restart(host ? host->stabilityThreshold() : 0.0f);
    birdbathOffset = 0.0f;
    awaitingRecord = false;
    alc->distanceWindow.clearTexts();
    GlobalData::beginCalibrationCapture(device());
    setTitle(tr("Measured Points %1").arg(GlobalData::calibrationSet.collectedCount));
    homeToTheNest(alc->smrIndex);
    // The birdbath calibration follows the home, so the home gets a short time to settle first.
    ProcedureClock::sleep(kSettleAfterHomeMs);
    birdbathAdmCalibration(alc);
    startPolling();
}

void ALCProcStablePt::birdbathAdmCalibration(ALCWizard *alc)
{
    bool done = false;
    int status = 0;
    CDevController(device()).AdmBBCalibration(done, false, birdbathOffset, status, alc->smrIndex);
}

void ALCProcStablePt::beamLost()
{
    // The offset belongs to the beam that was lost; rehomeSent asks for a new one.
    birdbathOffset = 0.0f;
    picking.beamLost();
}

void ALCProcStablePt::rehomeSent()
{
    birdbathAdmCalibration(alcWizard());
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

void ALCProcStablePt::recordsGaveNoPoint()
{
    // The record is settled even without a point, so picking may trigger again.
    awaitingRecord = false;
}

void ALCProcStablePt::afterNewPoints(const REALTIME_INFO &info)
{
    const int stability = host ? host->stabilityTest(info.distance) : 1;
    picking.tick(stability, !info.pathError && !info.distanceError, info.admIntensity, !awaitingRecord);
}
