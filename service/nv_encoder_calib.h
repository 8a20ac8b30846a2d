#pragma once

#include "DiagnosticModeGuard.h"
#include "SampleTrail.h"

#include <orvinterface/ORVInterface.h>

#include <QBasicTimer>
#include <QDialog>

#include <memory>

class DeviceHost;
class QwtPlot;
class QwtPlotCurve;

namespace Ui {
class nv_encodercal;
}

// The encoder calibration dialog: plots the selected read head's cosine against its sine as a
// Lissajous figure (the last 50 samples, one every 100 ms) over a reference circle, shows the
// azimuth and elevation values and differences, and sends the encoder commands: calibrate or
// toggle the selected head's correction, enable R1 only or both heads, disable.
class nv_encoder_calib : public QDialog
{
    Q_OBJECT

public:
    static constexpr int refreshMs = 100;
    static constexpr int commandPauseMs = 500;
    static constexpr int trailLength = 50;

    explicit nv_encoder_calib(DeviceHost *host);
    ~nv_encoder_calib() override;

    // A read-head byte as a signal: 0..127 -> 0..127/255, 128..255 -> -127/255..0.
    static double signalOfByte(std::uint8_t b);

public slots:
    void reject() override;

protected:
    void timerEvent(QTimerEvent *event) override;

private slots:
    void on_modeButton_clicked();
    void on_calButton_clicked();
    void on_enableButton_clicked();
    void on_dualEnableButton_clicked();
    void on_disableButton_clicked();
    void on_clearButton_clicked();
    void on_azr1RadioButton_clicked();
    void on_azr2RadioButton_clicked();
    void on_elr1RadioButton_clicked();
    void on_elr2RadioButton_clicked();

private:
    void refresh();
    void selectHead(int head);
    void showTrail();
    void sendSequence(ENCODER_MODE prepare, ENCODER_MODE command);
    void buildPlot();

    std::unique_ptr<Ui::nv_encodercal> ui;
    DeviceHost *m_host;
    QBasicTimer m_timer;
    std::unique_ptr<CDevController> m_controller;
    std::unique_ptr<DiagnosticModeGuard> m_diagnosticMode;
    TCKDIAGDATA m_record;
    int m_head = 0;   // 0 AZ R1, 1 AZ R2, 2 EL R1, 3 EL R2
    SampleTrail m_history{trailLength};
    QwtPlot *m_plot = nullptr;
    QwtPlotCurve *m_trail = nullptr;
};
