#pragma once

#include <functional>

// The nominal times of the procedure pages (poll periods, settling waits, time limits) pass
// through here, so that a procedure can run against a simulated tracker whose clock runs fast:
// with speed s every nominal time lasts 1/s of it in real time. The program runs at speed 1.
//
// A test that steps the simulated tracker's clock itself installs an observer: it hears every
// nominal interval the procedures let pass (a poll tick, a settling wait, a turn of a wait loop)
// and moves the simulated clock on by as much.
class ProcedureClock
{
public:
    using Observer = std::function<void(int nominalMs)>;

    static void setSpeed(double factor);
    static double speed();
    static void setObserver(Observer observer);
    // Manual (for tests, with an observer): no real time is spent on nominal time at all; the
    // procedures' timers fire whenever the event loop is idle, sleeps return at once, and only
    // the nominal time they report passes.
    static void setManual(bool manual);
    static bool manual();

    // Real milliseconds for a nominal period, at least 1 (0 in manual mode).
    static int realMs(int nominalMs);

    // The tracker's own clock may run faster still than the pages' time: a simulated tracker
    // sped up while the pages keep the user's real time. The shell says how much faster.
    static void setTrackerSpeed(double factor);
    static double trackerSpeed();
    // Real milliseconds for a period that follows the tracker's clock (the poll of a capture
    // whose records come at the tracker's pace), at least 1 (0 in manual mode).
    static int trackerRealMs(int nominalMs);
    // Blocks the calling thread for the nominal time (the device library's settling waits).
    static void sleep(int nominalMs);
    // Called by the procedures each time a nominal interval has passed.
    static void passed(int nominalMs);

private:
    ProcedureClock() = delete;
};
