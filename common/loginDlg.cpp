/*
 * Compares typed credentials through AdminCredentials and hands the result to the host, and lets
 * the built-in administrator replace them in a part reached by making the dialog taller. A
 * replacement passes three steps in order: the old pair must match, the new pair must pass the
 * check, and storing must succeed. Each failure warns and leaves the dialog open.
 */
#include "loginDlg.h"

#include "ui_loginDlg.h"

#include "AdminCredentials.h"
#include "AppVersion.h"
#include "SettingsHost.h"

#include <MessageBox.h>

namespace {

const QSize loginSize(300, 170);
const QSize resetSize(300, 364);

} // namespace

loginDlg::loginDlg(SettingsHost *host)
    : QDialog(HostWindow::widgetOf(host))
    , ui(std::make_unique<Ui::loginDlgClass>())
    , m_host(host)
{
    ui->setupUi(this);
    if (!m_host->isBuiltInAdministrator()) {
        ui->chkResetLogin->setEnabled(false);
        ui->resetWgt->setEnabled(false);
    }
    resize(loginSize);
}

loginDlg::~loginDlg() = default;

void loginDlg::warn(const QString &text)
{
    MessageBox::warning(this, tr(appTitle), text);
}

// The dialog closes as accepted whether or not the pair matches; a wrong pair sets administrator
// mode to off, even if it was on.
void loginDlg::on_loginButton_clicked()
{
    m_host->setAdministrator(AdminCredentials::matches(ui->txtUsername->toPlainText(), ui->txtPassword->text()));
    accept();
}

// Unticking only shrinks the window; ticking again starts with empty fields.
void loginDlg::on_chkResetLogin_clicked()
{
    if (!ui->chkResetLogin->isChecked()) {
        resize(loginSize);
        return;
    }
    resize(resetSize);
    ui->resetWgt->show();
    ui->txtNewPw->clear();
    ui->txtNewUser->clear();
    ui->txtResetPw->clear();
    ui->txtResetUser->clear();
}

void loginDlg::on_submitButton_clicked()
{
    if (!AdminCredentials::matches(ui->txtResetUser->toPlainText(), ui->txtResetPw->text())) {
        warn(tr("Enter correct old username and old password. Try again."));
        return;
    }
    const QString userName = ui->txtNewUser->toPlainText();
    const QString password = ui->txtNewPw->text();
    const AdminCredentials::Problem problem = AdminCredentials::check(userName, password);
    if (problem != AdminCredentials::Problem::None) {
        warn(AdminCredentials::describe(problem));
        return;
    }
    if (!AdminCredentials::store(userName, password)) {
        warn(tr("The new username and password could not be stored. The old ones are still in force."));
        return;
    }
    resize(loginSize);
    MessageBox::information(this, tr(appTitle), tr("Password reset successful."));
}
