#pragma once

#include "AdmMeasureDisplay.h"
#include "BeamLossRehome.h"
#include "PageWatermark.h"
#include "convert_unit.h"

#include <orvinterface/ORVRecords.h>

#include <QBasicTimer>
#include <QString>
#include <QWizardPage>

class ALCWizard;

namespace Ui {
class ALCProcPageClass;
}

// What the two measuring pages of the ADM calibration share: when shown they arm a triggered
// capture of the requested number of points and home the tracker; a 50 ms tick then shows the
// live IFM and ADM distances, re-homes after a beam loss, adds each new point to the table and,
// once every point is in, brings the target back to the birdbath and moves on to the result.
// The pages differ in how a point is triggered: by the user's Pick or when the target rests.
class ALCMeasurePage : public QWizardPage
{
    Q_OBJECT

public:
    static constexpr int kPollMs = 50;
    static constexpr float kLowIntensityV = 0.15f;
    static constexpr float kLowBirdbathIntensityV = 0.3f;

    ~ALCMeasurePage() override;

    void setVisible(bool visible) override;
    bool validatePage() override;
    int nextId() const override;

    void stopPolling();
    // Unticks "View Distance" and closes the "IFM Distance" window when it is up.
    void closeDistanceWindow();
    bool isPolling() const { return timer.isActive(); }
    bool isReturningToBirdbath() const { return returningToBirdbath; }

protected:
    ALCMeasurePage(const QString &title, QWidget *parent);

    void timerEvent(QTimerEvent *event) override;

    // The page's own steps, run in the order of the tick.
    virtual void configureButtons(ALCWizard *wizard) = 0;
    virtual void startRun(ALCWizard *wizard) = 0;
    virtual void trackedWithValidRecord() {}
    virtual void beamLost() {}
    virtual void rehomeSent(ALCWizard *wizard) { Q_UNUSED(wizard) }
    virtual const char *lowIntensityPicture() const = 0;
    virtual void pointArrived(float intensity) = 0;
    virtual void afterNewPoints(const REALTIME_INFO &info) { Q_UNUSED(info) }

    ALCWizard *alcWizard() const;
    // Switches the optics to the ADM and triggers one record of the armed capture; the
    // device library's result of the trigger.
    int triggerRecord();
    void startPolling();

    Ui::ALCProcPageClass *ui;
    PageWatermark watermark;
    convert_unit units;

private:
    void prepareTable();
    void updateLiveDisplay(const REALTIME_INFO &info, quint32 status);
    void collectNewPoint();
    void checkCompletion(const REALTIME_INFO &info);

    QBasicTimer timer;
    AdmMeasureDisplay display;
    QString unitLabel;
    BeamLossRehome rehome;
    bool returningToBirdbath = false;
    quint32 rowsShown = 0;
};
