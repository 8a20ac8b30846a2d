#pragma once

#include "AdmLineFit.h"
#include "BeamLossRehome.h"

#include <QBasicTimer>
#include <QWizardPage>

namespace Ui {
class ALCResultPageClass;
}

class ALCWizard;
class NestWaitNote;
class ProcedureHost;

// Last page of the ADM calibration: brings the target back to the birdbath, fits ADM minus IFM
// against ADM as a line, shows the coefficients with the signal warnings and writes the points
// and coefficients to the tracker log. Finish (ALCWizard::accept) writes them to the tracker.
class ALCResultPage : public QWizardPage
{
    Q_OBJECT

public:
    static constexpr int kPollMs = 50;

    ALCResultPage(ProcedureHost *host, QWidget *parent);
    ~ALCResultPage() override;

    void setVisible(bool visible) override;
    bool validatePage() override;

    void computeCoefficients();
    // The first write of the new coefficients: the first failed device call's result, else 0.
    int writeProvisionalParams();
    void buildReport();

    // Stops the poll and the watch on the tracker's homes.
    void stopPolling();
    bool isPolling() const { return timer.isActive(); }

    // The fit of this run; not run until the target is back at the birdbath.
    bool fitHasRun() const { return fitRun; }
    const AdmLineFit &fit() const { return lineFit; }

    double slopeA = 0.0;
    double interceptB = 0.0;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    ALCWizard *alcWizard() const;
    void returnToBirdbath();
    void showFitMessage();
    void writeLogBlock(quint32 count);

    ProcedureHost *host;
    Ui::ALCResultPageClass *ui;
    QBasicTimer timer;
    // The way back to the birdbath: one home, and after a failed one none until the user asks.
    BeamLossRehome rehome{1};
    NestWaitNote *nestWait;
    AdmLineFit lineFit;
    bool fitRun = false;
};
