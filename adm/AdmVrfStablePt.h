#pragma once

#include "AdmStablePoint.h"
#include "AdmVrfMeasurePage.h"

// Measuring page with automatic picking: a point is taken on the first stable tick after the
// target has been moved, with more than 4 s of unbroken beam before it. The trigger that fills
// the capture leaves the operator at rest.
class AdmVrfStablePt : public AdmVrfMeasurePage
{
    Q_OBJECT

public:
    static constexpr int kPollMs = 50;
    static constexpr int kTakePointTicks = 40;

    explicit AdmVrfStablePt(ProcedureHost *procedureHost);
    ~AdmVrfStablePt() override;

    bool isArmed() const { return picking.isArmed(); }

protected:
    void startRun(AdmVrfWzd *wizard) override;
    void pointsArrived(quint32 collected) override;
    void showIntensityFineWatermark() override;
    void afterTick(const REALTIME_INFO &info, quint32 status) override;
    const char *logColumns() const override;

private:
    // True when the tracker took the trigger.
    bool trigger();

    AdmStablePoint picking;
};
