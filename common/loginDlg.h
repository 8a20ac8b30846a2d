#pragma once

#include <QDialog>

#include <memory>

class SettingsHost;

namespace Ui {
class loginDlgClass;
}

// The administrator login: checks a user name and password against the stored credentials and
// puts the answer into the host's administrator mode. The built-in administrator may also replace
// the stored credentials, after giving the old ones.
class loginDlg : public QDialog
{
    Q_OBJECT

public:
    explicit loginDlg(SettingsHost *host);
    ~loginDlg() override;

private slots:
    void on_loginButton_clicked();
    void on_chkResetLogin_clicked();
    void on_submitButton_clicked();

private:
    void warn(const QString &text);

    std::unique_ptr<Ui::loginDlgClass> ui;
    SettingsHost *m_host;
};
