// The simulated tracker's diagnostic mode, its diagnostic record, the target model number and
// the TTL capture (records taken at external trigger pulses).
#include "SimulatedTracker.h"

#include "ORVErrors.h"

#include <QThread>

#include <cmath>

namespace orv {

namespace {

// An encoder read-head channel: 0..255 around 128, a fine sine of the angle.
std::uint8_t readHead(double angleDeg, double phase, double lines)
{
    // The sine swings between 28 and 228, so the clamp below is only a guard. With 64 lines one
    // period spans 360 / 64 = 5.625 degrees of the angle.
    const double v = 128.0 + 100.0 * std::sin(angleDeg * degToRad * lines + phase);
    return std::uint8_t(std::lround(std::fmax(0.0, std::fmin(255.0, v))));
}

QString onOff(bool on)
{
    return on ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace

// Derives a whole diagnostic record from one realtime sample, so its values belong to the same
// instant. It reads no tracker state, and the caller supplies the heartbeat.
TCKDIAGDATA SimulatedTracker::diagnosticRecord(const REALTIME_INFO& rt, std::int32_t heartBeat)
{
    TCKDIAGDATA d;
    d.heartBeat = heartBeat;
    // Modes numbered above ORV_MODE_TRACK are reported as 0.
    d.mode = rt.operationMode <= ORV_MODE_TRACK ? std::int32_t(rt.operationMode) : 0;
    d.curPosX = rt.pathError ? 0.0f : 12.5f;
    d.curPosY = rt.pathError ? 0.0f : -7.25f;
    d.sensorXIntensity = rt.laserIntensity * 1000.0f;
    d.sensorXDistance = rt.pathError ? 0.0f : 31.0f;
    d.sensorYIntensity = rt.laserIntensity * 1000.0f;
    d.sensorYDistance = rt.pathError ? 0.0f : -18.0f;
    const double az = rt.azimuth;
    const double el = rt.elevation;
    // The four channels of an axis are a quarter period apart, which puts R2 in opposite phase to
    // R1. At angle 0 they read 128, 228, 128 and 28.
    d.elR1Sin = readHead(el, 0.0, 64.0);
    d.elR1Cos = readHead(el, 1.5707963, 64.0);
    d.elR2Sin = readHead(el, 3.1415927, 64.0);
    d.elR2Cos = readHead(el, 4.7123890, 64.0);
    d.azR1Sin = readHead(az, 0.0, 64.0);
    d.azR1Cos = readHead(az, 1.5707963, 64.0);
    d.azR2Sin = readHead(az, 3.1415927, 64.0);
    d.azR2Cos = readHead(az, 4.7123890, 64.0);
    d.elDiff = float(std::sin(el * degToRad * 64.0) * 0.002);
    d.azDiff = float(std::cos(az * degToRad * 64.0) * 0.002);
    // Both voltages are offsets from the midpoint 32768, in opposite directions: an intensity of
    // 1.0 gives 36768 here and 30268 for laserVy.
    d.laserVx = 32768 + std::int32_t(std::lround(rt.laserIntensity * 4000.0f));
    d.laserVy = 32768 - std::int32_t(std::lround(rt.laserIntensity * 2500.0f));
    d.hdParams.value[0] = 1.0f;
    d.hdParams.value[1] = 0.5f;
    d.hdParams.value[2] = 0.25f;
    d.hdParams.value[3] = 0.125f;
    d.admDistance = rt.admDistance;
    d.laserDistance = rt.distance;
    d.levelX = double(rt.levelX) * 3600.0;
    d.levelY = double(rt.levelY) * 3600.0;
    d.tubeIntensity = rt.tubeIntensity;
    // Scaled up by 20, so a temperature of 20 is reported as 400.
    d.admTemperature = rt.admTemperature1 / 0.05f;
    d.shaftTemperature = rt.materialTemperature + 1.5f;
    d.admIntensity = rt.admIntensity;
    d.tubeTemperature = rt.tubeTemperature;
    d.laserFlag1 = rt.distanceError ? 1 : 0;
    d.laserFlag2 = rt.pathError ? 1 : 0;
    d.airTemperature = rt.airTemperature;
    d.airPressure = rt.airPressure;
    d.humidity = rt.humidity;
    d.materialTemperature = rt.materialTemperature;
    return d;
}

int SimulatedTracker::setDiagnostic(bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (!connected_)
        return logged("SetDiagnostic", onOff(on), ORV_ERR_NOT_CONNECTED);
    diagnosticMode_ = on;
    return logged("SetDiagnostic", onOff(on), ORV_OK);
}

int SimulatedTracker::diagnosticData(TCKDIAGDATA& data)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (!connected_)
        return logged("GetRTDiagData", QString(), ORV_ERR_NOT_CONNECTED);
    if (!diagnosticMode_)
        return logged("GetRTDiagData", QString(), ORV_ERR_NOT_SUPPORTED);
    // The heartbeat advances only for a delivered record, so refused calls leave no gap in the
    // count. The alignment signals go in afterwards, on top of the finished record.
    data = diagnosticRecord(model_.sample(now()), ++heartBeat_);
    fillAlignmentSignals(data);
    return logged("GetRTDiagData", QString(), ORV_OK);
}

int SimulatedTracker::targetModelNumber(unsigned long& model)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!connected_)
        return logged("getTckTargetModelNum", QString(), ORV_ERR_NOT_CONNECTED);
    // A negative targetModel_ means that no target model was set, and the number of the current
    // accessory is given instead.
    model = targetModel_ >= 0 ? static_cast<unsigned long>(targetModel_) : static_cast<unsigned long>(accessory_);
    return logged("getTckTargetModelNum", QString::number(model), ORV_OK);
}

// Arms the fifo for records at trigger pulses and hands its address back through status. That
// handle points into this tracker, so the caller must not free it. A call without a connection
// returns before status or the earlier capture is touched.
int SimulatedTracker::captureOperationTtl(TCK_CAPTUREMODE mode, GDATCAP_TYPE* buffer, TCKDATAMASK mask,
                                          std::uint32_t count, void*& status)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2, 0x%3, %4")
                             .arg(int(mode))
                             .arg(buffer ? QStringLiteral("buffer") : QStringLiteral("null"))
                             .arg(mask.bits(), 0, 16)
                             .arg(count);
    if (!connected_)
        return logged("TrackerCapturingOperation", args, ORV_ERR_NOT_CONNECTED);
    // The capture before is over, whatever happens next.
    flushCapture();
    // Stopping comes after the flush, and both come before the mode check, so a request with a
    // wrong mode still ends the earlier capture and leaves status null.
    fifo_.stop();
    status = nullptr;
    const int result = mode == TCK_CAPTURE_TTL ? fifo_.arm(mode, buffer, mask, count, 0) : ORV_ERR_CAPTURE_MODE;
    if (result == ORV_OK) {
        // Remembers which thread armed the capture; this is done only when arming succeeded.
        captureThread_ = QThread::currentThread();
        status = &fifo_;
    }
    return logged("TrackerCapturingOperation", args, result);
}

int SimulatedTracker::startTtl()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (!connected_)
        return logged("startTTL", QString(), ORV_ERR_NOT_CONNECTED);
    ttlMode_ = true;
    return logged("startTTL", QString(), ORV_OK);
}

bool SimulatedTracker::isTtlMode()
{
    std::lock_guard<std::mutex> lock(mutex_);
    logged("isTTLMode", QString(), ORV_OK);
    // The flag alone is not enough: without a connection the answer is false even if ttlMode_ is
    // still set.
    return connected_ && ttlMode_;
}

int SimulatedTracker::stopTtl()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (!connected_)
        return logged("stopTTL", QString(), ORV_ERR_NOT_CONNECTED);
    ttlMode_ = false;
    return logged("stopTTL", QString(), ORV_OK);
}

bool SimulatedTracker::diagnosticModeForTest() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return diagnosticMode_;
}

void SimulatedTracker::setTargetModelForTest(long model)
{
    std::lock_guard<std::mutex> lock(mutex_);
    targetModel_ = model;
}

// Plays trigger pulses into the armed capture and returns how many the fifo accepted, which can be
// fewer than asked for; zero or a negative number of pulses gives 0.
int SimulatedTracker::ttlPulsesForTest(int pulses)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int taken = 0;
    for (int k = 0; k < pulses; ++k) {
        // Tested again before each pulse, because a pulse may complete the capture and leave
        // nothing armed for the next one.
        if (!ttlMode_ || !fifo_.armed() || fifo_.mode() != TCK_CAPTURE_TTL)
            break;
        if (fifo_.pulse(model_.sample(now())) == ORV_OK)
            ++taken;
    }
    return taken;
}

void SimulatedTracker::setLazyCaptureWrites(bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    lazyWrites_ = on;
}

// Takes no lock itself, so it can be called from code that already holds mutex_, which a
// std::mutex does not let the same thread lock twice.
void SimulatedTracker::touchArmedBuffer()
{
    if (lazyWrites_)
        fifo_.touch();
}

}  // namespace orv
