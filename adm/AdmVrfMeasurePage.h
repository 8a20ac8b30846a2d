#pragma once

#include "AdmMeasureDisplay.h"
#include "BeamLossRehome.h"
#include "PageWatermark.h"
#include "convert_unit.h"

#include <orvinterface/ORVRecords.h>

#include <QBasicTimer>
#include <QString>
#include <QWizardPage>

class AdmVrfWzd;
class ProcedureHost;

namespace Ui {
class AdmVrfProcClass;
}

// What the two measuring pages of the ADM verification share: shown, they arm a triggered
// capture of up to 5000 points in verification mode; their timer then shows the live IFM and
// ADM distances, re-homes once after a beam loss, adds each new point to the table (its
// IFM-ADM cell red when out of tolerance) and moves on to the result when the set is full.
// Leaving forward writes the points to the tracker log. The pages differ in how a point is
// triggered: by the user's Pick, or when the target has come to rest after a move.
class AdmVrfMeasurePage : public QWizardPage
{
    Q_OBJECT

public:
    static constexpr float kLowIntensityV = 0.15f;
    static constexpr int kTableDecimals = 5;

    ~AdmVrfMeasurePage() override;

    void setVisible(bool visible) override;
    bool validatePage() override;
    int nextId() const override;

    void stopPolling();
    bool isPolling() const { return timer.isActive(); }
    int points() const { return pointCount; }

    // A table cell: fixed-point, 5 decimals, right-aligned in 15 characters.
    static QString tableCell(double value);

protected:
    AdmVrfMeasurePage(ProcedureHost *procedureHost, int pollMs);

    void timerEvent(QTimerEvent *event) override;

    // The page's own parts of showing, of a new point, of the watermark and of the tick's end.
    virtual void startRun(AdmVrfWzd *wizard) = 0;
    virtual void pointsArrived(quint32 collected) = 0;
    virtual void chooseWatermark(const REALTIME_INFO &info, quint32 status) = 0;
    virtual void afterTick(const REALTIME_INFO &info, quint32 status) { Q_UNUSED(info) Q_UNUSED(status) }
    virtual const char *logColumns() const = 0;

    AdmVrfWzd *verificationWizard() const;
    void markPointPicked();
    void prepareTable();
    void startPolling();

    Ui::AdmVrfProcClass *ui;
    ProcedureHost *host;
    PageWatermark watermark;
    convert_unit units;
    int pointCount = 0;

private:
    void updateLive(const REALTIME_INFO &info, quint32 status);
    bool splineFileReady();
    void collectNewPoints();
    bool completeWhenFull();
    void writeLogBlock();

    int pollMs;
    QBasicTimer timer;
    AdmMeasureDisplay display;
    BeamLossRehome rehome{1};
    QString unitLabel;
    quint32 rowsShown = 0;
    bool splineErrorShown = false;
};
