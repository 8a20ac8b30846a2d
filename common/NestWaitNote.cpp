/*
 * Shows a red note on a measuring page while the page waits for the SMR to be put back into its
 * nest. Two inputs drive it: task reports, which tell how a home ended, and the page's poll
 * through tick, which tells whether the beam is good. Both work on the same waiting flag and last
 * home result, and while the flag is set tick sends no home.
 */
#include "NestWaitNote.h"

#include "BeamLossRehome.h"
#include "DeviceHost.h"
#include "DeviceReason.h"
#include "OperatorStep.h"
#include "TaskReportSource.h"

#include <orvinterface/CORVDevice.h>

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <utility>

NestWaitNote::NestWaitNote(DeviceHost *host, std::function<int()> smrIndex, QWidget *page)
    : QWidget(page), m_host(host), m_smrIndex(std::move(smrIndex)), m_text(new QLabel(this)),
      m_home(new QPushButton(tr("Home"), this))
{
    setObjectName(QStringLiteral("nestWaitNote"));
    m_text->setObjectName(QStringLiteral("nestWaitText"));
    m_home->setObjectName(QStringLiteral("homeAgainButton"));
    m_text->setWordWrap(true);
    m_text->setStyleSheet(QStringLiteral("color: red;"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_text, 1);
    row->addWidget(m_home);
    hide();

    // A grid page gets the note in a new row across all its columns; a page with another kind of
    // layout, or none, keeps it as a plain child widget.
    if (auto *grid = qobject_cast<QGridLayout *>(page->layout()))
        grid->addWidget(this, grid->rowCount(), 0, 1, grid->columnCount());
    else if (auto *box = qobject_cast<QBoxLayout *>(page->layout()))
        box->addWidget(this);
    if (host && host->taskReports())
        connect(host->taskReports(), &TaskReportSource::taskReport, this, &NestWaitNote::hear);
    connect(m_home, &QPushButton::clicked, this, &NestWaitNote::homeAgain);
}

void NestWaitNote::setWatching(bool on)
{
    m_watching = on;
    // A home that succeeded before watching began must not count as the last home of a later loss.
    if (on)
        m_lastHome = LastHome::Unknown;
}

void NestWaitNote::hear(TASK_RESULT *report)
{
    if (!report || report->taskCode != ORV_TASK_HOME)
        return;
    // The result is kept even when the page is not watching; only the start of a wait depends on
    // that.
    m_lastHome = report->success ? LastHome::Succeeded : LastHome::Failed;
    if (report->success) {
        m_instruction.clear();
        m_home->setEnabled(true);
        if (m_waiting)
            endWait();
        return;
    }
    if (m_watching || m_waiting)
        wait(DeviceReason::of(DeviceHost::deviceOf(m_host), report->errorCode));
}

bool NestWaitNote::tick(BeamLossRehome &rehome, CORVDevice *device, bool beamGood, int smrIndex)
{
    // A good beam ends the wait; while the page still waits, the task plays no part.
    const bool stillWaits = m_waiting && !beamGood;
    return tick(rehome, device, device && !stillWaits ? device->getCurrentTask() : 0, beamGood, smrIndex);
}

bool NestWaitNote::tick(BeamLossRehome &rehome, CORVDevice *device, int currentTask, bool beamGood, int smrIndex)
{
    if (beamGood)
        beamBack();
    if (m_waiting)
        return false;
    // A home runs or starts now: its report tells how it ended.
    if (device && currentTask == BeamLossRehome::kHomeTask)
        m_lastHome = LastHome::Unknown;
    if (rehome.tick(device, currentTask, beamGood, smrIndex)) {
        m_lastHome = LastHome::Unknown;
        return true;
    }
    // Reached only when no home was sent on this poll. With the result Unknown or Failed nothing
    // starts here: a failure starts its wait in hear.
    if (!beamGood && m_watching && m_lastHome == LastHome::Succeeded && device && rehome.homesUsedUp(currentTask))
        wait(tr("The tracker lost the SMR after it had homed."));
    return false;
}

void NestWaitNote::wait(const QString &cause)
{
    // A second failure during a wait, as after a press of Home, renews the text and enables the
    // button again, but does not ask the operator twice.
    const bool newWait = !m_waiting;
    m_waiting = true;
    const QString ownInstruction =
        tr("The page waits for the SMR in its birdbath nest: put it there, then press Home.");
    m_text->setText(cause + QLatin1Char(' ') + (m_instruction.isEmpty() ? ownInstruction : m_instruction));
    m_home->setEnabled(true);
    m_home->setVisible(m_instruction.isEmpty());
    show();
    if (newWait)
        OperatorStep::ask(OperatorStep::intoNest(m_smrIndex()));
}

// An accepted home leaves the wait standing with the button disabled, so it cannot be sent twice;
// the task report then ends the wait or brings the cause and the button back.
void NestWaitNote::homeAgain()
{
    CORVDevice *device = DeviceHost::deviceOf(m_host);
    if (!m_waiting || !device)
        return;
    const int result = device->Home(m_smrIndex());
    if (result != ORV_OK) {
        device->DisplayORVErrorMessage(result);
        return;
    }
    m_text->setText(tr("The tracker homes to the birdbath nest."));
    m_home->setEnabled(false);
}

void NestWaitNote::beamBack()
{
    if (m_waiting)
        endWait();
}

void NestWaitNote::endWait()
{
    m_waiting = false;
    hide();
    OperatorStep::ask(OperatorStep::homedAgain());
}
