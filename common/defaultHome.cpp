#include "defaultHome.h"

#include "ui_defaultHome.h"

#include "DeviceHost.h"

#include <orvinterface/CDevController.h>

#include <FileDialog.h>

#include <cfloat>
#include <cmath>
#include <limits>

namespace {

constexpr int dynamicAdmOn = 10;
constexpr int dynamicAdmOff = 14;

// The typed number; NaN for a text that is no number (a typo, a decimal comma, nothing at all)
// or one beyond a double. A value beyond single precision stays as large as typed, so the range
// checks see it.
double typedNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

bool isFiniteFloat(double value)
{
    return std::isfinite(value) && std::fabs(value) <= double(FLT_MAX);
}

} // namespace

defaultHome::defaultHome(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::defaultHomeClass>())
{
    ui->setupUi(this);
    fillChoices();
    // Only a choice the user makes in the box counts as a mode command, not one made in code.
    connect(ui->comboMode, QOverload<int>::of(&QComboBox::activated), this, [this] { m_modeChosen = true; });
    ui->combo_ADMFly->hide();
    ui->chkCamera->hide();
}

defaultHome::~defaultHome() = default;

void defaultHome::fillChoices()
{
    ui->comboDevType->addItems({tr("MV/Veltar"), tr("ZT")});
    ui->comboSMRSize->addItems({tr("1.5 Inch"), tr("0.5 Inch"), tr("0.875 Inch")});
    ui->comboMode->addItems({tr("Track"), tr("Idle"), tr("Position"), tr("Power Enable"), tr("Power Disable"),
                             tr("Index Search"), tr("Accessory Search")});
    ui->combo_ADMFly->addItems({tr("Off"), tr("On")});
}

void defaultHome::setDefaultValues(int smrIndex, int deviceType, float errorBand, float admOffset)
{
    ui->comboDevType->setCurrentIndex(deviceType);
    ui->comboSMRSize->setCurrentIndex(smrIndex);
    m_deviceTypeIndex = deviceType;
    setErrorBand(errorBand);
    setADMOffset(admOffset);
}

void defaultHome::setErrorBand(float errorBand)
{
    ui->lineEditErrorBand->setText(tr("%1").arg(double(errorBand)));
}

void defaultHome::setADMOffset(float admOffset)
{
    ui->lineEditSMROffset->setText(tr("%1").arg(double(admOffset)));
}

void defaultHome::on_combo_ADMFly_currentIndexChanged(int index)
{
    m_dynamicAdmCode = index == 1 ? dynamicAdmOn : dynamicAdmOff;
}

void defaultHome::on_comboMode_currentIndexChanged(int index)
{
    m_modeIndex = index;
}

void defaultHome::on_comboDevType_currentIndexChanged(int index)
{
    m_deviceTypeIndex = index;
}

void defaultHome::on_comboSMRSize_currentIndexChanged(int index)
{
    m_smrSizeIndex = index;
}

void defaultHome::on_chkDirPath_clicked()
{
    m_directoryChosen = false;
    if (!ui->chkDirPath->isChecked())
        return;
    m_directoryPath = FileDialog::getExistingDirectory(this, tr("QFileDialog::getExistingDirectory()"),
                                                       QStringLiteral("/"));
    m_directoryChosen = !m_directoryPath.isEmpty();
}

void defaultHome::on_chkCamera_clicked()
{
}

void defaultHome::on_tesmoCamera_clicked()
{
    if (m_host)
        CDevController(m_host->device()).openKarvexDlg();
}

void defaultHome::on_lineEditErrorBand_textChanged(const QString &text)
{
    m_errorBand = text.toFloat();
}

void defaultHome::on_lineEditSMROffset_textChanged(const QString &text)
{
    m_admOffset = text.toFloat();
}

QString defaultHome::typedValueProblem() const
{
    const double errorBand = typedNumber(ui->lineEditErrorBand->text());
    // A target counts as still when the deviation of its last distances is below the band: a band
    // of 0 (or one that is 0 in single precision) could never be met.
    const bool errorBandUsable = isFiniteFloat(errorBand) && float(errorBand) > 0.0f;
    if (!errorBandUsable)
        return tr("The error band \"%1\" cannot be used: type a number of millimetres above 0.")
            .arg(ui->lineEditErrorBand->text());
    const double admOffset = typedNumber(ui->lineEditSMROffset->text());
    const bool admOffsetUsable = isFiniteFloat(admOffset) && std::fabs(admOffset) <= maxAdmOffsetMm;
    if (!admOffsetUsable)
        return tr("The ADM offset \"%1\" cannot be used: type a number of millimetres from %2 to %3.")
            .arg(ui->lineEditSMROffset->text())
            .arg(-maxAdmOffsetMm)
            .arg(maxAdmOffsetMm);
    return QString();
}
