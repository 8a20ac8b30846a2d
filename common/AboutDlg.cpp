#include "AboutDlg.h"

#include "ui_AboutDlg.h"

#include "DeviceInformation.h"
#include "DeviceNames.h"
#include "ProcedureHost.h"
#include "SoundCue.h"

AboutDlg::AboutDlg(ProcedureHost *host)
    : QDialog(ProcedureHost::widgetOf(host))
    , ui(std::make_unique<Ui::AboutDlgClass>())
    , m_host(host)
{
    ui->setupUi(this);
    fillInfo();
}

AboutDlg::~AboutDlg() = default;

void AboutDlg::fillInfo()
{
    DeviceInformation info;
    if (m_host->device())
        info = DeviceInformation::read(*m_host->device());

    ui->licenseeName->setText(info.licenseOwner);
    ui->licenseeName->setCursorPosition(0);   // a long name shows its beginning
    ui->trackerName->setText(DeviceNames::trackerName(m_host->trackerType()));
    ui->trackerSN->setText(QString::number(info.trackerId));
    ui->accessoryName->setText(DeviceNames::accessoryName(info.accessoryModel));
    ui->accessoryID->setText(QString::number(info.accessorySerial));
    ui->trackerFW->setText(QStringLiteral("%1.%2").arg(info.firmwareMajor).arg(info.firmwareMinor));
    ui->trackerUpTime->setText(QString::number(info.workingDays()));
}

void AboutDlg::on_okButton_clicked()
{
    SoundCue::play(QStringLiteral("ORV_Sound/Connected.wav"));
    hide();
}
