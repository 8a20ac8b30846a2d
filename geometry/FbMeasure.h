#pragma once

#include "BackSightMeasurement.h"
#include "LivePoll.h"
#include "PageButtons.h"
#include "convert_unit.h"

#include <orvinterface/ORVRecords.h>

#include <QBasicTimer>
#include <QWizardPage>

#include <optional>

namespace Ui {
class FbMeasureClass;
}

class FbCheck;
class ProcedureHost;

// The measuring page of the front-back sight check. Measure starts the tracker's back-sight
// check; its success report fills the completion field and moves on to the result, as does its
// failure or the time-out (then without a result). The page shows the live angles and distance,
// re-homes once per beam loss, and writes the block of each check measured on this visit to the
// tracker log, with the distances the tracker measured in front and in back sight. Its Measure
// handler stays connected for the wizard's run: the result page's Measure comes here too.
class FbMeasure : public QWizardPage
{
    Q_OBJECT

public:
    static constexpr int pollMs = 100;
    static constexpr int backSightPollMs = 20;   // of the tracker's time

    explicit FbMeasure(ProcedureHost *host);
    ~FbMeasure() override;

    void initializePage() override;
    void setVisible(bool visible) override;
    bool validatePage() override;
    bool isComplete() const override;
    int nextId() const override;

    void getResult(D_VECTOR4 &angles, D_VECTOR2 &difference) const;
    bool checkRunning() const { return check.running(); }

    int checkCount = 0;     // checks completed in this run
    bool timedOut = false;  // the last check gave no result (time-out, failure, unreadable result)

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    FbCheck *fbWizard() const;
    void measure();
    void checkEnded(BackSightMeasurement::Outcome outcome);
    void showLive(const REALTIME_INFO &info);
    void noteBackSight(const REALTIME_INFO &info);

    Ui::FbMeasureClass *ui;
    ProcedureHost *host;
    LivePoll poll;
    PageButtons buttons;
    BackSightMeasurement check;
    convert_unit units;
    // While a check runs the page also reads the tracker at the tracker's own pace: the back
    // sight lasts a few seconds of the tracker's time, which a fast simulated clock squeezes
    // into less than the page's poll period.
    QBasicTimer backSightPoll;
    std::optional<float> frontDistance;
    std::optional<float> backDistance;
};
