#pragma once

#include <QString>

class CORVDevice;

// The device library's text for a failed call, as one sentence that a message can go on from.
class DeviceReason
{
public:
    static QString of(CORVDevice *device, int result);
};
