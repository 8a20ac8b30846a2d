/*
 * Checks how the simulated clock gets its speed and how that speed shortens real waiting. A table
 * of settings is run through the environment variable, where anything but a finite number above
 * zero must give the normal speed of 1. A separate test sets the speed directly.
 */
#include "SimClock.h"

#include <gtest/gtest.h>

#include <QtGlobal>

using orv::SimClock;

struct SpeedSetting {
    const char* text;   // null: the variable is not set
    double speed;
};

class SimClockSpeedFromEnvironment : public ::testing::TestWithParam<SpeedSetting> {};

TEST_P(SimClockSpeedFromEnvironment, TakesOnlyAPositiveNumber)
{
    if (GetParam().text)
        qputenv("VELTAR_SIM_SPEED", GetParam().text);
    else
        qunsetenv("VELTAR_SIM_SPEED");
    const double speed = SimClock::speedFromEnvironment();
    // Built while the variable is still set, because the constructor has to arrive at the same
    // speed as the static function.
    const SimClock clock;
    // Removed before the checks so that later tests in this process do not inherit the setting.
    qunsetenv("VELTAR_SIM_SPEED");
    EXPECT_DOUBLE_EQ(speed, GetParam().speed);
    EXPECT_DOUBLE_EQ(clock.speed(), GetParam().speed);
}

INSTANTIATE_TEST_SUITE_P(Settings, SimClockSpeedFromEnvironment,
                         ::testing::Values(SpeedSetting{nullptr, 1.0}, SpeedSetting{"60", 60.0},
                                           SpeedSetting{"0.5", 0.5}, SpeedSetting{"0", 1.0},
                                           SpeedSetting{"-10", 1.0}, SpeedSetting{"fast", 1.0},
                                           SpeedSetting{"inf", 1.0}, SpeedSetting{"nan", 1.0}));

TEST(SimClock, RunsAtItsSpeedInRealTime)
{
    SimClock clock;
    clock.setSpeed(1000.0);
    // 1 simulated second is 1 real millisecond away.
    EXPECT_LE(clock.realDelayUntil(clock.nowMs() + 1000), 1);
}
