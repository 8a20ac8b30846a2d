/*
 * Turns numeric tracker types and accessory codes into translated display names. Accessories come
 * from one table searched by code, which serves both spellings and the test for a known code;
 * tracker names come from a switch. Unknown numbers give "Unknown" rather than an error.
 */
#include "DeviceNames.h"

namespace {

struct AccessoryEntry
{
    int code;
    const char *name;       // as the about box shows it
    const char *reportName; // as the report shows it, where it differs
};

// The strings are only marked for translation here and translated at each lookup, so the marked
// context must stay the one tr() uses. Several codes may share a name: 340 and 380 both read
// "DRX".
constexpr AccessoryEntry kAccessories[] = {
    {320, QT_TRANSLATE_NOOP("DeviceNames", "No accessory"), QT_TRANSLATE_NOOP("DeviceNames", "No Accessory")},
    {330, QT_TRANSLATE_NOOP("DeviceNames", "Kivo-Probe"), nullptr},
    {331, QT_TRANSLATE_NOOP("DeviceNames", "KV-360"), nullptr},
    {340, QT_TRANSLATE_NOOP("DeviceNames", "DRX"), nullptr},
    {380, QT_TRANSLATE_NOOP("DeviceNames", "DRX"), nullptr},
    {350, QT_TRANSLATE_NOOP("DeviceNames", "KS-360"), nullptr},
    {360, QT_TRANSLATE_NOOP("DeviceNames", "lumoProbe"), nullptr},
    {400, QT_TRANSLATE_NOOP("DeviceNames", "lumoProbe"), nullptr},
    {390, QT_TRANSLATE_NOOP("DeviceNames", "KivoScan3D"), nullptr},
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

QString DeviceNames::reportAccessoryName(int modelCode)
{
    const AccessoryEntry *entry = findAccessory(modelCode);
    if (!entry)
        return tr("Unknown");
    // Code 320 reads "No Accessory" here and "No accessory" from accessoryName; a null reportName
    // falls back to the common name.
    return tr(entry->reportName ? entry->reportName : entry->name);
}

bool DeviceNames::isKnownAccessory(int modelCode)
{
    return findAccessory(modelCode) != nullptr;
}
