#pragma once

#include <QBasicTimer>
#include <QDialog>

#include <memory>

class CDevController;
class DiagnosticModeGuard;
class DeviceHost;
struct TCKDIAGDATA;
namespace Ui {
class rtdataDialog;
}

// The real-time diagnostic data dump: holds the tracker's diagnostic mode on while it is open
// and shows sixteen fields of the diagnostic record as text, rebuilt every 100 ms.
class realtimedatadlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr int refreshMs = 100;

    explicit realtimedatadlg(DeviceHost *host);
    ~realtimedatadlg() override;

    void reject() override;

    // The sixteen lines for one record.
    static QString dumpText(const TCKDIAGDATA &record);

private slots:
    void on_okButton_clicked();

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    std::unique_ptr<Ui::rtdataDialog> ui;
    DeviceHost *m_host;
    QBasicTimer m_timer;
    std::unique_ptr<CDevController> m_controller;
    // Shared with the other live views open at the same time: closing this one leaves them live.
    std::unique_ptr<DiagnosticModeGuard> m_diagnosticMode;
};
