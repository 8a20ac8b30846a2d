#include "ProcedureRun.h"

#include "MainWindow.h"
#include "OperatorStep.h"

#include <QDialog>
#include <QMenu>

ProcedureRun::ProcedureRun(MainWindow *window, Options options)
    : m_window(window)
    , m_options(options)
{
    if (m_options & LockTray)
        m_window->setTrayMenuEnabled(false);
    if (m_options & RaiseFlag) {
        m_flagBefore = m_window->dialogRunning;
        m_window->dialogRunning = true;
    }
    if (m_options & PauseDisplay)
        m_window->displayTimer.stop();
}

ProcedureRun::~ProcedureRun()
{
    if (m_options & PauseDisplay)
        m_window->startDisplayTimer();
    if (m_options & RaiseFlag)
        m_window->dialogRunning = m_flagBefore;
    if (m_options & LockTray)
        m_window->setTrayMenuEnabled(true);
}

int ProcedureRun::exec(QDialog &window) const
{
    const int result = runModal(m_window, window);
    OperatorStep::ask(OperatorStep::pageLeft());
    return result;
}

int ProcedureRun::runModal(MainWindow *window, QDialog &dialog)
{
    const bool trayEnabled = window->trayMenu && window->trayMenu->isEnabled();
    window->setTrayMenuEnabled(false);
    dialog.setWindowModality(Qt::WindowModal);
    const int result = dialog.exec();
    window->setTrayMenuEnabled(trayEnabled);
    return result;
}
