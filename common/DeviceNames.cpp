#include "DeviceNames.h"

#include <QCoreApplication>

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

QString translated(const char *text)
{
    return QCoreApplication::translate("DeviceNames", text);
}

} // namespace

QString DeviceNames::trackerName(int trackerType)
{
    switch (trackerType) {
    case 0:
    case 3:
        return translated("Morvik");
    case 1:
        return translated("Zandor-Tracker");
    case 2:
        return translated("Veltar");
    default:
        return translated("Unknown");
    }
}

QString DeviceNames::accessoryName(int modelCode)
{
    const AccessoryEntry *entry = findAccessory(modelCode);
    return entry ? translated(entry->name) : translated("Unknown");
}

bool DeviceNames::isKnownAccessory(int modelCode)
{
    return findAccessory(modelCode) != nullptr;
}
