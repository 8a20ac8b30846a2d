#pragma once

// The waits the service dialogs make between the stages of a step (1000 ms, 500 ms). The
// caller is held for the nominal time (ProcedureClock), while the windows stay painted: a
// local event loop in which only the windows kept apart (the shop floor's) take the user's
// input. Timers of the waiting window still fire, so
// their handlers must tolerate running inside the wait.
class ServiceWait
{
public:
    static constexpr int stageMs = 1000;
    static constexpr int settleMs = 500;

    static void wait(int nominalMs);

private:
    ServiceWait() = delete;
};
