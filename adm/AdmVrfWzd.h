#pragma once

#include "ProcedureWizard.h"
#include "trkDialog.h"

#include <QString>

class AdmVrfProc;
class AdmVrfResult;
class AdmVrfStablePt;
class WithheldButton;
class admvfrintro;

// The ADM verification: points taken at several distances, each one's IFM - ADM judged
// against the tolerance, a table (and in service mode an error plot) in the report. Modeless;
// the main window creates it once and restarts it for every run. The introduction homes the
// tracker; Finish hands the run's report to the main window, Cancel drops it.
class AdmVrfWzd : public ProcedureWizard
{
    Q_OBJECT

public:
    enum PageId { IntroPageId = 0, ManualPageId = 1, StablePageId = 2, ResultPageId = 3 };

    explicit AdmVrfWzd(ProcedureHost *host);
    ~AdmVrfWzd() override;

    void accept() override;
    void reject() override;

    void appendReport(const QString &fragment);
    void startHoming();
    // Ends a measurement in progress: the measuring pages' timers, the tracker's verification
    // mode and its capture.
    void stopMeasuring();
    // Without a point there is nothing to report: Finish/Report is not shown at all.
    void withholdFinish(bool withhold);

    admvfrintro *introPage() const { return pageIntro; }
    AdmVrfProc *manualPage() const { return pageManual; }
    AdmVrfStablePt *stablePage() const { return pageStable; }
    AdmVrfResult *resultPage() const { return pageResult; }

    trkDialog distanceWindow;
    int pointCount = 0;
    int smrIndex = 0;
    QString report;

private:
    admvfrintro *pageIntro;
    AdmVrfProc *pageManual;
    AdmVrfStablePt *pageStable;
    AdmVrfResult *pageResult;
    WithheldButton *finishButton;
};
