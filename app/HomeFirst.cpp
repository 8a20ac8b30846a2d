/*
 * Holds launchers back until a home of the tracker succeeds, with the caller's bool flags as the
 * waiting list. begin() raises a flag when a home runs, homeSucceeded() calls the launchers whose
 * flags are up, and begin(), reached again from there, lowers each flag before its procedure
 * opens.
 */
#include "HomeFirst.h"

#include "TrackerHold.h"

#include <utility>

HomeFirst::HomeFirst(TrackerHold &hold, QWidget *window, std::function<bool()> ownHomeRunning,
                     std::function<bool()> startHome)
    : m_hold(hold)
    , m_window(window)
    , m_ownHomeRunning(std::move(ownHomeRunning))
    , m_startHome(std::move(startHome))
{
}

void HomeFirst::add(bool &pending, std::function<void()> launcher)
{
    // Only the flag's address is kept, so the flag must outlive this object.
    m_procedures.push_back({&pending, std::move(launcher)});
}

bool HomeFirst::begin(bool &pending)
{
    // Asked again while it waits for its home: the press counts once, and it waits on.
    if (pending && !m_resuming)
        return false;
    if (!pending) {
        const bool joining = m_ownHomeRunning();
        if (m_hold.refusesStart(m_window, joining ? TrackerHold::JoinsHome : TrackerHold::StartOptions()))
            return false;
        pending = joining || m_startHome();
        return false;
    }
    pending = false;
    return true;
}

void HomeFirst::homeSucceeded()
{
    if (m_resuming) {
        m_resumeAgain = true;
        return;
    }
    m_resuming = true;
    do {
        // Cleared before the pass: if the second launcher raises the first one's flag and a home
        // report arrives meanwhile, another pass opens the first.
        m_resumeAgain = false;
        for (const Procedure &procedure : m_procedures) {
            if (*procedure.pending)
                procedure.launcher();
        }
    } while (m_resumeAgain && anyPending());
    m_resuming = false;
}

void HomeFirst::cancelAll()
{
    for (const Procedure &procedure : m_procedures)
        *procedure.pending = false;
}

bool HomeFirst::anyPending() const
{
    for (const Procedure &procedure : m_procedures)
        if (*procedure.pending)
            return true;
    return false;
}
