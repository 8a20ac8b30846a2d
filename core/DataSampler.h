#pragma once

#include <orvinterface/ORVInterface.h>

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

// Polls the tracker's real-time record about every 10 ms on its own thread and keeps the
// latest one; any thread takes a copy converted to display units (getSnapshot). For work
// without a tracker it can produce a synthetic record instead (simulation).
class DataSampler : public QThread
{
    Q_OBJECT

public:
    static constexpr int periodMs = 10;

    explicit DataSampler(CORVDevice *device, QObject *parent = nullptr);
    ~DataSampler() override;   // stops the thread and waits for it

    void getSnapshot(REALTIME_INFO &info);

    void setDistanceScale(double scale);
    void setTemperatureTransform(double factor, double offset);
    void startSimulation();
    void stopSimulation();
    void requestStop();

    // Asks the loop to end and waits until the thread has finished.
    void stopAndWait();

protected:
    void run() override;

private:
    void fillSynthetic();

    CORVDevice *m_device;
    QMutex m_mutex;
    QWaitCondition m_wake;
    double m_distanceScale = 1.0;
    double m_temperatureFactor = 1.0;
    double m_temperatureOffset = 0.0;
    bool m_stopRequested = false;
    bool m_simulate = false;
    REALTIME_INFO m_latest;
};
