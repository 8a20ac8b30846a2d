#pragma once
#include "EngineUnderTest.h"

#include <vector>

// Sample series of a probe whose tip rests in a nest while the user turns the probe about it,
// built with the engine's own rotation, cross-talk and lateral-offset steps run forward: every
// record's tracker position is where the reflector must be for the tip to sit in the nest.
// Records are the calibrations' eight doubles: x, y, z, pitch, yaw, roll, the position time
// and the angle time.
struct ProbeMotion {
    // Each angle (rad) = centre + amplitude sin(2 pi time / period + phase); time in units of
    // the position clock, which ticks 3 units a record.
    struct Wave {
        double centre, amplitude, period, phase;
    };
    Wave pitch{0.05, 0.3, 3000.0, 0.0};
    Wave yaw{-0.02, 0.03, 4200.0, 1.0};
    Wave roll{0.3, 0.4, 5200.0, 2.0};
};

struct SeriesSpec {
    D_VECTOR3 nest{2600.0, 900.0, -350.0};
    double tip[3] = {12.5, -8.0, -150.0}; // probe frame, mm
    ProbeMotion motion;
    double parameters[8] = {0, 0, 0, 0, 1, 0, 1, 1}; // system parameters the data follows
    double positionNoise = 0.0;                        // mm, uniform
    unsigned seed = 3;
};

// Nine sets of a probe held still in one nest at nine attitudes, for the global
// compensation: set 0 calibrates the tip, sets 1 to 4 tilt the probe four ways, 5 and 6 tilt
// and roll it, 7 and 8 roll it.
struct CalibrationSets {
    std::vector<double> data[9];
    double* sets[9];
    int counts[9];
};

class SampleSeries {
public:
    // The raw angles (rad) of the motion at a time, and the reflector position they need.
    static void anglesAt(const ProbeMotion& motion, double time, double angles[3]);
    static void reflectorFor(EngineUnderTest& engine, const SeriesSpec& spec, const double angles[3], double position[3]);

    // n records on one clock; the pitch and yaw channel lags lag records behind the positions
    // and the roll channel 35 records more, as the calibrations expect.
    static std::vector<double> regular(EngineUnderTest& engine, const SeriesSpec& spec, int n, int lag);

    // n records as the device delivers them: positions every 3 units; the probe measures its
    // angles every angleStep units of its own clock (a 16-bit counter, offset from the position
    // clock), and each angle sample arrives latency units after it was measured.
    // The nine sets of count records each, following the parameters.
    static void calibrationSets(EngineUnderTest& engine, const double* parameters, int count, double noise, CalibrationSets& out);

    static std::vector<double> twoClocks(EngineUnderTest& engine, const SeriesSpec& spec, int n, double angleStep, double latency,
                                         double clockOffset);
};
