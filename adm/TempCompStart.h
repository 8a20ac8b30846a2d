#pragma once

#include "MessageBox.h"
#include "PrmWriteBack.h"
#include "ProvisionalValues.h"
#include "StandingQuestion.h"
#include "ValuesPutBack.h"
#include "convert_unit.h"

#include <orvinterface/ORVRecords.h>

#include <QBasicTimer>
#include <QDialog>
#include <QPointF>
#include <QVector>

#include <memory>
#include <vector>

class CDevController;
class CORVDevice;
class ProcedureHost;

namespace Ui {
class TemperatureComp;
}

// The ADM temperature compensation: with the target resting 0.5 to 1 m in front of the
// tracker, ADM and IFM distances and the ADM temperature are captured for one to three hours;
// ADM - IFM is fitted as a line of the ADM temperature sensor over the first hour and over the
// rest, and the new reference temperature T0 and the two slopes can be written to the tracker.
// The records are kept in the scrambled "ATC_Data_<tracker ID>.csv" (where that cannot be written,
// under a name the user gives, until they are saved or let go). Records taken while no weather
// station was attached hold no measured air temperature and stay out of T0 and the fit; without
// the station the run waits, as without the beam. During a run the tracker
// measures with its compensation neutralised; unless the new values were written, what it held
// before is put back when the run is stopped or the dialog goes.
class TempCompStart : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kTickMs = 100;
    static constexpr float kMaxAdmDistanceMm = 1000.0f;
    static constexpr float kMaxElevationDeg = 1.0f;
    // Records with a distance that each of the two line fits needs at least.
    static constexpr int kMinFitPoints = 2;

    struct Series {
        QVector<QPointF> admDistance;
        QVector<QPointF> laserDistance;
        QVector<QPointF> difference;
        QVector<QPointF> admTemperature;
        QVector<QPointF> airTemperature;
        QVector<QPointF> admIntensity;
        QVector<QPointF> fitPoints;
        QVector<QPointF> firstFit;
        QVector<QPointF> secondFit;
        void clear();
    };

    explicit TempCompStart(ProcedureHost *procedureHost);
    ~TempCompStart() override;

    quint32 requestedCount() const { return requested; }
    quint32 averagingSeconds() const { return averaging; }
    quint32 referenceIndex() const { return reference; }
    quint32 finalRecordCount() const { return finalCount; }
    bool isRunning() const { return timer.isActive(); }
    bool hasResults() const { return resultsValid; }
    float newT0() const { return t0New; }
    float slope(int which) const { return slopes[which]; }
    const Series &series() const { return data; }

public slots:
    void CheckStartDCollection();
    void updateDuration();
    void updateAverag();
    int updatePrm();

    // Escape, Cancel and the window's close button: a running collection is not thrown away
    // without a question.
    void reject() override;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    // The write of the result: its failure told with the ATC's own words.
    void setUpPrmWrite();
    void startCollection();
    // Stops the capture and puts back the coefficients in force before the run, telling when they
    // could not be put back.
    void stopCollection();
    void stopCapture();
    // True once the coefficients of before the run are confirmed back in force (or no run changed
    // them); otherwise the hold stays and putBackFailure says why.
    bool putBackSavedCoefficients();
    ValuesPutBack savedCoefficientsPutBack();
    ValuesPutBack::Reading coefficientsInForce() const;
    static ProvisionalValues::Reading neutralCompensationInForce(CORVDevice *device, float first0, float first1);
    static QString coefficientsText(float t0, const float *first, const float *second);
    void tellPutBackFailed();
    void endOfRun(quint32 captured);
    bool saveAtcData();
    // The records of a run whose data file could not be written, offered under another name until
    // they are saved or let go: the name they were saved under, or none.
    QString saveElsewhere(const QString &failedName, const QString &why, int decimals);
    void tellSaved(const QString &fileName, const QString &defaultName);
    // The series take the records that hold a distance (and numbers in every fitted cell).
    void fillSeries();
    static bool holdsDistance(const GDATCAP_TYPE *record);
    // Without a weather station the tracker's air values are measured by nothing. A read that
    // fails counts as no station.
    bool weatherStationAttached() const;
    // The station was found missing: the records averaged since the last tick and the one on its
    // way are no measured air temperature.
    void markWithoutStation();
    quint32 recordsWithoutStation() const;
    void computeResults();
    void askForResults();
    bool polyFit();
    void showProgress(quint32 captured);
    enum class Waiting { Nothing, Beam, WeatherStation };
    void showWaiting(Waiting what);
    void showIdle();
    // The device refused a step of the run: its message, the stop step, the dialog idle again.
    void abandonRun(int deviceResult);
    void releaseBuffer();
    void setResultsShown(bool shown);
    bool confirmOrClose(const QString &text);

    Ui::TemperatureComp *ui;
    ProcedureHost *host;
    std::unique_ptr<CDevController> thermal;
    QBasicTimer timer;
    quint32 requested = 10800;
    quint32 averaging = 1;
    quint32 reference = 3600;
    TCKDATAMASK mask;
    quint32 recordSize = 0;
    std::unique_ptr<GDATCAP_TYPE[]> buffer;
    void *captureStatus = nullptr;
    quint32 triggerCount = 0;
    quint32 capturedAtLastTick = 0;
    std::vector<bool> withoutStation;   // one flag a record of the run
    Waiting waitingFor = Waiting::Nothing;   // what the progress bar says the run waits for
    quint32 finalCount = 0;
    float savedT0 = 0.0f;
    float savedFirst[2] = {0.0f, 0.0f};
    float savedSecond[2] = {0.0f, 0.0f};
    float t0New = 0.0f;
    float slopes[2] = {0.0f, 0.0f};
    double firstCoefficients[2] = {0.0, 0.0};
    double secondCoefficients[2] = {0.0, 0.0};
    bool saved = false;
    bool resultsValid = false;
    QString putBackFailure;
    StandingQuestion closeQuestion;   // the question of reject() about a running collection
    REALTIME_INFO realtime;
    DTCKESSENTIALDATA essential;
    convert_unit units;
    // The zeroed drift slopes in force from the start of a run until they are put back or written.
    ProvisionalValues provisional;
    PrmWriteBack prmWrite;   // kept from one Update PRM File to the next: the log tells a retry's outcome
    Series data;
};
