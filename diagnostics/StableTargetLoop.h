#pragma once

// The stable-target loop of the measuring pages that take a point by themselves: every tick it
// is given the stable-target test's result (0 moving, 1 stable, 2 settling), whether the tracker
// lacks a valid distance (a path or distance error) and the ADM intensity, and says whether to
// trigger now and which picture to show.
//
// A point is taken when the target has become stable (the result changes to 1) after more than
// pathClearTicks ticks with a valid distance, and only once per rest: the static page needs the
// target to have moved (a result of 0) before the next automatic point, the sigma page any
// result other than 1. After a point the take-point picture is held for fewer than
// takePointTicks ticks while the ADM still sees the target.
class StableTargetLoop
{
public:
    enum class Rearm {
        AfterMove,           // a result of 0 arms the next automatic point
        AfterAnyUnstable,    // any result other than 1 does
    };

    enum class Picture { Unchanged, TakePoint, TargetWait, NextPosition };

    struct Tick
    {
        bool trigger = false;                 // take a point now
        Picture picture = Picture::Unchanged; // the picture this tick ends with
    };

    static constexpr int pathClearTicks = 80;
    static constexpr int takePointTicks = 20;
    static constexpr float admIntensityFloor = 0.15f;
    static constexpr int stable = 1;
    static constexpr int moving = 0;

    explicit StableTargetLoop(Rearm rearm);

    // The state of a page that has just been shown: nothing armed, the previous result stable.
    void reset();
    Tick step(int stability, bool noDistance, float admIntensity);

    // A point taken by hand: its picture is held as after an automatic one.
    void noteManualPoint() { m_takingPoint = true; }
    // Whether the take-point picture is held; cleared by clearTakingPoint.
    bool takingPoint() const { return m_takingPoint; }
    void clearTakingPoint() { m_takingPoint = false; }

    int pathClearCount() const { return m_pathClear; }
    int previousStability() const { return m_previous; }

private:
    Rearm m_rearm;
    int m_previous = stable;
    int m_pathClear = 0;
    int m_pictureTicks = 0;
    bool m_armed = false;
    bool m_takingPoint = false;
};
