/*
 * Answers queries about the simulated tracker and carries out its small settings, each under
 * mutex_ and each logged with its result. Live data needs an open connection, while identity data
 * needs only a session that a connect request has begun. Outputs are written after the checks
 * pass, so a refused call leaves the caller's values alone. A probe scan runs as a chain of timed
 * events that post points to the dispatcher, and the methods with a message build it under the
 * lock and show it after release.
 */
#include "SimulatedTracker.h"

#include "SimulatedTrackerHelpers.h"
#include "MessageHook.h"
#include "ORVErrors.h"
#include "TaskDispatcher.h"

#include <QCoreApplication>

namespace orv {

// ---------------------------------------------------------------------------------------
// Data and information

int SimulatedTracker::getRTData(REALTIME_INFO& info)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (!connected_)
        return logged("getRTData", QString(), ORV_ERR_NOT_CONNECTED);
    // A failure injected under this name replaces the answer, but only once the connection check
    // has passed.
    if (const int fault = injectedFailure("getRTData"))
        return logged("getRTData", QString(), fault);
    info = model_.sample(now());
    return logged("getRTData", QString(), ORV_OK);
}

// Takes no lock of its own: the call below locks mutex_, and locking it here as well would block
// the thread on itself. The status is 0 for success and 1 for any error.
int SimulatedTracker::getRTData(REALTIME_INFO& info, std::uint32_t& status)
{
    const int result = getRTData(info);
    status = result == ORV_OK ? 0u : 1u;
    return result;
}

int SimulatedTracker::getRTData(REALTIME_INFO& info, DTCKESSENTIALDATA& essential)
{
    static_cast<void>(essential);  // the simulated tracker has nothing to add to it
    return getRTData(info);
}

int SimulatedTracker::trackerId(int& id)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Asks for a session, not a connection, so the number can still be read after disconnect,
    // which leaves sessionKnown_ set.
    if (!sessionKnown_)
        return logged("getTrackerID", QString(), ORV_ERR_NOT_CONNECTED);
    id = trackerId_;
    return logged("getTrackerID", QString(), ORV_OK);
}

// The caller provides room for four bytes. A null pointer is reported before a missing connection,
// and the bytes are those stored when the connect task succeeded.
int SimulatedTracker::trackerAddress(unsigned char* bytes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!bytes)
        return logged("getTrackerIP", QString(), ORV_ERR_INVALID_ARGUMENT);
    if (!connected_)
        return logged("getTrackerIP", QString(), ORV_ERR_NOT_CONNECTED);
    std::copy(address_, address_ + 4, bytes);
    return logged("getTrackerIP", QString(), ORV_OK);
}

int SimulatedTracker::trackerType(QString& name, TRACKER_TYPE& type)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!sessionKnown_)
        return logged("getTrackerType", QString(), ORV_ERR_NOT_CONNECTED);
    name = typeName_;
    // The type is worked out from the name on each call, so the two outputs cannot disagree.
    type = typeForName(typeName_);
    return logged("getTrackerType", QString(), ORV_OK);
}

int SimulatedTracker::accessoryModel(ORVDEVICE_MODEL& model)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!sessionKnown_)
        return logged("getModel", QString(), ORV_ERR_NOT_CONNECTED);
    if (const int fault = injectedFailure("getModel"))
        return logged("getModel", QString(), fault);
    model = accessory_;
    return logged("getModel", QString(), ORV_OK);
}

int SimulatedTracker::firmwareVersion(std::uint32_t& major, std::uint32_t& minor)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!sessionKnown_)
        return logged("getFirmwareVersion", QString(), ORV_ERR_NOT_CONNECTED);
    major = firmwareMajor_;
    minor = firmwareMinor_;
    return logged("getFirmwareVersion", QString(), ORV_OK);
}

int SimulatedTracker::accessorySerial(int& serial)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!sessionKnown_)
        return logged("getAccSerialNumber", QString(), ORV_ERR_NOT_CONNECTED);
    // The serial is made up from the model number, 70000 plus its value, and is 0 without an
    // accessory. measureWithProbe opens the probe with the same sum, so the two must change
    // together.
    serial = accessory_ == ORV_MODEL_NONE ? 0 : 70000 + int(accessory_);
    return logged("getAccSerialNumber", QString(), ORV_OK);
}

int SimulatedTracker::licenseOwner(QString& owner)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!sessionKnown_)
        return logged("getLicenseOwner", QString(), ORV_ERR_NOT_CONNECTED);
    owner = QStringLiteral("Service Training Laboratory");
    return logged("getLicenseOwner", QString(), ORV_OK);
}

int SimulatedTracker::uptimeMinutes(int& minutes)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!connected_)
        return logged("getSystemUptime", QString(), ORV_ERR_NOT_CONNECTED);
    // Whole minutes only: 125000 ms on the clock adds 2 to the starting value.
    minutes = uptimeAtStartMinutes_ + int(now() / 60000);
    return logged("getSystemUptime", QString(), ORV_OK);
}

// Gives the measured level in three forms. The checks run in a fixed order, so a missing
// connection hides a null pointer, and a null pointer hides a level that was not measured yet.
int SimulatedTracker::levelFrame(double* rotation, double* gravity, double* level)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK && (!rotation || !gravity || !level))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result == ORV_OK && !levelMeasured_)
        result = ORV_ERR_NO_LEVEL_FRAME;
    if (result != ORV_OK)
        return logged("getMVVirtualLevelFrame", QString(), result);
    // The x and y tilts change places and one changes sign: a level of (1, 0, 0) degrees becomes a
    // rotation of (0, -1, 0).
    rotation[0] = level_[1];
    rotation[1] = -level_[0];
    rotation[2] = level_[2];
    gravity[0] = std::sin(level_[0] * degToRad);
    gravity[1] = std::sin(level_[1] * degToRad);
    // Completes a unit vector pointing down. Level (0, 0) gives (0, 0, -1), and a tilt of 1 degree
    // about x gives about (0.01745, 0, -0.99985). The max keeps a negative remainder away from the
    // square root.
    gravity[2] = -std::sqrt(std::max(0.0, 1.0 - gravity[0] * gravity[0] - gravity[1] * gravity[1]));
    std::copy(level_, level_ + 3, level);
    return logged("getMVVirtualLevelFrame", QString(), ORV_OK);
}

int SimulatedTracker::applyLevelFrame(bool apply, bool persistent, double xx, double yy, double zz)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2, %3, %4, %5").arg(boolText(apply), boolText(persistent)).arg(xx).arg(yy).arg(zz);
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    // The values are checked even when apply is false. Both tilts may reach 10 either way, while
    // zz only has to be finite.
    if (result == ORV_OK && (!finite({xx, yy, zz}) || std::fabs(xx) > 10.0 || std::fabs(yy) > 10.0))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result != ORV_OK)
        return logged("applyVirtualLevel", args, result);
    // Switching the frame off keeps the stored angles and levelMeasured_, so levelFrame still
    // answers afterwards.
    if (apply) {
        level_[0] = xx;
        level_[1] = yy;
        level_[2] = zz;
        levelMeasured_ = true;
    }
    levelApplied_ = apply;
    model_.applyLevelFrame(apply, level_[0], level_[1]);
    return logged("applyVirtualLevel", args, ORV_OK);
}

// Returns the tip left by the last successful accMeasure; nothing is measured here. The accessory
// is checked first, so a stored tip is not handed out while no probe is selected.
int SimulatedTracker::tipPosition(D_VECTOR3& tip)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK && !isProbe())
        result = ORV_ERR_NO_ACCESSORY;
    if (result == ORV_OK && !haveTip_)
        result = ORV_ERR_NO_MEASUREMENT;
    if (result == ORV_OK)
        tip = tip_;
    return logged("getTipPos", QString(), result);
}

// Schedules one scan point, and the event then schedules the next. Times count from eventNowMs_,
// so the spacing follows event time: an interval of 50 starting at 0 gives points at 50, 100 and
// 150.
void SimulatedTracker::scheduleScanPoint(std::int64_t intervalMs)
{
    events_.schedule(eventNowMs_ + intervalMs, [this, intervalMs] {
        // Ends the chain. abortTask and disconnect only clear scanning_, and the event already
        // waiting then stops here without a successor.
        if (!scanning_)
            return;
        // With the beam off the target this point is skipped but the chain goes on, so points
        // resume once the beam is back.
        if (model_.beamOnTarget() && scanCallback_ && dispatcher_) {
            const Vec3 t = model_.target();
            // Callback, context and position are copied because the posted function can run later,
            // when a new accScan may have replaced the members or the target may have moved.
            const ORVTaskCallback callback = scanCallback_;
            void* const context = scanContext_;
            dispatcher_->post([callback, context, t] {
                // The point lives on the stack of the posted function, so the receiver must copy
                // it before returning.
                D_VECTOR3 point;
                point.x = t.x;
                point.y = t.y;
                point.z = t.z;
                callback(&point, context);
            });
        }
        scheduleScanPoint(intervalMs);
    });
}

// Starts a probe scan, which is not a task: it keeps running until scanning_ is cleared. Probes
// and the KIVOSCAN3D model are accepted.
int SimulatedTracker::accScan(int samples, bool continuous, ORVTaskCallback pointCallback, void* context)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2, %3").arg(samples).arg(boolText(continuous), boolText(pointCallback));
    int result = readyForTask(false);
    if (result == ORV_OK && !isProbe() && accessory_ != ORV_MODEL_KIVOSCAN3D)
        result = ORV_ERR_NO_ACCESSORY;
    if (result == ORV_OK && (samples <= 0 || samples > 100000))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result != ORV_OK)
        return logged("AccScan", args, result);
    const bool wasScanning = scanning_;
    scanning_ = true;
    scanCallback_ = pointCallback;
    scanContext_ = context;
    // A call during a scan replaces the callback and context but starts no second chain, which
    // would deliver every point twice. The interval of the running chain therefore stays as it
    // was.
    if (!wasScanning) {
        // The sample count serves as the interval in milliseconds, so 100 gives a point every 100
        // ms. The range check above keeps it at 1 or more, without which the event would repeat
        // with no time passing.
        scheduleScanPoint(samples);
        wake();
    }
    return logged("AccScan", args, ORV_OK);
}

void SimulatedTracker::show(const Message& message)
{
    // A negative severity marks a message that is not to be shown.
    if (message.severity >= 0)
        showMessage(MessageSeverity(message.severity), message.title, message.text);
}

int SimulatedTracker::displayAttitudes()
{
    Message message;
    int result = ORV_OK;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        catchUp();
        result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
        if (result == ORV_OK && !isSixDof())
            result = ORV_ERR_NO_ACCESSORY;
        if (result == ORV_OK) {
            const REALTIME_INFO info = model_.sample(now());
            message = Message{int(MessageSeverity::Information),
                              QCoreApplication::translate("ORVInterface", "Accessory attitudes"),
                              QCoreApplication::translate("ORVInterface", "Pitch %1 deg, yaw %2 deg, roll %3 deg")
                                  .arg(info.accPitch, 0, 'f', 4).arg(info.accYaw, 0, 'f', 4).arg(info.accRoll, 0, 'f', 4)};
        }
        logged("displayAttitudes", QString(), result);
    }
    show(message);
    return result;
}

int SimulatedTracker::openAccessoryOffsetDialog()
{
    Message message;
    int result = ORV_OK;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
        if (result == ORV_OK && !isProbe())
            result = ORV_ERR_NO_ACCESSORY;
        // The simulated probe keeps its factory tip offsets: the dialog only shows them.
        if (result == ORV_OK)
            message = Message{int(MessageSeverity::Information),
                              QCoreApplication::translate("ORVInterface", "Probe tip offsets"),
                              QCoreApplication::translate("ORVInterface",
                                                          "The probe's tip offsets are the factory values; no "
                                                          "calibration is needed on the simulated probe.")};
        logged("openAccOffsetDlg", QString(), result);
    }
    show(message);
    return result;
}

// Narrower than isProbe: only the two LUMOPROBE models have a signal strength to show, and other
// probes get ORV_ERR_NO_ACCESSORY.
int SimulatedTracker::openWirelessStrengthDialog()
{
    Message message;
    int result = ORV_OK;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
        if (result == ORV_OK && accessory_ != ORV_MODEL_LUMOPROBE && accessory_ != ORV_MODEL_LUMOPROBE2)
            result = ORV_ERR_NO_ACCESSORY;
        if (result == ORV_OK)
            message = Message{int(MessageSeverity::Information),
                              QCoreApplication::translate("ORVInterface", "Wireless signal strength"),
                              QCoreApplication::translate("ORVInterface", "Wireless signal strength of the probe: 87 %")};
        logged("openProbeWirelessStrengthDialog", QString(), result);
    }
    show(message);
    return result;
}

int SimulatedTracker::openCameraDialog()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // No camera dialog exists here, so even a connected tracker refuses; the connection only
    // decides which error is given.
    const int result = connected_ ? ORV_ERR_NOT_SUPPORTED : ORV_ERR_NOT_CONNECTED;
    return logged("openKarvexDlg", QString(), result);
}

int SimulatedTracker::setSmrAdmOffset(float offsetMm)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    // The finite test is needed because a NaN would pass the comparison with 100.
    if (result == ORV_OK && (!std::isfinite(offsetMm) || std::fabs(offsetMm) > 100.0f))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result == ORV_OK)
        result = injectedFailure("setSMRADMOffset");
    if (result == ORV_OK)
        model_.adm().smrOffsetMm = offsetMm;
    return logged("setSMRADMOffset", QString::number(offsetMm), result);
}

int SimulatedTracker::setSwitch(Switch which, bool on)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The names are indexed by the Switch value, so their order must follow the enumeration. The
    // static_assert below catches a wrong count but not two names that changed places.
    static const char* const names[] = {"setSIUnit",         "setIFMOnly",
                                        "setHomingOverride", "setADMVerificationSwitch",
                                        "EnableCameraMode",  "setADMCalibFlag",
                                        "setADMCalibrationSwitch", "AdmBirdbathCalibSwitch",
                                        "skipABCalibration"};
    static_assert(sizeof(names) / sizeof(names[0]) == int(Switch::Count), "one name a switch");
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    // The same name selects the injected failure and appears in the log; a failure leaves the
    // switch unchanged.
    if (result == ORV_OK)
        result = injectedFailure(names[int(which)]);
    if (result == ORV_OK)
        switches_[int(which)] = on;
    return logged(names[int(which)], boolText(on), result);
}

bool SimulatedTracker::opticalSwitch()
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The stored option counts only for a connected tracker whose type is TRACKER_VELTAR, and the
    // answer itself is logged in place of a result code.
    const bool answer = connected_ && typeForName(typeName_) == TRACKER_VELTAR && opticalSwitch_;
    logged("isVeltarWithOpticalSwitch", QString(), answer);
    return answer;
}

bool SimulatedTracker::newHomingTechnique()
{
    std::lock_guard<std::mutex> lock(mutex_);
    const bool answer = connected_ && typeForName(typeName_) == TRACKER_VELTAR && newHoming_;
    logged("isVeltarWithNewHomingTechnic", QString(), answer);
    return answer;
}

int SimulatedTracker::wirelessLoopback(bool start)
{
    std::lock_guard<std::mutex> lock(mutex_);
    const char* name = start ? "GetWirelessLoopBack" : "StopWirelessLoopBack";
    if (!connected_)
        return logged(name, QString(), ORV_ERR_NOT_CONNECTED);
    // The request is remembered even without wireless hardware, and the call succeeds; only the
    // pattern in the model depends on wirelessPresent_.
    loopback_ = start;
    model_.setLoopbackPattern(start && wirelessPresent_);
    return logged(name, QString(), ORV_OK);
}

}  // namespace orv
