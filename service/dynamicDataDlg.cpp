/*
 * Shows live diagnostic values of the tracker and opens the capture dialog over them. A timer tick
 * reads one record into m_record, then either converts and prints it or blanks the read-outs.
 * readouts() and the value array in showValues() are paired by index, and the unit labels are
 * renewed before the numbers appear. A mouse press pauses or resumes the timer. Stopping a capture
 * and closing the window are passed on to the capture dialog while there is one.
 */
#include "dynamicDataDlg.h"

#include "ProcedureClock.h"
#include "ProcedureHost.h"
#include "ReadoutField.h"
#include "TrackerInUse.h"
#include "convert_unit.h"
#include "dynamicDataCapt.h"
#include "ui_dynamicDataDialog.h"

#include <QMouseEvent>
#include <QTimerEvent>

namespace {

constexpr int kRefreshMs = 100;
constexpr int kFieldWidth = 12;

QString readoutText(double value, int decimals)
{
    // The text is padded on the left to the field width: 21.456 with one decimal gives eight
    // spaces and 21.5.
    return QStringLiteral("%1").arg(value, kFieldWidth, 'f', decimals);
}

} // namespace

dynamicDataDlg::dynamicDataDlg(ProcedureHost *host, TrackerHold &hold)
    : QDialog(nullptr)
    , ui(std::make_unique<Ui::dynamicDataDialog>())
    , m_host(host)
    , m_hold(hold)
    , m_controller(std::make_unique<CDevController>(host->device()))
    , m_diagnosticMode(host->device())
{
    ui->setupUi(this);
    ui->noAnswerLabel->hide();
    showUnits();
    // Runs before a capture dialog exists as a child, so the search finds this window's own fields
    // only.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->setAlignment(Qt::AlignRight);
    startRefresh();
    setStyleSheet(QStringLiteral("QLineEdit {color:cyan; background-color:black}"));
    for (const Readout &readout : readouts())
        ReadoutField::reserveWidth(readout.edit, readout.decimals, kFieldWidth);
}

dynamicDataDlg::~dynamicDataDlg()
{
    m_timer.stop();
}

// The read-outs in the order of the values, each with its decimals.
std::array<dynamicDataDlg::Readout, dynamicDataDlg::readoutCount> dynamicDataDlg::readouts() const
{
    return {{
        {ui->xIntensityLineEdit, 0},
        {ui->xDistanceLineEdit, 0},
        {ui->yIntensityLineEdit, 0},
        {ui->yDistanceLineEdit, 0},
        {ui->airTempLineEdit, 1},
        {ui->humidityLineEdit, 1},
        {ui->pressureLineEdit, 1},
        {ui->materialTempLineEdit, 1},
        {ui->admIntensityLineEdit, 2},
        {ui->tubeIntensityLineEdit, 2},
        {ui->admTempLineEdit, 3},
        {ui->shaftTempLineEdit, 3},
        {ui->tubeTempLineEdit, 3},
        {ui->admDistanceLineEdit, 3},
        {ui->xLevelLineEdit, 0},
        {ui->yLevelLineEdit, 0},
    }};
}

void dynamicDataDlg::startRefresh()
{
    m_timer.start(ProcedureClock::realMs(kRefreshMs), this);
}

void dynamicDataDlg::timerEvent(QTimerEvent *event)
{
    // Ticks of other timers go to the base class and must not advance the procedure clock.
    if (event->timerId() != m_timer.timerId())
        return QDialog::timerEvent(event);
    // The clock is told the nominal 100 ms, whatever real interval realMs() gave the timer.
    ProcedureClock::passed(kRefreshMs);
    refresh();
}

void dynamicDataDlg::refresh()
{
    if (m_controller->GetRTDiagData(m_record) == ORV_OK)
        showValues();
    else
        clearValues();   // no stale or made-up numbers while the tracker does not answer
}

// The labels of converted values name the units the values are shown in.
void dynamicDataDlg::showUnits()
{
    const int lengthUnit = m_host->lengthUnit();
    const int temperatureUnit = m_host->temperatureUnit();
    // Called on each answered refresh, so the labels are rewritten only after a unit has changed.
    if (lengthUnit == m_labelledLengthUnit && temperatureUnit == m_labelledTemperatureUnit)
        return;
    m_labelledLengthUnit = lengthUnit;
    m_labelledTemperatureUnit = temperatureUnit;
    QString length;
    convert_unit(m_host).lengthUnit(length);
    const QString degrees = temperatureUnit == 1 ? tr("F") : tr("c");
    const struct
    {
        // The unit is held by reference: length and degrees must outlive this table, as they do
        // within the function.
        QLabel *label;
        const char *text;
        const QString &unit;
    } labels[] = {
        {ui->airTempLabel, QT_TR_NOOP("Air Temp(%1):"), degrees},
        {ui->materialTempLabel, QT_TR_NOOP("Material Temp(%1):"), degrees},
        {ui->admTempLabel, QT_TR_NOOP("ADM Temp(%1):"), degrees},
        {ui->shaftTempLabel, QT_TR_NOOP("Shaft Temp(%1):"), degrees},
        {ui->tubeTempLabel, QT_TR_NOOP("Tube Temp(%1):"), degrees},
        {ui->admDistanceLabel, QT_TR_NOOP("ADM Distance(%1):"), length},
    };
    for (const auto &shown : labels)
        shown.label->setText(tr(shown.text).arg(shown.unit));
}

void dynamicDataDlg::showValues()
{
    ui->noAnswerLabel->hide();
    showUnits();
    double factor = 1.0;
    double offset = 0.0;
    m_host->temperatureConversion(&factor, &offset);
    // The result is rounded to float before it is shown. With a factor of 1.8 and an offset of 32,
    // 20 becomes 68.
    const auto temperature = [&](float celsius) { return double(float(double(celsius) * factor + offset)); };
    const double length = double(float(double(float(m_record.admDistance)) * m_host->lengthFactor()));

    // The order must match readouts(): entry 4, the air temperature, goes to the fifth field with
    // its one decimal. Swapping entries in one list alone would show values under the wrong label.
    const double values[readoutCount] = {
        m_record.sensorXIntensity,
        m_record.sensorXDistance,
        m_record.sensorYIntensity,
        m_record.sensorYDistance,
        temperature(m_record.airTemperature),
        m_record.humidity,
        m_record.airPressure,
        temperature(m_record.materialTemperature),
        m_record.admIntensity,
        m_record.tubeIntensity,
        temperature(m_record.admTemperature),
        temperature(m_record.shaftTemperature),
        temperature(m_record.tubeTemperature),
        length,
        m_record.levelX,
        m_record.levelY,
    };
    const auto shown = readouts();
    for (int i = 0; i < readoutCount; ++i) {
        const QString text = readoutText(values[i], shown[i].decimals);
        // Setting equal text again would drop the user's selection in the field at every tick.
        if (shown[i].edit->text() != text)
            shown[i].edit->setText(text);
    }
    // The capture dialog's count is its own; this poll only keeps the tracker's FIFO state fresh.
    FIFO_INFO info;
    CDevController(m_host->device()).TrackerFIFOinformation(info);
}

// Only the read-outs: the capture dialog's fields are the user's.
void dynamicDataDlg::clearValues()
{
    for (const Readout &readout : readouts())
        readout.edit->clear();
    ui->noAnswerLabel->show();
}

void dynamicDataDlg::mousePressEvent(QMouseEvent *)
{
    if (m_paused) {
        startRefresh();
        m_paused = false;
    } else {
        // While paused the last values stay on screen, and neither the clock nor the FIFO query
        // advances from here.
        m_timer.stop();
        m_paused = true;
    }
}

bool dynamicDataDlg::recordsOffered() const
{
    return m_capture && m_capture->recordsOffered();
}

void dynamicDataDlg::stopCapture()
{
    if (m_capture && m_capture->capturing())
        m_capture->stopCapture();
}

void dynamicDataDlg::on_pushBtn_captureData_clicked()
{
    // Refused before a dialog is built; the capture dialog asks again at Start, since the tracker
    // may have been taken meanwhile.
    if (TrackerInUse::refuses(m_hold, this))
        return;
    // Modal to this window only: the "Simulated tracker" window goes on taking input meanwhile.
    // When this window goes while the dialog runs (the program closes), the dialog goes with it,
    // and nothing of this window is touched after exec.
    auto *capture = new dynamicDataCapt(m_host, m_hold, this);
    m_capture = capture;
    capture->setWindowModality(Qt::WindowModal);
    const QPointer<dynamicDataCapt> open(capture);
    capture->exec();
    // If the dialog was destroyed during exec(), the guarded pointer is null and the delete does
    // nothing.
    delete open.data();
}

void dynamicDataDlg::reject()
{
    // close() runs the capture dialog's own reject(), which may ask the user or refuse while
    // records are being offered. If it stays open, this window stays too and keeps its diagnostic
    // mode guard.
    if (m_capture && m_capture->isVisible() && !m_capture->close())
        return;
    m_diagnosticMode.release();
    QDialog::reject();
}
