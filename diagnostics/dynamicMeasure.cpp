/*
 * Runs one continuous capture at a time and saves its usable records. Showing the page takes over
 * the choices of the first page; Start then arms the buffer, triggers the tracker and begins
 * polling. Each poll updates the record count and rescans the buffer, until the requested number
 * is reached or the user saves or stops. The capture buffer, the scan result and the collected
 * count belong together and are reset or refreshed as a group.
 */
#include "dynamicMeasure.h"

#include "AppVersion.h"
#include "DataWizard.h"
#include "DynamicDataFile.h"
#include "FileDateTime.h"
#include "ProcedureHost.h"
#include "dynamicIntro.h"
#include "ui_dynamicMeasure.h"

#include <MessageBox.h>
#include <SoundCue.h>

#include <QAbstractButton>
#include <QDateTime>
#include <QPixmap>

namespace {

constexpr int measurePageId = 1;

void setWatermark(QWizardPage *page, const char *picture)
{
    page->setPixmap(QWizard::WatermarkPixmap, QPixmap(QString::fromLatin1(picture)));
}

} // namespace

dynamicMeasure::dynamicMeasure(ProcedureHost *host, const dynamicIntro *intro, QWidget *parent)
    : DataMeasurePage(host, parent)
    , ui(std::make_unique<Ui::dynamiclMeasureClass>())
    , intro(intro)
    , units(host)
    , buffer(host->device())
{
    ui->setupUi(this);
    setWatermark(this, ":/rsc/image/Dyn_Measure.PNG");
}

dynamicMeasure::~dynamicMeasure() = default;

void dynamicMeasure::setVisible(bool visible)
{
    DataMeasurePage::setVisible(visible);
    if (!visible)
        return;
    collected = 0;
    checked.reset();
    setBeamNote(QString());
    takeChoices();
    // Milliseconds between records, in whole numbers: 1000 per second gives 1, while 300 per
    // second gives 3, in effect about 333 per second. The first page's limit of 1000 keeps the
    // quotient from falling to 0.
    rate = intro->samplingFrequency() ? 1000u / intro->samplingFrequency() : 0u;
    status = nullptr;
    offerCustomButton(tr("Start"));
}

void dynamicMeasure::setStartEnabled(bool enabled)
{
    if (QWizard *w = wizard())
        w->button(QWizard::CustomButton1)->setEnabled(enabled);
}

void dynamicMeasure::onCustomButton(int which)
{
    // measurePageId must match the id under which dynamicWzd adds this page, or Start does
    // nothing.
    if (which != QWizard::CustomButton1 || !wizard() || wizard()->currentId() != measurePageId)
        return;
    if (!startingAgainConfirmed())
        return;
    setWatermark(this, ":/rsc/image/Dyn_Data_Progress.png");
    setStartEnabled(false);
    startCapture();
}

void dynamicMeasure::takeChoices()
{
    points = intro->pointCount();
}

bool dynamicMeasure::allocateCapture(QString *why)
{
    // Room is reserved for the fields of checked, the same object that supplies the mask in
    // startCapture; the two have to agree, or the records would not fit the layout of the buffer.
    return buffer.allocate(checked.captureFields(), points, why);
}

QString dynamicMeasure::memoryRefusedText(const QString &why) const
{
    return tr("Cannot  allocate memory: %1, Please enter less number of points").arg(why);
}

void dynamicMeasure::startCapture()
{
    if (!takeReservation()) {
        setWatermark(this, ":/rsc/image/Dyn_Measure.PNG");   // nothing runs
        return;
    }
    // The counts of the previous run are cleared before the tracker is armed, so a start that
    // fails shows 0 and not old records.
    collected = 0;
    checked.reset();
    setBeamNote(QString());
    ui->data_count->setText(QStringLiteral("0"));
    started = FileDateTime::format(QDateTime::currentDateTime(), QStringLiteral("MM-dd-yyyy hh:mm:ss:zzz"));
    CDevController controller(host()->device());
    int result = controller.TrackerCapturingOperation(TCK_CAPTURE_CONTINUOUS, buffer.data(),
                                                      TCKDATAMASK(checked.captureMask()), points, rate,
                                                      status, false);
    if (result == ORV_OK) {
        // Marked between arming and trigger, so the buffer counts as armed even when the trigger
        // then fails.
        buffer.setArmed();
        result = host()->device()->TrackerCommandTrigger();
    }
    if (result != ORV_OK) {
        // Nothing is captured: say why and let the user try again.
        showDeviceError(result);
        showRunEnded();
        return;
    }
    startPolling(pollMs);
}

void dynamicMeasure::poll()
{
    FIFO_INFO fifo;
    // A failed query is passed over in silence; polling goes on and the next tick asks again.
    if (CDevController(host()->device()).TrackerFIFOinformation(fifo) != ORV_OK)
        return;
    collected = buffer.clamp(fifo.recordsCaptured);
    checked.scan(buffer.data(), collected);
    // The run ends on records captured, not on valid ones: with 100 points asked for and 3 records
    // without a distance, it stops at 100 and the page shows 97.
    if (collected >= points) {
        stopPolling();
        SoundCue::play(QStringLiteral("ORV_Sound/MeasureDone"));
        showRunEnded();
    }
    showCount();
}

// The run has ended, complete or not: the finished picture only for a complete run whose every
// record holds a valid distance, otherwise the page's first picture, which asks for Start.
void dynamicMeasure::showRunEnded()
{
    // Without the test for 0 points an empty run would pass as complete, since 0 >= 0 holds.
    const bool clean = points != 0 && collected >= points && checked.invalid() == 0;
    setWatermark(this, clean ? ":/rsc/image/Dyn_Data_Finished.png" : ":/rsc/image/Dyn_Measure.PNG");
    setStartEnabled(true);
}

void dynamicMeasure::showCount()
{
    ui->data_count->setText(QString::number(checked.valid()));
    noteRecordsWithoutDistance(checked.invalid(), WithoutDistance::LeftOut);
}

void dynamicMeasure::releaseRecords()
{
    // Polling stops first because poll reads the buffer that is released next. The page closes
    // even if the release reports an error, whereas stopCollection then stays open.
    stopPolling();
    const int stopped = buffer.release();
    if (stopped != ORV_OK)
        showDeviceError(stopped);
    close();
}

// Returns false to keep the page open, either because no record is usable or because the file was
// not written and the records are kept.
bool dynamicMeasure::saveData()
{
    const int stopped = buffer.stop();
    if (stopped != ORV_OK) {
        showDeviceError(stopped);
        return true;
    }
    QString label;
    // Two decimals more than lengthUnit returns: 3 would give 5.
    const int decimals = units.lengthUnit(label) + 2;
    stopPolling();
    if (buffer.isNull() || reservationUnused()) {   // no Start: nothing recorded
        close();
        return true;
    }
    // collected is still the count of the last poll, and that many records are considered for the
    // file.
    checked.scan(buffer.data(), collected);
    if (checked.valid() == 0 && checked.invalid() > 0) {
        // The page stays: Start measures anew once the beam holds the target.
        MessageBox::warning(this, tr(appTitle),
                            tr("No record holds a valid distance: the beam was lost. Nothing is saved."));
        showRunEnded();
        return false;
    }
    const std::vector<GDATCAP_TYPE> records = checked.keptRecords(buffer.data(), collected);
    const unsigned count = checked.valid();
    RecordSaver::Request request;
    request.startPath = host()->lastPath();
    request.filter = tr("Dynamic_Data (*.csv)");
    request.records = count;
    // The writer refers to local variables of this call, so it must not be stored and run after
    // saveData returns.
    request.write = [&](const QString &fileName, QString *error, WriteProgress &progress) {
        return DynamicDataFile::save(fileName, started, records.data(), count, decimals, error, &progress);
    };
    request.chosenName = [this](const QString &name) { host()->setLastPath(name); };
    if (saveRecords(request) != RecordSaver::Outcome::Kept)
        return true;
    // The capture has ended: the records wait for another Save, or a new Start.
    showRunEnded();
    return false;
}

void dynamicMeasure::stopCollection()
{
    stopPolling();
    const int stopped = buffer.release();
    if (stopped != ORV_OK) {
        showDeviceError(stopped);
        return;
    }
    close();
}
