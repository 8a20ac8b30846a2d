#pragma once

#include "CaptureBuffer.h"
#include "PidStepAnalysis.h"

#include <orvinterface/ORVInterface.h>

#include <QBasicTimer>
#include <QDialog>

#include <array>
#include <initializer_list>
#include <memory>

class DeviceHost;
class QwtPlot;
class QwtPlotCurve;

namespace Ui {
class PIDTuningDlg;
}

// Tunes one servo loop automatically: repeats a forward and a return step of the loop, captures
// each response and, after every forward step, lets the analysis move one gain by one step until
// it declares the tuning done; then asks whether the tuned gains shall be kept.
class PID_tuning : public QDialog
{
    Q_OBJECT

public:
    static constexpr unsigned sampleCount = PidStepAnalysis::sampleCount;

    explicit PID_tuning(DeviceHost *host);
    ~PID_tuning() override;

    // The analysis of the last forward step (inputs in the dialog, gains through the tracker).
    void analyseResponse();
    void measureStepResponse();
    void adjustGains();

    // Ends the step chain: no step pending, timer off, "STOPPED", the button back to Start.
    void on_stopButton_clicked();

    bool isRunning() const { return m_running; }
    bool isDone() const { return m_done; }

public slots:
    void reject() override;

private slots:
    void on_updateButton_clicked();
    void on_triggerButton_clicked();
    void on_plotButton_clicked();
    void on_prmupdateButton_clicked();
    void on_comboTune_currentIndexChanged(int index);
    void on_comboAngle_currentIndexChanged(int index);
    void on_comboOvershootLimit_currentIndexChanged(int index);
    void on_chk_More_stateChanged(int state);
    void on_saveExitButton_clicked();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    void loadTuningTarget();
    void plotResponse();
    void setStartLook();
    void startRun();
    // Ends a run and writes back the gains to keep; false when nothing was written.
    bool stopRun();
    void startStep();
    bool readCurrentGains();
    bool writeBlock(const PIDBLK &block);
    void finishRun();
    void copySamples();
    void releaseCapture();
    void abortRun(int errorCode, const QString &why = QString());
    QString unreadGains() const;
    bool captureFilled();
    void forgetTrialGains();
    QString gainProblem(std::initializer_list<float> values) const;
    void writeLogBlock(const PIDBLK &ending);
    PIDBLK acceptedBlock(bool &valid);
    QString title() const;

    std::unique_ptr<Ui::PIDTuningDlg> ui;
    DeviceHost *m_host;
    std::unique_ptr<CDevController> m_controller;
    QBasicTimer m_timer;
    QwtPlot *m_plot = nullptr;
    QwtPlotCurve *m_curve = nullptr;

    QString m_loopName;
    QString m_loopLogName;   // the loop's name in the tracker log, which stays English
    int m_blockId = 1;
    TCKDATAMASK m_mask;
    unsigned m_count = sampleCount;
    PidStepAnalysis::LoopKind m_kind = PidStepAnalysis::Servo;
    int m_axis = 0;
    bool m_veltarFamily = false;
    PidStepAnalysis m_analysis;

    std::array<double, sampleCount> m_records{};
    float m_stepValue = 1.0f;
    float m_target = 1.0f;
    PidStepAnalysis::Gains m_current;
    float m_windup = 0.0f;
    PidStepAnalysis::Gains m_trial;
    PidStepAnalysis::Gains m_adjusted;
    PidStepAnalysis::Verdict m_verdict = PidStepAnalysis::Verdict::Continue;
    bool m_haveTrial = false;     // trial gains of the current run, for the loop m_trialBlockId
    int m_trialBlockId = 0;
    bool m_haveCurrent = false;

    PIDBLK m_initial;             // read when the loop was chosen: logged as the initial values
    PIDBLK m_restore;             // written back on Stop and close: the initial or the accepted gains
    bool m_haveInitial = false;

    CaptureBuffer m_buffer;
    void *m_status = nullptr;

    bool m_running = false;
    bool m_done = true;
    bool m_forward = true;
    bool m_stepPending = false;
};
