/*
 * Asks the connected device for its owner, serials, model, firmware and uptime, and gathers the
 * answers into one value object. The queries stand alone: a non-zero result leaves that field at
 * its default and the calls after it still run, so a record may be partly filled.
 */
#include "DeviceInformation.h"

#include <orvinterface/CORVDevice.h>

#include <algorithm>
#include <array>

namespace {

QString ownerName(CORVDevice &device)
{
    std::array<unsigned short, CORVDevice::ORV_TEXT_BUFFER_SIZE> buffer{};
    if (device.getLicenseOwner(buffer.data()) != 0)
        return QString();
    buffer.back() = 0;   // a library that fills the whole buffer still ends here
    const auto end = std::find(buffer.begin(), buffer.end(), 0);
    return QString::fromUtf16(buffer.data(), int(end - buffer.begin()));
}

// Expects a call that fills its argument and returns 0 on success; the fallback also replaces
// whatever a failing call left in value.
template <typename T, typename Call>
T readOr(T fallback, Call call)
{
    T value = fallback;
    if (call(value) != 0)
        return fallback;
    return value;
}

} // namespace

DeviceInformation DeviceInformation::read(CORVDevice &device)
{
    DeviceInformation info;
    info.licenseOwner = ownerName(device);
    info.accessorySerial = readOr(0, [&](int &value) { return device.getAccSerialNumber(value); });
    info.trackerId = readOr(0, [&](int &value) { return device.getTrackerID(value); });
    info.accessoryModel = readOr(0, [&](int &value) {
        ORVDEVICE_MODEL model = ORV_MODEL_NONE;
        const int result = device.getModel(model);
        value = model;
        return result;
    });
    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    // One call gives both numbers, so they are taken over together or both stay 0.
    if (device.getFirmwareVersion(major, minor) == 0) {
        info.firmwareMajor = major;
        info.firmwareMinor = minor;
    }
    info.uptimeMinutes = readOr(0, [&](int &value) { return device.getSystemUptime(value); });
    return info;
}
