/*
 * Joins the two settings pages in one dialog and decides when it may close. The constructor hands
 * the host to both pages and starts on the System page; the buttons and the list then only switch
 * the stack. OK closes the dialog once the System page reports no problem with its typed values,
 * while Cancel closes it unchecked.
 */
#include "configuration.h"

#include "ui_configuration.h"

#include "ProcedureHost.h"
#include "Units.h"
#include "defaultHome.h"

#include <MessageBox.h>

configuration::configuration(ProcedureHost *host)
    : QDialog(ProcedureHost::widgetOf(host))
    , ui(std::make_unique<Ui::configurationClass>())
{
    ui->setupUi(this);
    systemPage()->setHost(host);
    unitsPage()->setHost(host);
    setPage(SystemPage);
}

configuration::~configuration() = default;

void configuration::setPage(int index)
{
    ui->stackedWidget->setCurrentIndex(index);
}

defaultHome *configuration::systemPage() const
{
    return ui->page;
}

Units *configuration::unitsPage() const
{
    return ui->page_2;
}

QRadioButton *configuration::ifmOnlyButton() const
{
    return ui->IFMOnlyradioButton;
}

QLineEdit *configuration::defaultTrackerAddress() const
{
    return ui->lineEdit_defaultTrackerIP;
}

void configuration::on_pushButton_System_clicked()
{
    setPage(SystemPage);
}

void configuration::on_pushButton_Units_clicked()
{
    setPage(UnitsPage);
}

void configuration::on_cancelButton_clicked()
{
    done(QDialog::Rejected);
}

void configuration::on_okButton_clicked()
{
    // A typed value the program cannot use keeps the dialog open with what was typed.
    const QString problem = systemPage()->typedValueProblem();
    if (!problem.isEmpty()) {
        // The field at fault is on the System page, which may be hidden behind the Units page when
        // OK is pressed.
        setPage(SystemPage);
        MessageBox::warning(this, tr("Settings"), problem);
        return;
    }
    done(QDialog::Accepted);
}

void configuration::changePage(QListWidgetItem *current, QListWidgetItem *previous)
{
    // The list passes a null current item when nothing is selected any more; the page then follows
    // the previous one.
    QListWidgetItem *item = current ? current : previous;
    if (item)
        setPage(ui->listWidget->row(item));
}
