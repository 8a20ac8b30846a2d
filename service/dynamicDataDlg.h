#pragma once

#include "DiagnosticModeGuard.h"

#include <orvinterface/ORVInterface.h>

#include <QBasicTimer>
#include <QDialog>
#include <QPointer>

#include <array>
#include <memory>

class ProcedureHost;
class QLineEdit;
class TrackerHold;
class dynamicDataCapt;

namespace Ui {
class dynamicDataDialog;
}

// The live sensor view: sixteen values of the tracker's diagnostic record, refreshed every
// 100 ms while the tracker is in diagnostic mode; a click on the window freezes and thaws the
// display; "Capture Data" opens the data capture dialog. A top-level window of its own. While the
// tracker does not answer, the read-outs are empty and the window says so.
class dynamicDataDlg : public QDialog
{
    Q_OBJECT

public:
    // Its controls and its capture ask `hold` first.
    dynamicDataDlg(ProcedureHost *host, TrackerHold &hold);
    ~dynamicDataDlg() override;

    bool isPaused() const { return m_paused; }
    // Whether the capture's records are offered for saving, or about to be.
    bool recordsOffered() const;
    // Ends a running capture as its Stop does: the records taken are offered for saving.
    void stopCapture();

public slots:
    // Closes the capture dialog first: a refusal there keeps this window open too.
    void reject() override;

private slots:
    void on_pushBtn_captureData_clicked();

protected:
    void timerEvent(QTimerEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    struct Readout
    {
        QLineEdit *edit;
        int decimals;
    };

    static constexpr int readoutCount = 16;
    std::array<Readout, readoutCount> readouts() const;
    void refresh();
    void showValues();
    void showUnits();
    void clearValues();
    void startRefresh();

    std::unique_ptr<Ui::dynamicDataDialog> ui;
    ProcedureHost *m_host;
    TrackerHold &m_hold;
    std::unique_ptr<CDevController> m_controller;
    DiagnosticModeGuard m_diagnosticMode;
    QBasicTimer m_timer;
    TCKDIAGDATA m_record;
    QPointer<dynamicDataCapt> m_capture;   // while the capture dialog is open
    bool m_paused = false;
    int m_labelledLengthUnit = -1;        // the units the labels name, -1 before the first
    int m_labelledTemperatureUnit = -1;
};
