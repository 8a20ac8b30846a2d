/*
 * Shows one encoder read head at a time as a moving Lissajous trail and sends encoder commands for
 * it. A timer reads a diagnostic record, updates the four number fields and adds the chosen head's
 * cosine and sine to the history. m_head ties it together: the radio buttons set it, refresh()
 * uses it to pick the signal pair, and the calibrate and toggle buttons use it to pick their
 * commands. Changing the head empties the history.
 */
#include "nv_encoder_calib.h"

#include "ui_nv_encoder_calib.h"

#include "ProcedureClock.h"
#include "DeviceHost.h"
#include "ServicePlotStyle.h"
#include "ServiceWait.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include <QTextBrowser>

#include <array>
#include <cmath>

namespace {

// The prepare command belongs to the axis, so both heads of an axis share it; the other two belong
// to a single head.
struct HeadCommands
{
    ENCODER_MODE prepare;
    ENCODER_MODE calibrate;
    ENCODER_MODE toggle;
};

// Indexed by m_head, so the rows must keep the order of the radio button handlers and of the pairs
// in refresh().
const HeadCommands headCommands[] = {
    {ENC_AZ_PREPARE, ENC_AZR1_CAL, ENC_AZR1_TOGGLE},
    {ENC_AZ_PREPARE, ENC_AZR2_CAL, ENC_AZR2_TOGGLE},
    {ENC_EL_PREPARE, ENC_ELR1_CAL, ENC_ELR1_TOGGLE},
    {ENC_EL_PREPARE, ENC_ELR2_CAL, ENC_ELR2_TOGGLE},
};

// setText() rebuilds the browser's document and loses any selection, so it is called only for a
// new value.
void setBrowserTextIfChanged(QTextBrowser *browser, const QString &text)
{
    if (browser->toPlainText() != text)
        browser->setText(text);
}

} // namespace

nv_encoder_calib::nv_encoder_calib(DeviceHost *host)
    : QDialog(host ? host->hostWidget() : nullptr)
    , ui(std::make_unique<Ui::nv_encodercal>())
    , m_host(host)
{
    ui->setupUi(this);
    // The first tick comes from the event loop, after the constructor has created the plot and the
    // controller that refresh() uses.
    m_timer.start(ProcedureClock::realMs(refreshMs), this);
    buildPlot();
    m_head = 0;
    // setChecked() does not emit clicked(), so selectHead() does not run and m_head is set by hand
    // above.
    ui->azr1RadioButton->setChecked(true);
    m_controller = std::make_unique<CDevController>(m_host->device());
    m_diagnosticMode = std::make_unique<DiagnosticModeGuard>(m_host->device());
}

nv_encoder_calib::~nv_encoder_calib()
{
    m_timer.stop();
}

// Bytes from 128 up count down from 255, so 0 and 255 both give zero: 127 gives 0.498, 128 gives
// -0.498 and 200 gives -55/255, about -0.216.
double nv_encoder_calib::signalOfByte(std::uint8_t b)
{
    return (b < 128 ? int(b) : int(b) - 255) / 255.0;
}

void nv_encoder_calib::buildPlot()
{
    m_plot = ServicePlotStyle::createIn(ui->graphicsView, tr("Lissajous curve for Encoder Calibration"), tr("Cosine"),
                                        tr("Sine"));
    std::array<double, trailLength> circleX{};
    std::array<double, trailLength> circleY{};
    for (int i = 0; i < trailLength; ++i) {
        // Fifty points make 49 steps from 0 to 6.28, just short of a full turn, so the circle
        // looks closed. Its radius is 1, while signalOfByte() stays within 0.498 on either axis.
        circleX[i] = std::sin(i * 6.28 / 49);
        circleY[i] = std::cos(i * 6.28 / 49);
    }
    ServicePlotStyle::addCurve(m_plot, Qt::black)->setSamples(circleX.data(), circleY.data(), trailLength);
    m_plot->replot();
    m_trail = ServicePlotStyle::addCurve(m_plot, Qt::blue, 5, true);
}

void nv_encoder_calib::reject()
{
    // Stopped before the release, so no tick asks for diagnostic data once the mode has been given
    // up.
    m_timer.stop();
    m_diagnosticMode->release();
    QDialog::reject();
}

void nv_encoder_calib::timerEvent(QTimerEvent *)
{
    ProcedureClock::passed(refreshMs);
    refresh();
}

// A failed read leaves the read-outs and the trail as they were.
void nv_encoder_calib::refresh()
{
    // A local record keeps m_record whole when the read fails.
    TCKDIAGDATA record;
    if (m_controller->GetRTDiagData(record) != ORV_OK)
        return;
    m_record = record;
    setBrowserTextIfChanged(ui->azdiffTextBrowser, QString::number(double(m_record.azDiff)));
    setBrowserTextIfChanged(ui->elDiffTextBrowser, QString::number(double(m_record.elDiff)));
    // Azimuth is the record's Y position and elevation its X position.
    setBrowserTextIfChanged(ui->azTextBrowser, QString::number(double(m_record.curPosY)));
    setBrowserTextIfChanged(ui->elTextBrowser, QString::number(double(m_record.curPosX)));

    // Rows follow m_head, each with the sine first; the push below swaps them so that the cosine
    // is horizontal.
    const std::uint8_t pairs[4][2] = {{m_record.azR1Sin, m_record.azR1Cos},
                                      {m_record.azR2Sin, m_record.azR2Cos},
                                      {m_record.elR1Sin, m_record.elR1Cos},
                                      {m_record.elR2Sin, m_record.elR2Cos}};
    m_history.push(signalOfByte(pairs[m_head][1]), signalOfByte(pairs[m_head][0]));
    showTrail();
}

void nv_encoder_calib::showTrail()
{
    m_trail->setSamples(m_history.x(), m_history.y(), m_history.size());
    m_plot->replot();
}

// The history is cleared so that samples of two heads never share one trail, and the empty trail
// is drawn at once. Clicking the head already selected also restarts its trail.
void nv_encoder_calib::selectHead(int head)
{
    m_head = head;
    m_history.clear();
    showTrail();
}

// The head command counts only right after its axis's prepare command: without that there is
// nothing to send, and a refused step is shown.
void nv_encoder_calib::sendSequence(ENCODER_MODE prepare, ENCODER_MODE command)
{
    // Both commands arrive as arguments, so what is sent after the pause does not depend on m_head
    // at that time.
    int result = m_controller->SetEncoderMode(prepare);
    if (result == ORV_OK) {
        ServiceWait::wait(commandPauseMs);
        result = m_controller->SetEncoderMode(command);
    }
    if (result != ORV_OK)
        m_host->device()->DisplayORVErrorMessage(result);
}

void nv_encoder_calib::on_calButton_clicked()
{
    sendSequence(headCommands[m_head].prepare, headCommands[m_head].calibrate);
}

void nv_encoder_calib::on_modeButton_clicked()
{
    sendSequence(headCommands[m_head].prepare, headCommands[m_head].toggle);
}

void nv_encoder_calib::on_enableButton_clicked()
{
    // Sent without a prepare command and regardless of the selected head, as are the two below.
    m_controller->SetEncoderMode(ENC_ENABLE_R1);
}

void nv_encoder_calib::on_dualEnableButton_clicked()
{
    m_controller->SetEncoderMode(ENC_DUAL_ENABLE);
}

void nv_encoder_calib::on_disableButton_clicked()
{
    m_controller->SetEncoderMode(ENC_DISABLE);
}

// The form's Clear button has no action of its own.
void nv_encoder_calib::on_clearButton_clicked()
{
}

void nv_encoder_calib::on_azr1RadioButton_clicked()
{
    selectHead(0);
}

void nv_encoder_calib::on_azr2RadioButton_clicked()
{
    selectHead(1);
}

void nv_encoder_calib::on_elr1RadioButton_clicked()
{
    selectHead(2);
}

void nv_encoder_calib::on_elr2RadioButton_clicked()
{
    selectHead(3);
}
