#pragma once

#include "BackSightPage.h"

#include <optional>

namespace Ui {
class FbMeasureClass;
}

class FbCheck;

// The measuring page of the front-back sight check. Measure starts the tracker's back-sight
// check; its success report fills the completion field and moves on to the result, as does its
// failure or the time-out (then without a result). The page shows the live angles and distance,
// re-homes once per beam loss, and writes the block of each check measured on this visit to the
// tracker log, with the distances the tracker measured in front sight (at Measure) and in back
// sight (kept by the tracker with the check's result, so that it does not depend on a poll of
// the page landing inside the back sight). Its Measure handler stays connected for the wizard's
// run: the result page's Measure comes here too.
class FbMeasure : public BackSightPage
{
    Q_OBJECT

public:
    explicit FbMeasure(ProcedureHost *host);
    ~FbMeasure() override;

    void initializePage() override;
    void setVisible(bool visible) override;
    bool validatePage() override;
    int nextId() const override;

    int checkCount = 0;   // checks completed in this run

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    FbCheck *fbWizard() const;
    void measure();
    void checkEnded(BackSightMeasurement::Outcome outcome) override;
    void showLive(const REALTIME_INFO &info);

    Ui::FbMeasureClass *ui;
    std::optional<float> frontDistance;
    std::optional<float> backDistance;
};
