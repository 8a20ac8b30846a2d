#pragma once

#include "CaptureBuffer.h"
#include "DiagnosticModeGuard.h"

#include <orvinterface/ORVInterface.h>

#include <QBasicTimer>
#include <QDialog>

#include <array>
#include <memory>

class DeviceHost;
class QLineEdit;
class QLabel;
class QwtPlot;
class QwtPlotCurve;

namespace Ui {
class PidCaliUi;
}

// Sets the parameters of the tracker's servo loops by hand, per mode (Tracking, Servo, Preload)
// and axis: shows the gains the selected loop has in force, as the tracker reports them, writes
// what the user changed of them, or the built-in defaults; applies a preload; plots the
// tracker's position every 10 ms and, on request, the response captured on the selected loop's
// channel.
class pidcalidlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int responseSamples = 1000;
    enum Mode { Tracking = 0, Servo = 1, Preload = 2 };
    enum Parameter { Proportional, Integral, Derivative, Windup, Damping, TachGain, ParameterCount };

    explicit pidcalidlg(DeviceHost *host);
    ~pidcalidlg() override;

    int blockId() const { return m_blockId; }
    quint64 captureMask() const { return m_mask.bits(); }
    double responseAt(int i) const { return m_records[size_t(i)]; }

public slots:
    void reject() override;

private slots:
    void on_modeComboBox_currentIndexChanged(int index);
    void on_azRadioButton_clicked();
    void on_elRadioButton_clicked();
    void on_powerCheckBox_clicked();
    void on_preloadSlider_valueChanged(int value);
    void on_preloadLineEdit_editingFinished();
    void on_preloadButton_clicked();
    void on_defaultButton_clicked();
    void on_updateButton_clicked();
    void on_responseButton_clicked();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    using Table = std::array<std::array<double, 6>, ParameterCount>;

    void initController();
    void loadPidDefaults();
    void fillModeCombo();
    void selectPidBlock();
    void enableGroups();
    void showRanges();
    void showValues();
    void setupXYPlot();
    void setupResponsePlot();
    void drawResponse();
    void selectionChanged();
    void readLoopGains();
    void enableUpdate();
    bool takeTypedValues(std::array<double, ParameterCount> &typed);
    bool writeSelectedBlock(const std::array<double, ParameterCount> &values);
    int entry() const { return m_mode * 2 + m_axis; }
    std::array<QLineEdit *, ParameterCount> valueFields() const;
    std::array<QLabel *, ParameterCount> rangeFields() const;

    std::unique_ptr<Ui::PidCaliUi> ui;
    DeviceHost *m_host;
    std::unique_ptr<CDevController> m_controller;
    std::unique_ptr<DiagnosticModeGuard> m_diagnosticMode;
    QBasicTimer m_timer;

    int m_mode = Tracking;
    int m_axis = 0;
    int m_blockId = 3;
    TCKDATAMASK m_mask;
    Table m_defaults{};
    Table m_current{};
    Table m_minimum{};
    Table m_maximum{};
    // Per loop entry: whether the gains in force were read (or written) and are shown; the texts
    // the gain fields were given, so that an untouched field writes the exact gain in force.
    std::array<bool, 6> m_gainsKnown{};
    std::array<QString, Damping> m_shownGains;

    CaptureBuffer m_buffer;
    void *m_status = nullptr;
    std::array<double, responseSamples> m_records{};
    double m_point[2] = {0.0, 0.0};

    QwtPlot *m_xyPlot = nullptr;
    QwtPlotCurve *m_pointCurve = nullptr;
    QwtPlot *m_responsePlot = nullptr;
    QwtPlotCurve *m_responseCurve = nullptr;
};
