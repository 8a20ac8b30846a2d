/*
 * Runs one diagnostic capture from Start to the saved file. Showing the page takes over the
 * choices of the two earlier pages. Start reserves the buffer, arms the device on it and triggers;
 * each poll then reads the device's record count, checks the new state of the buffer and ends the
 * run once enough records are in. Saving stops the device first, then copies out the records that
 * belong in the file. The buffer, the record count and the distance check in m_checked are shared
 * by all these steps.
 */
#include "diagnosticDataMeasure.h"

#include "AppVersion.h"
#include "CaptureCsvWriter.h"
#include "CaptureRateCodes.h"
#include "DataWizard.h"
#include "DiagnosticDataFile.h"
#include "MessageBox.h"
#include "ProcedureHost.h"
#include "SoundCue.h"
#include "diagnosticDataIntro.h"
#include "diagnosticDataSelect.h"
#include "ui_diagnosticdatameasure.h"

#include <orvinterface/CDevController.h>

#include <QAbstractButton>

namespace {

constexpr int measuringPageId = 2;

int lengthDecimals(const SettingsHost *host)
{
    // The host's precision applies only at a length factor of exactly 1.0; any other display unit
    // gets 4 decimals.
    return host->lengthFactor() == 1.0 ? host->precision() : 4;
}

} // namespace

diagnosticDataMeasure::diagnosticDataMeasure(ProcedureHost *host, const diagnosticDataIntro *intro,
                                             const diagnosticDataSelect *select)
    : DataMeasurePage(host)
    , ui(std::make_unique<Ui::diagnosticDatalMeasureClass>())
    , m_intro(intro)
    , m_select(select)
    , m_buffer(host->device())
{
    ui->setupUi(this);
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/rsc/image/Diagnostic_Data_Measure.png")));
}

diagnosticDataMeasure::~diagnosticDataMeasure() = default;

QAbstractButton *diagnosticDataMeasure::startButton() const
{
    // Null while the page belongs to no wizard. start() can use the result unchecked because
    // onCustomButton() has tested the wizard before calling it.
    return wizard() ? wizard()->button(QWizard::CustomButton1) : nullptr;
}

void diagnosticDataMeasure::setVisible(bool visible)
{
    DataMeasurePage::setVisible(visible);
    if (!visible)
        return;
    m_recordsCaptured = 0;
    takeChoices();
    m_status = nullptr;
    setBeamNote(QString());
    offerCustomButton(tr("Start"));
    if (wizard())
        wizard()->button(QWizard::FinishButton)->setEnabled(true);
}

// The points, the rate and the fields the pages before chose.
void diagnosticDataMeasure::takeChoices()
{
    m_pointCount = m_intro->pointCount();
    CaptureRateCodes::rateCode(m_intro->rateIndex(), m_rateCode);
    TCKDATAMASK chosen;
    quint32 fields = 0;
    m_select->getMask(chosen.low, chosen.high, fields);
    // A new checker for the chosen fields: it decides what is captured, what reaches the file and
    // whether records without a distance are left out.
    m_checked = BeamCheckedRecords(chosen.bits());
}

// A file that leaves out the records without a valid distance has room for as many more.
quint32 diagnosticDataMeasure::recordsFor(const BeamCheckedRecords &checked, quint32 points)
{
    return checked.keepsEveryRecord() ? points : BeamCheckedRecords::roomFor(points);
}

bool diagnosticDataMeasure::allocateCapture(QString *why)
{
    // The capacity is stored because arm() passes it to the device, which must not be told of more
    // room than was allocated.
    m_capacity = recordsFor(m_checked, m_pointCount);
    return m_buffer.allocate(m_checked.captureFields(), m_capacity, why);
}

bool diagnosticDataMeasure::pointCountFits(quint32 points)
{
    // Tests the size with every field selected, so the answer does not depend on which fields are
    // chosen afterwards.
    const BeamCheckedRecords everyField(diagnosticDataSelect::everyField);
    const QString why = CaptureBuffer::sizeRefusal(everyField.captureFields(), recordsFor(everyField, points));
    if (why.isEmpty())
        return true;
    MessageBox::warning(this, tr(appTitle), memoryRefusedText(why));
    return false;
}

void diagnosticDataMeasure::onCustomButton(int which)
{
    // The wizard's custom button is shared between pages, so the press counts only while the
    // measuring page is the current one.
    if (which == QWizard::CustomButton1 && wizard() && wizard()->currentId() == measuringPageId)
        start();
}

void diagnosticDataMeasure::start()
{
    if (!startingAgainConfirmed())
        return;
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/rsc/image/Diagnostic_Data_Progress.png")));
    startButton()->setEnabled(false);
    if (!takeReservation()) {
        // Nothing runs, and no records of an earlier Start are held any more: Start is offered again.
        m_recordsCaptured = 0;
        m_checked.reset();
        showCount();
        showRunEnded();
        return;
    }
    if (!arm()) {
        startButton()->setEnabled(true);
        return;
    }
    // The counts are cleared before the first poll, so an earlier run's records cannot complete
    // the new one.
    m_recordsCaptured = 0;
    m_checked.reset();
    setBeamNote(QString());
    startPolling(pollMs);
}

// Capturing is set up before the trigger, so the device already has its buffer when records begin
// to come. Either failure is shown to the user and returned as false, and start() then does not
// poll.
bool diagnosticDataMeasure::arm()
{
    CDevController controller(host()->device());
    const int armed = controller.TrackerCapturingOperation(TCK_CAPTURE_CONTINUOUS, m_buffer.data(),
                                                           TCKDATAMASK(m_checked.captureMask()),
                                                           m_capacity, m_rateCode, m_status, false);
    if (armed != 0) {
        showDeviceError(armed);
        return false;
    }
    // Marked before the trigger: from here the device knows the buffer's memory, even if the
    // trigger fails.
    m_buffer.setArmed();
    const int triggered = host()->device()->TrackerCommandTrigger();
    if (triggered != 0) {
        showDeviceError(triggered);
        return false;
    }
    return true;
}

void diagnosticDataMeasure::poll()
{
    FIFO_INFO info;
    CDevController controller(host()->device());
    // A failed read leaves the last count in place and the next poll tries again. The device's
    // count goes through the buffer's clamp before it is used to read records.
    if (controller.TrackerFIFOinformation(info) == 0)
        m_recordsCaptured = m_buffer.clamp(info.recordsCaptured);
    m_checked.scan(m_buffer.data(), m_recordsCaptured);
    showCount();
    if (runComplete())
        finishCollection();
}

bool diagnosticDataMeasure::runComplete() const
{
    // With every record kept, 1000 points are complete at 1000 records. Otherwise only valid
    // records count towards the points, and the checker also weighs how much of the capacity is
    // used.
    return m_checked.keepsEveryRecord() ? m_recordsCaptured >= m_pointCount
                                        : m_checked.holdsEnough(m_pointCount, m_recordsCaptured, m_capacity);
}

// The records that go to the file: every one when the file shows the flags, else the points asked
// for that hold a valid distance.
quint32 diagnosticDataMeasure::recordsCaptured() const
{
    // With 100 points asked for, 105 valid records give 100 and 40 give 40.
    return m_checked.keepsEveryRecord() ? m_checked.kept() : qMin<quint32>(m_checked.kept(), m_pointCount);
}

void diagnosticDataMeasure::showCount()
{
    ui->data_count->setText(QString::number(recordsCaptured()));
    noteRecordsWithoutDistance(m_checked.invalid(),
                               m_checked.keepsEveryRecord() ? WithoutDistance::Kept : WithoutDistance::LeftOut);
}

void diagnosticDataMeasure::finishCollection()
{
    // Only the polling ends here; the device itself is stopped in saveData() or stopCollection().
    stopPolling();
    SoundCue::play(QStringLiteral("ORV_Sound/MeasureDone"));
    showRunEnded();
    wizard()->button(QWizard::FinishButton)->setEnabled(true);
}

// The finished picture only for a complete run whose every record holds a valid distance,
// otherwise the picture that asks for Start.
void diagnosticDataMeasure::showRunEnded()
{
    // The test for zero points is needed because a run of no points that keeps every record is
    // complete at once, with 0 >= 0.
    const bool clean = m_pointCount != 0 && runComplete() && m_checked.invalid() == 0;
    setPixmap(QWizard::WatermarkPixmap,
              QPixmap(clean ? QStringLiteral(":/rsc/image/Diagnostic_Data_Finished.png")
                            : QStringLiteral(":/rsc/image/Diagnostic_Data_Measure.png")));
    startButton()->setEnabled(true);
}

bool diagnosticDataMeasure::saveData()
{
    const int stopped = host()->device()->stopMeasure();
    if (stopped != 0) {
        showDeviceError(stopped);
        return true;
    }
    // Set only after the device has confirmed the stop, since until then it may still write to the
    // buffer.
    m_buffer.markStopped();
    ORVDEVICE_MODEL model = ORV_MODEL_NONE;
    // Without a readable model the columns are chosen as for model 0.
    const int accessory = host()->device()->getModel(model) == 0 ? int(model) : 0;
    const int decimals = lengthDecimals(host()) + 2;
    stopPolling();
    if (m_buffer.isNull() || reservationUnused())   // no Start: nothing recorded
        return true;
    wizard()->setCursor(Qt::WaitCursor);
    const bool done = writeFile(accessory, decimals);
    wizard()->setCursor(Qt::ArrowCursor);
    // Brings Start back and picks the picture by how complete the run was.
    if (!done)
        showRunEnded();   // the capture has ended: its records wait for another Save, or a new Start
    return done;
}

// False when the records are kept for another Save.
bool diagnosticDataMeasure::writeFile(int model, int decimals)
{
    CaptureCsvWriter::Units units;
    units.decimals = decimals;
    const CaptureCsvWriter writer = CaptureCsvWriter::forVariant(
        CaptureColumnTable::diagnostic(model), m_checked.fileMask(), m_checked.fileFields(), units);
    // Scans up to the same count that keptRecords() is given below, so the kept and invalid totals
    // describe exactly the records being copied.
    m_checked.scan(m_buffer.data(), m_recordsCaptured);
    std::vector<GDATCAP_TYPE> kept = m_checked.keptRecords(m_buffer.data(), m_recordsCaptured);
    // The points asked for and no more: a valid record beyond them came only after the run's end.
    const unsigned count = recordsCaptured();
    // The vector holds cells, not records: 100 records of 5 fields are 500 cells. The minimum
    // keeps resize() from growing it with zero cells that were never measured.
    kept.resize(qMin<std::size_t>(kept.size(), std::size_t(count) * m_checked.fileFields()));
    const void *records = kept.data();
    // Applies only when records came in and none was valid; a capture without any records passes
    // on to the saver with a count of 0.
    if (count == 0 && m_checked.invalid() > 0) {
        // The page stays: Start records anew once the beam holds the target.
        MessageBox::warning(this, tr(appTitle),
                            tr("No record holds a valid distance: the beam was lost. Nothing is saved."));
        return false;
    }
    RecordSaver::Request request;
    request.startPath = host()->lastPath();
    request.filter = QStringLiteral("DiagnosticData (*.csv)");
    request.records = count;
    // Captures the writer, the record pointer and the count by reference, all locals of this
    // function, so the request must not be used after it returns.
    request.write = [&](const QString &fileName, QString *error, WriteProgress &progress) {
        return DiagnosticDataFile::save(fileName, writer, records, count, error, &progress);
    };
    QString savedAs;
    // The name is noted here because the message after the save needs it, and the outcome does not
    // carry it.
    request.chosenName = [&](const QString &fileName) {
        host()->setLastPath(fileName);
        savedAs = fileName;
    };
    const RecordSaver::Outcome outcome = saveRecords(request);
    if (outcome == RecordSaver::Outcome::Saved)
        MessageBox::warning(this, tr(appTitle),
                            QStringLiteral("Encrypted diagnostic data is saved as %0. For decrypting the file, please "
                                           "contact ORV Support.")
                                .arg(savedAs));
    return outcome != RecordSaver::Outcome::Kept;
}

void diagnosticDataMeasure::releaseRecords()
{
    m_buffer.release();
}

void diagnosticDataMeasure::stopCollection()
{
    // The device writes into the buffer, so the memory is released only after a confirmed stop. If
    // the stop fails, the buffer and the polling both stay as they are.
    const int stopped = host()->device()->stopMeasure();
    if (stopped != 0) {
        showDeviceError(stopped);
        return;
    }
    m_buffer.markStopped();
    stopPolling();
    m_buffer.release();
}
