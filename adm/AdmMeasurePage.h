#pragma once

#include "AdmMeasureDisplay.h"
#include "BeamLossRehome.h"
#include "PageWatermark.h"
#include "convert_unit.h"

#include <orvinterface/ORVRecords.h>

#include <QBasicTimer>
#include <QString>
#include <QVector>
#include <QWizard>
#include <QWizardPage>

struct AdmCaptureSet;
class CORVDevice;
class NestWaitNote;
class ProcedureHost;
class QCheckBox;
class QGroupBox;
class QTableWidget;
class TextWidget;
class trkDialog;

// The ADM measuring page, whichever procedure it serves. Shown, it arms a triggered capture and
// polls the tracker: each tick shows the live IFM and ADM distances, re-homes after a beam loss
// and adds each new point of the capture to the table. The procedure's family of pages says which
// capture, how cells and texts read, and what a tick does once the points are in; the page itself
// says how a point is triggered: by the user's Pick or when the target rests.
class AdmMeasurePage : public QWizardPage
{
    Q_OBJECT

public:
    static constexpr float kLowIntensityV = 0.15f;

    // The widgets of the family's form that the page drives.
    struct Form
    {
        QTableWidget *table;
        QGroupBox *ifmBox;
        QGroupBox *admBox;
        TextWidget *ifmReading;
        TextWidget *admReading;
        QCheckBox *viewDistance;
    };

    // How a family of pages differs in what the page does itself.
    struct Family
    {
        const AdmCaptureSet *capture;
        // Fetches the capture's new records from the device; false when the poll failed.
        bool (*pollCapture)(CORVDevice *device);
        int (*tableRows)();
        int pollMs;
        int resultPageId;
        // The wizard's custom buttons the pages show, taken away again when a page is left.
        QVector<QWizard::WizardOption> customButtons;
        int homesPerBeamLoss;   // 0: no limit
        QString (*cell)(double value);
        // Marked for translation in this class's context.
        const char *intensityHeader;
        const char *beamLostPicture;
    };

    // The family's wizard as the page uses it; all null outside one.
    struct Run
    {
        QWizard *wizard = nullptr;
        trkDialog *distanceWindow = nullptr;
        const int *smrIndex = nullptr;
    };

    ~AdmMeasurePage() override;

    void setVisible(bool visible) override;
    bool validatePage() override;
    int nextId() const override;

    void stopPolling();
    // Unticks "View Distance" and closes the "IFM Distance" window when it is up.
    void closeDistanceWindow();
    bool isPolling() const { return timer.isActive(); }

protected:
    // The page measures with the host's tracker and shows lengths in the host's unit.
    AdmMeasurePage(ProcedureHost *host, QWidget *parent, const Family &family);

    // Called by the family once its form is set up.
    void attachForm(const Form &form);
    void prepareTable();
    void startPolling();
    const QString &lengthUnitLabel() const { return unitLabel; }
    // The tracker the page measures with.
    CORVDevice *device() const;
    // Switches the optics to the ADM and triggers one record of the armed capture; true when the
    // tracker took the trigger. A refused trigger counts nothing and the device's message says
    // why. A taken one walks the operator on, unless its record may give the run's last point:
    // then the operator holds the target until the record is in.
    bool triggerRecord();
    // The points of the run are in or on their way: the points collected and the records still
    // awaited make up the count the run asks for.
    bool everyPointOnItsWay() const;
    // Sends the tracker home (to the birdbath nest of the run's SMR size) for the page itself: the
    // first home of the beam loss it makes. False when the tracker refused it.
    bool homeToTheNest(int smrIndex);

    template <class ProcedureWizard>
    static Run runIn(ProcedureWizard *wizard)
    {
        if (!wizard)
            return {};
        return {wizard, &wizard->distanceWindow, &wizard->smrIndex};
    }

    void timerEvent(QTimerEvent *event) override;

    // The family's parts of a tick and of a run.
    virtual Run procedureRun() const = 0;
    // The upper line of the "IFM Distance" window.
    virtual QString progressText() const = 0;
    // Resets the family's state for a new run of the page and starts it.
    virtual void beginRun() = 0;
    // True when the tick must end before anything is read from the tracker.
    virtual bool tickMustEnd() { return false; }
    // False when the points may not be collected on this tick.
    virtual bool readyToCollect() { return true; }
    // Rows from firstRow up to collected have just been shown.
    virtual void pointsShown(int firstRow, quint32 collected) = 0;
    virtual void finishTick(const REALTIME_INFO &info, quint32 status) = 0;
    // Leaving forward, after the polling has stopped.
    virtual void pageAccepted() {}
    // Records have arrived that gave no point (no valid distance): what the page waited for is in.
    virtual void recordsGaveNoPoint() {}
    // The user takes each point with Pick; otherwise the page takes it when the target rests.
    virtual bool picksByHand() const { return false; }

    // The page's parts of showing and of the live display.
    virtual void configureButtons(QWizard *wizard) { Q_UNUSED(wizard) }
    virtual void trackedWithValidRecord() {}
    virtual void beamLost() {}
    virtual void rehomeSent() {}
    virtual const char *lowIntensityPicture() const = 0;
    // The watermark while the ADM intensity is not low (or the reading not valid).
    virtual void showIntensityFineWatermark() {}

    ProcedureHost *host;
    PageWatermark watermark;
    convert_unit units;

private:
    void releaseCustomButtons();
    void updateLiveDisplay(const REALTIME_INFO &info, quint32 status);
    void collectNewPoints();
    void tellRecordsWithoutDistance();

    Family family;
    Form form{};
    QBasicTimer timer;
    AdmMeasureDisplay display;
    BeamLossRehome rehome;
    NestWaitNote *nestWait = nullptr;   // after a failed home: no re-home until the user asks
    QString unitLabel;
    quint32 rowsShown = 0;
    quint32 recordsAwaited = 0;      // triggers taken in this run whose records have not arrived
    quint32 withoutDistanceSeen = 0;   // records of this run without a distance, already told
    // A trigger whose record may be the last point left the operator holding the target.
    bool operatorHolds = false;
};
