#pragma once

#include <QString>

// The folder where the simulated tracker of a new device keeps its own files (its parameter file
// and its errors), for the shell to know before it creates the device.
class TrackerStateFolder
{
public:
    static QString path();

private:
    TrackerStateFolder() = delete;
};
