#pragma once

#include <functional>
#include <vector>

class TrackerHold;
class QWidget;

// The procedures that home the tracker before they open. Each has a pending flag of the main
// window. A launcher's first call starts the home, sets its flag if a home now runs, and returns;
// when the home reports success, every waiting launcher is called again, in the order they were
// added, and that second call clears the flag and opens the procedure:
//
//   if (!isConnected() || !homeFirst.begin(birdbathPending))
//       return;
//   ... open the procedure ...
//
// A procedure that may not start now is refused before its home: the tracker's hold says why over
// `window`. A home of the window's own that runs already (`ownHomeRunning`) is joined: the
// procedure waits for its report and is not refused for it. Else `startHome` answers whether a
// home now runs whose report will come; when the tracker refuses the home at once, nothing waits
// and the next press tries again.
class HomeFirst
{
public:
    HomeFirst(TrackerHold &hold, QWidget *window, std::function<bool()> ownHomeRunning,
              std::function<bool()> startHome);

    void add(bool &pending, std::function<void()> launcher);

    // False: the home has just been started, or could not start, or the procedure was refused, or
    // it waits for its home already; the launcher returns. True (called again by the home's
    // report): the flag was set and is now cleared; the launcher opens its procedure.
    bool begin(bool &pending);

    // The home reported success: calls the waiting launchers in order. A home report that
    // arrives while one of them runs a procedure (a re-home inside a wizard) does not open
    // another procedure on top; the waiting ones open after it, in order.
    void homeSucceeded();

    // The home failed or was aborted: nothing waits any more.
    void cancelAll();

    bool anyPending() const;

private:
    struct Procedure
    {
        bool *pending;
        std::function<void()> launcher;
    };

    TrackerHold &m_hold;
    QWidget *m_window;
    std::function<bool()> m_ownHomeRunning;
    std::function<bool()> m_startHome;
    std::vector<Procedure> m_procedures;
    bool m_resuming = false;
    bool m_resumeAgain = false;
};
