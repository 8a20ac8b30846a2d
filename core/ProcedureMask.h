#pragma once

#include <QtGlobal>

class QAction;

// The procedures the built-in administrator lets a normal user run, kept as the decimal string
// "Custom Value" in the program's registry key (a missing value reads as 0).
class ProcedureMask
{
public:
    enum Bit : quint32 {
        AdmCalibration = 0x20,
        FullQvc = 0x40,
        Birdbath = 0x80,
        BirdbathScalebar = 0x100,   // the scale-bar route of the birdbath calibration
        PidTuning = 0x1000,         // kept; nothing reads it
    };

    static quint32 stored();
    // False when the registry store could not be written.
    static bool store(quint32 mask);

    // Enables each of the three procedure actions exactly when its bit is set.
    static void apply(quint32 mask, QAction *admCalibration, QAction *fullQvc, QAction *birdbath);

private:
    ProcedureMask() = delete;
};
