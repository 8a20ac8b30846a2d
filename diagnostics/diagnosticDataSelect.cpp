/*
 * Turns the ticks on the page into the mask of fields to capture, kept as two 32-bit words and a
 * count of set bits. Selecting all writes the full mask at once; the options mode clears it, and
 * ticks become a mask only when validatePage runs buildMask. getMask then hands out the result.
 * The tracker model decides which accessory boxes are offered, because probe and tracking-sensor
 * boxes share bits.
 */
#include "diagnosticDataSelect.h"

#include "DeviceHost.h"
#include "ui_dataselection.h"

#include <orvinterface/CORVDevice.h>

namespace {

// The accessory boxes of bits 28 to 34 come in pairs: probe box, tracking-sensor box.
constexpr int firstAccessoryBit = 28;

// Returns 0 when the model cannot be read, which selectParameters handles like a tracker of
// another model.
int accessoryModel(DeviceHost *host)
{
    ORVDEVICE_MODEL model = ORV_MODEL_NONE;
    return host->device()->getModel(model) == 0 ? int(model) : 0;
}

} // namespace

diagnosticDataSelect::diagnosticDataSelect(DeviceHost *host)
    : ui(std::make_unique<Ui::dataSelectionClass>())
    , m_host(host)
{
    ui->setupUi(this);
    ui->chk_TargetVelocity->setEnabled(true);
}

diagnosticDataSelect::~diagnosticDataSelect() = default;

// The position in this list is the bit number in the mask: chk_timestamp is bit 0, chk_distError
// bit 11, chk_TargetVelocity bit 27. The 28 entries must end just below firstAccessoryBit; moving
// one changes which field its box captures.
QList<QCheckBox *> diagnosticDataSelect::baseBoxes() const
{
    return {ui->chk_timestamp,     ui->chk_opmode,      ui->chk_baseEl,      ui->chk_baseAz,
            ui->chk_laserDist,     ui->chk_basePhXInt,  ui->chk_basePhXDist, ui->chk_basePhYInt,
            ui->chk_basePhYDist,   ui->chk_baseTiltX,   ui->chk_baseTiltY,   ui->chk_distError,
            ui->chk_pathError,     ui->chk_curX,        ui->chk_curY,        ui->chk_curZ,
            ui->chk_airTemp,       ui->chk_airPressure, ui->chk_matTemp1,    ui->chk_matTemp2,
            ui->chk_matTemp3,      ui->chk_admIntensity, ui->chk_admDist,    ui->chk_admTemp1,
            ui->chk_admTemp2,      ui->chk_tubeIntensity, ui->chk_tubeTemp,  ui->chk_TargetVelocity};
}

QList<QCheckBox *> diagnosticDataSelect::probeBoxes() const
{
    return {ui->chk_kv3Pitch,   ui->chk_kv3Yaw,  ui->chk_kv3Roll,  ui->chk_kv3encRoll,
            ui->chk_kv3encYaw,  ui->chk_kv3TipX, ui->chk_kv3TipY,  ui->chk_kv3TipZ};
}

QList<QCheckBox *> diagnosticDataSelect::sensorBoxes() const
{
    return {ui->chk_TgRoll, ui->chk_TgYaw, ui->chk_TgPitch, ui->chk_TgEl, ui->chk_TgAz, ui->chk_TgTiltX, ui->chk_TgTiltY};
}

void diagnosticDataSelect::selectParameters(bool all)
{
    // With all set this gives 0xFFFFFFFF, 0xF and 36, whatever the tracker model.
    m_low = all ? quint32(everyField) : 0u;
    m_high = all ? quint32(everyField >> 32) : 0u;
    m_fieldCount = all ? quint32(qPopulationCount(everyField)) : 0u;
    for (QCheckBox *box : baseBoxes())
        box->setChecked(all);
    const int model = accessoryModel(m_host);
    const bool drx = model == 340;
    const bool probe = model == 360 || model == 400;
    if (!drx && !probe)
        return;   // other trackers: the accessory boxes keep their state
    for (QCheckBox *box : sensorBoxes()) {
        box->setChecked(drx && all);
        box->setEnabled(drx);
    }
    for (QCheckBox *box : probeBoxes()) {
        box->setChecked(probe && all);
        box->setEnabled(probe);
    }
}

void diagnosticDataSelect::enterDefaultState()
{
    m_low = 0;
    m_high = 0;
    m_fieldCount = 0;
    ui->rad_selectAll->setChecked(true);
    ui->rad_options->setEnabled(true);
    // Called directly as well, since setChecked emits no toggled signal when the button is already
    // checked.
    selectParameters(true);
    ui->groupBox->setEnabled(false);
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/rsc/image/Diagnostic_Data_Selection.png")));
}

void diagnosticDataSelect::initializePage()
{
    enterDefaultState();
}

void diagnosticDataSelect::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    // Also covers a return by Back, for which QWizard does not call initializePage; earlier ticks
    // are dropped.
    if (visible)
        enterDefaultState();
}

void diagnosticDataSelect::on_rad_selectAll_toggled(bool checked)
{
    if (!checked)
        return;
    ui->groupBox->setEnabled(false);
    selectParameters(true);
}

void diagnosticDataSelect::on_rad_options_toggled(bool checked)
{
    if (!checked)
        return;
    ui->groupBox->setEnabled(true);
    selectParameters(false);
}

void diagnosticDataSelect::buildMask()
{
    quint64 mask = 0;
    const QList<QCheckBox *> base = baseBoxes();
    for (int bit = 0; bit < base.size(); ++bit) {
        if (base.at(bit)->isChecked())
            mask |= quint64(1) << bit;
    }
    const QList<QCheckBox *> probe = probeBoxes();
    const QList<QCheckBox *> sensor = sensorBoxes();
    for (int k = 0; k < probe.size(); ++k) {
        // The sensor list is one shorter than the probe list, so bit 35 belongs to chk_kv3TipZ
        // alone. For example, chk_TgTiltX at k = 5 sets bit 33, which becomes 2 in m_high;
        // chk_kv3TipX sets the same bit, and ticking both counts one field.
        const bool sensorTicked = k < sensor.size() && sensor.at(k)->isChecked();
        if (probe.at(k)->isChecked() || sensorTicked)
            mask |= quint64(1) << (firstAccessoryBit + k);
    }
    m_low = quint32(mask);
    m_high = quint32(mask >> 32);
    m_fieldCount = quint32(qPopulationCount(mask));
}

bool diagnosticDataSelect::validatePage()
{
    if (ui->rad_selectAll->isChecked())
        selectParameters(true);
    else
        buildMask();
    return true;
}

void diagnosticDataSelect::getMask(quint32 &low, quint32 &high, quint32 &fieldCount) const
{
    low = m_low;
    high = m_high;
    fieldCount = m_fieldCount;
}
