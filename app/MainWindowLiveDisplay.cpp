/*
 * Refreshes the coordinate display from the sampler on a fixed timer, and uses the same tick to
 * notice a lost beam and to run the wireless loopback test. timerEvent hands the ticks of
 * displayTimer to displayTick, which works on one snapshot and compares it with what the last new
 * sample left in lastMode and lastBeamOk. Stopping the timer therefore also halts the loopback
 * countdown. A tick does nothing unless a tracker is connected or the simulator runs, and a
 * sampler exists.
 */
#include "MainWindow.h"

#include "AppVersion.h"
#include "CoordinateDisplay.h"
#include "DataSampler.h"
#include "ui_mainwindow.h"

#include <MessageBox.h>
#include <SoundCue.h>

#include <QTimer>
#include <QThread>
#include <QTimerEvent>

#include <cstring>

namespace {

constexpr int displayPeriodMs = 200;
// Counted from 0 at 200 ms a tick, the result comes after about 9.8 s and the end after about 10
// s.
constexpr int loopbackResultTick = 49;
constexpr int loopbackEndTick = 50;

// The word at 0x88 carries the loopback pattern 0x3E48.... while a wireless accessory answers.
bool loopbackPatternPresent(float word)
{
    quint32 bits;
    // The bits are compared, not the value: floats from 0.1953125 (0x3E480000) up to just below
    // 0.1962890625 (0x3E490000) match.
    std::memcpy(&bits, &word, sizeof bits);
    return (bits >> 24) == 0x3e && ((bits >> 16) & 0xff) == 0x48;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Live display.

void MainWindow::startDisplayTimer()
{
    displayTimer.start(displayPeriodMs, this);
}

void MainWindow::pauseDisplay()
{
    displayTimer.stop();
}

bool MainWindow::displayRunning() const
{
    return displayTimer.isActive();
}

void MainWindow::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == displayTimer.timerId())
        displayTick();
    else
        QMainWindow::timerEvent(event);
}

void MainWindow::displayTick()
{
    if ((!connected && !simulating) || !sampler)
        return;

    REALTIME_INFO info;
    sampler->getSnapshot(info);

    const bool beamBroken = info.distanceError;
    const int state = info.operationMode != ORV_MODE_TRACK ? 0 : beamBroken ? 1 : 2;

    // The two flags have opposite senses, so equality means a change: a beam that was good (true)
    // and is broken now (true) sounds, and so does its return.
    if (lastBeamOk == beamBroken && info.operationMode != ORV_MODE_POSITION)
        SoundCue::play(QStringLiteral("ORV_Sound/BeamBreak.wav"));

    if (info.timeStamp != lastSampleCounter) {
        if (displayMode == 0)
            ui->coordinates->setValues(info.x, info.y, info.z, state);
        else
            ui->coordinates->setValues(info.azimuth, info.elevation, info.distance, state);

        const bool beamLostWhileTracking = (beamBroken && info.operationMode == ORV_MODE_TRACK)
                                           || info.operationMode == ORV_MODE_TRACK_IDLE;
        // The previous sample must have been tracking with a good beam, so one loss asks for one
        // home; the broken samples that follow ask for none, even if Home failed.
        if (dialogRunning && beamLostWhileTracking && lastMode == ORV_MODE_TRACK && lastBeamOk && !homePending) {
            if (orvDevice->Home(homeSmr) == ORV_OK)
                homePending = true;
        }

        // Updated last, because the checks above need the previous sample's values.
        lastSampleCounter = info.timeStamp;
        lastMode = int(info.operationMode);
        lastBeamOk = !beamBroken;
    }

    if (loopbackArmed) {
        ++loopbackTicks;
        if (loopbackTicks < loopbackEndTick) {
            const QString text = loopbackPatternPresent(info.admTemperature2)
                                      ? tr("Wireless loopback: PRESENT")
                                      : tr("Wireless loopback: NOT PRESENT\r\n");
            if (loopbackTicks == loopbackResultTick) {
                hideWaitDialog();
                showLoopbackResult(text);
            }
        } else {
            loopbackTicks = 0;
            loopbackArmed = false;
            CDevController(device()).StopWirelessLoopBack();
            const int result = orvDevice->AbortTask();
            if (result != ORV_OK)
                orvDevice->DisplayORVErrorMessage(result);
        }
    }
}

// The box runs its own event loop: show it after the tick has returned, so the display timer
// (which ends the test one tick later) keeps running meanwhile.
void MainWindow::showLoopbackResult(const QString &text)
{
    QTimer::singleShot(0, this, [this, text] { MessageBox::warning(this, tr(appTitle), text); });
}

void MainWindow::switchCoordinates()
{
    if (!isConnected())
        return;
    SoundCue::play(QStringLiteral("ORV_Sound/Connected.wav"));
    // displayTick picks the values by displayMode, so the member and the widget change together.
    displayMode = displayMode == 1 ? 0 : 1;
    ui->coordinates->setDisplayMode(displayMode);
}

void MainWindow::startSimulator()
{
    ui->operationBar->show();
    showCoordinates();
    sampler->startSimulation();
    sampler->start(QThread::InheritPriority);
    simulating = true;
}

void MainWindow::stopSimulator()
{
    sampler->stopSimulation();
    ui->operationBar->hide();
    simulating = false;
}

