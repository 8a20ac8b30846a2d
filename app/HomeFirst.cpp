#include "HomeFirst.h"

#include <utility>

HomeFirst::HomeFirst(std::function<bool()> startHome, std::function<bool()> refused)
    : m_startHome(std::move(startHome)), m_refused(std::move(refused))
{
}

void HomeFirst::add(bool &pending, std::function<void()> launcher)
{
    m_procedures.push_back({&pending, std::move(launcher)});
}

bool HomeFirst::begin(bool &pending)
{
    // Asked again while it waits for its home: the press counts once, and it waits on.
    if (pending && !m_resuming)
        return false;
    if (!pending) {
        if (m_refused && m_refused())
            return false;
        pending = m_startHome();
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
