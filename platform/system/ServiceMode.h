#pragma once

#include <QString>

// The service mode is on when the machine-wide key "Software\Quorvane, Inc\ORVUtilityKey" can be
// opened for writing: its system-scope store exists and this process may write it.
class ServiceMode
{
public:
    static QString keyPath();
    static bool isAvailable();
};
