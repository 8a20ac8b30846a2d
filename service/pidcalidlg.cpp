/*
 * Lets a user tune the tracker's tracking and servo loops, apply a preload and view a servo
 * response. The mode combo and the axis buttons choose an entry; selectionChanged() then picks its
 * gain block and capture mask, reads the gains in force and refreshes the fields. m_gainsKnown
 * records for each loop whether its gains are known, and gates both display and Update. A timer
 * meanwhile draws the current position and arms response captures, which the response button
 * copies out and plots.
 */
#include "pidcalidlg.h"

#include "AppVersion.h"
#include "DeviceReason.h"
#include "PidGainsWrite.h"
#include "ProcedureClock.h"
#include "DeviceHost.h"
#include "ServicePlotStyle.h"
#include "ui_PidCaliUi.h"

#include <MessageBox.h>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <QSignalBlocker>
#include <QTimerEvent>

#include <cmath>

namespace {

constexpr int kStepMs = 10;
// Divides the reported positions before they are drawn against the unit circle.
constexpr double kPositionScale = 255.0;
constexpr double kParameterMaximum = 10000.0;
// Slider steps are tenths, so this ratio maps a shown 48.0, or 480 steps, to 32767. The slider's
// end at 100 steps gives 6826.
constexpr int kPreloadNumerator = 32767;
constexpr int kPreloadDenominator = 480;

// Defaults per parameter, by entry: Tracking AZ, Tracking EL, Servo AZ, Servo EL, Preload AZ, EL.
const double defaultTable[pidcalidlg::ParameterCount][6] = {
    {280, 220, 1000, 1000, 0, 0}, {6, 15, 4, 4, 0, 0}, {1500, 1000, 5000, 5000, 0, 0},
    {200, 200, 1000, 1000, 0, 0}, {5, 5, 5, 5, 0, 0},  {4, 4, 4, 4, 0, 0},
};

// blockId selects the gains to read and write, mask the channel whose response is captured.
struct CalibrationLoop
{
    int blockId;
    quint64 mask;
};

// Tracking AZ, Tracking EL, Servo AZ, Servo EL.
const CalibrationLoop calibrationLoops[4] = {{3, 0x40}, {4, 0x100}, {1, 0x8}, {2, 0x4}};

// Only marked for translation here; tr() looks them up when a message is built. The order must
// match the parameter enumerators.
const char *const parameterNames[pidcalidlg::ParameterCount] = {
    QT_TRANSLATE_NOOP("pidcalidlg", "Proportional"), QT_TRANSLATE_NOOP("pidcalidlg", "Integral"),
    QT_TRANSLATE_NOOP("pidcalidlg", "Derivative"),   QT_TRANSLATE_NOOP("pidcalidlg", "Windup"),
    QT_TRANSLATE_NOOP("pidcalidlg", "Damping"),      QT_TRANSLATE_NOOP("pidcalidlg", "Tachometer Gain"),
};

} // namespace

// The host and its device are used at once, so both must exist.
pidcalidlg::pidcalidlg(DeviceHost *host)
    : QDialog(host->hostWidget())
    , ui(std::make_unique<Ui::PidCaliUi>())
    , m_host(host)
    , m_buffer(host->device())
{
    ui->setupUi(this);
    m_timer.start(ProcedureClock::realMs(kStepMs), this);
    initController();
}

pidcalidlg::~pidcalidlg()
{
    m_timer.stop();
}

// Position p here is parameter p in the value tables, so the order must follow the enumerators.
// rangeFields() has the same rule.
std::array<QLineEdit *, pidcalidlg::ParameterCount> pidcalidlg::valueFields() const
{
    return {ui->proportionalLineEdit, ui->integralLineEdit, ui->derivativeLineEdit,
            ui->windupLineEdit,       ui->dampingLineEdit,  ui->tachgainLineEdit};
}

std::array<QLabel *, pidcalidlg::ParameterCount> pidcalidlg::rangeFields() const
{
    return {ui->proportionalRangeLabel, ui->integralRangeLabel, ui->derivativeRangeLabel,
            ui->windupRangeLabel,       ui->dampingRangeLabel,  ui->tachgainRangeLabel};
}

void pidcalidlg::initController()
{
    m_controller = std::make_unique<CDevController>(m_host->device());
    m_diagnosticMode = std::make_unique<DiagnosticModeGuard>(m_host->device());
    // Must come first: it sets the mode and axis that entry() depends on in the calls below.
    loadPidDefaults();
    fillModeCombo();
    ui->azRadioButton->setChecked(true);
    // The combo was filled with its signals blocked, so the steps of selectionChanged() are made
    // here by hand, in the same order.
    selectPidBlock();
    readLoopGains();
    enableGroups();
    showRanges();
    showValues();
    setupXYPlot();
    setupResponsePlot();
    ui->powerCheckBox->setChecked(false);
    ui->preloadSlider->setEnabled(true);
    ui->preloadSlider->setRange(-100, 100);
    ui->preloadSlider->setValue(0);
    ui->preloadLineEdit->setText(QStringLiteral("0"));
}

void pidcalidlg::loadPidDefaults()
{
    for (int p = 0; p < ParameterCount; ++p) {
        for (int e = 0; e < 6; ++e) {
            // The current values start as the defaults, but the four loop gains are not shown
            // until a read or a write marks them as known. Damping and tachometer gain are shown
            // from the start.
            m_defaults[p][e] = m_current[p][e] = defaultTable[p][e];
            m_minimum[p][e] = 0.0;
            m_maximum[p][e] = kParameterMaximum;
        }
    }
    m_mode = Tracking;
    m_axis = 0;
    m_blockId = 3;
}

void pidcalidlg::fillModeCombo()
{
    // Adding items to an empty combo box selects the first one and emits currentIndexChanged,
    // which would start a selection change in the middle of the set-up.
    const QSignalBlocker blocker(ui->modeComboBox);
    ui->modeComboBox->addItems({tr("Tracking"), tr("Servo"), tr("Preload")});
    ui->modeComboBox->setCurrentIndex(0);
}

// Choosing Preload also commands the tracker into that mode. The empty mask keeps the response
// button from copying samples, and m_blockId keeps its old value, which is not used in this mode.
void pidcalidlg::selectPidBlock()
{
    if (m_mode == Preload) {
        m_mask = TCKDATAMASK(0);
        m_controller->SwitchToPreload();
        return;
    }
    // Servo EL, for example, takes the last row: block 2 and mask 0x4.
    const CalibrationLoop &row = calibrationLoops[entry()];
    m_blockId = row.blockId;
    m_mask = TCKDATAMASK(row.mask);
}

void pidcalidlg::enableGroups()
{
    // The preload controls and the gain fields are enabled in turn, never together.
    ui->preloadGroupBox->setEnabled(m_mode == Preload);
    ui->valuesGroupBox->setEnabled(m_mode != Preload);
    enableUpdate();
}

// Update never writes over gains the dialog does not know: it waits for a read, or a Default.
void pidcalidlg::enableUpdate()
{
    ui->updateButton->setEnabled(m_mode == Preload || m_gainsKnown[size_t(entry())]);
}

// The selected loop's gains in force, as the tracker reports them; damping and tachometer gain
// are not part of the loop's block and keep the dialog's values.
void pidcalidlg::readLoopGains()
{
    if (m_mode == Preload)
        return;
    PIDBLK block;
    const int result = m_controller->GetSystemParams(&block, m_blockId);
    // All four gains must be finite for the block to count as known; one bad value rejects the
    // whole block.
    const bool known = result == ORV_OK && std::isfinite(block.proportional) && std::isfinite(block.integral)
                       && std::isfinite(block.derivative) && std::isfinite(block.windup);
    // Also cleared on failure, so a loop that was read earlier becomes unknown again and Update is
    // disabled for it.
    m_gainsKnown[size_t(entry())] = known;
    if (!known) {
        const QString reason = result == ORV_OK ? tr("The tracker reported a gain that is not a number.")
                                                : DeviceReason::of(m_host->device(), result);
        MessageBox::warning(this, tr(appTitle),
                            tr("The gains in force of the selected loop could not be read from the tracker. %1\n\n"
                               "Update stays unavailable for this loop until they are read: select the loop again "
                               "to read them, or write the defaults with Default.")
                                .arg(reason));
        return;
    }
    // Damping is the fifth parameter, so its index doubles as the number of gains in the block.
    // Loops up to Damping throughout this dialog rely on that order.
    const float gains[Damping] = {block.proportional, block.integral, block.derivative, block.windup};
    for (int p = 0; p < Damping; ++p)
        m_current[p][entry()] = double(gains[p]);
}

void pidcalidlg::showRanges()
{
    const auto fields = rangeFields();
    for (int p = 0; p < ParameterCount; ++p) {
        // Damping and tachometer gain show no range, though takeTypedValues() still checks them
        // against their limits.
        if (m_mode == Preload || p >= Damping)
            fields[size_t(p)]->clear();
        else
            fields[size_t(p)]->setText(QStringLiteral("%1 ~ %2").arg(m_minimum[p][entry()]).arg(m_maximum[p][entry()]));
    }
}

void pidcalidlg::showValues()
{
    const auto fields = valueFields();
    for (int p = 0; p < ParameterCount; ++p) {
        QString text;
        if (m_mode == Preload)
            text = p == TachGain ? QStringLiteral("0") : QString();
        else if (p < Damping && !m_gainsKnown[size_t(entry())])
            text.clear();   // nothing shown as in force that the tracker did not report
        else
            text = QStringLiteral("%1").arg(m_current[p][entry()]);
        fields[size_t(p)]->setText(text);
        // Remembers the exact text, so that takeTypedValues() can tell an untouched field from an
        // edited one.
        if (p < Damping)
            m_shownGains[size_t(p)] = text;
    }
}

// The order matters: the block must be chosen before its gains are read, and the read decides what
// enableGroups() and showValues() may offer.
void pidcalidlg::selectionChanged()
{
    selectPidBlock();
    readLoopGains();
    enableGroups();
    showRanges();
    showValues();
}

void pidcalidlg::on_modeComboBox_currentIndexChanged(int)
{
    // A combo box without a selection reports -1, which is taken as the first mode.
    m_mode = qBound(0, ui->modeComboBox->currentIndex(), 2);
    selectionChanged();
}

// clicked() also fires for a button that is already checked, so clicking the same axis again
// repeats the read. That is how a loop is selected again after a failed read.
void pidcalidlg::on_azRadioButton_clicked()
{
    m_axis = 0;
    selectionChanged();
}

void pidcalidlg::on_elRadioButton_clicked()
{
    m_axis = 1;
    selectionChanged();
}

// The typed values, when every one is a number within the range shown beside it. A gain field
// left as it was shown keeps the exact gain in force, which its shown digits may round.
bool pidcalidlg::takeTypedValues(std::array<double, ParameterCount> &typed)
{
    const auto fields = valueFields();
    for (int p = 0; p < ParameterCount; ++p) {
        const QString text = fields[size_t(p)]->text();
        // The fields show six significant digits, so a gain of 1234.5678 appears as 1234.57.
        // Parsing that text again would change a gain the user never touched.
        if (p < Damping && m_gainsKnown[size_t(entry())] && text == m_shownGains[size_t(p)]) {
            typed[size_t(p)] = m_current[p][entry()];
            continue;
        }
        bool ok = false;
        const double value = text.trimmed().toDouble(&ok);
        typed[size_t(p)] = value;
        if (!ok || !std::isfinite(value) || value < m_minimum[p][entry()] || value > m_maximum[p][entry()]) {
            MessageBox::warning(this, tr(appTitle),
                                tr("%1 must be a number from %2 to %3.")
                                    .arg(tr(parameterNames[p]))
                                    .arg(m_minimum[p][entry()])
                                    .arg(m_maximum[p][entry()]));
            return false;
        }
    }
    return true;
}

// The values become the entry's current ones only once the loop holds them in the PRM file; a
// failed write (its message shown) leaves the loop, and the entry, with the gains it had.
bool pidcalidlg::writeSelectedBlock(const std::array<double, ParameterCount> &values)
{
    // The gains are narrowed to single precision here.
    PIDBLK block{static_cast<float>(values[Proportional]), static_cast<float>(values[Integral]),
                 static_cast<float>(values[Derivative]), static_cast<float>(values[Windup])};
    if (!PidGainsWrite::write(m_host, m_blockId, block))
        return false;
    // Taken back from the block rather than from values, so m_current holds the single-precision
    // numbers: a typed 0.1 is kept as about 0.1000000015. Damping and tachometer gain are not in
    // the block and stay in the dialog alone.
    const float written[Damping] = {block.proportional, block.integral, block.derivative, block.windup};
    for (int p = 0; p < ParameterCount; ++p)
        m_current[p][entry()] = p < Damping ? double(written[p]) : values[size_t(p)];
    // A successful write also makes the gains known, so Default can unlock Update after a failed
    // read.
    m_gainsKnown[size_t(entry())] = true;
    enableUpdate();
    return true;
}

void pidcalidlg::on_updateButton_clicked()
{
    std::array<double, ParameterCount> typed{};
    // takeTypedValues() comes last because it may show a message, which would be pointless when no
    // update is possible.
    if (m_mode == Preload || !m_gainsKnown[size_t(entry())] || !takeTypedValues(typed))
        return;
    // After a failed write the fields keep what the user typed, ready for another try.
    if (writeSelectedBlock(typed))
        showValues();   // the gains as the loop holds them now
}

void pidcalidlg::on_defaultButton_clicked()
{
    // In Preload mode this only puts zeros in the fields and sends nothing to the tracker.
    if (m_mode == Preload) {
        for (QLineEdit *field : valueFields())
            field->setText(QStringLiteral("0"));
        return;
    }
    std::array<double, ParameterCount> defaults{};
    for (int p = 0; p < ParameterCount; ++p)
        defaults[size_t(p)] = m_defaults[p][entry()];
    // Writes at once, without waiting for Update. The refresh that follows runs even if the write
    // failed, replacing any typed text with the values the dialog holds.
    writeSelectedBlock(defaults);
    showValues();
}

void pidcalidlg::on_powerCheckBox_clicked()
{
    CORVDevice *device = m_host->device();
    // The box has already changed when clicked() arrives, so its state is the one being asked for.
    const bool enable = ui->powerCheckBox->isChecked();
    const int result = enable ? device->PowerEnable() : device->PowerDisable();
    if (result != ORV_OK)
        MessageBox::information(nullptr, QString(),
                                enable ? tr("Error: Power Enable Failed!") : tr("Error: Power Disable Failed!"));
}

void pidcalidlg::on_preloadButton_clicked()
{
    // Multiplying before dividing keeps the precision of whole numbers: 50 * 32767 / 480 gives
    // 3413, and -50 gives -3413, since the division rounds toward zero.
    const int v = ui->preloadSlider->value() * kPreloadNumerator / kPreloadDenominator;
    // The azimuth preload goes in the second component and the elevation preload in the first; the
    // other axis gets zero.
    m_controller->SetPreload(m_axis == 0 ? I_VECTOR2(0, v) : I_VECTOR2(v, 0));
}

void pidcalidlg::on_preloadSlider_valueChanged(int value)
{
    // The slider counts tenths, so 35 is shown as 3.5.
    ui->preloadLineEdit->setText(QStringLiteral("%1").arg(value * 0.1));
}

void pidcalidlg::on_preloadLineEdit_editingFinished()
{
    bool ok = false;
    const int whole = ui->preloadLineEdit->text().toInt(&ok, 10);
    const int target = ok ? qBound(-100, whole * 10, 100) : 0;
    // The slider emits valueChanged only when its value really changes. With the slider at 100,
    // typing 99 is limited to 100 again, so the text must be put back to 10 by a direct call.
    if (ui->preloadSlider->value() == target)
        on_preloadSlider_valueChanged(target);
    else
        ui->preloadSlider->setValue(target);
}

void pidcalidlg::setupXYPlot()
{
    m_xyPlot = ServicePlotStyle::createIn(ui->xyGraphicsView, tr("ViewXY"), tr("AZ"), tr("EL"));
    QVector<double> x(50);
    QVector<double> y(50);
    for (int i = 0; i < 50; ++i) {
        // Fifty points take 49 steps to 6.28, so the reference circle of radius 1 looks closed.
        const double t = i * 6.28 / 49;
        x[i] = std::sin(t);
        y[i] = std::cos(t);
    }
    ServicePlotStyle::addCurve(m_xyPlot, Qt::black)->setSamples(x, y);
    m_pointCurve = ServicePlotStyle::addCurve(m_xyPlot, Qt::blue, 3, true);
}

void pidcalidlg::setupResponsePlot()
{
    m_responsePlot = ServicePlotStyle::createIn(ui->responseGraphicsView, tr("Response Curve"), tr("time"),
                                                tr("Response"));
    ServicePlotStyle::applyResponseLook(m_responsePlot);
    m_responseCurve = ServicePlotStyle::addCurve(m_responsePlot, Qt::red);
}

void pidcalidlg::timerEvent(QTimerEvent *event)
{
    // Timers other than the dialog's own are left to the base class.
    if (event->timerId() != m_timer.timerId())
        return QDialog::timerEvent(event);
    ProcedureClock::passed(kStepMs);
    TCKDIAGDATA record;
    if (m_controller->GetRTDiagData(record) == ORV_OK) {
        const double x = double(record.curPosX) / kPositionScale;
        const double y = double(record.curPosY) / kPositionScale;
        // Redraws only when the position has moved. The test for an empty curve gets the first
        // point drawn even when it equals the starting m_point.
        if (x != m_point[0] || y != m_point[1] || m_pointCurve->dataSize() == 0) {
            m_point[0] = x;
            m_point[1] = y;
            // The two elements of m_point serve as an x array and a y array of one sample each.
            m_pointCurve->setSamples(m_point, m_point + 1, 1);
            m_xyPlot->replot();
        }
    }

    QString error;
    if (!m_buffer.allocate(1, responseSamples, &error))
        return;
    m_status = nullptr;
    // The mask chosen by selectPidBlock() decides which channel is captured, and only an accepted
    // request marks the buffer as armed.
    if (m_controller->TrackerCapturingOperation(TCK_CAPTURE_SERVO_RESPONSE, m_mask, m_buffer.data(), responseSamples,
                                                1, m_status)
        == ORV_OK)
        m_buffer.setArmed();
}

void pidcalidlg::on_responseButton_clicked()
{
    const bool loopChannel = (m_mask.bits() & (0x4 | 0x8 | 0x40 | 0x100)) != 0;
    // Samples are copied only from an armed buffer and for one of the four loop masks. Otherwise
    // m_records keeps its earlier contents, and that curve is drawn again.
    if (!m_buffer.isNull() && m_buffer.armed() && loopChannel) {
        const GDATCAP_TYPE *cells = m_buffer.data();
        for (int i = 0; i < responseSamples; ++i)
            m_records[size_t(i)] = double(cells[i].f);
    }
    // Must follow the copy, since cells points into this buffer. The next timer tick allocates and
    // arms again.
    m_buffer.release();
    drawResponse();
}

void pidcalidlg::drawResponse()
{
    QVector<double> x(responseSamples);
    QVector<double> y(responseSamples);
    for (int i = 0; i < responseSamples; ++i) {
        // The horizontal axis counts samples, not units of time.
        x[i] = i;
        y[i] = m_records[size_t(i)];
    }
    m_responseCurve->setSamples(x, y);
    m_responsePlot->replot();
}

void pidcalidlg::reject()
{
    m_diagnosticMode->release();
    QDialog::reject();
}
