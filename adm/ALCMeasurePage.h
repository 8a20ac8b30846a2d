#pragma once

#include "AdmMeasurePage.h"

class ALCWizard;
class ProcedureHost;

namespace Ui {
class ALCProcPageClass;
}

// The measuring pages of the ADM calibration: they fill the calibration capture, ending a run
// that a tracker change has overtaken, and once every point is in they bring the target back to
// the birdbath (noting a low intensity there) and move on to the result.
class ALCMeasurePage : public AdmMeasurePage
{
    Q_OBJECT

public:
    static constexpr int kPollMs = 50;
    static constexpr float kLowBirdbathIntensityV = 0.3f;

    ~ALCMeasurePage() override;

    bool isReturningToBirdbath() const { return returningToBirdbath; }

protected:
    ALCMeasurePage(ProcedureHost *host, const QString &title, QWidget *parent);

    // The page's own steps of a run, of a new point and of a tick before the points are all in.
    virtual void startRun(ALCWizard *wizard) = 0;
    virtual void pointArrived(float intensity) = 0;
    virtual void afterNewPoints(const REALTIME_INFO &info) { Q_UNUSED(info) }

    ALCWizard *alcWizard() const;

private:
    Run procedureRun() const override;
    QString progressText() const override;
    void beginRun() override;
    // A run that a tracker change has overtaken ends before the tracker is read.
    bool tickMustEnd() override;
    void pointsShown(int firstRow, quint32 collected) override;
    void finishTick(const REALTIME_INFO &info, quint32 status) override;
    void checkCompletion(const REALTIME_INFO &info);

    Ui::ALCProcPageClass *ui;
    bool returningToBirdbath = false;
};
