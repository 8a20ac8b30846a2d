#pragma once

#include "BackSightMeasurement.h"
#include "LivePoll.h"
#include "PageButtons.h"
#include "convert_unit.h"

#include <orvinterface/ORVRecords.h>

#include <QWizardPage>

namespace Ui {
class measure1PQVCClass;
}

class ProcedureHost;

// The measuring page of the one-point QVC: Measure (offered from 2000 mm on) starts the
// tracker's back-sight check; its success report moves on to the result with the angles, its
// failure or the time-out moves on without them (after an abort and a home).
class measure1PQVC : public QWizardPage
{
    Q_OBJECT

public:
    static constexpr int pollMs = 100;
    static constexpr float minimumDistanceMm = 2000.0f;

    // Measure is offered from 2000 mm on, never on a distance that is not a finite number.
    static bool measureOffered(float distanceMm);

    explicit measure1PQVC(ProcedureHost *host);
    ~measure1PQVC() override;

    void initializePage() override;
    void setVisible(bool visible) override;
    bool isComplete() const override;
    int nextId() const override;

    void getResult(D_VECTOR4 &angles, D_VECTOR2 &difference) const;
    bool checkRunning() const { return check.running(); }

    bool timedOut = false;   // the last check gave no result (time-out, failure, unreadable result)

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void measure();
    void checkEnded(BackSightMeasurement::Outcome outcome);
    void offerMeasure(const REALTIME_INFO &info);

    Ui::measure1PQVCClass *ui;
    ProcedureHost *host;
    LivePoll poll;
    PageButtons buttons;
    BackSightMeasurement check;
    convert_unit units;
};
