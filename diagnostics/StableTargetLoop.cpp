/*
 * Turns a stream of stability results into single triggers and the picture for each tick. step()
 * compares each result with the one before, so it must be called once per tick.
 */
#include "StableTargetLoop.h"

StableTargetLoop::StableTargetLoop(Rearm rearm)
    : m_rearm(rearm)
{
    reset();
}

void StableTargetLoop::reset()
{
    m_previous = stable;
    m_pathClear = 0;
    m_pictureTicks = 0;
    m_armed = false;
    m_takingPoint = false;
}

StableTargetLoop::Tick StableTargetLoop::step(int stability, bool noDistance, float admIntensity)
{
    Tick tick;
    // One tick without distance restarts the count; a trigger needs at least 81 clear ticks in a
    // row.
    m_pathClear = noDistance ? 0 : m_pathClear + 1;
    const bool armed = m_rearm == Rearm::AfterAnyUnstable || m_armed;

    if (stability == stable && m_previous != stable && m_pathClear > pathClearTicks && armed) {
        tick.trigger = true;
        tick.picture = Picture::TakePoint;
        m_takingPoint = true;
        m_pictureTicks = 0;
        m_armed = false;
    }
    if (stability != stable)
        tick.picture = Picture::TargetWait;
    if (stability == moving)
        m_armed = true;

    if (m_takingPoint) {
        ++m_pictureTicks;
        // The trigger tick already counts as 1, so the picture holds through tick 19 and tick 20
        // ends it.
        if (m_pictureTicks < takePointTicks && admIntensity > admIntensityFloor) {
            tick.picture = Picture::TakePoint;
        } else {
            m_pictureTicks = 0;
            m_takingPoint = false;
        }
    } else if (stability == stable && m_previous == stable) {
        tick.picture = Picture::NextPosition;
    }
    m_previous = stability;
    return tick;
}
