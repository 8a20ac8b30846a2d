/*
 * Runs a simulated device on a clock that moves only by hand and stands in as the host of the
 * windows under test. connectAndHome and homeWithMode start a task and note its code; advance
 * moves the clock and runs the event loop; taskDone takes the result, updates the flags and sends
 * the signal. Dialog and sound state is static, so the constructor clears what earlier tests left.
 */
#include "FakeProcedureHost.h"

#include "ProvisionalValues.h"
#include "convert_unit.h"

#include <FileDialog.h>
#include <MessageBox.h>
#include <SoundCue.h>

#include <QCoreApplication>
#include <QDir>
#include <QVBoxLayout>

FakeProcedureHost::FakeProcedureHost()
    : m_statusBar(new QStatusBar(&m_widget))
    , m_device(std::make_unique<CORVDevice>())
    , m_simulator(std::make_unique<orv::SimulatorControl>(m_device.get()))
{
    m_previousFolder = QDir::currentPath();
    QDir::setCurrent(m_work.path());
    MessageBox::setInteractive(false);
    MessageBox::clearAnswers();
    MessageBox::clearShown();
    FileDialog::setInteractive(false);
    FileDialog::clearAnswers();
    SoundCue::clearRequested();

    auto *layout = new QVBoxLayout(&m_widget);
    layout->addStretch();
    layout->addWidget(m_statusBar);

    m_simulator->startManualClockAt(0);
    m_simulator->setTaskDelay(taskMs);
    m_simulator->setStateDirectory(m_work.filePath(QStringLiteral("tracker")));
    m_simulator->setNoiseSeed(1);
}

FakeProcedureHost::~FakeProcedureHost()
{
    // Told while the device still exists. The simulator goes before the device it was built on,
    // and the current folder is restored before m_work, destroyed after this body, removes its
    // own.
    ProvisionalValues::deviceGone(m_device.get());
    m_simulator.reset();
    m_device.reset();
    QDir::setCurrent(m_previousFolder);
}

void FakeProcedureHost::chooseInchFahrenheitPascal()
{
    lengthUnitValue = 1;
    lengthFactorValue = convert_unit::inchesPerMillimetre;
    temperatureUnitValue = 1;
    temperatureFactorValue = convert_unit::fahrenheitFactor;
    temperatureOffsetValue = convert_unit::fahrenheitOffset;
    pressureUnitValue = 1;
}

bool FakeProcedureHost::connectAndHome()
{
    const QString folder = m_work.path();
    if (m_device->Connect(folder.utf16(), 0, &FakeProcedureHost::taskDone, this) != ORV_OK)
        return false;
    currentTaskValue = ORV_TASK_CONNECT;
    // At most 20 steps of 50 ms, one simulated second; taskDone sets the flag from within advance.
    for (int step = 0; step < 20 && !connected; ++step)
        advance();
    if (!connected)
        return false;
    homeWithMode(homeSmrIndexValue);
    return advanceUntil([this] { return currentTaskValue == 0; }, 20);
}

void FakeProcedureHost::advance(int simulatedMs)
{
    m_simulator->advanceClock(simulatedMs);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

QStringList FakeProcedureHost::calls(const QString &operation) const
{
    QStringList found;
    // The bracket ends the name, so "Home" does not also find a call such as "HomeAll(1)".
    const QString prefix = operation + QLatin1Char('(');
    for (const QString &call : m_simulator->callLog())
        if (call.startsWith(prefix))
            found << call;
    return found;
}

void FakeProcedureHost::taskDone(void *result, void *context)
{
    auto *host = static_cast<FakeProcedureHost *>(context);
    // Copied, so the pointer sent with the signal outlives the callback's argument; the next
    // report overwrites it.
    host->m_lastReport = *static_cast<const TASK_RESULT *>(result);
    const TASK_RESULT &report = host->m_lastReport;
    if (report.taskCode == ORV_TASK_CONNECT) {
        host->connected = report.success;
        if (report.success)
            ProvisionalValues::trackerConnected(host->m_device.get());
    }
    // Task and wait flags are settled before the signal, so a slot that starts the next task does
    // not have its flags reset afterwards.
    if (report.taskCode == host->currentTaskValue)
        host->currentTaskValue = 0;
    host->waitDialogVisible = false;
    emit host->m_reports.taskReport(&host->m_lastReport);
}

// Not a plain query: without a connection each call also puts up a warning.
bool FakeProcedureHost::isConnected()
{
    if (!connected)
        MessageBox::warning(&m_widget, QStringLiteral("VeltarCAL-Pro"),
                            QStringLiteral("No ORV instrument is connected."));
    return connected;
}

void FakeProcedureHost::endLeftoverTask()
{
    if (m_device->getCurrentTask() != ORV_TASK_HOME)
        m_device->AbortTask();
}

void FakeProcedureHost::homeWithMode(int smrIndex)
{
    if (!isConnected())
        return;
    // Counted only once connected, but even if the device then refuses; a refusal leaves the task
    // code and wait flag alone.
    ++homeRequests;
    lastHomeSmrIndex = smrIndex;
    const int result = m_device->Home(smrIndex);
    if (result != ORV_OK) {
        m_device->DisplayORVErrorMessage(result);
        return;
    }
    currentTaskValue = ORV_TASK_HOME;
    waitDialogVisible = true;
}

int FakeProcedureHost::stabilityTest(float value)
{
    stabilityValues << value;
    return stabilityAnswer;
}
