#pragma once

#include <QString>

#include <cstdint>

class CORVDevice;

// What the tracker tells about itself, for the report and the about box. A call that fails leaves
// its value as it starts here: 0 or empty.
struct DeviceInformation
{
    int trackerId = 0;
    int accessoryModel = 0;
    int accessorySerial = 0;          // 0: no accessory
    std::uint32_t firmwareMajor = 0;
    std::uint32_t firmwareMinor = 0;
    QString licenseOwner;
    int uptimeMinutes = 0;

    int workingDays() const { return uptimeMinutes / 1440; }

    static DeviceInformation read(CORVDevice &device);
};
