/*
 * Runs a loop that refreshes one shared record, from the device or from a sine-driven generator,
 * and then sleeps for one period. The record, the conversion settings and both flags are guarded
 * by m_mutex, which the loop gives up while it sleeps. Readers get a converted copy; the stored
 * record keeps its own units. Stopping sets a flag and wakes the sleeper.
 */
#include "DataSampler.h"

#include <QMutexLocker>
#include <QRandomGenerator>

#include <cmath>

namespace {

// One clock for every simulated record of the run; the sampler thread alone advances it.
double simulationTime = 0.0;

float scaled(float value, double factor)
{
    return float(double(value) * factor);
}

float noise()
{
    // The draw is 0 to 32767: 0 becomes -100000, 16383 becomes 0 and 32767 ends slightly above
    // 100000.
    const int r = int(QRandomGenerator::global()->bounded(32768));
    return float((r - 16383) * 100000.0 / 16383.0);
}

} // namespace

DataSampler::DataSampler(CORVDevice *device, QObject *parent)
    : QThread(parent)
    , m_device(device)
{
}

DataSampler::~DataSampler()
{
    // The loop uses the mutex, the condition and the record, so the thread must have finished
    // before these members are destroyed.
    stopAndWait();
}

void DataSampler::run()
{
    QMutexLocker lock(&m_mutex);
    while (!m_stopRequested) {
        // The record is filled with the mutex held, so getSnapshot and the setters block until it
        // is complete and never see half of it.
        if (m_simulate)
            fillSynthetic();
        else
            m_device->getRTData(m_latest);
        // Sleeping on the condition lets requestStop end the pause at once.
        m_wake.wait(&m_mutex, periodMs);
    }
    // Cleared on the way out, or the next start would end before its first record.
    m_stopRequested = false;
}

void DataSampler::fillSynthetic()
{
    simulationTime += double(0.01f);
    const double t = simulationTime;
    const double s = std::sin(t);
    // True for t from about 1.12 to 2.02 in each cycle of 2 pi, roughly 90 of 628 records, so
    // errors and position mode come and go.
    const bool blocked = s > 0.9;
    REALTIME_INFO &r = m_latest;

    r.frontSight = false;
    r.pathError = blocked;
    r.distanceError = blocked;
    r.reserved03 = false;
    r.reserved04 = true;
    r.operationMode = blocked ? ORV_MODE_POSITION : ORV_MODE_TRACK;
    r.timeStamp = std::int32_t(5.0 * t);
    r.laserIntensity = float(0.5 * s + 0.5);
    r.distance = float(1000.0 * s);
    r.azimuth = float(180.0 * s);
    r.elevation = float(180.0 * s);
    r.airTemperature = 20.0f;
    r.airPressure = 760.0f;
    r.x = noise();
    r.y = noise();
    r.z = noise();
    r.reserved5c = float(std::sin(1.3 * t));
    r.reserved60 = float(s);
    r.levelX = float(20.0 * s);
    r.levelY = float(10.0 * s);
    r.admIntensity = float(0.5 * std::sin(t + 0.5) + 0.5);
    r.admTemperature1 = 101.0f;
    r.admTemperature2 = 103.0f;
    r.tubeIntensity = 0.9f;
    r.tubeTemperature = 110.0f;
    r.admDistance = float(900.0 * s);
    r.accPitch = r.accYaw = r.accRoll = 180.0 * s;
    r.accValueF0 = r.accValueF8 = r.accValue100 = r.accValue108 = 32000.0 * s;
    r.accLength110 = r.accLength118 = r.accLength120 = 800.0 * s;
    r.reserved165 = 1;
}

void DataSampler::getSnapshot(REALTIME_INFO &info)
{
    QMutexLocker lock(&m_mutex);
    info = m_latest;
    const double k = m_distanceScale;
    // Scaling the copy, not m_latest, keeps repeated snapshots of one record from applying the
    // factor twice.
    for (float *length : {&info.distance, &info.x, &info.y, &info.z, &info.auxLength, &info.admDistance,
                          &info.length128, &info.length12c, &info.length130})
        *length = scaled(*length, k);
    for (double *length : {&info.accLength110, &info.accLength118, &info.accLength120})
        *length *= k;
    // With factor 1.8 and offset 32, a stored 20 becomes 68.
    info.airTemperature = float(double(info.airTemperature) * m_temperatureFactor + m_temperatureOffset);
    info.materialTemperature = float(double(info.materialTemperature) * m_temperatureFactor + m_temperatureOffset);
}

void DataSampler::setDistanceScale(double scale)
{
    QMutexLocker lock(&m_mutex);
    m_distanceScale = scale;
}

void DataSampler::setTemperatureTransform(double factor, double offset)
{
    QMutexLocker lock(&m_mutex);
    m_temperatureFactor = factor;
    m_temperatureOffset = offset;
}

void DataSampler::startSimulation()
{
    QMutexLocker lock(&m_mutex);
    m_simulate = true;
}

void DataSampler::stopSimulation()
{
    QMutexLocker lock(&m_mutex);
    m_simulate = false;
}

void DataSampler::requestStop()
{
    // A request while the thread is not running would end its next start at once.
    if (!isRunning())
        return;
    QMutexLocker lock(&m_mutex);
    // Set under the mutex, so the loop is either still to test the flag or already waiting; the
    // wake cannot get lost between the two.
    m_stopRequested = true;
    m_wake.wakeAll();
}

void DataSampler::stopAndWait()
{
    if (!isRunning())
        return;
    requestStop();
    // requestStop has let go of the mutex by now. Waiting with it held would deadlock, since the
    // loop must take it back to leave its pause.
    wait();
}
