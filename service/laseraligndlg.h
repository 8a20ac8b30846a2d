#pragma once

#include "DiagnosticModeGuard.h"
#include "SampleTrail.h"
#include "convert_unit.h"

#include <orvinterface/ORVInterface.h>

#include <QBasicTimer>
#include <QDialog>

#include <memory>

class ProcedureHost;
class QLineEdit;
class QPushButton;
class TrackerHold;
class QwtPlot;
class QwtPlotCurve;

namespace Ui {
class laseralignDialog;
}

// The laser alignment window: while the tracker is in diagnostic mode it plots the laser
// position sensor's two voltages against each other (a trail of the last 30 samples, one every
// 10 ms) over a fixed reference figure, shows every 100 ms the heartbeat, laser distance, shaft
// temperature, channel counts, voltages and offsets, switches the servo mode and motor power,
// and steps the Vx and Vy offsets by 0.1 V within 0 to 3.3 V. A top-level window of its own;
// closing it ends the diagnostic mode, stops the polling and deletes the window.
class laseraligndlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int plotMs = 10;
    static constexpr int readoutMs = 100;
    static constexpr int trailLength = 30;

    // Its mode, power and offset controls ask `hold` first.
    laseraligndlg(ProcedureHost *host, TrackerHold &hold);
    ~laseraligndlg() override;

    // Channel counts around 32768 to volts: 0 -> -1.65 V, 32768 -> 0 V, 65535 -> +1.65 V.
    static float voltsOfCounts(float counts);

public slots:
    void reject() override;

protected:
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private slots:
    void on_idleButton_clicked();
    void on_positionButton_clicked();
    void on_trackButton_clicked();
    void on_powerButton_clicked();
    void on_vxoffminusButton_clicked();
    void on_vxoffplusButton_clicked();
    void on_vyoffminusButton_clicked();
    void on_vyoffplusButton_clicked();

private:
    void reserveReadoutWidths();
    bool readRecord();
    void plotStep();
    void readoutStep();
    void deriveValues();
    void showLaserState();
    void showMode();
    void buildPlot();
    void stepOffset(int field, int stepCounts);
    void switchMode(int (CORVDevice::*call)(), const QString &failure);
    void stopPolling();
    void fail(const QString &text);

    std::unique_ptr<Ui::laseralignDialog> ui;
    ProcedureHost *m_host;
    TrackerHold &m_hold;
    std::unique_ptr<CDevController> m_controller;
    std::unique_ptr<DiagnosticModeGuard> m_diagnosticMode;
    QBasicTimer m_plotTimer;
    QBasicTimer m_readoutTimer;
    convert_unit m_units;

    TCKDIAGDATA m_record;
    bool m_haveRecord = false;   // a read succeeded: the values below come from the tracker
    long m_heartBeat = 0;
    float m_vxCounts = 0.0f;
    float m_vyCounts = 0.0f;
    float m_vxVolts = 0.0f;
    float m_vyVolts = 0.0f;
    float m_laserDistance = 0.0f;
    float m_shaftTemperature = 0.0f;
    HDPARAMS m_hd{};
    SampleTrail m_history{trailLength};

    QwtPlot *m_plot = nullptr;
    QwtPlotCurve *m_trail = nullptr;
    bool m_powerOn = false;
    bool m_paused = false;
};
