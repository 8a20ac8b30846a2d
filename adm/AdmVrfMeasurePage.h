#pragma once

#include "AdmMeasurePage.h"

class AdmVrfWzd;
class ProcedureHost;

namespace Ui {
class AdmVrfProcClass;
}

// The measuring pages of the ADM verification: they fill the verification capture (of up to 5000
// points) once the tracker has its ADM spline file, re-home once after a beam loss, show each
// point's IFM-ADM red when out of tolerance and move on to the result when the set is full.
// Leaving forward writes the points to the tracker log.
class AdmVrfMeasurePage : public AdmMeasurePage
{
    Q_OBJECT

public:
    static constexpr int kTableDecimals = 5;

    ~AdmVrfMeasurePage() override;

    int points() const { return pointCount; }

    // A table cell: fixed-point, 5 decimals, right-aligned in 15 characters.
    static QString tableCell(double value);

protected:
    AdmVrfMeasurePage(ProcedureHost *procedureHost, int pollMs);

    // The page's own parts of a run, of new points and of the tick's end.
    virtual void startRun(AdmVrfWzd *wizard) = 0;
    virtual void pointsArrived(quint32 collected) = 0;
    virtual void afterTick(const REALTIME_INFO &info, quint32 status) { Q_UNUSED(info) Q_UNUSED(status) }
    virtual const char *logColumns() const = 0;

    AdmVrfWzd *verificationWizard() const;
    void markPointPicked();
    const char *lowIntensityPicture() const override;

    int pointCount = 0;

private:
    Run procedureRun() const override;
    void beginRun() override;
    // No point is collected while the tracker cannot tell whether it has its ADM spline file.
    bool readyToCollect() override;
    // Out-of-tolerance points get a red IFM-ADM cell.
    void pointsShown(int firstRow, quint32 collected) override;
    void finishTick(const REALTIME_INFO &info, quint32 status) override;
    bool completeWhenFull();
    QString progressText() const override;
    // Leaving forward hands the point count to the wizard and writes the tracker log.
    void pageAccepted() override;
    void writeLogBlock();

    Ui::AdmVrfProcClass *ui;
    bool splineErrorShown = false;
};
