// What holds the tracker, and the one rule for what the main window would do on it meanwhile. A
// procedure at work, a data capture of the live sensor view, a probe scan or a task the tracker
// runs holds it: whatever would move it, change its mode or power, start a task or start a
// procedure is refused then, and the refusal names the holder. A refusal stands as long as what it
// names: its words follow a capture's count, and it goes once that has ended.
#include "MainWindow.h"

#include "AppVersion.h"
#include "ProvisionalValues.h"
#include "ui_mainwindow.h"

#include <MessageBox.h>
#include <WindowRecall.h>

#include <algorithm>

// A modeless ADM wizard while it is open, else the innermost procedure window run on a launcher's
// stack (or a tool of the device library while it works).
QString MainWindow::procedureAtWork() const
{
    const QString modeless = openModelessProcedure();
    if (!modeless.isEmpty())
        return modeless;
    return proceduresAtWork.isEmpty() ? QString() : proceduresAtWork.last();
}

QString MainWindow::trackerHolder()
{
    const QString procedure = procedureAtWork();
    if (!procedure.isEmpty())
        return tr("The %1 is running and works on the tracker.").arg(procedure);
    const QString capture = runningServiceCapture();
    if (!capture.isEmpty())
        return capture;
    return runningTask();
}

// A probe scan (it runs until Abort Task ends it) or a task the tracker runs; empty while none does.
QString MainWindow::runningTask() const
{
    if (probeScanRunning)
        return tr("%1 runs on the tracker until %2 ends it.")
            .arg(ui->actionProbe_Scanning->text(), ui->actionAbort_Task->text());
    const int task = orvDevice->getCurrentTask();
    if (task == 0)
        return QString();
    return tr("The tracker is running a task (%1).").arg(taskName(task));
}

// A task by the action that starts it, where one does: in the refusals and in the status bar's
// word of its end.
QString MainWindow::taskName(int task) const
{
    switch (task) {
    case ORV_TASK_CONNECT: return tr("Connection");
    case ORV_TASK_HOME: return ui->action_Home->text();
    case ORV_TASK_JOG_BY:
    case ORV_TASK_JOG_TO: return ui->action_Jog->text();
    case ORV_TASK_TARGET_SEARCH: return ui->action_Target_Search->text();
    case ORV_TASK_ACC_SEARCH: return ui->action_AccSearch->text();
    case ORV_TASK_VIRTUAL_LEVEL: return ui->actionVirtual_Level->text();
    case ORV_TASK_BACKSIGHT_CHECK: return tr("Back-sight check");
    case ORV_TASK_QVC: return tr("QVC");
    case ORV_TASK_PROBE_MEASURE: return tr("Probe Measurement");
    default: return tr("task %1").arg(task);
    }
}

// True, after saying over this window what holds the tracker and what is not done meanwhile.
bool MainWindow::refusedWhileHeld(const QString &notDone)
{
    if (trackerHolder().isEmpty())
        return false;
    tellWhileHeld([this, notDone] {
        const QString holder = trackerHolder();
        return holder.isEmpty() ? QString() : holder + QLatin1Char(' ') + notDone;
    });
    return true;
}

void MainWindow::tellWhileHeld(StandingQuestion::Words words)
{
    const WindowRecall::NamedByABox named(openWindowNamedIn(words()));
    if (holdNotice.isUp()) {
        MessageBox::warning(this, tr(appTitle), words());
        return;
    }
    holdNotice.warn(this, tr(appTitle), std::move(words));
}

// What holds the tracker has changed (a capture's count, its end, a task's report): a refusal or
// question that names it follows.
void MainWindow::holderChanged()
{
    holdNotice.refresh();
}

// Checked also where no disabled action holds the start back: a home-first procedure that a home
// resumes. A procedure asked for while the window's own home runs waits for that home instead
// (`joiningOwnHome`).
bool MainWindow::procedureStartRefused(bool keptWindow, bool joiningOwnHome)
{
    const auto why = [this, keptWindow, joiningOwnHome] { return whyNoProcedureStarts(keptWindow, joiningOwnHome); };
    if (why().isEmpty())
        return false;
    tellWhileHeld(why);
    return true;
}

// Values that a procedure could not put back would spoil what is measured now, and no result could
// be stored.
QString MainWindow::whyNoProcedureStarts(bool keptWindow, bool joiningOwnHome)
{
    const QString open = procedureAtWork();
    if (!open.isEmpty())
        return tr("The %1 is open. Finish or cancel it before you start another procedure.").arg(open);
    const QString heldByWindow = keptWindow ? QString() : trackerHeldByKeptWindow();
    if (!heldByWindow.isEmpty())
        return heldByWindow;
    const QString capture = runningServiceCapture();
    if (!capture.isEmpty())
        return tr("%1 Stop the capture there (the records taken are kept for saving) or let it end before you "
                  "start a procedure.")
            .arg(capture);
    const QString task = joiningOwnHome && ownHomeRunning() ? QString() : runningTask();
    if (!task.isEmpty())
        return tr("%1 Start the procedure once it has ended.").arg(task);
    const QList<ProvisionalValues::Standing> held = ProvisionalValues::standingOn(device());
    const auto leftInForce = std::find_if(held.begin(), held.end(), [](const ProvisionalValues::Standing &standing) {
        return standing.putBackFailed && !standing.procedureOpen;
    });
    if (leftInForce != held.end())
        return tr("The tracker still runs on what the %1 could not put back (%2): what it measures now would be "
                  "off, and no result could be stored. %3 Then start the procedure again.")
            .arg(leftInForce->procedure, leftInForce->valuesInForce, ProvisionalValues::adviceFor(*leftInForce));
    return QString();
}

// A home started through this window (its Home, a procedure's page) runs on the tracker.
bool MainWindow::ownHomeRunning() const
{
    return homePending && orvDevice->getCurrentTask() == ORV_TASK_HOME;
}

// A procedure that homes first joins a home of this window's own that runs: its report opens it.
// False when no home runs for it to wait for.
bool MainWindow::homeForProcedure()
{
    return ownHomeRunning() || startHome(homeSmr);
}

// The Home action: refused while anything holds the tracker. The homes of the procedures and of
// the connection go through homeDevice and homeWithMode.
void MainWindow::homeAsked()
{
    if (refusedWhileHeld(tr("The tracker is not homed while it runs.")))
        return;
    homeDevice();
}
