#include "DeviceNames.h"

namespace {

struct AccessoryEntry
{
    int code;
    const char *name;
};

constexpr AccessoryEntry kAccessories[] = {
    {320, QT_TRANSLATE_NOOP("DeviceNames", "No accessory")},
    {330, QT_TRANSLATE_NOOP("DeviceNames", "Kivo-Probe")},
    {331, QT_TRANSLATE_NOOP("DeviceNames", "KV-360")},
    {340, QT_TRANSLATE_NOOP("DeviceNames", "DRX")},
    {380, QT_TRANSLATE_NOOP("DeviceNames", "DRX")},
    {350, QT_TRANSLATE_NOOP("DeviceNames", "KS-360")},
    {360, QT_TRANSLATE_NOOP("DeviceNames", "lumoProbe")},
    {400, QT_TRANSLATE_NOOP("DeviceNames", "lumoProbe")},
    {390, QT_TRANSLATE_NOOP("DeviceNames", "KivoScan3D")},
};

const AccessoryEntry *findAccessory(int modelCode)
{
    for (const AccessoryEntry &entry : kAccessories) {
        if (entry.code == modelCode)
            return &entry;
    }
    return nullptr;
}

} // namespace

QString DeviceNames::trackerName(int trackerType)
{
    switch (trackerType) {
    case 0:
    case 3:
        return tr("Morvik");
    case 1:
        return tr("Zandor-Tracker");
    case 2:
        return tr("Veltar");
    default:
        return tr("Unknown");
    }
}

QString DeviceNames::accessoryName(int modelCode)
{
    const AccessoryEntry *entry = findAccessory(modelCode);
    return entry ? tr(entry->name) : tr("Unknown");
}

bool DeviceNames::isKnownAccessory(int modelCode)
{
    return findAccessory(modelCode) != nullptr;
}
