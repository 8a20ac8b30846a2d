/*
 * Runs the laser alignment window on two timers. The fast one reads a diagnostic record, derives
 * volts and offsets from it, colours the laser distance field and mode buttons, and extends the
 * plotted trail. The slow one only prints the values last derived, so a mouse click can freeze the
 * numbers while the plot keeps moving. The control buttons first ask TrackerInUse for leave and
 * then command the device. m_controller exists only when a device was there at construction, so
 * the click and mouse handlers test it before doing anything.
 */
#include "laseraligndlg.h"

#include "ui_laseraligndlg.h"

#include "ProcedureClock.h"
#include "ProcedureHost.h"
#include "ReadoutField.h"
#include "ServicePlotStyle.h"
#include "TrackerInUse.h"

#include <MessageBox.h>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_zoomer.h>

#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

// These two texts are also what setStyleIfChanged() compares with the widget's present style
// sheet.
const char highlighted[] = "background-color: rgb(0, 250, 255); color: rgb(100, 100, 100)";
const char normal[] = "background-color: rgb(240, 240, 240); color: rgb(0, 0, 0)";
// Offsets step in whole hundredths of a volt, so that every value the steps reach between the
// limits stays allowed however the tracker's single-precision values round.
constexpr int offsetStepCounts = 10;
// In hundredths of a volt, like the step: 330 is 3.3 V and a step of 10 is 0.1 V.
constexpr int offsetLimitCounts = 330;

// Pads on the left to twelve characters: 1.5 with two decimals becomes eight spaces followed by
// 1.50.
QString fixed(double value, int decimals)
{
    return QStringLiteral("%1").arg(value, 12, 'f', decimals);
}

// QLineEdit::setText() drops the selection and moves the cursor even for equal text, so a refresh
// leaves unchanged fields alone.
void setEditTextIfChanged(QLineEdit *edit, const QString &text)
{
    if (edit->text() != text)
        edit->setText(text);
}

// Setting a style sheet makes Qt restyle the widget. showLaserState() and showMode() come here on
// each good plot tick, so an unchanged style must cost no more than a comparison.
void setStyleIfChanged(QWidget *widget, const QString &style)
{
    if (widget->styleSheet() != style)
        widget->setStyleSheet(style);
}

// h is half the side, with the square centred on the origin. The fifth point repeats the first to
// close the outline.
void addSquare(QwtPlot *plot, double h)
{
    const double x[] = {h, h, -h, -h, h};
    const double y[] = {h, -h, -h, h, h};
    // setSamples() copies the points, so the local arrays may go out of scope afterwards.
    ServicePlotStyle::addCurve(plot, Qt::black)->setSamples(x, y, 5);
}

void addLine(QwtPlot *plot, double x0, double y0, double x1, double y1)
{
    const double x[] = {x0, x1};
    const double y[] = {y0, y1};
    ServicePlotStyle::addCurve(plot, Qt::black)->setSamples(x, y, 2);
}

} // namespace

// Without a host or device the window still opens, but with no controller, timers or plot.
laseraligndlg::laseraligndlg(ProcedureHost *host, TrackerHold &hold)
    : QDialog(nullptr)
    , ui(std::make_unique<Ui::laseralignDialog>())
    , m_host(host)
    , m_hold(hold)
    , m_units(host)
{
    ui->setupUi(this);
    if (!m_host || !m_host->device()) {
        MessageBox::warning(nullptr, QString(), tr("Error: Didn't connect tarcker!"));
        return;
    }
    m_controller = std::make_unique<CDevController>(m_host->device());
    m_diagnosticMode = std::make_unique<DiagnosticModeGuard>(m_host->device());
    // The timers may start before the plot exists because their events are delivered by the event
    // loop, after this constructor has returned. plotStep() relies on this, since it uses m_trail
    // without a test.
    m_plotTimer.start(ProcedureClock::realMs(plotMs), this);
    m_readoutTimer.start(ProcedureClock::realMs(readoutMs), this);
    m_powerOn = false;

    // If this first read fails, the derived values keep their initial zeros until a plot tick
    // succeeds.
    if (readRecord())
        deriveValues();
    readoutStep();
    // readoutStep() has just filled these two fields with padded two-decimal text. The plain
    // number shown here, such as 0.5, lasts until the next read-out tick.
    ui->xoffsetLineEdit->setText(QString::number(double(m_hd.value[0])));
    ui->yoffsetLineEdit->setText(QString::number(double(m_hd.value[1])));

    buildPlot();
    setStyleSheet(QStringLiteral("QLineEdit {color:cyan; background-color:black; alignment:AlignRight}"));
    reserveReadoutWidths();
}

// The fixed-width read-outs get the room of their widest value.
void laseraligndlg::reserveReadoutWidths()
{
    const std::pair<QLineEdit *, int> readouts[] = {
        {ui->laserDistLineEdit, 3},  {ui->temperatureLineEdit, 1}, {ui->vxvoltageLineEdit, 2},
        {ui->vyvoltageLineEdit, 2},  {ui->xoffsetLineEdit, 2},     {ui->yoffsetLineEdit, 2},
    };
    // Twelve is the same width fixed() pads to, and the decimals match those readoutStep() prints
    // for these fields. Change them together.
    for (const auto &[edit, decimals] : readouts)
        ReadoutField::reserveWidth(edit, decimals, 12);
}

// After a normal close this is the second call of stopPolling(), since reject() has already made
// one.
laseraligndlg::~laseraligndlg()
{
    stopPolling();
}

// The arithmetic runs in double and is rounded to float once, at the end. For example, 49152
// counts give 16384 / 65535 * 3.3, about 0.825 V.
float laseraligndlg::voltsOfCounts(float counts)
{
    return float((double(counts) - 32768.0) / 65535.0 * 3.3);
}

// Timers stop first, so that no tick reads diagnostic data after the mode is released. The guard
// is null when the constructor found no device.
void laseraligndlg::stopPolling()
{
    m_plotTimer.stop();
    m_readoutTimer.stop();
    if (m_diagnosticMode)
        m_diagnosticMode->release();
}

// deleteLater() postpones the deletion until control is back in the event loop, so the event that
// closed the window can finish on a live object. The window must therefore be created with new,
// and its creator must not delete it again.
void laseraligndlg::reject()
{
    stopPolling();
    QDialog::reject();
    deleteLater();
}

void laseraligndlg::buildPlot()
{
    m_plot = ServicePlotStyle::createIn(ui->laserGraphicsView, tr("Lissajous curve for Laser Alignment"), tr("Cosine"),
                                        tr("Sine"));
    auto *grid = new QwtPlotGrid;
    grid->enableXMin(true);
    grid->setMajorPen(QPen(Qt::gray, 0, Qt::DotLine));
    grid->setMinorPen(QPen(Qt::gray, 0, Qt::DotLine));
    // An attached item belongs to the plot, which deletes it along with itself.
    grid->attach(m_plot);

    // Half sides in volts, on the same scale as the trail.
    for (double h : {0.1, 0.78, 0.975, 1.56})
        addSquare(m_plot, h);
    // The cross reaches 2 V each way, beyond the 1.65 V a channel count can give, so axes fitted
    // to this figure also hold the whole trail.
    addLine(m_plot, 0.0, 2.0, 0.0, -2.0);
    addLine(m_plot, 2.0, 0.0, -2.0, 0.0);

    m_trail = ServicePlotStyle::addCurve(m_plot, Qt::blue, 5, true);
    // The history is still empty here, so the automatic scaling below sees the reference figure
    // alone.
    m_trail->setSamples(m_history.x(), m_history.y(), m_history.size());

    // Fit the axes to the reference figure once, then hold them there.
    m_plot->replot();
    m_plot->setAxisAutoScale(QwtPlot::xBottom, false);
    m_plot->setAxisAutoScale(QwtPlot::yLeft, false);

    // The zoomer is a child of the canvas and is destroyed with it.
    auto *zoomer = new QwtPlotZoomer(QwtPlot::xBottom, QwtPlot::yLeft, m_plot->canvas());
    zoomer->setRubberBand(QwtPicker::RectRubberBand);
    zoomer->setRubberBandPen(QPen(Qt::green));
    zoomer->setTrackerMode(QwtPicker::ActiveOnly);
    zoomer->setTrackerPen(QPen(Qt::white));
    // Takes the axes as they stand as the fully zoomed-out view, so this must follow the fitting
    // of the scales.
    zoomer->setZoomBase();
}

// Reads into a local record, so a failed call cannot leave m_record half changed. m_haveRecord
// stays true after the first success, even if later reads fail.
bool laseraligndlg::readRecord()
{
    TCKDIAGDATA record;
    if (m_controller->GetRTDiagData(record) != ORV_OK)
        return false;
    m_record = record;
    m_haveRecord = true;
    return true;
}

void laseraligndlg::deriveValues()
{
    m_heartBeat = m_record.heartBeat;
    m_vxCounts = float(m_record.laserVx);
    m_vyCounts = float(m_record.laserVy);
    m_vxVolts = voltsOfCounts(m_vxCounts);
    m_vyVolts = voltsOfCounts(m_vyCounts);
    m_laserDistance = float(m_record.laserDistance);
    m_shaftTemperature = m_record.shaftTemperature;
    // Each good read replaces m_hd, so an offset step starts from what the tracker last reported.
    m_hd = m_record.hdParams;
}

void laseraligndlg::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_plotTimer.timerId()) {
        // Only the plot timer reports elapsed time. The read-out timer covers the same period, and
        // reporting it too would count that time twice.
        ProcedureClock::passed(plotMs);
        plotStep();
    } else if (event->timerId() == m_readoutTimer.timerId()) {
        readoutStep();
    }
}

// A failed read leaves the last good values (and the trail) as they were.
void laseraligndlg::plotStep()
{
    if (!readRecord())
        return;
    deriveValues();
    showLaserState();
    showMode();

    // Vx runs along the horizontal axis and Vy along the vertical one. Thirty samples at 10 ms
    // keep about 0.3 s of movement in view.
    m_history.push(m_vxVolts, m_vyVolts);
    m_trail->setSamples(m_history.x(), m_history.y(), m_history.size());
    m_plot->replot();
}

// laserFlag1 takes precedence: with both flags at 1 the distance is red, with only laserFlag2 it
// is yellow, otherwise cyan.
void laseraligndlg::showLaserState()
{
    QString colour = QStringLiteral("color:cyan;");
    if (m_record.laserFlag1 == 1)
        colour = QStringLiteral("color:red;");
    else if (m_record.laserFlag2 == 1)
        colour = QStringLiteral("color:yellow;");
    setStyleIfChanged(ui->laserDistLineEdit, colour);
}

void laseraligndlg::showMode()
{
    QPushButton *buttons[] = {ui->idleButton, ui->positionButton, ui->trackButton};
    const int mode = m_record.mode;
    // Modes 0, 1 and 2 index the buttons in the order above. A mode outside that range leaves the
    // last highlight standing.
    if (mode < 0 || mode > 2)
        return;
    for (int i = 0; i < 3; ++i)
        setStyleIfChanged(buttons[i], QString::fromLatin1(i == mode ? highlighted : normal));
}

// Reads nothing from the tracker, so pausing it does not stop the trail, the laser colour or the
// mode buttons.
void laseraligndlg::readoutStep()
{
    setEditTextIfChanged(ui->timeLineEdit, QString::number(m_heartBeat));
    setEditTextIfChanged(ui->laserDistLineEdit, fixed(m_laserDistance, 3));
    setEditTextIfChanged(ui->temperatureLineEdit, fixed(m_units.convertTemperature(m_shaftTemperature), 1));
    setEditTextIfChanged(ui->vxlineEdit, QString::number(double(m_vxCounts)));
    setEditTextIfChanged(ui->vylineEdit, QString::number(double(m_vyCounts)));
    setEditTextIfChanged(ui->vxvoltageLineEdit, fixed(m_vxVolts, 2));
    setEditTextIfChanged(ui->vyvoltageLineEdit, fixed(m_vyVolts, 2));
    // Taken from the record, not from m_hd: a value just requested by stepOffset() gives way at
    // the next refresh to the offset the tracker reports.
    setEditTextIfChanged(ui->xoffsetLineEdit, fixed(m_record.hdParams.value[0], 2));
    setEditTextIfChanged(ui->yoffsetLineEdit, fixed(m_record.hdParams.value[1], 2));
    for (QLineEdit *edit : {ui->timeLineEdit, ui->laserDistLineEdit, ui->temperatureLineEdit, ui->vxlineEdit,
                            ui->vylineEdit, ui->vxvoltageLineEdit, ui->vyvoltageLineEdit, ui->xoffsetLineEdit,
                            ui->yoffsetLineEdit})
        edit->setAlignment(Qt::AlignRight);
}

void laseraligndlg::mousePressEvent(QMouseEvent *)
{
    if (!m_controller)
        return;
    if (m_paused)
        m_readoutTimer.start(ProcedureClock::realMs(readoutMs), this);
    else
        m_readoutTimer.stop();
    m_paused = !m_paused;
}

void laseraligndlg::fail(const QString &text)
{
    MessageBox::warning(nullptr, QString(), text);
}

// A controller implies that m_host and its device were present at construction, which is why they
// are used unchecked below. The failure text must hold a %1 for the result code. Success changes
// no button here, because showMode() moves the highlight once the tracker reports the new mode.
void laseraligndlg::switchMode(int (CORVDevice::*call)(), const QString &failure)
{
    if (!m_controller || TrackerInUse::refuses(m_hold, this))
        return;
    const int result = (m_host->device()->*call)();
    if (result != ORV_OK)
        fail(failure.arg(result));
}

void laseraligndlg::on_idleButton_clicked()
{
    switchMode(&CORVDevice::SwitchToIdle, tr("Error: Set Mode to Idle Failed! Error : %1"));
}

void laseraligndlg::on_positionButton_clicked()
{
    switchMode(&CORVDevice::SwitchToPosition, tr("Error: Set Mode to Position Failed! Error : %1"));
}

void laseraligndlg::on_trackButton_clicked()
{
    switchMode(&CORVDevice::SwitchToTrack, tr("Error: Set Mode to Track Failed! Error : %1"));
}

// m_powerOn records the last power command that succeeded from this window and is not read from
// the tracker. A failed command returns before the flag changes, so the next click tries the same
// command again. The button text names the present state, not what a click will do.
void laseraligndlg::on_powerButton_clicked()
{
    if (!m_controller || TrackerInUse::refuses(m_hold, this))
        return;
    if (!m_powerOn) {
        const int result = m_host->device()->PowerEnable();
        if (result != ORV_OK) {
            fail(tr("Error: Power Enable Failed! Error : %1").arg(result));
            return;
        }
        m_powerOn = true;
        ui->powerButton->setText(tr("Power On"));
        ui->powerButton->setStyleSheet(QString::fromLatin1(highlighted));
        return;
    }
    const int result = m_host->device()->PowerDisable();
    if (result != ORV_OK) {
        fail(tr("Error: Power Disable Failed! Error : %1").arg(result));
        return;
    }
    m_powerOn = false;
    ui->powerButton->setText(tr("Power Off"));
    ui->powerButton->setStyleSheet(QString::fromLatin1(normal));
}

// field 0 is the Vx offset, 1 the Vy offset; the other two values go back as the tracker gave them.
void laseraligndlg::stepOffset(int field, int stepCounts)
{
    if (!m_controller || TrackerInUse::refuses(m_hold, this))
        return;
    // Until a read succeeds m_hd holds only zeros, and sending it would overwrite all the
    // tracker's parameters with them.
    if (!m_haveRecord) {
        fail(tr("Error: The laser parameters have not been read from the tracker yet!"));
        return;
    }
    const QString name = field == 0 ? QStringLiteral("Vxoffset") : QStringLiteral("Vyoffset");
    HDPARAMS request = m_hd;
    const float reported = request.value[field];
    // A NaN would pass both limit comparisons below, since each compares false.
    if (!std::isfinite(reported)) {
        fail(tr("Error: %1 is not a number !").arg(name));
        return;
    }
    // Whole hundredths in a double: exact, and no integer overflow whatever the tracker reports.
    const double stepped = std::round(double(reported) * 100.0) + stepCounts;
    // Each limit is tested only in the direction of the step, so a reported value beyond one limit
    // can still be stepped back. From 3.2 V, 320 + 10 = 330 is allowed; from 3.3 V, 340 is
    // refused; from 0.05 V, 5 - 10 = -5 is refused.
    if (stepCounts < 0 && stepped < 0) {
        fail(tr("Error: %1 < 0 !").arg(name));
        return;
    }
    if (stepCounts > 0 && stepped > offsetLimitCounts) {
        fail(tr("Error: %1 > 3.3 !").arg(name));
        return;
    }
    request.value[field] = float(stepped / 100.0);
    // Kept at once so that a second click before the next read builds on the first: 1.0, 1.1, then
    // 1.2 V.
    m_hd = request;
    (field == 0 ? ui->xoffsetLineEdit : ui->yoffsetLineEdit)->setText(QString::number(double(request.value[field])));
    m_controller->SetHD(request);
}

void laseraligndlg::on_vxoffminusButton_clicked()
{
    stepOffset(0, -offsetStepCounts);
}

void laseraligndlg::on_vxoffplusButton_clicked()
{
    stepOffset(0, offsetStepCounts);
}

void laseraligndlg::on_vyoffminusButton_clicked()
{
    stepOffset(1, -offsetStepCounts);
}

void laseraligndlg::on_vyoffplusButton_clicked()
{
    stepOffset(1, offsetStepCounts);
}
