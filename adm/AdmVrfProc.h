#pragma once

#include "AdmVrfMeasurePage.h"

// Measuring page with manual picking: each press of the wizard's "Pick" button takes one
// point; further presses wait until its record has arrived. The pick that gives the run its last
// point leaves the operator at rest.
class AdmVrfProc : public AdmVrfMeasurePage
{
    Q_OBJECT

public:
    static constexpr int kPollMs = 100;

    explicit AdmVrfProc(ProcedureHost *procedureHost);
    ~AdmVrfProc() override;

    bool isTriggerPending() const { return triggerPending; }

public slots:
    void on_CustomBtn_clicked(int which);

protected:
    void startRun(AdmVrfWzd *wizard) override;
    void pointsArrived(quint32 collected) override;
    void showIntensityFineWatermark() override;
    void recordsGaveNoPoint() override;
    bool picksByHand() const override { return true; }
    const char *logColumns() const override;

private:
    bool triggerPending = false;
};
