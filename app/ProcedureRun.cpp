/*
 * Changes the main window's state for one run and undoes it when the object goes out of scope. The
 * constructor settles first whether the start is refused, then applies the options. exec brackets
 * the modal dialog with opened and closed notices, and the destructor reads the same options to
 * restore.
 */
#include "ProcedureRun.h"

#include "MainWindow.h"
#include "OperatorStep.h"
#include "SimulatorWindow.h"
#include "TrackerHold.h"

#include <QDialog>

ProcedureRun::ProcedureRun(MainWindow *window, Options options)
    : m_window(window)
    , m_options(options)
{
    // NoProcedure short-circuits the test, so the tracker hold is not even asked for such a
    // window.
    m_refused = !(m_options & NoProcedure)
                && m_window->trackerHold().refusesStart(
                    m_window, m_options & KeptWindow ? TrackerHold::KeptWindow : TrackerHold::StartOptions());
    // With no options left, neither the lines below nor the destructor touch the window.
    if (m_refused)
        m_options = Options();
    if (m_options & LockTray)
        m_window->setTrayMenuEnabled(false);
    if (m_options & RaiseFlag) {
        // Kept so that a run nested in another leaves the flag raised for the outer one.
        m_flagBefore = m_window->procedureRunning();
        m_window->setProcedureRunning(true);
    }
    if (m_options & PauseDisplay)
        m_window->pauseDisplay();
}

ProcedureRun::~ProcedureRun()
{
    if (m_options & PauseDisplay)
        m_window->startDisplayTimer();
    if (m_options & RaiseFlag)
        m_window->setProcedureRunning(m_flagBefore);
    if (m_options & LockTray)
        m_window->setTrayMenuEnabled(true);
}

int ProcedureRun::exec(QDialog &window) const
{
    return exec(window, window.windowTitle());
}

int ProcedureRun::exec(QDialog &window, const QString &name) const
{
    if (m_refused)
        return QDialog::Rejected;
    SimulatorWindow *simulator = m_window->simulatorWindow();
    if (simulator)
        simulator->procedureOpened();
    const bool atWork = !(m_options & NoProcedure);
    if (atWork)
        m_window->trackerHold().procedureOpened(name);
    const int result = runModal(m_window, window);
    if (atWork)
        m_window->trackerHold().procedureClosed(name);
    OperatorStep::ask(OperatorStep::pageLeft());
    if (simulator)
        simulator->procedureClosed();
    return result;
}

int ProcedureRun::during(const QString &name, const std::function<int()> &call) const
{
    m_window->trackerHold().procedureOpened(name);
    const int result = call();
    m_window->trackerHold().procedureClosed(name);
    return result;
}

int ProcedureRun::runModal(MainWindow *window, QDialog &dialog)
{
    // Under LockTray the menu is already disabled here, so it stays disabled after the dialog
    // until the destructor enables it.
    const bool trayEnabled = window->trayMenuEnabled();
    window->setTrayMenuEnabled(false);
    dialog.setWindowModality(Qt::WindowModal);
    const int result = dialog.exec();
    window->setTrayMenuEnabled(trayEnabled);
    return result;
}
