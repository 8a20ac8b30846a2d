/*
 * Dialog that switches the device's data streams on and off and can run a triggered, averaged
 * capture that ends in a CSV file. The check boxes and rate boxes only change m_switches and the
 * divisors; OK compares the switches with m_remembered and sends the differences to the device.
 * With averaging chosen, OK also arms a capture, and from then on the poll drives everything:
 * onRecords checks the new records, triggers the next point and saves once enough are there. The
 * capture buffer must stay allocated until its records are saved or given up, which m_unsaved and
 * m_lastCount keep track of.
 */
#include "DataLoggingClass.h"

#include "AppVersion.h"
#include "CaptureColumnTable.h"
#include "CaptureCsvWriter.h"
#include "ProcedureClock.h"
#include "ProcedureHost.h"
#include "RecordSaver.h"
#include "ui_LowLevelDataLog.h"

#include <FileDialog.h>
#include <MessageBox.h>
#include <SoundCue.h>


namespace {

constexpr int kLoggingPollMs = 50;
constexpr quint32 kCollectionLogDivisor = 100;
constexpr quint32 kProbeDivisor = 1;
constexpr int kAveragedDecimals = 3;

// Texts and divisors share their index, so both tables must keep the same order and length.
const char *const rateTexts[] = {
    QT_TRANSLATE_NOOP("DataLoggingClass", "@ Default 1Hz"), QT_TRANSLATE_NOOP("DataLoggingClass", "@ 1000Hz"),
    QT_TRANSLATE_NOOP("DataLoggingClass", "@ 100Hz"),       QT_TRANSLATE_NOOP("DataLoggingClass", "@ 10Hz"),
    QT_TRANSLATE_NOOP("DataLoggingClass", "@ 1Hz"),         QT_TRANSLATE_NOOP("DataLoggingClass", "@ 0.1Hz"),
    QT_TRANSLATE_NOOP("DataLoggingClass", "@ 0.01Hz"),
};
// Each divisor is 1000 divided by the rate in Hz: 100Hz gives 10, 0.1Hz gives 10000.
const quint32 rateDivisors[] = {1000, 1, 10, 100, 1000, 10000, 100000};

void applyRate(int index, quint32 &divisor)
{
    // A combo box without a selection reports index -1; the divisor then keeps its value.
    if (index >= 0 && index < 7)
        divisor = rateDivisors[index];
}

} // namespace

// The poll is given no loss handler, so it only delivers record counts.
DataLoggingClass::DataLoggingClass(ProcedureHost *host)
    : QDialog(host->hostWidget())
    , ui(std::make_unique<Ui::LowLevelDataLog>())
    , m_host(host)
    , m_remembered(host->dataLoggingStreams())
    , m_buffer(host->device())
    , m_poll(kLoggingPollMs, host->device(), m_buffer, [this](quint32 records) { onRecords(records); })
{
    ui->setupUi(this);
    initControls();
}

DataLoggingClass::~DataLoggingClass()
{
    // The poll's handler captures this, so no tick may come once the members are being destroyed.
    m_poll.stop();
}

QString DataLoggingClass::title() const
{
    return tr(appTitle);
}

void DataLoggingClass::initControls()
{
    ui->okButton->setText(tr("OK"));
    ui->okButton->setEnabled(true);
    ui->cancelButton->setText(tr("CANCEL"));
    for (QComboBox *box : {ui->comboBoxUDPData, ui->comboBoxADMModule, ui->comboBoxRTInfo}) {
        // Adding the first item and setting the index would otherwise run the currentIndexChanged
        // slots during setup.
        const QSignalBlocker blocker(box);
        for (const char *text : rateTexts)
            box->addItem(tr(text));
        box->setCurrentIndex(0);
    }
    // Matches the preselected index 0, since the blocked signals do not set the divisors.
    m_rawDivisor = m_admDivisor = m_realTimeDivisor = 1000;

    ui->chkUDPData->setChecked(m_remembered[Raw]);
    ui->chkADMModuleData->setChecked(m_remembered[AdmModule]);
    ui->chkRTInfo->setChecked(m_remembered[Instantaneous]);
    ui->chkDataCollectionLog->setChecked(m_remembered[CollectionLog]);
    ui->chkDataCollectionKVModel->setChecked(m_remembered[Probe]);
    ui->chkLogThermalFile->setChecked(m_remembered[Thermal]);
    // Thermal logging can be chosen only while the ADM stream is on.
    ui->chkLogThermalFile->setEnabled(m_remembered[AdmModule]);
    ui->chkRTAverageData->setChecked(false);

    for (Stream s : {Raw, AdmModule, Instantaneous, Thermal, CollectionLog})
        m_switches[s] = m_remembered[s];
    // Averaging is not remembered: the dialog starts with it off.
    m_switches[Averaged] = 0;
}

void DataLoggingClass::on_comboBoxUDPData_currentIndexChanged(int index)
{
    applyRate(index, m_rawDivisor);
}

void DataLoggingClass::on_comboBoxADMModule_currentIndexChanged(int index)
{
    applyRate(index, m_admDivisor);
}

void DataLoggingClass::on_comboBoxRTInfo_currentIndexChanged(int index)
{
    applyRate(index, m_realTimeDivisor);
}

void DataLoggingClass::on_chkUDPData_clicked()
{
    m_switches[Raw] = ui->chkUDPData->isChecked();
}

void DataLoggingClass::on_chkADMModuleData_clicked()
{
    const bool on = ui->chkADMModuleData->isChecked();
    m_switches[AdmModule] = on;
    ui->chkLogThermalFile->setEnabled(on);
    if (!on)
        ui->chkLogThermalFile->setChecked(false);
}

void DataLoggingClass::on_chkLogThermalFile_clicked()
{
    m_switches[Thermal] = ui->chkLogThermalFile->isChecked();
}

void DataLoggingClass::on_chkRTInfo_clicked()
{
    m_switches[Instantaneous] = ui->chkRTInfo->isChecked();
    if (m_switches[Instantaneous])
        ui->okButton->setText(tr("OK"));
}

void DataLoggingClass::on_chkRTAverageData_clicked()
{
    m_switches[Averaged] = ui->chkRTAverageData->isChecked();
    // The button's text tells what OK will do: START begins a capture and leaves the dialog open,
    // OK sends the streams and hides it.
    if (m_switches[Averaged])
        ui->okButton->setText(tr("START"));
}

void DataLoggingClass::on_chkDataCollectionLog_clicked()
{
    m_switches[CollectionLog] = ui->chkDataCollectionLog->isChecked();
    if (m_switches[CollectionLog])
        ui->okButton->setText(tr("OK"));
}

void DataLoggingClass::sendChangedStreams()
{
    CDevController controller(m_host->device());
    if (m_switches[Raw] != m_remembered[Raw])
        controller.collectTckRawData(m_switches[Raw], m_rawDivisor);
    // The thermal switch has no call of its own; it travels with the ADM stream.
    if (m_switches[AdmModule] != m_remembered[AdmModule])
        controller.collectADMModuleData(m_switches[AdmModule], m_admDivisor, m_switches[Thermal]);
    if (m_switches[Instantaneous] != m_remembered[Instantaneous])
        controller.collectDataSamplerData(m_switches[Instantaneous], m_realTimeDivisor);
    if (m_switches[CollectionLog] != m_remembered[CollectionLog])
        controller.collectDataCollectionData(m_switches[CollectionLog], kCollectionLogDivisor);
    // This stream is not compared: its state is read from the check box and sent on every OK.
    m_remembered[Probe] = ui->chkDataCollectionKVModel->isChecked();
    controller.collectTaskManagerData(m_remembered[Probe], kProbeDivisor);
    for (int s = Raw; s <= CollectionLog; ++s)
        m_remembered[s] = m_switches[s];
}

void DataLoggingClass::on_okButton_clicked()
{
    // Tested before anything is sent, so a refused combination changes nothing on the device.
    if (m_switches[Instantaneous] && m_switches[Averaged]) {
        MessageBox::warning(this, title(),
                            tr("You cannot choose both realtime instantaneous and averaged data at the same time! "
                               "Please select one."));
        return;
    }
    sendChangedStreams();
    if (!m_switches[Averaged]) {
        hide();
        return;
    }
    // If the capture does not start, the buttons stay as they are and the user can correct the
    // input and try again.
    if (startAveragedCapture()) {
        ui->okButton->setEnabled(false);
        ui->cancelButton->setText(tr("STOP"));
    }
}

// Checks the input, allocates the buffer, arms the device and sends the first trigger, in that
// order. Returns true only when the capture is armed and the poll runs; each failure after the
// input checks shows its error and returns false.
bool DataLoggingClass::startAveragedCapture()
{
    bool periodOk = false;
    const uint period = ui->txtAveragePts->toPlainText().toUInt(&periodOk, 10);
    bool pointsOk = false;
    const int points = ui->txtTotalPts->toPlainText().toInt(&pointsOk, 10);
    // Text that is no number leaves the ok flag false, so an empty field is refused like 0 or 11.
    // Both fields are checked before returning, so one attempt reports both mistakes.
    const bool periodValid = periodOk && period >= 1 && period <= 10;
    const bool pointsValid = pointsOk && points > 0;
    if (!periodValid)
        MessageBox::warning(this, title(), tr("Enter sample period between 1 and 10."));
    if (!pointsValid)
        MessageBox::warning(this, title(), tr("Enter number of points to collect."));
    if (!periodValid || !pointsValid)
        return false;

    // State of an earlier capture is cleared before the new one can deliver records.
    m_pointCount = points;
    m_mask = TCKDATAMASK(0x07FFFFFFu);
    m_checked = BeamCheckedRecords(m_mask.bits());
    m_triggered = 0;
    m_lastCount = 0;
    m_unsaved = false;
    // As many spare records as points asked for, for records that come without a valid distance.
    const quint32 capacity = BeamCheckedRecords::roomFor(unsigned(points));
    QString error;
    if (!m_buffer.allocate(averagedFields, capacity, &error)) {
        MessageBox::warning(this, title(), tr("Cannot allocate memory: %1").arg(error));
        return false;
    }
    m_status = nullptr;
    CDevController controller(m_host->device());
    const int armed = controller.TrackerCapturingOperation(TCK_CAPTURE_TRIGGERED_AVERAGED, m_buffer.data(), m_mask,
                                                           capacity, period, m_status, false);
    if (armed != ORV_OK) {
        m_host->device()->DisplayORVErrorMessage(armed);
        // The device did not take the buffer, so it is given back at once.
        m_buffer.release();
        return false;
    }
    // Marked only after the device accepted the capture.
    m_buffer.setArmed();
    showCollected();
    m_refusalTold = false;
    // A refused first trigger does not end the capture; onRecords tries it again on the following
    // ticks.
    m_firstTriggerOwed = !trigger();
    m_poll.start();
    return true;
}

// Shows a refusal once, not on every tick that repeats it. A success resets the flag, so a later
// refusal is told again.
bool DataLoggingClass::trigger()
{
    const int result = m_host->device()->TrackerCommandTrigger();
    if (result == ORV_OK) {
        m_refusalTold = false;
        return true;
    }
    if (!m_refusalTold) {
        m_refusalTold = true;
        m_host->device()->DisplayORVErrorMessage(result);
    }
    return false;
}

void DataLoggingClass::onRecords(quint32 n)
{
    // The scan comes first because the readout and enoughPoints both use its result.
    m_checked.scan(m_buffer.data(), n);
    showCollected();
    if (enoughPoints(n)) {
        m_switches[Averaged] = 0;
        // Polling ends before the save begins, so no tick re-enters this method while the user is
        // choosing a file.
        m_poll.stop();
        saveAveragedData(n);
        ui->okButton->setEnabled(true);
        m_triggered = 0;
        return;
    }
    if (m_firstTriggerOwed) {
        m_firstTriggerOwed = !trigger();
    } else if (n > m_triggered && trigger()) {
        SoundCue::play(QStringLiteral("ORV_Sound/Triggered.wav"));
        ++m_triggered;
    }
    // Closing or stopping the dialog uses this count to tell whether, and how many, records would
    // be lost.
    m_lastCount = n;
}

// The points asked for hold a valid distance, or the capture is full.
bool DataLoggingClass::enoughPoints(quint32 records) const
{
    return m_checked.holdsEnough(unsigned(m_pointCount), records, m_buffer.records());
}

// The readout counts the points with a valid distance; the records without one are told beside it.
void DataLoggingClass::showCollected()
{
    ui->pointWidget->setText(QString::number(m_checked.valid()));
    const unsigned spoiled = m_checked.invalid();
    if (spoiled == 0)
        ui->pointLabel->setText(QCoreApplication::translate("LowLevelDataLog", "Collected points"));
    else
        ui->pointLabel->setText(tr("Collected points\n(records without a valid distance: %1)").arg(spoiled));
}

// Stops the capture and offers its records for saving. Returns false only when the records are
// kept unsaved, which tells the cancel button to leave the window and the buffer alone.
bool DataLoggingClass::saveAveragedData(unsigned records)
{
    m_triggered = 0;
    CORVDevice *device = m_host->device();
    const int stopped = m_buffer.stop();
    if (stopped != ORV_OK) {
        device->DisplayORVErrorMessage(stopped);
        return true;
    }
    m_poll.stop();
    // Without a buffer there is nothing to save, so the dialog just closes.
    if (m_buffer.isNull()) {
        hide();
        return true;
    }
    CaptureCsvWriter::Units units;
    units.decimals = kAveragedDecimals;
    const CaptureCsvWriter writer = CaptureCsvWriter::forVariant(CaptureColumnTable::dataLogging(), m_mask.bits(),
                                                                 averagedFields, units);
    const void *cells = m_buffer.data();
    // Limits the count to what the buffer holds, so the writer does not read past its end.
    const unsigned count = m_buffer.clamp(records);
    RecordSaver::Request request;
    request.startPath = FileDialog::untitled() + QStringLiteral(".csv");
    request.filter = QStringLiteral("*.csv");
    request.records = records;
    // Captures the locals by reference, so it may run only while this method is active, as it does
    // inside RecordSaver::save.
    request.write = [&](const QString &fileName, QString *error, WriteProgress &progress) {
        return writer.save(fileName, cells, count, error, &progress);
    };
    request.chosenName = [this](const QString &fileName) { m_host->setLastPath(fileName); };
    const RecordSaver::Outcome outcome = RecordSaver::save(this, request);
    if (outcome != RecordSaver::Outcome::Saved)
        device->stopMeasure();
    // Kept leaves the buffer allocated and remembers the count, so the cancel button can offer the
    // same records again.
    if (outcome == RecordSaver::Outcome::Kept) {
        m_unsaved = true;
        m_lastCount = records;
        return false;
    }
    m_unsaved = false;
    // Reached when the records were saved or given up; only a save also hides the dialog.
    m_buffer.release();
    if (outcome == RecordSaver::Outcome::Saved)
        hide();
    return true;
}

void DataLoggingClass::reject()
{
    // Asks only if something would be lost: records left over from a save, or a running capture
    // that has already delivered some.
    const bool holdsRecords = m_unsaved || (capturing() && m_lastCount > 0);
    if (holdsRecords
        && !discardConfirmed(
            tr("Records captured and not saved: %1. Closing the window discards them.\nClose anyway?").arg(m_lastCount)))
        return;
    QDialog::reject();
}

bool DataLoggingClass::discardConfirmed(const QString &question)
{
    // Cancel is the default button, so pressing Enter by reflex does not discard records.
    return MessageBox::question(this, title(), question, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
           == QMessageBox::Ok;
}

void DataLoggingClass::on_cancelButton_clicked()
{
    ui->okButton->setEnabled(true);
    TCK_CAPTUREMODE mode = TCK_CAPTUREMODE(0);
    // The device is asked rather than a local flag; a failed query counts as not running.
    const bool running = m_host->device()->getDataCaptureMode(mode) == ORV_OK && mode != 0;
    if (running || m_unsaved) {
        m_switches[Averaged] = 0;
        // If the user keeps the records, the window stays open with its buffer, and the button can
        // be pressed again.
        if (!saveAveragedData(m_lastCount))
            return;
    }
    m_unsaved = false;
    // From here on the records are saved or given up, so the buffer can go.
    m_buffer.release();
    hide();
}
