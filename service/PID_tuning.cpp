/*
 * Tunes one PID loop of the tracker at a time by commanding steps, capturing the response and
 * adjusting the gains. startRun() sets the mode and a timer; a tick with m_stepPending set runs
 * startStep(), which arms a capture and clicks the trigger button, whose slot clicks the plot
 * button. After a forward step the samples are analysed and new gains written; a return step only
 * moves back. The two alternate until the analysis reports the tuning done, and the user then
 * accepts or refuses the gains. Stopping, aborting or closing writes m_restore back.
 */
#include "PID_tuning.h"

#include "AppVersion.h"
#include "LogFile.h"
#include "PidGainsWrite.h"
#include "ProcedureClock.h"
#include "DeviceHost.h"
#include "ServicePlotStyle.h"
#include "ServiceWait.h"
#include "ui_PIDTuningDlg.h"

#include <MessageBox.h>
#include <SoundCue.h>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <QFile>
#include <QSignalBlocker>
#include <QTextStream>
#include <QTimerEvent>

#include <cmath>

namespace {

// The timer is set to realMs() of this value, while ProcedureClock::passed() is told the value
// itself.
constexpr int kTickMs = 100;
constexpr float kServoFirstStep = 1.0f;
constexpr float kTrackStep = 2000.0f;
// The track loop's return step goes to this value, while the servo loop returns to the negative of
// its target.
constexpr float kTrackReturn = 0.001f;
const char *const kDoneSound = "ORV_Sound/Connected.wav";

// The block whose gains are read and written, the mask for its capture, and its name, kept
// untranslated for the log and translated for display.
struct TuningLoop
{
    int blockId;
    quint64 mask;
    const char *name;
};

// Indexed by m_kind, then m_axis, so the rows must stand in the order of the values of Servo and
// Track. Track with axis 1 gives block 4, mask 0x100.
const TuningLoop tuningLoops[2][2] = {
    {{1, 0x8, QT_TRANSLATE_NOOP("PID_tuning", "Servo Azimuth")}, {2, 0x4, QT_TRANSLATE_NOOP("PID_tuning", "Servo Elevation")}},
    {{3, 0x40, QT_TRANSLATE_NOOP("PID_tuning", "Track Azimuth")}, {4, 0x100, QT_TRANSLATE_NOOP("PID_tuning", "Track Elevation")}},
};

float withinRange(float value, PidStepAnalysis::Range range)
{
    return qBound(range.low, value, range.high);
}

} // namespace

PID_tuning::PID_tuning(DeviceHost *host)
    : QDialog(host->hostWidget())
    , ui(std::make_unique<Ui::PIDTuningDlg>())
    , m_host(host)
    , m_controller(std::make_unique<CDevController>(host->device()))
    , m_buffer(host->device())
{
    ui->setupUi(this);
    {
        // Filling the boxes changes their current index; unblocked, the slots would read gains
        // from the tracker before the members below are set.
        const QSignalBlocker tune(ui->comboTune);
        const QSignalBlocker angle(ui->comboAngle);
        const QSignalBlocker overshoot(ui->comboOvershootLimit);
        ui->comboTune->addItems({tr("Servo"), tr("Track")});
        ui->comboAngle->addItems({tr("Azimuth"), tr("Elevation")});
        ui->comboOvershootLimit->addItems({tr("20 Percent"), tr("30 Percent"), tr("40 Percent")});
    }
    setStartLook();
    ui->prmupdateButton->setToolTip(tr("Update the configuration file"));
    ui->saveExitButton->setToolTip(tr("Save any changes made and exit"));
    // Matches the first entry, 20 Percent, since the blocked signal did not pass it on.
    m_analysis.setOvershootFraction(0.2f);
    // Has to be known before loadTuningTarget(), which hands it to the analysis.
    m_veltarFamily = host->isVeltarOrMorvikPlus();
    loadTuningTarget();

    m_plot = ServicePlotStyle::createIn(ui->gridLayoutWidget, tr("PID Response Curve"), tr("Duration---->"),
                                        tr("Response---->"));
    ServicePlotStyle::applyResponseLook(m_plot);
    m_curve = ServicePlotStyle::addCurve(m_plot, Qt::red);

    ui->updateButton->setEnabled(true);
    ui->triggerButton->setEnabled(false);
    ui->plotButton->setEnabled(false);
    resize(587, 185);
}

// Stops the steps and gives the capture up; gains are put back by stopRun(), not here.
PID_tuning::~PID_tuning()
{
    m_timer.stop();
    releaseCapture();
}

QString PID_tuning::title() const
{
    return tr(appTitle);
}

void PID_tuning::setStartLook()
{
    ui->updateButton->setText(tr("Start"));
    ui->updateButton->setToolTip(tr("Click start to begin PID tuning of the option chosen."));
}

// Points the dialog at the loop chosen in the two boxes and reads its gains. When they cannot be
// read, m_haveInitial stays false, which keeps startRun() from starting and stopRun() from
// writing.
void PID_tuning::loadTuningTarget()
{
    const TuningLoop &row = tuningLoops[m_kind][m_axis];
    m_blockId = row.blockId;
    m_mask = TCKDATAMASK(row.mask);
    m_loopName = tr(row.name);
    m_loopLogName = QString::fromLatin1(row.name);
    m_target = m_kind == PidStepAnalysis::Servo ? kServoFirstStep : kTrackStep;
    m_analysis.setLoop(m_kind, m_veltarFamily);
    forgetTrialGains();

    PIDBLK block;
    const int result = m_controller->GetSystemParams(&block, m_blockId);
    m_haveInitial = result == ORV_OK;
    if (!m_haveInitial) {
        ui->lblInitVal->clear();
        ui->textEdit->setStyleSheet(QStringLiteral("color:red"));
        ui->textEdit->setText(unreadGains());
        return;
    }
    // The two part later: m_initial stays as read, for the log, while m_restore takes over gains
    // the user accepts.
    m_initial = m_restore = block;
    ui->lblInitVal->setText(QStringLiteral("P:%1  I:%2  D:%3")
                                .arg(double(block.proportional))
                                .arg(double(block.integral))
                                .arg(double(block.derivative)));
}

void PID_tuning::on_comboTune_currentIndexChanged(int)
{
    m_kind = ui->comboTune->currentIndex() == 1 ? PidStepAnalysis::Track : PidStepAnalysis::Servo;
    loadTuningTarget();
}

void PID_tuning::on_comboAngle_currentIndexChanged(int)
{
    m_axis = ui->comboAngle->currentIndex() == 1 ? 1 : 0;
    loadTuningTarget();
}

void PID_tuning::on_comboOvershootLimit_currentIndexChanged(int index)
{
    static const float fractions[] = {0.2f, 0.3f, 0.4f};
    // An index outside the three entries, such as -1 for no selection, falls back to 20 percent.
    m_analysis.setOvershootFraction(index >= 0 && index < 3 ? fractions[index] : 0.2f);
}

void PID_tuning::on_chk_More_stateChanged(int state)
{
    const bool more = state == Qt::Checked;
    ui->chk_More->setText(more ? tr("Less <<") : tr("More >>"));
    ui->chk_More->setToolTip(more ? tr("Uncheck to minimize the view") : tr("Check to view the PID response curve"));
    const QSizePolicy::Policy policy = more ? QSizePolicy::Maximum : QSizePolicy::Minimum;
    setSizePolicy(policy, policy);
    resize(587, more ? 589 : 185);
}

// One button for both. A finished run leaves m_running set, so the next click goes through
// stopRun(), which writes m_restore, by then the gains finishRun() wrote.
void PID_tuning::on_updateButton_clicked()
{
    if (m_running)
        stopRun();
    else
        startRun();
}

void PID_tuning::startRun()
{
    // Without the loop's gains as they were, neither Stop nor close could put them back.
    if (!m_haveInitial) {
        MessageBox::warning(this, title(), unreadGains());
        return;
    }
    m_running = true;
    ui->updateButton->setText(tr("Stop"));
    ui->updateButton->setToolTip(tr("Click Stop to end tuning and not update the configuration."));
    ui->grpTuning->setEnabled(false);
    m_count = sampleCount;
    m_stepValue = m_kind == PidStepAnalysis::Servo ? kServoFirstStep : kTrackStep;

    CORVDevice *device = m_host->device();
    device->PowerEnable();
    m_host->showWaitDialog();
    if (m_kind == PidStepAnalysis::Servo)
        device->SwitchToPosition();
    else
        device->SwitchToTrack();
    m_host->hideWaitDialog();

    // The run's state is complete before the timer starts, and m_stepPending makes the first tick
    // begin a forward step.
    m_target = m_stepValue;
    forgetTrialGains();
    m_verdict = PidStepAnalysis::Verdict::Continue;
    m_done = false;
    m_forward = true;
    m_stepPending = true;
    m_timer.start(ProcedureClock::realMs(kTickMs), this);
}

// Ends the stepping and writes m_restore back; true only when that write succeeded. The timer is
// stopped before the write, so no new step can begin while it shows a message. reject() calls this
// with no run going too.
bool PID_tuning::stopRun()
{
    m_running = false;
    ui->grpTuning->setEnabled(true);
    ui->updateButton->setEnabled(true);
    ui->triggerButton->setEnabled(false);
    ui->plotButton->setEnabled(false);
    setStartLook();
    on_stopButton_clicked();
    releaseCapture();
    forgetTrialGains();
    return m_haveInitial && writeBlock(m_restore);
}

// Trial gains are the run's and the loop's that made them: a new run, a stop or another loop
// leaves none that Update could write.
void PID_tuning::forgetTrialGains()
{
    m_haveTrial = false;
    // No loop has block 0: the table's ids are 1 to 4.
    m_trialBlockId = 0;
}

// Why a block with these values must not be written; empty when it may.
QString PID_tuning::gainProblem(std::initializer_list<float> values) const
{
    // This check goes over all values first, because NaN <= 0 is false and would slip through the
    // second loop. For 0 and NaN together the answer is therefore the text about a value that is
    // not a number.
    for (float value : values) {
        if (!std::isfinite(value))
            return tr("A parameter value is not a number: nothing is written.");
    }
    for (float value : values) {
        // Negative values are refused here as well, with the same text.
        if (value <= 0.0f)
            return tr("No parameter value can be zero");
    }
    return QString();
}

// Halts the stepping only: m_running stays as it is and no gains are written. stopRun() calls this
// and does the rest.
void PID_tuning::on_stopButton_clicked()
{
    m_stepPending = false;
    m_timer.stop();
    ui->textEdit->setText(tr("STOPPED") + QLatin1Char('\n'));
    setStartLook();
}

// Tells the reason, then ends the run with the gains put back. Callers pass ORV_OK with a text
// when the tracker reported no error, or an error code alone. They must return afterwards, since
// the capture is released.
void PID_tuning::abortRun(int errorCode, const QString &why)
{
    if (errorCode != ORV_OK)
        m_host->device()->DisplayORVErrorMessage(errorCode);
    if (!why.isEmpty())
        MessageBox::warning(this, title(), why);
    stopRun();
}

QString PID_tuning::unreadGains() const
{
    return tr("The gains of %1 cannot be read.").arg(m_loopName);
}

void PID_tuning::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId())
        return QDialog::timerEvent(event);
    ProcedureClock::passed(kTickMs);
    if (m_stepPending)
        startStep();
}

bool PID_tuning::readCurrentGains()
{
    PIDBLK block;
    const int result = m_controller->GetSystemParams(&block, m_blockId);
    m_haveCurrent = result == ORV_OK;
    if (!m_haveCurrent)
        return false;
    m_current = {block.proportional, block.integral, block.derivative};
    m_windup = block.windup;
    return true;
}

void PID_tuning::startStep()
{
    // Cleared first and set again only when the step has been dealt with, so a tick that arrives
    // while one of its message boxes is open starts no second step.
    m_stepPending = false;
    if (m_done) {
        m_timer.stop();
        return;
    }
    ui->updateButton->setEnabled(false);
    ui->plotButton->setEnabled(false);
    // click() does nothing on a disabled button, so this must come before the click below.
    ui->triggerButton->setEnabled(true);
    releaseCapture();
    if (!readCurrentGains())
        return abortRun(ORV_OK, unreadGains());

    m_status = nullptr;
    QString error;
    if (!m_buffer.allocate(1, m_count, &error)) {
        return abortRun(ORV_OK, tr("Cannot allocate memory: %1").arg(error));
    }
    // With a servo target of 1 the steps go to 1 and then -1; with a track target of 2000 they go
    // to 2000 and then 0.001.
    const float value = m_forward ? m_target : (m_kind == PidStepAnalysis::Servo ? -m_target : kTrackReturn);
    // Only the forward value is kept, since only forward responses are analysed against it.
    if (m_forward)
        m_stepValue = value;
    int result = m_controller->SetControllerAction(value, m_count, m_blockId);
    if (result == ORV_OK)
        result = m_controller->TrackerCapturingOperation(TCK_CAPTURE_SERVO_RESPONSE, m_mask, m_buffer.data(), m_count,
                                                         1, m_status);
    if (result != ORV_OK)
        return abortRun(result);
    // Marked only after the tracker has taken both the action and the capture.
    m_buffer.setArmed();
    // Runs the slot at once, and through it the plot button's, so trigger, analysis and any write
    // are over before the mode is read below.
    ui->triggerButton->click();

    REALTIME_INFO info;
    m_host->device()->getRTData(info);
    static const char *const modes[] = {
        QT_TR_NOOP("Idle"), QT_TR_NOOP("Position"), QT_TR_NOOP("Track"), QT_TR_NOOP("TrackIdle"), nullptr,
        QT_TR_NOOP("Index Search"), nullptr, QT_TR_NOOP("Target Search"),
    };
    // Modes 4 and 6 have no name here and, like those from 8 up, show as Unknown.
    const char *mode = info.operationMode < 8 ? modes[info.operationMode] : nullptr;
    ui->lblTrkMode->setText(mode ? tr(mode) : tr("Unknown"));
}

void PID_tuning::on_triggerButton_clicked()
{
    ServiceWait::wait(ServiceWait::stageMs);
    ui->updateButton->setEnabled(false);
    ui->triggerButton->setEnabled(false);
    // Enabled before the click below, which would otherwise have no effect.
    ui->plotButton->setEnabled(true);
    const int result = m_host->device()->TrackerCommandTrigger();
    if (result != ORV_OK)
        return abortRun(result);
    ui->plotButton->click();
}

// Widens the captured floats into m_records, which the analysis and the plot read. It has to run
// before releaseCapture(), which gives up the cells.
void PID_tuning::copySamples()
{
    const GDATCAP_TYPE *cells = m_buffer.data();
    for (unsigned i = 0; i < m_count && i < sampleCount; ++i)
        m_records[i] = double(cells[i].f);
}

void PID_tuning::releaseCapture()
{
    m_buffer.release();
}

// Closes one step: a forward response is copied, analysed and drawn, a return response is dropped.
// Then the direction flips and, unless the tuning is done, the next step is requested from the
// timer.
void PID_tuning::on_plotButton_clicked()
{
    ServiceWait::wait(ServiceWait::settleMs);
    ui->updateButton->setEnabled(true);
    ui->triggerButton->setEnabled(false);
    ui->plotButton->setEnabled(false);
    if (m_forward) {
        if (m_buffer.isNull()) {
            // Closing leads to reject(), which puts the gains back.
            close();
            return;
        }
        // captureFilled() has already told the user and ended the run.
        if (!captureFilled())
            return;
        // The file is only created (emptied); the samples go straight to the analysis, also
        // when it cannot be opened.
        QFile run(QStringLiteral("PID_run.txt"));
        if (run.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate))
            run.close();
        copySamples();
        releaseCapture();
        if (!readCurrentGains())
            return abortRun(ORV_OK, unreadGains());
        analyseResponse();
        plotResponse();
    } else {
        releaseCapture();
    }
    m_host->device()->stopMeasure();
    m_forward = !m_forward;
    if (!m_done) {
        // An unrated response stays on show until the next forward step is rated.
        if (m_verdict != PidStepAnalysis::Verdict::Invalid) {
            ui->textEdit->clear();
            ui->textEdit->setStyleSheet(QStringLiteral("color:blue"));
            ui->textEdit->setText(tr("Tuning in progress... Wait!"));
        }
        m_stepPending = true;
    }
}

// The analysis reads every sample of the capture: one that the tracker did not fill ends the run.
bool PID_tuning::captureFilled()
{
    // Asks the tracker how many records it took. On false the run has been aborted here, so the
    // caller only has to return.
    FIFO_INFO fill;
    const int result = m_controller->TrackerFIFOinformation(fill);
    if (result != ORV_OK) {
        abortRun(result);
        return false;
    }
    if (fill.recordsCaptured < m_count) {
        abortRun(ORV_OK, tr("The capture holds %1 of the %2 samples of the response: the run ends.")
                             .arg(fill.recordsCaptured)
                             .arg(m_count));
        return false;
    }
    return true;
}

void PID_tuning::analyseResponse()
{
    measureStepResponse();
    adjustGains();
}

void PID_tuning::measureStepResponse()
{
    // The analysis starts from the gains in use and changes this copy, so m_current is untouched
    // until the verdict is known.
    m_adjusted = m_current;
    m_verdict = m_analysis.analyse(m_records.data(), m_count, m_stepValue, m_target, m_adjusted);
}

// Takes over the analysed gains as current and trial gains, tied to this loop's block. An invalid
// response returns before that, so nothing is written and the run goes on with the next step.
void PID_tuning::adjustGains()
{
    if (m_verdict == PidStepAnalysis::Verdict::Invalid) {
        ui->textEdit->setStyleSheet(QStringLiteral("color:red"));
        ui->textEdit->setText(tr("Invalid response: a sample is not a number. The gains stay as they are."));
        return;
    }
    m_current = m_adjusted;
    m_trial = m_current;
    m_haveTrial = true;
    m_trialBlockId = m_blockId;
    if (m_verdict == PidStepAnalysis::Verdict::DoneSettled) {
        m_done = true;
        ui->textEdit->setStyleSheet(QStringLiteral("color:green"));
        ui->textEdit->setText(tr("Tuning Done") + QLatin1Char('\n'));
    } else if (m_verdict == PidStepAnalysis::Verdict::DonePlain) {
        m_done = true;
        ui->textEdit->setStyleSheet(QStringLiteral("color:green; weight:15"));
        ui->textEdit->setText(tr("Tuning Done"));
    }
    // With m_done set this asks the user whether to keep the gains; otherwise it writes the trial
    // gains for the next step to try.
    on_prmupdateButton_clicked();
}

// Every write of gains in this class passes here, so none goes out with a value, windup included,
// that is zero, negative or not finite.
bool PID_tuning::writeBlock(const PIDBLK &block)
{
    const QString problem = gainProblem({block.proportional, block.integral, block.derivative, block.windup});
    if (!problem.isEmpty()) {
        MessageBox::warning(this, title(), problem);
        return false;
    }
    return PidGainsWrite::write(m_host, m_blockId, block);
}

void PID_tuning::on_prmupdateButton_clicked()
{
    if (!m_done) {
        ServiceWait::wait(ServiceWait::stageMs);
        const QString problem = m_haveCurrent ? gainProblem({m_current.p, m_current.i, m_current.d, m_windup})
                                              : tr("No parameter value can be zero");
        if (!problem.isEmpty()) {
            MessageBox::warning(this, title(), problem);
            return;
        }
        // Writes only during a forward step of a run with trial gains for this very block; a click
        // on the button at another time writes nothing.
        if (m_running && m_forward && m_haveTrial && m_trialBlockId == m_blockId)
            writeBlock(PIDBLK(m_trial.p, m_trial.i, m_trial.d, m_windup));
        ServiceWait::wait(ServiceWait::settleMs);
        return;
    }
    finishRun();
}

// Chooses the block to keep once the user agrees. The returned block may be written only when
// valid is true; a failed read or an unusable trial gain leaves it false.
PIDBLK PID_tuning::acceptedBlock(bool &valid)
{
    valid = false;
    PIDBLK block;
    const int result = m_controller->GetSystemParams(&block, m_blockId);
    if (result != ORV_OK) {
        m_host->device()->DisplayORVErrorMessage(result);
        return block;
    }
    if (!m_haveTrial || m_trialBlockId != m_blockId) {
        // No run of this loop left gains to keep: keeping means keeping what is there.
        valid = m_haveInitial;
        return m_restore;
    }
    const QString problem = gainProblem({m_trial.p, m_trial.i, m_trial.d});
    if (!problem.isEmpty()) {
        MessageBox::warning(this, title(), problem);
        return block;
    }
    // The last analysis may have lowered I below its range after declaring the tuning done.
    const PidStepAnalysis::Ranges ranges = PidStepAnalysis::gainRanges(m_kind, m_veltarFamily);
    valid = true;
    return PIDBLK(withinRange(m_trial.p, ranges.p), withinRange(m_trial.i, ranges.i), withinRange(m_trial.d, ranges.d),
                  block.windup);
}

// Asks whether to keep the tuned gains. Refusing is not a plain return: m_restore is written,
// because the tracker still holds trial gains from the run.
void PID_tuning::finishRun()
{
    SoundCue::play(QString::fromLatin1(kDoneSound));
    const auto answer = MessageBox::question(this, title(), tr("Do you want to update the parameters?"));
    PIDBLK block = m_restore;
    if (answer == QMessageBox::Ok) {
        bool valid = false;
        block = acceptedBlock(valid);
        if (!valid)
            return;
    } else if (!m_haveInitial) {
        return;
    }
    if (!writeBlock(block))
        return;
    // Only after a successful write, so that a later Stop or close writes these gains and not
    // those from before the run.
    m_restore = block;
    m_stepPending = false;
    m_timer.stop();
    PIDBLK ending;
    // The log gets what the tracker reports, or the written block when it cannot be read back.
    if (m_controller->GetSystemParams(&ending, m_blockId) != ORV_OK)
        ending = block;
    writeLogBlock(ending);
}

// Logs the gains first read for the loop beside the ending ones; without an open log it does
// nothing.
void PID_tuning::writeLogBlock(const PIDBLK &ending)
{
    QTextStream *log = LogFile::stream();
    if (!log)
        return;
    *log << tr("PID Tuning done at: ") << LogFile::timeStampNow() << Qt::endl;
    *log << tr("Tuning type: ") << m_loopLogName << Qt::endl;
    *log << tr("Initial values") << Qt::endl;
    *log << tr("P: ") << m_initial.proportional << Qt::endl;
    *log << tr("I: ") << m_initial.integral << Qt::endl;
    *log << tr("D: ") << m_initial.derivative << Qt::endl;
    *log << tr("Ending values") << Qt::endl;
    *log << tr("P: ") << ending.proportional << Qt::endl;
    *log << tr("I: ") << ending.integral << Qt::endl;
    *log << tr("D: ") << ending.derivative << Qt::endl;
}

// Draws from m_records against the sample number, as the capture buffer is already released by
// then.
void PID_tuning::plotResponse()
{
    QVector<double> x(static_cast<int>(m_count));
    QVector<double> y(static_cast<int>(m_count));
    for (unsigned i = 0; i < m_count; ++i) {
        x[int(i)] = double(i);
        y[int(i)] = m_records[i];
    }
    m_curve->setSamples(x, y);
    m_plot->replot();
}

// Reached by Escape and by close(). The gains are put back before the dialog goes, and the log
// entry is made only if that write succeeded.
void PID_tuning::reject()
{
    if (stopRun())
        writeLogBlock(m_restore);
    QDialog::reject();
    SoundCue::play(QString::fromLatin1(kDoneSound));
}

// Writes nothing itself: close() leads to reject(), which writes m_restore, and accepted gains
// last because finishRun() stored them there.
void PID_tuning::on_saveExitButton_clicked()
{
    close();
    SoundCue::play(QString::fromLatin1(kDoneSound));
}
