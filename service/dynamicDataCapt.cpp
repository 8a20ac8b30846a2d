#include "dynamicDataCapt.h"

#include "AppVersion.h"
#include "CaptureColumnTable.h"
#include "CaptureCsvWriter.h"
#include "CaptureRateCodes.h"
#include "DeviceReason.h"
#include "FileDateTime.h"
#include "ProcedureClock.h"
#include "ProcedureHost.h"
#include "RecordSaver.h"
#include "TrackerHold.h"
#include "TrackerInUse.h"
#include "ui_dynamicDataCapt.h"

#include <MessageBox.h>
#include <SoundCue.h>

#include <QDateTime>

namespace {

constexpr int kCapturePollMs = 1000;
constexpr int kGeneralDigits = 6;
constexpr int laserDistanceBit = 4;
constexpr int admDistanceBit = 22;

// No caption of their own.
void tell(QWidget *window, const QString &text)
{
    MessageBox::warning(window, QString(), text);
}

} // namespace

dynamicDataCapt::dynamicDataCapt(ProcedureHost *host, TrackerHold &hold, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::dynamicDataCapt>())
    , m_host(host)
    , m_hold(hold)
    , m_diagnosticMode(host->device())
    , m_buffer(host->device())
    , m_poll(
          kCapturePollMs, host->device(), m_buffer, [this](quint32 records) { onRecords(records); },
          [this](CapturePoll::Loss loss, quint32 lastCount) { onLost(loss, lastCount); })
{
    ui->setupUi(this);
    fillRates();
    ui->groupBox->setEnabled(true);
    checkDefaults();
    {
        const QSignalBlocker blocker(ui->rad_default);
        ui->rad_default->setChecked(true);
    }
    ui->pushBtnStop->setEnabled(false);
    ui->withoutDistanceLabel->hide();
    ui->lineEditPoints->setText(QStringLiteral("3000"));
    ui->comboBoxRate->setCurrentIndex(2);
}

dynamicDataCapt::~dynamicDataCapt()
{
    m_poll.stop();
    m_hold.captureEnded(this);
}

std::vector<dynamicDataCapt::FieldBox> dynamicDataCapt::fieldBoxes() const
{
    return {
        {ui->chk_timestamp, 0, true},      {ui->chk_opmode, 1, false},         {ui->chk_baseAz, 2, true},
        {ui->chk_baseEl, 3, true},         {ui->chk_basePhXDist, 6, true},     {ui->chk_basePhXInt, 5, true},
        {ui->chk_basePhYDist, 8, true},    {ui->chk_basePhYInt, 7, true},      {ui->chk_baseTiltX, 9, false},
        {ui->chk_baseTiltY, 10, false},    {ui->chk_laserDist, 4, true},       {ui->chk_airTemp, 16, false},
        {ui->chk_airPressure, 17, false},  {ui->chk_matTemp1, 18, false},      {ui->chk_admDist, 22, false},
        {ui->chk_admIntensity, 21, false}, {ui->chk_admTemp1, 23, false},      {ui->chk_admTemp2, 24, false},
        {ui->chk_tubeIntensity, 25, true},
    };
}

void dynamicDataCapt::fillRates()
{
    ui->comboBoxRate->addItems({tr("Choose Rate"), tr("1"), tr("10"), tr("100"), tr("167"), tr("333")});
}

void dynamicDataCapt::setAllChecked(bool checked)
{
    for (const FieldBox &field : fieldBoxes())
        field.box->setChecked(checked);
}

void dynamicDataCapt::checkDefaults()
{
    setAllChecked(false);
    for (const FieldBox &field : fieldBoxes())
        field.box->setChecked(field.byDefault);
}

void dynamicDataCapt::on_rad_selectAll_toggled(bool)
{
    ui->groupBox->setEnabled(false);
    setAllChecked(true);
}

void dynamicDataCapt::on_rad_unselectAll_toggled(bool)
{
    ui->groupBox->setEnabled(true);
    setAllChecked(false);
}

void dynamicDataCapt::on_rad_default_toggled(bool)
{
    ui->groupBox->setEnabled(true);
    checkDefaults();
}

void dynamicDataCapt::buildMask()
{
    quint64 bits = 0;
    m_fieldCount = 0;
    for (const FieldBox &field : fieldBoxes()) {
        if (field.box->isChecked()) {
            bits |= quint64(1) << field.bit;
            ++m_fieldCount;
        }
    }
    m_mask = TCKDATAMASK(bits);
    // A logged distance is captured with its record's beam flags, so that the dialog can tell how
    // many records hold no valid distance; the log keeps the columns chosen.
    constexpr quint64 distances = (quint64(1) << laserDistanceBit) | (quint64(1) << admDistanceBit);
    m_distanceLogged = (bits & distances) != 0;
    m_checked = BeamCheckedRecords(bits);
    m_captureMask = m_distanceLogged ? m_checked.captureMask() : bits;
    m_captureFields = m_distanceLogged ? m_checked.captureFields() : m_fieldCount;
}

void dynamicDataCapt::on_pushBtnStart_clicked()
{
    if (capturing() || TrackerInUse::refuses(m_hold, this))
        return;
    bool ok = false;
    const int points = ui->lineEditPoints->text().toInt(&ok, 10);
    if (!ok || points <= 0) {
        tell(this, tr("Please check input point number is correct."));
        return;
    }
    buildMask();
    const bool haveRate = CaptureRateCodes::rateCode(ui->comboBoxRate->currentIndex(), m_rateCode);
    if (m_fieldCount == 0 || !haveRate) {
        tell(this, tr("Please check the parameter number /or rate input is correct."));
        return;
    }
    QString error;
    if (!m_buffer.allocate(m_captureFields, unsigned(points), &error)) {
        tell(this, tr("The memory allocation failed."));
        return;
    }
    m_pointCount = points;
    m_recordsSeen = 0;
    m_checked.reset();
    m_pointsText = ui->lineEditPoints->text();
    m_rate = ui->comboBoxRate->currentText().toInt();
    ui->progressBar->setValue(0);
    if (!arm(points))
        return;
    showRunning(true);
    showWithoutDistance();
    m_poll.start();
    changed();
}

// Arms the capture and starts it; a capture the tracker refuses is told and not shown as running.
bool dynamicDataCapt::arm(int points)
{
    m_status = nullptr;
    CDevController controller(m_host->device());
    int result = controller.TrackerCapturingOperation(TCK_CAPTURE_CONTINUOUS, m_buffer.data(),
                                                      TCKDATAMASK(m_captureMask), quint32(points), m_rateCode,
                                                      m_status, false);
    if (result == ORV_OK) {
        m_buffer.setArmed();
        result = m_host->device()->TrackerCommandTrigger();
    }
    if (result == ORV_OK)
        return true;
    m_buffer.release();
    // Told over this window: the live view and this dialog stand apart from the main window.
    MessageBox::warning(this, tr(appTitle),
                        tr("The data capture could not start: %1").arg(DeviceReason::of(m_host->device(), result)));
    return false;
}

void dynamicDataCapt::showRunning(bool running)
{
    ui->pushBtnStart->setEnabled(!running);
    ui->pushBtnStop->setEnabled(running);
}

void dynamicDataCapt::on_pushBtnStop_clicked()
{
    stopCapture();
}

// Stop ends the capture and keeps what it took: the records are offered for saving.
void dynamicDataCapt::stopCapture()
{
    if (!capturing())
        return;
    CapturePoll::Loss loss = CapturePoll::Loss::Ended;
    quint32 lastCount = 0;
    m_poll.stop();
    if (m_poll.lost(&loss, &lastCount)) {
        onLost(loss, lastCount);
        return;
    }
    CDevController controller(m_host->device());
    controller.TrackerStopDataCollection();
    FIFO_INFO info;
    if (controller.TrackerFIFOinformation(info) == ORV_OK)
        countRecords(m_buffer.clamp(info.recordsCaptured));
    m_buffer.stop();
    showRunning(false);
    changed();
    offerRecords();
}

void dynamicDataCapt::reject()
{
    if (m_offering)
        return;   // the save dialog or its question stands over the window: answered there
    if (!closeQuestion().isEmpty()) {
        const auto answer = m_closeQuestion.ask(this, tr(appTitle), [this] { return closeQuestion(); },
                                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        // Kept while the capture runs; once it has ended meanwhile, only records not yet saved or
        // let go keep the window.
        if (answer != QMessageBox::Ok && (capturing() || m_offering))
            return;
    }
    m_poll.stop();
    changed();
    QDialog::reject();
}

// Empty while closing loses nothing of a capture.
QString dynamicDataCapt::closeQuestion() const
{
    if (!capturing() || m_recordsSeen == 0)
        return QString();
    return tr("A data capture is running (%1 of %2 records taken). Closing the window stops it and the records "
              "taken so far are not saved.\nClose anyway?")
        .arg(m_recordsSeen)
        .arg(m_pointCount);
}

// The close question and whoever names the capture follow its count and its end.
void dynamicDataCapt::changed()
{
    m_closeQuestion.refresh();
    if (capturing())
        m_hold.captureCounted(this, m_recordsSeen, m_pointCount);
    else
        m_hold.captureEnded(this);
}

void dynamicDataCapt::countRecords(quint32 records)
{
    m_recordsSeen = qMax(m_recordsSeen, records);
    if (m_distanceLogged)
        m_checked.scan(m_buffer.data(), m_recordsSeen);
    // The bar shows the whole capture before the data log is asked for and written.
    ui->progressBar->setValue(int(qint64(qMin(m_recordsSeen, quint32(m_pointCount))) * 100 / m_pointCount));
    showWithoutDistance();
    changed();
}

void dynamicDataCapt::showWithoutDistance()
{
    ui->withoutDistanceLabel->setVisible(m_distanceLogged);
    ui->withoutDistanceLabel->setText(tr("Records without a valid distance: %1").arg(m_checked.invalid()));
}

void dynamicDataCapt::onRecords(quint32 n)
{
    countRecords(n);
    if (n >= quint32(m_pointCount)) {
        m_poll.stop();
        m_buffer.stop();
        changed();
        showRunning(false);   // not Stop under the save dialog: the capture has ended
        saveLog(n);
        SoundCue::play(QStringLiteral("ORV_Sound/MeasureDone"));
    }
}

// The capture ended without this dialog: the device writes no more of it, and only the records
// counted while it ran are its own.
void dynamicDataCapt::onLost(CapturePoll::Loss loss, quint32 lastCount)
{
    if (loss == CapturePoll::Loss::Ended)
        countRecords(lastCount);
    // A capture armed since is not stopped; one the tracker cannot stop keeps its buffer aside.
    m_buffer.stop();
    showRunning(false);
    m_offering = m_recordsSeen > 0;
    changed();
    QString why;
    switch (loss) {
    case CapturePoll::Loss::TakenOver:
        why = tr("The data capture has ended: another capture took the tracker's data collection.");
        break;
    case CapturePoll::Loss::NoTracker:
        why = tr("The data capture has ended: the tracker is no longer connected.");
        break;
    case CapturePoll::Loss::Ended:
        why = tr("The data capture has ended: the tracker holds it no longer (it was restarted, or a fault "
                 "ended it).");
        break;
    }
    const QString records = m_recordsSeen == 0
                                ? tr("No record came.")
                                : tr("Records that came: %1 of %2. They are offered for saving.")
                                      .arg(m_recordsSeen)
                                      .arg(m_pointCount);
    MessageBox::warning(this, tr(appTitle), why + QLatin1Char('\n') + records);
    offerRecords();
}

void dynamicDataCapt::offerRecords()
{
    if (m_recordsSeen > 0) {
        saveLog(m_recordsSeen);
        return;
    }
    m_buffer.release();
    m_offering = false;
}

// The fields chosen; beside a distance, the two beam flags that tell whether it is valid.
unsigned dynamicDataCapt::logColumns() const
{
    return m_distanceLogged ? m_checked.captureFields() : m_fieldCount;
}

QByteArray dynamicDataCapt::logPreamble(int trackerId, const QDateTime &created, quint32 records) const
{
    // A capture that ended early logs the records it took.
    const QString recordText = records >= quint32(m_pointCount) ? m_pointsText : QString::number(records);
    QString text;
    text += tr("Pathmor Data Log") + QLatin1Char('\n');
    text += tr("Tracker S/N: %1").arg(trackerId) + QLatin1Char('\n');
    text += tr("PacketSize: %1, Record: %2").arg(logColumns()).arg(recordText) + QLatin1Char('\n');
    text += tr("Created: %1").arg(FileDateTime::format(created, QStringLiteral("MM/dd/yyyy hh:mm:ss")))
            + QStringLiteral("\n\n");
    text += tr("Duration: %1s, Period: %2ms, DataSet: %3")
                .arg(recordText.toInt() / m_rate)
                .arg(1000 / m_rate)
                .arg(recordText)
            + QLatin1Char('\n');
    return text.toUtf8();
}

void dynamicDataCapt::saveLog(quint32 records)
{
    m_offering = true;
    const QDateTime created = QDateTime::currentDateTime();
    int trackerId = 0;
    m_host->device()->getTrackerID(trackerId);
    const QString proposed
        = QStringLiteral("T%1_%2").arg(trackerId).arg(FileDateTime::format(created, QStringLiteral("MMddyyyy_hhmmss")));
    auto writer = CaptureCsvWriter::forVariantInColumnOrder(CaptureColumnTable::dataLog(), m_captureMask,
                                                            m_captureFields, {});
    writer.setSeparator(' ');
    writer.setGeneralNumbers(kGeneralDigits);
    writer.setPreamble(logPreamble(trackerId, created, records));
    RecordSaver::Request request;
    request.startPath = proposed;
    request.filter = QStringLiteral("*.txt");
    request.records = records;
    request.write = [&](const QString &fileName, QString *error, WriteProgress &progress) {
        return writer.save(fileName, m_buffer.data(), unsigned(records), error, &progress);
    };
    request.chosenName = [this](const QString &fileName) { m_host->setLastPath(fileName); };
    // The window has no Save of its own: the records are offered until they are saved or let go.
    while (RecordSaver::save(this, request) == RecordSaver::Outcome::Kept) {
    }
    m_buffer.release();
    m_offering = false;
}
