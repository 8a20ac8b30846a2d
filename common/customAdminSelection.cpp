/*
 * Turns check boxes into a bit mask of permitted procedures. Clicks on the birdbath box adjust the
 * mask at once, because the scalebar choice depends on it; OK takes over the remaining boxes,
 * passes the mask to the host and then stores it.
 */
#include "customAdminSelection.h"

#include "ui_customAdminSelection.h"

#include "AppVersion.h"
#include "SettingsHost.h"
#include "ProcedureMask.h"

#include <MessageBox.h>

customAdminSelection::customAdminSelection(SettingsHost *host)
    : QDialog(HostWindow::widgetOf(host))
    , ui(std::make_unique<Ui::adminSelectClass>())
    , m_host(host)
{
    ui->setupUi(this);
    ui->chkBBScalebar->setEnabled(ui->chkBBCalib->isChecked());
}

customAdminSelection::~customAdminSelection() = default;

void customAdminSelection::setBit(quint32 bit, bool on)
{
    if (on)
        m_mask |= bit;
    else
        m_mask &= ~bit;
}

void customAdminSelection::on_chkBBCalib_clicked()
{
    const bool checked = ui->chkBBCalib->isChecked();
    ui->chkBBScalebar->setEnabled(checked);
    setBit(ProcedureMask::Birdbath, checked);
    // The scalebar procedure is not permitted without the birdbath one, so its bit goes too.
    if (!checked)
        setBit(ProcedureMask::BirdbathScalebar, false);
}

void customAdminSelection::on_pushOK_clicked()
{
    setBit(ProcedureMask::AdmCalibration, ui->chkADMCalib->isChecked());
    setBit(ProcedureMask::FullQvc, ui->chkFullQVC->isChecked());
    setBit(ProcedureMask::Birdbath, ui->chkBBCalib->isChecked());
    setBit(ProcedureMask::PidTuning, ui->chkPIDTuning->isChecked());
    if (ui->chkBBScalebar->isEnabled() && ui->chkBBScalebar->isChecked() && ui->chkBBCalib->isChecked())
        setBit(ProcedureMask::BirdbathScalebar, true);
    // The host gets the mask before it is stored, so the choice applies to this run even if
    // storing fails, as the warning says.
    m_host->setCustomMask(m_mask);
    if (!ProcedureMask::store(m_mask))
        MessageBox::warning(this, tr(appTitle),
                            tr("The selection could not be stored; it holds only until the program ends."));
    accept();
}
