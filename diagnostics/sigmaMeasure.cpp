/*
 * Collects sigma results one trigger at a time while showing live tracker readings. Polling starts
 * as soon as the page is shown: each tick updates the live values and feeds StableTargetLoop,
 * which may trigger by itself, just as the button does. Once a measurement has been started, the
 * tick also asks the tracker for a result and appends it to the records. Those are written by
 * saveData or dropped by releaseRecords and stopCollection.
 */
#include "sigmaMeasure.h"

#include "AppVersion.h"
#include "DataWizard.h"
#include "ProcedureHost.h"
#include "sigmaIntro.h"
#include "ui_sigmaMeasure.h"

#include <FileDialog.h>
#include <MessageBox.h>
#include <SoundCue.h>

#include <QAbstractButton>
#include <QPixmap>

namespace {

constexpr const char *measurePicture = ":/rsc/image/sigmaMeasure.PNG";

} // namespace

sigmaMeasure::sigmaMeasure(ProcedureHost *host, const sigmaIntro *intro, QWidget *parent)
    : DataMeasurePage(host, parent)
    , ui(std::make_unique<Ui::sigmaMeasureClass>())
    , intro(intro)
    , units(host)
{
    ui->setupUi(this);
    ui->rt_value->setUnitHost(host);
    setWatermark(measurePicture);
    ui->rt_value->refreshUnit();
}

sigmaMeasure::~sigmaMeasure() = default;

void sigmaMeasure::setWatermark(const char *name)
{
    // showPicture comes here on nearly each poll; without this test the same image would be loaded
    // again several times a second.
    if (watermark == QLatin1String(name))
        return;
    watermark = QString::fromLatin1(name);
    setPixmap(QWizard::WatermarkPixmap, QPixmap(watermark));
}

void sigmaMeasure::setTriggerEnabled(bool enabled)
{
    if (QWizard *w = wizard())
        w->button(QWizard::CustomButton1)->setEnabled(enabled);
}

void sigmaMeasure::setVisible(bool visible)
{
    DataMeasurePage::setVisible(visible);
    // Hiding ends the polling, so neither live values nor results are fetched until the page is
    // shown again.
    if (!visible) {
        if (DataWizard *w = dataWizard())
            w->hideCustomButton();
        stopPolling();
        return;
    }
    count = 0;
    started = false;
    loop.reset();
    setBeamNote(QString());
    band = intro->sigmaBand();
    periodMs = intro->averagePeriodMs();
    units.lengthUnit(unitLabel);
    offerCustomButton(tr("Trigger"), OwnButton::TakesPointsWithoutEnd);
    startPolling(pollMs);
}

void sigmaMeasure::onCustomButton(int which)
{
    Q_UNUSED(which);
    trigger();
}

void sigmaMeasure::trigger()
{
    // The button stays disabled until pollResult receives a result or one of the error paths below
    // enables it again.
    setTriggerEnabled(false);
    CORVDevice *device = host()->device();
    // The measurement is started once and then serves later triggers. If only the trigger command
    // fails, started remains true and the next attempt goes straight to the trigger.
    if (!started) {
        const int result = device->startSigmaMeasure(periodMs, handle, band, false);
        if (result != ORV_OK) {
            // Not started: the next trigger tries again.
            showDeviceError(result);
            setTriggerEnabled(true);
            return;
        }
        started = true;
    }
    const int result = device->TrackerCommandTrigger();
    if (result != ORV_OK) {
        // No result will come for this trigger: the button is offered again.
        showDeviceError(result);
        setTriggerEnabled(true);
    }
}

void sigmaMeasure::poll()
{
    if (host()->device()->getRTData(live) == ORV_OK) {
        showLive();
        const int stability = host()->stabilityTest(live.distance);
        const bool noDistance = live.pathError || live.distanceError;
        const StableTargetLoop::Tick tick = loop.step(stability, noDistance, live.admIntensity);
        // Same path as a press of the button, including the start of the measurement on the first
        // trigger.
        if (tick.trigger)
            trigger();
        showPicture(tick.picture);
    }
    // Asked outside the block above, so a failed live reading does not hold up a result. Before
    // the first trigger there is no measurement to ask about.
    if (started)
        pollResult();
}

void sigmaMeasure::showLive()
{
    const int state = live.operationMode == ORV_MODE_TRACK && !live.distanceError ? 2 : 0;
    ui->rt_value->setValues(live.azimuth, live.elevation, units.convertLength(live.distance), state);
    ui->rt_value->setDisplayMode(1);
}

void sigmaMeasure::showPicture(StableTargetLoop::Picture picture)
{
    switch (picture) {
    case StableTargetLoop::Picture::TakePoint: setWatermark(measurePicture); break;
    case StableTargetLoop::Picture::TargetWait: setWatermark(":/rsc/image/sigmaTargetWait.png"); break;
    case StableTargetLoop::Picture::NextPosition: setWatermark(":/rsc/image/sigmaNextPos.png"); break;
    case StableTargetLoop::Picture::Unchanged: break;
    }
}

void sigmaMeasure::pollResult()
{
    D_VECTOR3 position;
    bool running = false;
    bool beamBroken = false;
    double average = 0.0;
    double maximum = 0.0;
    double rms = 0.0;
    if (host()->device()->getSigmaMeasurement(position, running, beamBroken, average, maximum, rms) != ORV_OK)
        return;
    // Enabled before the beam test, because a rejected result also ends the wait and the user has
    // to be able to trigger again.
    setTriggerEnabled(true);
    // A result whose samples were taken without the beam is no measurement: it is not kept.
    if (beamBroken) {
        setBeamNote(tr("The beam was broken while the result was measured: it is not counted. Trigger again."));
        return;
    }
    setBeamNote(QString());
    // Lengths are converted as they arrive, so the records already hold display units and the file
    // is written with unitLabel and no further conversion. The step through float limits them to
    // about seven significant digits.
    const auto display = [this](double mm) { return double(units.convertLength(float(mm))); };
    const sigmaRecord record{display(position.x), display(position.y), display(position.z),
                             display(average),    display(maximum),    display(rms)};
    records.push_back(record);
    ++count;
    showResult(record);
    SoundCue::play(QStringLiteral("ORV_Sound/Triggered.wav"));
}

void sigmaMeasure::showResult(const sigmaRecord &record)
{
    ui->lineEdit->setText(QString::number(count));
    ui->lbl_avg->setText(tr("Average Error(%1)").arg(unitLabel));
    ui->lbl_max->setText(tr("Maximum Error(%1)").arg(unitLabel));
    ui->lbl_rms->setText(tr("RMS Error(%1)").arg(unitLabel));
    // Four decimals, padded to at least six characters: 0.01234 is shown as 0.0123.
    const auto error = [](double value) { return QStringLiteral("%1").arg(value, 6, 'f', 4); };
    ui->avg_error->setText(error(record.averageError));
    ui->max_error->setText(error(record.maximumError));
    ui->rms_error->setText(error(record.rmsError));
}

bool sigmaMeasure::saveData()
{
    // Polling ends before the records are read, so no tick can append a result while the file is
    // being written.
    stopPolling();
    const int stopped = host()->device()->stopMeasure();
    // The results are the program's own: they are written even when the tracker cannot stop.
    if (stopped != ORV_OK)
        showDeviceError(stopped);
    // The tracker was told to stop, so the next trigger has to start a measurement afresh.
    started = false;
    if (records.empty()) {
        MessageBox::warning(this, tr(appTitle), tr("No Sigma Measurement Data Collected."));
        count = 0;
        return true;
    }
    RecordSaver::Request request;
    request.startPath = FileDialog::untitled() + QStringLiteral(".csv");
    request.filter = QStringLiteral("*.csv");
    request.records = quint32(records.size());
    request.write = [this](const QString &fileName, QString *error, WriteProgress &progress) {
        return SigmaDataFile::save(fileName, unitLabel, records, error, &progress);
    };
    if (saveRecords(request) != RecordSaver::Outcome::Kept)
        return true;
    // The results stay for another try; the live view goes on meanwhile.
    startPolling(pollMs);
    return false;
}

void sigmaMeasure::releaseRecords()
{
    records.clear();
    count = 0;
}

void sigmaMeasure::stopCollection()
{
    stopPolling();
    // Results are dropped before the tracker is told to stop, so they are gone even when it
    // answers with an error.
    releaseRecords();
    started = false;
    const int stopped = host()->device()->stopMeasure();
    if (stopped != ORV_OK)
        showDeviceError(stopped);
}
