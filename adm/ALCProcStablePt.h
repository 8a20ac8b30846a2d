#pragma once

#include "ALCMeasurePage.h"
#include "AdmStablePoint.h"

// Measuring page with automatic picking: a point is taken each time the target has been moved
// and has come to rest again, with the beam unbroken for more than 4 s. The trigger that gives
// the run its last point leaves the operator at rest.
class ALCProcStablePt : public ALCMeasurePage
{
    Q_OBJECT

public:
    static constexpr int kTakePointTicks = 20;
    static constexpr int kSettleAfterHomeMs = 50;

    ALCProcStablePt(ProcedureHost *host, QWidget *parent);
    ~ALCProcStablePt() override;

    bool isArmed() const { return picking.isArmed(); }

protected:
    void configureButtons(QWizard *wizard) override;
    void startRun(ALCWizard *wizard) override;
    void beamLost() override;
    void rehomeSent() override;
    const char *lowIntensityPicture() const override;
    void pointArrived(float intensity) override;
    void afterNewPoints(const REALTIME_INFO &info) override;
    void recordsGaveNoPoint() override;

private:
    void birdbathAdmCalibration(ALCWizard *wizard);

    AdmStablePoint picking;
    float birdbathOffset = 0.0f;
    // A trigger whose record has not arrived yet: no second trigger until it has.
    bool awaitingRecord = false;
};
