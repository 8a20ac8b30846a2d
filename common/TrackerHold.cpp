#include "TrackerHold.h"

#include "AppVersion.h"
#include "ProvisionalValues.h"

#include <StandingQuestion.h>
#include <WindowRecall.h>
#include <orvinterface/CORVDevice.h>

#include <QEvent>
#include <QScopeGuard>
#include <QWidget>

#include <algorithm>

TrackerHold::TrackerHold(CORVDevice *device, std::function<QString(int)> taskName)
    : m_device(device), m_taskName(std::move(taskName))
{
}

TrackerHold::~TrackerHold() = default;

void TrackerHold::procedureOpened(const QString &name)
{
    m_procedures.append(name);
    changed();
}

void TrackerHold::procedureClosed(const QString &name)
{
    const int at = m_procedures.lastIndexOf(name);
    if (at >= 0)
        m_procedures.removeAt(at);
    changed();
}

void TrackerHold::holdWhileShown(QWidget *window, const QString &name)
{
    addShownWindow({window, name, true});
}

void TrackerHold::holdProceduresBackWhileShown(QWidget *window, const QString &refusal)
{
    addShownWindow({window, refusal, false});
}

// A window named again replaces what it was named before; windows gone are forgotten.
void TrackerHold::addShownWindow(const ShownWindow &shown)
{
    m_shownWindows.erase(std::remove_if(m_shownWindows.begin(), m_shownWindows.end(),
                                        [&shown](const ShownWindow &known) {
                                            return !known.window || known.window == shown.window;
                                        }),
                         m_shownWindows.end());
    m_shownWindows.append(shown);
    watch(shown.window);
    changed();
}

void TrackerHold::captureCounted(QWidget *window, quint32 taken, int total)
{
    if (m_captureWindow != window)
        watch(window);
    m_captureWindow = window;
    m_captureTaken = taken;
    m_captureTotal = total;
    changed();
}

void TrackerHold::captureEnded(QWidget *window)
{
    if (m_captureWindow != window)
        return;
    m_captureWindow = nullptr;
    changed();
}

void TrackerHold::probeScanStarted(const QString &scan, const QString &endedBy)
{
    m_probeScan = tr("%1 runs on the tracker until %2 ends it.").arg(scan, endedBy);
    changed();
}

void TrackerHold::probeScanEnded()
{
    m_probeScan.clear();
    changed();
}

void TrackerHold::taskReported()
{
    changed();
}

// A window shown again or hidden (a wizard closed with Alt+F4), or gone, is noticed once control
// has left it.
void TrackerHold::watch(QWidget *window)
{
    if (!window)
        return;
    window->installEventFilter(this);
    connect(window, &QObject::destroyed, this, [this] { changeSoon(); });
}

bool TrackerHold::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        changeSoon();
    return QObject::eventFilter(watched, event);
}

void TrackerHold::changeSoon()
{
    if (m_changePending)
        return;
    m_changePending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_changePending = false;
            changed();
        },
        Qt::QueuedConnection);
}

void TrackerHold::changed()
{
    const QList<StandingQuestion *> standing = m_standing;
    for (StandingQuestion *notice : standing)
        notice->refresh();
}

// ---------------------------------------------------------------------------------------------
// Who holds the tracker.

// A procedure's window shown beside the main window, else the innermost one run on a launcher's
// stack.
QString TrackerHold::procedureAtWork() const
{
    for (const ShownWindow &shown : m_shownWindows) {
        if (shown.procedure && shown.window && shown.window->isVisible())
            return shown.words;
    }
    return m_procedures.isEmpty() ? QString() : m_procedures.last();
}

QString TrackerHold::holder() const
{
    const QString procedure = procedureAtWork();
    if (!procedure.isEmpty())
        return tr("The %1 is running and works on the tracker.").arg(procedure);
    const QString capture = runningCapture();
    if (!capture.isEmpty())
        return capture;
    return runningTask(StartOptions());
}

QString TrackerHold::runningCapture() const
{
    if (!m_captureWindow)
        return QString();
    return tr("A data capture is running in the Dynamic Data window (%1 of %2 records taken).")
        .arg(m_captureTaken)
        .arg(m_captureTotal);
}

// A probe scan, or a task the tracker runs (but a home the start waits for); empty while none does.
QString TrackerHold::runningTask(StartOptions options) const
{
    if (!m_probeScan.isEmpty())
        return m_probeScan;
    const int task = m_device ? m_device->getCurrentTask() : 0;
    if (task == 0 || (options.testFlag(JoinsHome) && task == ORV_TASK_HOME))
        return QString();
    return tr("The tracker is running a task (%1).").arg(taskName(task));
}

QString TrackerHold::taskName(int task) const
{
    const QString name = m_taskName ? m_taskName(task) : QString();
    return name.isEmpty() ? tr("task %1").arg(task) : name;
}

// ---------------------------------------------------------------------------------------------
// Refuse or ask.

bool TrackerHold::refuses(QWidget *window, const QString &notDone)
{
    if (holder().isEmpty())
        return false;
    const WindowRecall::NamedByABox named(windowOfHolder(StartOptions(), false));
    stand(QMessageBox::Warning, window, [this, notDone] {
        const QString now = holder();
        return now.isEmpty() ? QString() : now + QLatin1Char(' ') + notDone;
    }, QMessageBox::Ok);
    return true;
}

bool TrackerHold::refusesStart(QWidget *window, StartOptions options)
{
    if (whyNoStart(options).isEmpty())
        return false;
    const WindowRecall::NamedByABox named(windowOfHolder(options, true));
    stand(QMessageBox::Warning, window, [this, options] { return whyNoStart(options); }, QMessageBox::Ok);
    return true;
}

MessageBox::Button TrackerHold::asks(QWidget *window, std::function<QString()> question, MessageBox::Buttons buttons)
{
    return stand(QMessageBox::Question, window, std::move(question), buttons);
}

// Values that a procedure could not put back would spoil what is measured now, and no result could
// be stored.
QString TrackerHold::whyNoStart(StartOptions options) const
{
    const QString open = procedureAtWork();
    if (!open.isEmpty())
        return tr("The %1 is open. Finish or cancel it before you start another procedure.").arg(open);
    if (const ShownWindow *kept = keptWindowInTheWay(options))
        return kept->words;
    const QString capture = runningCapture();
    if (!capture.isEmpty())
        return tr("%1 Stop the capture there (the records taken are kept for saving) or let it end before you "
                  "start a procedure.")
            .arg(capture);
    const QString task = runningTask(options);
    if (!task.isEmpty())
        return tr("%1 Start the procedure once it has ended.").arg(task);
    return valuesLeftInForce();
}

const TrackerHold::ShownWindow *TrackerHold::keptWindowInTheWay(StartOptions options) const
{
    if (options.testFlag(KeptWindow))
        return nullptr;
    for (const ShownWindow &shown : m_shownWindows) {
        if (!shown.procedure && shown.window && shown.window->isVisible())
            return &shown;
    }
    return nullptr;
}

// The open window that a refusal names, in the order it names them (a procedure's window shown
// beside the main window, the kept window that holds a start back, the window whose capture
// runs): it comes back in front, so that the user sees what the box speaks of. Null where the
// refusal names no window of its own (a procedure run on a launcher's stack, a task).
QWidget *TrackerHold::windowOfHolder(StartOptions options, bool forStart) const
{
    for (const ShownWindow &shown : m_shownWindows) {
        if (shown.procedure && shown.window && shown.window->isVisible())
            return shown.window;
    }
    if (!m_procedures.isEmpty())
        return nullptr;
    if (forStart) {
        if (const ShownWindow *kept = keptWindowInTheWay(options))
            return kept->window;
    }
    return m_captureWindow;
}

QString TrackerHold::valuesLeftInForce() const
{
    const QList<ProvisionalValues::Standing> held = ProvisionalValues::standingOn(m_device);
    const auto leftInForce = std::find_if(held.begin(), held.end(), [](const ProvisionalValues::Standing &standing) {
        return standing.putBackFailed && !standing.procedureOpen;
    });
    if (leftInForce == held.end())
        return QString();
    return tr("The tracker still runs on what the %1 could not put back (%2): what it measures now would be off, "
              "and no result could be stored. %3 Then start the procedure again.")
        .arg(leftInForce->procedure, leftInForce->valuesInForce, ProvisionalValues::adviceFor(*leftInForce));
}

// The box stands over the window while its words last; every holder's change asks them again.
MessageBox::Button TrackerHold::stand(QMessageBox::Icon icon, QWidget *window, std::function<QString()> words,
                                      MessageBox::Buttons buttons)
{
    StandingQuestion notice;
    m_standing.append(&notice);
    const QPointer<TrackerHold> alive(this);
    const auto down = qScopeGuard([&] {
        if (alive)
            m_standing.removeOne(&notice);
    });
    if (icon == QMessageBox::Warning) {
        notice.warn(window, tr(appTitle), std::move(words));
        return QMessageBox::Ok;
    }
    return notice.ask(window, tr(appTitle), std::move(words), buttons, QMessageBox::NoButton);
}
