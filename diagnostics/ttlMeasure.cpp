/*
 * Runs a TTL capture: the custom button calls start, which ends an earlier run, reserves a buffer,
 * arms the tracker on it, enters TTL mode and starts polling. Each poll asks the tracker how many
 * records have come in, checks them for a valid distance and stops polling once the points asked
 * for are there. saveData stops the capture before it exports the buffer. The record count and the
 * check results describe the buffer's contents, so a new run resets both.
 */
#include "ttlMeasure.h"

#include "AppVersion.h"
#include "DataWizard.h"
#include "GeneralCaptureExport.h"
#include "MessageBox.h"
#include "ProcedureHost.h"
#include "OperatorStep.h"
#include "ttlIntro.h"
#include "ui_ttlmeasure.h"

#include <orvinterface/CDevController.h>


ttlMeasure::ttlMeasure(ProcedureHost *host, const ttlIntro *intro)
    : DataMeasurePage(host)
    , ui(std::make_unique<Ui::ttlMeasureClass>())
    , m_intro(intro)
    , m_buffer(host->device())
{
    ui->setupUi(this);
    setTitle(tr("TTL Data Measurement"));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/rsc/image/TTL_Measurement.png")));
}

ttlMeasure::~ttlMeasure() = default;

void ttlMeasure::setVisible(bool visible)
{
    DataMeasurePage::setVisible(visible);
    if (!visible) {
        if (dataWizard())
            dataWizard()->hideCustomButton();
        return;
    }
    m_running = false;
    takeChoices();
    offerCustomButton(tr("Start"));
    // The same mask arms the capture and describes the records to the export, so the two have to
    // agree with fieldCount.
    m_mask = TCKDATAMASK(captureMask);
}

void ttlMeasure::takeChoices()
{
    m_points = m_intro->points();
}

bool ttlMeasure::allocateCapture(QString *why)
{
    return m_buffer.allocate(fieldCount, m_points, why);
}

void ttlMeasure::onCustomButton(int which)
{
    if (which == QWizard::CustomButton1)
        start();
}

void ttlMeasure::start()
{
    if (!startingAgainConfirmed())
        return;
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/rsc/image/TTL_Measure.PNG")));
    // A capture that runs is ended (and the TTL mode left) before its buffer is given up.
    stopPolling();
    m_running = false;
    leaveTtlMode();
    if (!takeReservation()) {
        // Nothing runs, and no records of an earlier Start are held any more.
        m_recordsCaptured = 0;
        m_checked.reset();
        showCount();
        showRunEnded();
        return;
    }
    CORVDevice *device = host()->device();
    const int armed = device->TrackerCapturingOperation(TCK_CAPTURE_TTL, m_buffer.data(), m_mask, 0.0f, 0.0f,
                                                        m_points, 0, 0, m_status);
    if (armed != 0) {
        showDeviceError(armed);
        return;
    }
    m_buffer.setArmed();
    const int started = device->startTTL();
    if (started != 0) {
        showDeviceError(started);
        return;
    }
    device->TrackerCommandTrigger();
    // Cleared before polling starts: if the first FIFO query failed, a full count from an earlier
    // run would otherwise end the new run at once.
    m_recordsCaptured = 0;
    m_checked.reset();
    showCount();
    // Set only after arming and startTTL have both returned 0, so poll does nothing after a
    // refused start.
    m_running = true;
    startPolling(pollMs);
    OperatorStep::ask(OperatorStep::ttlPulses(int(m_points)));
}

void ttlMeasure::poll()
{
    if (!m_running)
        return;
    readRecordsCaptured();
    // With 50 points asked for, 49 records keep the polling going and the 50th ends it. The count
    // is shown after this test, so the last record appears too.
    if (m_recordsCaptured >= m_points) {
        stopPolling();
        showRunEnded();
    }
    showCount();
}

// Nothing more is asked of the operator. The finished picture only for a run with every pulse
// asked for, each record with a valid distance.
void ttlMeasure::showRunEnded()
{
    // With 50 points asked for, 50 records of which one is invalid give false, and so do 49 valid
    // ones.
    const bool clean = m_recordsCaptured >= m_points && m_checked.invalid() == 0;
    setPixmap(QWizard::WatermarkPixmap, QPixmap(clean ? QStringLiteral(":/rsc/image/TTL_Result.PNG")
                                                      : QStringLiteral(":/rsc/image/TTL_Measurement.png")));
    OperatorStep::ask(OperatorStep::allTaken());
}

void ttlMeasure::showCount()
{
    ui->lineEdit->setHtml(
        QStringLiteral("<html><body><font size=\"15\" face=\"MS Shell Dlg 2\" color=\"red\">%1</body></html>")
            .arg(m_recordsCaptured));
    noteRecordsWithoutDistance(m_checked.invalid(), WithoutDistance::Kept);
}

void ttlMeasure::readRecordsCaptured()
{
    FIFO_INFO info;
    // When the query fails, the previous count stays and the scan runs over the records already
    // known.
    if (CDevController(host()->device()).TrackerFIFOinformation(info) == 0)
        m_recordsCaptured = m_buffer.clamp(info.recordsCaptured);
    m_checked.scan(m_buffer.data(), m_recordsCaptured);
    followTheAsk();
}

void ttlMeasure::leaveTtlMode()
{
    if (host()->device()->isTTLMode())
        host()->device()->stopTTL();
}

bool ttlMeasure::saveData()
{
    // Nothing recorded yet: the page stays, a capture that runs goes on counting pulses.
    if (m_buffer.armed())
        readRecordsCaptured();
    // releaseRecords leaves the count as it was, so a nonzero count alone does not prove that
    // there are still records to save.
    if (m_buffer.isNull() || m_recordsCaptured == 0) {
        MessageBox::warning(this, tr(appTitle), tr("No TTL Measurement Data Collected."));
        return false;
    }
    stopPolling();
    leaveTtlMode();
    // The export below reads the buffer only after the capture has stopped.
    const int stopped = m_buffer.stop();
    if (stopped != 0) {
        showDeviceError(stopped);
        return true;
    }
    if (saveRecords(GeneralCaptureExport::request(host(), m_mask, fieldCount, m_buffer.data(),
                                                  m_buffer.clamp(m_recordsCaptured)))
        != RecordSaver::Outcome::Kept)
        return true;
    // The capture has ended: its records wait for another Save, or a new Start.
    m_running = false;
    showRunEnded();
    return false;
}

void ttlMeasure::releaseRecords()
{
    m_buffer.release();
}

void ttlMeasure::stopCollection()
{
    // The buffer goes last, because poll scans it and the armed capture was given its address.
    stopPolling();
    leaveTtlMode();
    releaseRecords();
}
