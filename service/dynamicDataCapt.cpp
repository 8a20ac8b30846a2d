#include "dynamicDataCapt.h"

#include "AppVersion.h"
#include "CaptureColumnTable.h"
#include "CaptureCsvWriter.h"
#include "CaptureRateCodes.h"
#include "ProcedureClock.h"
#include "ProcedureHost.h"
#include "RecordSaver.h"
#include "TrackerInUse.h"
#include "ui_dynamicDataCapt.h"

#include <MessageBox.h>
#include <SoundCue.h>

#include <QDateTime>

namespace {

constexpr int kCapturePollMs = 1000;
constexpr int kGeneralDigits = 6;
constexpr int laserDistanceBit = 4;
constexpr int distanceErrorBit = 11;
constexpr int pathErrorBit = 12;
constexpr int admDistanceBit = 22;

// No caption of their own.
void tell(QWidget *window, const QString &text)
{
    MessageBox::warning(window, QString(), text);
}

} // namespace

dynamicDataCapt::dynamicDataCapt(ProcedureHost *host, QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::dynamicDataCapt>())
    , m_host(host)
    , m_diagnosticMode(host->device())
    , m_buffer(host->device())
    , m_poll(kCapturePollMs, host->device(), m_buffer, [this](quint32 records) { onRecords(records); })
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
    ui->lineEditPoints->setText(QStringLiteral("3000"));
    ui->comboBoxRate->setCurrentIndex(2);
}

dynamicDataCapt::~dynamicDataCapt()
{
    m_poll.stop();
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
    // A distance taken while the beam did not hold the target stays in the log, marked by the
    // record's beam flags beside it.
    constexpr quint64 distances = (quint64(1) << laserDistanceBit) | (quint64(1) << admDistanceBit);
    if (bits & distances) {
        bits |= (quint64(1) << distanceErrorBit) | (quint64(1) << pathErrorBit);
        m_fieldCount += 2;
    }
    m_mask = TCKDATAMASK(bits);
}

void dynamicDataCapt::on_pushBtnStart_clicked()
{
    if (TrackerInUse::refuses(m_host, this))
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
    if (!m_buffer.allocate(m_fieldCount, unsigned(points), &error)) {
        tell(this, tr("The memory allocation failed."));
        return;
    }
    m_pointCount = points;
    m_recordsSeen = 0;
    m_pointsText = ui->lineEditPoints->text();
    m_rate = ui->comboBoxRate->currentText().toInt();
    m_poll.start();

    m_status = nullptr;
    CDevController controller(m_host->device());
    if (controller.TrackerCapturingOperation(TCK_CAPTURE_CONTINUOUS, m_buffer.data(), m_mask, quint32(points),
                                             m_rateCode, m_status, false)
        == ORV_OK)
        m_buffer.setArmed();
    m_host->device()->TrackerCommandTrigger();
}

void dynamicDataCapt::on_pushBtnStop_clicked()
{
    CDevController(m_host->device()).TrackerStopDataCollection();
    // The poll ends with the capture, so that Start stays usable.
    m_poll.stop();
    m_buffer.stop();
    ui->pushBtnStart->setEnabled(true);
    ui->pushBtnStop->setEnabled(false);
}

void dynamicDataCapt::reject()
{
    if (capturing() && m_recordsSeen > 0) {
        const auto answer = MessageBox::question(
            this, tr(appTitle),
            tr("A data capture is running (%1 of %2 records taken). Closing the window stops it and the records "
               "taken so far are not saved.\nClose anyway?")
                .arg(m_recordsSeen)
                .arg(m_pointCount),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Ok)
            return;
    }
    QDialog::reject();
}

void dynamicDataCapt::onRecords(quint32 n)
{
    m_recordsSeen = n;
    if (n > 0) {
        ui->pushBtnStart->setEnabled(false);
        ui->pushBtnStop->setEnabled(true);
    }
    // The bar shows the whole capture before the data log is asked for and written.
    ui->progressBar->setValue(int(qint64(qMin(n, quint32(m_pointCount))) * 100 / m_pointCount));
    if (n >= quint32(m_pointCount)) {
        m_poll.stop();
        saveLog();
        ui->pushBtnStart->setEnabled(true);
        ui->pushBtnStop->setEnabled(false);
        SoundCue::play(QStringLiteral("ORV_Sound/MeasureDone"));
    }
}

QByteArray dynamicDataCapt::logPreamble(int trackerId, const QDateTime &created) const
{
    const int points = m_pointsText.toInt();
    QString text;
    text += tr("Pathmor Data Log") + QLatin1Char('\n');
    text += tr("Tracker S/N: %1").arg(trackerId) + QLatin1Char('\n');
    text += tr("PacketSize: %1, Record: %2").arg(m_fieldCount).arg(m_pointsText) + QLatin1Char('\n');
    text += tr("Created: %1").arg(created.toString(QStringLiteral("MM/dd/yyyy hh:mm:ss"))) + QStringLiteral("\n\n");
    text += tr("Duration: %1s, Period: %2ms, DataSet: %3").arg(points / m_rate).arg(1000 / m_rate).arg(m_pointsText)
            + QLatin1Char('\n');
    return text.toUtf8();
}

void dynamicDataCapt::saveLog()
{
    m_poll.stop();
    if (m_buffer.isNull()) {
        reject();
        return;
    }
    m_buffer.stop();
    const QDateTime created = QDateTime::currentDateTime();
    int trackerId = 0;
    m_host->device()->getTrackerID(trackerId);
    const QString proposed = QStringLiteral("T%1_%2").arg(trackerId).arg(created.toString(QStringLiteral("MMddyyyy_hhmmss")));
    auto writer = CaptureCsvWriter::forVariantInColumnOrder(CaptureColumnTable::dataLog(), m_mask.bits(),
                                                            m_fieldCount, {});
    writer.setSeparator(' ');
    writer.setGeneralNumbers(kGeneralDigits);
    writer.setPreamble(logPreamble(trackerId, created));
    RecordSaver::Request request;
    request.startPath = proposed;
    request.filter = QStringLiteral("*.txt");
    request.records = quint32(m_pointCount);
    request.write = [&](const QString &fileName, QString *error, WriteProgress &progress) {
        return writer.save(fileName, m_buffer.data(), unsigned(m_pointCount), error, &progress);
    };
    request.chosenName = [this](const QString &fileName) { m_host->setLastPath(fileName); };
    // The window has no Save of its own: the records are offered until they are saved or let go.
    while (RecordSaver::save(this, request) == RecordSaver::Outcome::Kept) {
    }
    m_buffer.release();
}
