#pragma once

// The nominal times of the procedure pages (poll periods, settling waits, time limits) pass
// through here, so that a procedure can run against a simulated tracker whose clock runs fast:
// with speed s every nominal time lasts 1/s of it in real time. The program runs at speed 1.
class ProcedureClock
{
public:
    static void setSpeed(double factor);
    static double speed();

    // Real milliseconds for a nominal period, at least 1.
    static int realMs(int nominalMs);
    // Blocks the calling thread for the nominal time (the device library's settling waits).
    static void sleep(int nominalMs);

private:
    ProcedureClock() = delete;
};
