#pragma once

#include <QCoreApplication>
#include <QString>

// Names of tracker models and accessories, as the report and the about box show them.
class DeviceNames
{
    Q_DECLARE_TR_FUNCTIONS(DeviceNames)

public:
    // By ProcedureHost::trackerType: 0 and 3 "Morvik", 1 "Zandor-Tracker", 2 "Veltar", else "Unknown".
    static QString trackerName(int trackerType);

    // By ORVDEVICE_MODEL code; "Unknown" for a code outside the table.
    static QString accessoryName(int modelCode);
    // The same in the report's device block, which capitalises "No Accessory".
    static QString reportAccessoryName(int modelCode);
    static bool isKnownAccessory(int modelCode);
};
