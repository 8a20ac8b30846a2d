#pragma once

#include "FtpStore.h"

#include <QDialog>

#include <functional>
#include <memory>

class HostWindow;
class QCloseEvent;
class QProgressDialog;

namespace Ui {
class PRMRecoveryClass;
}

// Puts a stored factory copy of the tracker's parameter (PRM) file back onto the tracker
// controller by FTP, while no tracker is connected: checks the file, serial number and address,
// tests that the controller answers, asks for confirmation and stores the file under the serial
// number's name. The window stays painted and takes no input while it waits on the network; a
// progress window shows the transfer's time left and can cancel it.
class PRMRecoveryDlg : public QDialog
{
    Q_OBJECT

public:
    static constexpr quint16 defaultFtpPort = 21;
    static constexpr int transferLimitMs = 30000;   // nominal, see ProcedureClock
    static constexpr int progressUpdateMs = 100;

    explicit PRMRecoveryDlg(HostWindow *host);
    ~PRMRecoveryDlg() override;

    // The controller's FTP port; tests point the dialog at a server of their own.
    void setFtpPort(quint16 port) { m_ftpPort = port; }

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_pushButtonOk_clicked();
    void on_pushButtonBrowse_clicked();

private:
    void recover();
    void inform(const QString &text);
    void warn(const QString &text);
    void reportFailure(const QString &reason);
    FtpStore::Result transfer(FtpStore::Request request);
    void giveTheKeyboardToTheTransfer();

    std::unique_ptr<Ui::PRMRecoveryClass> ui;
    quint16 m_ftpPort = defaultFtpPort;
    bool m_busy = false;
    std::function<void()> m_cancelTransfer;   // set while a transfer runs
    QProgressDialog *m_transferWindow = nullptr;   // its window, while it runs
    bool m_transferHasKeyboard = false;
};
