// The stable-target loop as tables of ticks. Input per tick: S stable, M moving (0), W settling
// (2), P stable with a path error, s stable with the ADM intensity at 0.1 V. Output per tick:
// T trigger, k take-point picture, w target-wait picture, n next-position picture, . unchanged.

#include "StableTargetLoop.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The loop is taken by reference and keeps its state, so a second call continues where the first
// stopped. Each input tick yields exactly one output character, which keeps both strings aligned
// by index.
std::string run(StableTargetLoop &loop, const std::string &ticks)
{
    std::string out;
    for (const char c : ticks) {
        // Any letter other than M or W counts as stable, so P and s differ from S only in the
        // other two arguments.
        const int stability = c == 'M' ? 0 : c == 'W' ? 2 : 1;
        const StableTargetLoop::Tick t = loop.step(stability, c == 'P', c == 's' ? 0.1f : 2.0f);
        // A trigger hides the picture of its tick: T stands in place of k.
        if (t.trigger) {
            out += 'T';
            continue;
        }
        switch (t.picture) {
        case StableTargetLoop::Picture::TakePoint: out += 'k'; break;
        case StableTargetLoop::Picture::TargetWait: out += 'w'; break;
        case StableTargetLoop::Picture::NextPosition: out += 'n'; break;
        case StableTargetLoop::Picture::Unchanged: out += '.'; break;
        }
    }
    return out;
}

std::string repeat(char c, int n)
{
    return std::string(std::size_t(n), c);
}

struct Case
{
    const char *name;
    // AfterMove arms on stability 0 only; AfterAnyUnstable arms on 2 as well.
    StableTargetLoop::Rearm rearm;
    std::string ticks;
    std::string expected;
};

using Rearm = StableTargetLoop::Rearm;

// The moving tick counts as clear too. The stable tick that triggers is also counted: P, 79 S, M,
// S has 81 clear ticks and fires, while one S fewer gives 80 and does not.
const std::string clear81 = repeat('S', 80) + "M";   // 81 ticks without a path error, the last one moving
const std::string held = repeat('k', 19);            // the take-point picture after a trigger

} // namespace

class StableTargetLoopTable : public ::testing::TestWithParam<Case>
{
};

TEST_P(StableTargetLoopTable, Ticks)
{
    const Case &c = GetParam();
    // A fresh loop per case, so no arming or count leaks between rows.
    StableTargetLoop loop(c.rearm);
    EXPECT_EQ(run(loop, c.ticks), c.expected) << c.name;
}

// The trigger tick is the first of the 19 held ticks, hence 18 k after T; the 20th gives a dot and
// n follows from the 21st. In the last row the second T comes 21 ticks after the first, so a
// trigger does not restart the clear count.
INSTANTIATE_TEST_SUITE_P(
    Static, StableTargetLoopTable,
    ::testing::Values(
        Case{"held still from the start: never taken", Rearm::AfterMove, repeat('S', 100), repeat('n', 100)},
        Case{"moved, then stable after 81 clear ticks: taken", Rearm::AfterMove, clear81 + "S",
             repeat('n', 80) + "wT"},
        Case{"the take-point picture is held for 19 ticks", Rearm::AfterMove, clear81 + repeat('S', 22),
             repeat('n', 80) + "w" + "T" + repeat('k', 18) + ".nn"},
        Case{"the picture ends when the ADM loses the target", Rearm::AfterMove, clear81 + "SSsS",
             repeat('n', 80) + "wTk.n"},
        Case{"settling without moving does not arm", Rearm::AfterMove, repeat('S', 80) + "WS",
             repeat('n', 80) + "w."},
        Case{"one point per move", Rearm::AfterMove, clear81 + "S" + repeat('S', 19) + "WS",
             repeat('n', 80) + "wT" + repeat('k', 18) + ".w."},
        Case{"a path error 80 ticks back blocks the point", Rearm::AfterMove, "P" + repeat('S', 78) + "MS",
             repeat('n', 79) + "w."},
        Case{"a path error 81 ticks back does not", Rearm::AfterMove, "P" + repeat('S', 79) + "MS",
             repeat('n', 80) + "wT"},
        Case{"80 clear ticks are not enough", Rearm::AfterMove, repeat('S', 78) + "MS", repeat('n', 78) + "w."},
        Case{"moving again re-arms", Rearm::AfterMove, clear81 + "S" + repeat('S', 19) + "MS",
             repeat('n', 80) + "wT" + repeat('k', 18) + ".wT"}));

INSTANTIATE_TEST_SUITE_P(
    Sigma, StableTargetLoopTable,
    ::testing::Values(
        Case{"held still from the start: never taken", Rearm::AfterAnyUnstable, repeat('S', 100), repeat('n', 100)},
        Case{"settling then stable is enough", Rearm::AfterAnyUnstable, repeat('S', 80) + "WS",
             repeat('n', 80) + "wT"},
        Case{"moved then stable", Rearm::AfterAnyUnstable, clear81 + "S", repeat('n', 80) + "wT"},
        Case{"a path error within 80 ticks blocks the point", Rearm::AfterAnyUnstable,
             "P" + repeat('S', 78) + "WS", repeat('n', 79) + "w."}),
    [](const ::testing::TestParamInfo<Case> &info) { return "case" + std::to_string(info.index); });

// The manual point needs neither arming nor clear ticks, and the following steps show k without a
// T of their own.
TEST(StableTargetLoop, AManualPointHoldsItsPictureAndCanBeCleared)
{
    StableTargetLoop loop(Rearm::AfterMove);
    EXPECT_EQ(run(loop, "SS"), "nn");
    loop.noteManualPoint();
    EXPECT_TRUE(loop.takingPoint());
    EXPECT_EQ(run(loop, "SS"), "kk");
    loop.clearTakingPoint();
    EXPECT_EQ(run(loop, "S"), "n");
}

TEST(StableTargetLoop, ResetForgetsTheArmingAndTheCounters)
{
    StableTargetLoop loop(Rearm::AfterMove);
    // Leaves the loop armed with 86 clear ticks: without the reset, the next stable tick would
    // trigger.
    run(loop, repeat('S', 85) + "M");
    loop.reset();
    EXPECT_EQ(loop.pathClearCount(), 0);
    EXPECT_EQ(loop.previousStability(), 1);
    // The final S has 83 clear ticks behind it, itself included, so only the forgotten arming can
    // hold the trigger back; W does not arm under AfterMove.
    EXPECT_EQ(run(loop, repeat('S', 81) + "W" + "S"), repeat('n', 81) + "w.");
}
