#pragma once

#include "ALCMeasurePage.h"

// Measuring page with manual picking: each press of the wizard's "Pick" button takes one point;
// the pick that gives the run its last point leaves the operator at rest.
class ALCProcPage : public ALCMeasurePage
{
    Q_OBJECT

public:
    ALCProcPage(ProcedureHost *host, QWidget *parent);
    ~ALCProcPage() override;

    bool isTriggerPending() const { return triggerPending; }

public slots:
    void on_CustomBtn_clicked(int which);

protected:
    void configureButtons(QWizard *wizard) override;
    void startRun(ALCWizard *wizard) override;
    void trackedWithValidRecord() override;
    const char *lowIntensityPicture() const override;
    void pointArrived(float intensity) override;
    void recordsGaveNoPoint() override;
    bool picksByHand() const override { return true; }

private:
    bool targetReadyForPick(QString *why);

    bool triggerPending = false;
};
