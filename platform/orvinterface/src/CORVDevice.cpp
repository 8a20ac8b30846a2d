/*
 * Offers the device interface on top of one simulated tracker, which each object creates and
 * destroys itself. Most methods only pass their arguments on and return the tracker's result. The
 * rest adapt types at the border: UTF-16 text becomes QString on the way in and is copied back
 * into caller buffers on the way out, and named calls turn into a mode, flag or switch value.
 * Connection state is not checked here but left to the tracker.
 */
#include "CORVDevice.h"

#include "SimulatedTracker.h"
#include "SimulatedTrackerHelpers.h"

#include <QString>

#include <algorithm>

namespace {

// A null pointer becomes an empty string. Other text must end with a zero, because no length is
// passed and the conversion reads up to it.
QString fromUtf16(const unsigned short* text)
{
    return text ? QString::fromUtf16(reinterpret_cast<const char16_t*>(text)) : QString();
}

}  // namespace

using orv::toUtf16;

// The tracker exists from construction on, before Connect, which is why the methods use tracker_
// without testing it.
CORVDevice::CORVDevice() : tracker_(new orv::SimulatedTracker) {}

CORVDevice::~CORVDevice()
{
    // Controllers reach the tracker through this object, so they must not be used after this
    // point.
    delete tracker_;
}

int CORVDevice::Connect(const unsigned short* workingDirectory, int deviceType, ORVTaskCallback callback,
                        void* context, const unsigned short* address)
{
    // Both texts are copied into QStrings, so the caller's buffers need to last only for this
    // call. A null directory or address arrives as an empty string.
    return tracker_->connect(fromUtf16(workingDirectory), deviceType, callback, context, fromUtf16(address));
}

int CORVDevice::DisConnect() { return tracker_->disconnect(); }
int CORVDevice::Home(int smrIndex) { return tracker_->home(smrIndex); }
int CORVDevice::RemoteHome(const RESET_CARTESIAN& position) { return tracker_->remoteHome(position); }
int CORVDevice::JogBy(const TARGET_JOG& step) { return tracker_->jogBy(step); }
int CORVDevice::JogTo(const TARGET_EXTENDED& target) { return tracker_->jogTo(target); }

int CORVDevice::TargetSearch(float distanceM, float radiusMm, float speed)
{
    return tracker_->targetSearch(distanceM, radiusMm, speed);
}

int CORVDevice::AccSearch() { return tracker_->accSearch(); }
int CORVDevice::VirtualLevel(bool measure) { return tracker_->virtualLevel(measure); }
int CORVDevice::AccMeasure(int samples, bool continuous) { return tracker_->accMeasure(samples, continuous); }
int CORVDevice::AbortTask() { return tracker_->abortTask(); }
// Returns the task value itself, not a result code with an output argument as the getters below
// do.
int CORVDevice::getCurrentTask() { return tracker_->currentTask(); }

// The three mode calls differ only in the constant given to switchMode, so rules about changing
// mode belong in the tracker.
int CORVDevice::SwitchToIdle() { return tracker_->switchMode(ORV_MODE_IDLE); }
int CORVDevice::SwitchToPosition() { return tracker_->switchMode(ORV_MODE_POSITION); }
int CORVDevice::SwitchToTrack() { return tracker_->switchMode(ORV_MODE_TRACK); }
int CORVDevice::PowerEnable() { return tracker_->setPower(true); }
int CORVDevice::PowerDisable() { return tracker_->setPower(false); }
int CORVDevice::IndexSearch() { return tracker_->indexSearch(); }

int CORVDevice::EnableCameraMode(bool enable)
{
    return tracker_->setSwitch(orv::SimulatedTracker::Switch::CameraMode, enable);
}

int CORVDevice::getRTData(REALTIME_INFO& info) { return tracker_->getRTData(info); }
int CORVDevice::getTrackerID(int& id) { return tracker_->trackerId(id); }
int CORVDevice::getTrackerIP(unsigned char* address) { return tracker_->trackerAddress(address); }

int CORVDevice::getTrackerType(unsigned short* name, TRACKER_TYPE& type)
{
    // Checked before the tracker is asked, so a null name also leaves type unset.
    if (!name)
        return ORV_ERR_INVALID_ARGUMENT;
    QString text;
    const int result = tracker_->trackerType(text, type);
    // The name is written only on success; after an error the caller's buffer still holds its
    // earlier content. Its size is not passed, so the caller must provide enough room.
    if (result == ORV_OK)
        toUtf16(text, name);
    return result;
}

int CORVDevice::getModel(ORVDEVICE_MODEL& model) { return tracker_->accessoryModel(model); }

int CORVDevice::getFirmwareVersion(std::uint32_t& major, std::uint32_t& minor)
{
    return tracker_->firmwareVersion(major, minor);
}

int CORVDevice::getAccSerialNumber(int& serial) { return tracker_->accessorySerial(serial); }

// Follows the same pattern as getTrackerType: null is refused first, and the buffer changes only
// on success.
int CORVDevice::getLicenseOwner(unsigned short* name)
{
    if (!name)
        return ORV_ERR_INVALID_ARGUMENT;
    QString text;
    const int result = tracker_->licenseOwner(text);
    if (result == ORV_OK)
        toUtf16(text, name);
    return result;
}

int CORVDevice::getSystemUptime(int& minutes) { return tracker_->uptimeMinutes(minutes); }

int CORVDevice::getMVVirtualLevelFrame(double* rotation, double* gravity, double* level)
{
    return tracker_->levelFrame(rotation, gravity, level);
}

int CORVDevice::applyVirtualLevel(bool apply, bool persistent, double xx, double yy, double zz)
{
    return tracker_->applyLevelFrame(apply, persistent, xx, yy, zz);
}

int CORVDevice::getTipPos(D_VECTOR3& tip) { return tracker_->tipPosition(tip); }

// Takes its own callback and context for the points, separate from the pair given to Connect.
int CORVDevice::AccScan(int samples, bool continuous, ORVTaskCallback pointCallback, void* context)
{
    return tracker_->accScan(samples, continuous, pointCallback, context);
}

int CORVDevice::displayAttitudes() { return tracker_->displayAttitudes(); }
int CORVDevice::openAccOffsetDlg() { return tracker_->openAccessoryOffsetDialog(); }

// The parent window is accepted for the interface but not used, so the tracker opens the dialog
// without knowing it.
int CORVDevice::openProbeWirelessStrengthDialog(void* /*parentWindow*/)
{
    return tracker_->openWirelessStrengthDialog();
}

int CORVDevice::setSMRADMOffset(float offsetMm) { return tracker_->setSmrAdmOffset(offsetMm); }
int CORVDevice::TrackerCommandTrigger() { return tracker_->trigger(); }
int CORVDevice::stopMeasure() { return tracker_->stopMeasure(); }

bool CORVDevice::getORVErrorMessage(unsigned short* buffer, int code)
{
    QString text;
    // The result tells whether the code is known, but the text is copied either way, so a false
    // return with a valid buffer still changes the buffer. A null buffer gives false even for a
    // known code.
    const bool known = tracker_->errorText(code, text);
    if (!buffer)
        return false;
    toUtf16(text, buffer);
    return known;
}

void CORVDevice::DisplayORVErrorMessage(int code) { tracker_->displayError(code); }

// Sigma measurement.

int CORVDevice::startSigmaMeasure(unsigned long periodMs, void*& handle, int band, bool synchronous)
{
    // Where unsigned long has 64 bits, a plain cast would wrap: 4294967296 ms would become 0.
    // Limiting first turns it into 4294967295, the longest period the tracker's type can hold.
    const auto period = static_cast<std::uint32_t>(std::min<unsigned long>(periodMs, 0xffffffffUL));
    return tracker_->startSigma(period, handle, band, synchronous);
}

int CORVDevice::getSigmaMeasurement(D_VECTOR3& position, bool& running, bool& beamBroken, double& average,
                                    double& maximum, double& rms)
{
    return tracker_->sigmaResult(position, running, beamBroken, average, maximum, rms);
}
