#include "defaultHome.h"

#include "ui_defaultHome.h"

#include "DeviceHost.h"

#include <orvinterface/CDevController.h>

#include <FileDialog.h>

#include <algorithm>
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

// What the stable-target test can see of a target at rest. It compares the standard deviation of
// the last 40 distances, each a single-precision number, with the band.
constexpr double trackerRangeMm = 80000.0;    // the farthest the tracker measures
constexpr double distanceNoiseMm = 0.0015;    // its interferometer's, the quietest distance it gives
constexpr int distancesJudged = 40;

// One step of a single-precision number at value.
double floatStepAt(double value)
{
    const float stored = float(value);
    return double(std::nextafter(stored, std::numeric_limits<float>::infinity())) - double(stored);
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

// A target at rest never scatters less than the tracker's noise, and at the far end of its range
// the smallest deviation the test can tell from none is one of the distances a step away from the
// others: a band below either is never met, and the pages that wait for the target to rest would
// wait for ever.
double defaultHome::errorBandFloorMm()
{
    const double smallestSeenDeviation = floatStepAt(trackerRangeMm) / std::sqrt(double(distancesJudged));
    return std::max(distanceNoiseMm, smallestSeenDeviation);
}

QString defaultHome::typedValueProblem() const
{
    const QString typedBand = ui->lineEditErrorBand->text();
    const double errorBand = typedNumber(typedBand);
    const QString floor = QString::number(errorBandFloorMm());
    if (!isFiniteFloat(errorBand))
        return tr("The error band \"%1\" cannot be used: type a number of millimetres, at least %2.")
            .arg(typedBand, floor);
    // The band is kept in single precision: the floor applies to what is kept.
    if (float(errorBand) < float(errorBandFloorMm()))
        return tr("The error band \"%1\" cannot be used: a target at rest scatters more than that, so the "
                  "measuring pages that wait for it to rest would wait for ever. Type at least %2 mm.")
            .arg(typedBand, floor);
    const double admOffset = typedNumber(ui->lineEditSMROffset->text());
    const bool admOffsetUsable = isFiniteFloat(admOffset) && std::fabs(admOffset) <= maxAdmOffsetMm;
    if (!admOffsetUsable)
        return tr("The ADM offset \"%1\" cannot be used: type a number of millimetres from %2 to %3.")
            .arg(ui->lineEditSMROffset->text())
            .arg(-maxAdmOffsetMm)
            .arg(maxAdmOffsetMm);
    return QString();
}
