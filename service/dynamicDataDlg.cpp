#include "dynamicDataDlg.h"

#include "ProcedureClock.h"
#include "ProcedureHost.h"
#include "dynamicDataCapt.h"
#include "ui_dynamicDataDialog.h"

#include <QMouseEvent>
#include <QTimerEvent>

namespace {

constexpr int kRefreshMs = 100;
constexpr int kFieldWidth = 12;

QString readoutText(double value, int decimals)
{
    return QStringLiteral("%1").arg(value, kFieldWidth, 'f', decimals);
}

} // namespace

dynamicDataDlg::dynamicDataDlg(ProcedureHost *host)
    : QDialog(nullptr)
    , ui(std::make_unique<Ui::dynamicDataDialog>())
    , m_host(host)
    , m_controller(std::make_unique<CDevController>(host->device()))
    , m_diagnosticMode(host->device())
{
    ui->setupUi(this);
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->setAlignment(Qt::AlignRight);
    startRefresh();
    setStyleSheet(QStringLiteral("QLineEdit {color:cyan; background-color:black}"));
}

dynamicDataDlg::~dynamicDataDlg()
{
    m_timer.stop();
}

void dynamicDataDlg::startRefresh()
{
    m_timer.start(ProcedureClock::realMs(kRefreshMs), this);
}

void dynamicDataDlg::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId())
        return QDialog::timerEvent(event);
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

void dynamicDataDlg::showValues()
{
    double factor = 1.0;
    double offset = 0.0;
    m_host->temperatureConversion(&factor, &offset);
    const auto temperature = [&](float celsius) { return double(float(double(celsius) * factor + offset)); };
    const double length = double(float(double(float(m_record.admDistance)) * m_host->lengthFactor()));

    const std::pair<Readout, double> values[] = {
        {{ui->xIntensityLineEdit, 0}, m_record.sensorXIntensity},
        {{ui->xDistanceLineEdit, 0}, m_record.sensorXDistance},
        {{ui->yIntensityLineEdit, 0}, m_record.sensorYIntensity},
        {{ui->yDistanceLineEdit, 0}, m_record.sensorYDistance},
        {{ui->airTempLineEdit, 1}, temperature(m_record.airTemperature)},
        {{ui->humidityLineEdit, 1}, m_record.humidity},
        {{ui->pressureLineEdit, 1}, m_record.airPressure},
        {{ui->materialTempLineEdit, 1}, temperature(m_record.materialTemperature)},
        {{ui->admIntensityLineEdit, 2}, m_record.admIntensity},
        {{ui->tubeIntensityLineEdit, 2}, m_record.tubeIntensity},
        {{ui->admTempLineEdit, 3}, temperature(m_record.admTemperature)},
        {{ui->shaftTempLineEdit, 3}, temperature(m_record.shaftTemperature)},
        {{ui->tubeTempLineEdit, 3}, temperature(m_record.tubeTemperature)},
        {{ui->admDistanceLineEdit, 3}, length},
        {{ui->xLevelLineEdit, 0}, m_record.levelX},
        {{ui->yLevelLineEdit, 0}, m_record.levelY},
    };
    for (const auto &[readout, value] : values) {
        const QString text = readoutText(value, readout.decimals);
        if (readout.edit->text() != text)
            readout.edit->setText(text);
    }
    // The capture dialog's count is its own; this poll only keeps the tracker's FIFO state fresh.
    FIFO_INFO info;
    CDevController(m_host->device()).TrackerFIFOinformation(info);
}

void dynamicDataDlg::clearValues()
{
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->clear();
}

void dynamicDataDlg::mousePressEvent(QMouseEvent *)
{
    if (m_paused) {
        startRefresh();
        m_paused = false;
    } else {
        m_timer.stop();
        m_paused = true;
    }
}

void dynamicDataDlg::on_pushBtn_captureData_clicked()
{
    dynamicDataCapt capture(m_host);
    capture.setModal(true);
    capture.exec();
}

void dynamicDataDlg::reject()
{
    m_diagnosticMode.release();
    QDialog::reject();
}
