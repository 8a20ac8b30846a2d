#pragma once

#include "BackSightPage.h"

namespace Ui {
class measure1PQVCClass;
}

// The measuring page of the one-point QVC: Measure (offered from 2000 mm on) starts the
// tracker's back-sight check; its success report moves on to the result with the angles, its
// failure or the time-out moves on without them (after an abort and a home).
class measure1PQVC : public BackSightPage
{
    Q_OBJECT

public:
    static constexpr float minimumDistanceMm = 2000.0f;

    // Measure is offered from 2000 mm on, never on a distance that is not a finite number.
    static bool measureOffered(float distanceMm);

    explicit measure1PQVC(ProcedureHost *host);
    ~measure1PQVC() override;

    void setVisible(bool visible) override;
    int nextId() const override;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void measure();
    void checkEnded(BackSightMeasurement::Outcome outcome) override;
    void offerMeasure(const REALTIME_INFO &info);

    Ui::measure1PQVCClass *ui;
};
