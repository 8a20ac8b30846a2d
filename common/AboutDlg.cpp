#include "AboutDlg.h"

#include "ui_AboutDlg.h"

#include "DeviceInformation.h"
#include "DeviceNames.h"
#include "DeviceHost.h"
#include "SoundCue.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>

#include <algorithm>

AboutDlg::AboutDlg(DeviceHost *host)
    : QDialog(HostWindow::widgetOf(host))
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
    widenForLicenseeName();
}

// The licensee name is the one field of unknown length: the box grows (up to the screen's width)
// until the name shows whole; the tool tip holds it whole in any case.
void AboutDlg::widenForLicenseeName()
{
    QLineEdit *field = ui->licenseeName;
    field->setToolTip(field->text());
    ui->groupBox->layout()->activate();
    const int textRoom = 12;   // the line edit's frame and inner margins on both sides
    const int needed = field->fontMetrics().horizontalAdvance(field->text()) + textRoom;
    int grow = needed - field->width();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        grow = std::min(grow, screen->availableGeometry().width() - width());
    if (grow <= 0)
        return;
    setFixedWidth(width() + grow);
    for (QWidget *widget : {static_cast<QWidget *>(ui->groupBox), static_cast<QWidget *>(ui->title)})
        widget->resize(widget->width() + grow, widget->height());
    for (QWidget *widget : {static_cast<QWidget *>(ui->okButton), static_cast<QWidget *>(ui->copyright)})
        widget->move(widget->x() + grow / 2, widget->y());
    ui->groupBox->layout()->activate();
}

void AboutDlg::on_okButton_clicked()
{
    SoundCue::play(QStringLiteral("ORV_Sound/Connected.wav"));
    hide();
}
