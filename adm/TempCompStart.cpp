/*
 * Runs a long capture of distance and temperature records and turns it into new temperature
 * compensation coefficients. startCollection() reads the coefficients in force, sets a neutral
 * compensation, arms a buffer and asks for the first record; timerEvent() then polls and asks for
 * the next ones. At the end the buffer is copied into the series and written to a file, and
 * computeResults() fits two lines to the series. updatePrm() writes the result. Until then the
 * neutral values are held as provisional, and stopping, closing or starting anew first tries to
 * put the saved ones back.
 */
#include "TempCompStart.h"

#include "AppVersion.h"
#include "AtcCoefficientsWrite.h"
#include "AtcDataFile.h"
#include "CaptureOwner.h"
#include "CoefficientDisplay.h"
#include "DeviceReason.h"
#include "MessageBox.h"
#include "OperatorStep.h"
#include "PolynomialFit.h"
#include "ProcedureClock.h"
#include "ProcedureHost.h"
#include "PrmWriteBack.h"
#include "RecordSaver.h"
#include "SoundCue.h"
#include "WorkingFolder.h"
#include "ui_tempcompstart.h"

#include <orvinterface/CDevController.h>

#include <QDir>
#include <QTimerEvent>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The caption of the start button doubles as its state: CheckStartDCollection() compares the
// button's text with this one to tell a stop from a start, so both places must use the same
// constant.
const char *const kStopText = QT_TRANSLATE_NOOP("TempCompStart", "Stop Data Collection");

// Reads a cell through its float member. The error cells are integers and are read through i in
// holdsDistance().
float cellValue(const GDATCAP_TYPE *record, int cell)
{
    return record[cell].f;
}

// The three colour groups get the same colours except for WindowText, which is dark violet in the
// disabled group and black in the others.
QPalette violetPalette()
{
    QPalette palette;
    const QColor button(170, 0, 255), light(213, 127, 255), midlight(191, 63, 255), dark(85, 0, 127),
        mid(113, 0, 170);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::Light, light);
        palette.setColor(group, QPalette::Midlight, midlight);
        palette.setColor(group, QPalette::Dark, dark);
        palette.setColor(group, QPalette::Mid, mid);
        palette.setColor(group, QPalette::Text, Qt::black);
        palette.setColor(group, QPalette::WindowText, group == QPalette::Disabled ? dark : QColor(Qt::black));
        palette.setColor(group, QPalette::Base, Qt::white);
        palette.setColor(group, QPalette::BrightText, Qt::white);
    }
    return palette;
}

} // namespace

// Empties the series of the captured records and the sets derived from them together.
// computeResults() appends to fitPoints and fills firstFit and secondFit only while both are
// empty, so leftovers would mix two runs.
void TempCompStart::Series::clear()
{
    for (QVector<QPointF> *points : {&admDistance, &laserDistance, &difference, &admTemperature, &airTemperature,
                                     &admIntensity, &fitPoints, &firstFit, &secondFit})
        points->clear();
}

TempCompStart::TempCompStart(ProcedureHost *procedureHost)
    : QDialog(ProcedureHost::widgetOf(procedureHost)), ui(new Ui::TemperatureComp), host(procedureHost),
      thermal(std::make_unique<CDevController>(procedureHost ? procedureHost->device() : nullptr)),
      mask(AtcDataFile::kCaptureMask), units(procedureHost), provisional(tr("ADM Temperature Compensation")),
      prmWrite(procedureHost)
{
    ui->setupUi(this);
    // Has to follow setupUi(), since it reads the caption of the update button.
    setUpPrmWrite();
    setResultsShown(false);
    ui->ResultButton->setEnabled(false);
    const QPalette violet = violetPalette();
    for (QLCDNumber *lcd : {ui->lcdT0, ui->lcdS1, ui->lcdS2}) {
        lcd->setPalette(violet);
        lcd->display(0.0);
    }

    connect(ui->StartDataCollectButton, &QPushButton::clicked, this, &TempCompStart::CheckStartDCollection);
    // Connected after setupUi(), so the selections made while the form is built do not reach the
    // two slots.
    connect(ui->DurationComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TempCompStart::updateDuration);
    connect(ui->AveragComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TempCompStart::updateAverag);
    connect(ui->UpdatePRMButton, &QPushButton::clicked, this, &TempCompStart::updatePrm);
    // One click on this button shows both the result group and the update button, the pair that
    // setResultsShown(false) hides again.
    connect(ui->ResultButton, &QPushButton::clicked, ui->groupBox_result, &QWidget::show);
    connect(ui->ResultButton, &QPushButton::clicked, ui->UpdatePRMButton, &QWidget::show);
    connect(ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    OperatorStep::ask(OperatorStep::thermalStation());
}

TempCompStart::~TempCompStart()
{
    // Only a dialog that started a run has something to end and coefficients to put back. Where
    // they cannot be put back the hold stays, and the main window tells at exit.
    if (saved || buffer) {
        // The same order as in stopCollection(), but a failed put-back is not told by a message
        // from here.
        putBackSavedCoefficients();
        stopCapture();
    }
    OperatorStep::ask(OperatorStep::pageLeft());
    data.clear();
    // Comes last, because stopCapture() above still writes to the progress bar.
    delete ui;
}

// requested is the number of records of a run, reference the record index at which the fit is
// split. Entry 1 gives records 0 to 3599 for the first line and 3600 to 7199 for the second; entry
// 2 splits its 3600 records into 1000 and 2600. Any other index, also -1 for no selection, takes
// the longest run.
void TempCompStart::updateDuration()
{
    switch (ui->DurationComboBox->currentIndex()) {
    case 1:
        requested = 7200;
        reference = 3600;
        break;
    case 2:
        requested = 3600;
        reference = 1000;
        break;
    default:
        requested = 10800;
        reference = 3600;
        break;
    }
}

// The value is passed on when startCollection() arms the capture, so a change takes effect with
// the next run.
void TempCompStart::updateAverag()
{
    averaging = ui->AveragComboBox->currentIndex() == 1 ? 2 : 1;
}

void TempCompStart::CheckStartDCollection()
{
    if (ui->StartDataCollectButton->text() == tr(kStopText)) {
        ui->groupBox->setEnabled(true);
        ui->StartDataCollectButton->setText(tr("Start Data Collection"));
        // stopCollection() comes before the series are cleared and the results withdrawn, so a
        // put-back that fails is told while the old results are still there.
        stopCollection();
        data.clear();
        resultsValid = false;
        ui->ResultButton->setEnabled(false);
        setResultsShown(false);
        return;
    }
    // The caption changes before the start, because the paths in startCollection() that give up
    // but keep the dialog set it back through showIdle(). Set afterwards, it would offer a stop
    // with nothing running.
    ui->StartDataCollectButton->setText(tr(kStopText));
    startCollection();
}

// Ends a run that the device refused. The reason is shown first, since putting the coefficients
// back and stopping may bring messages of their own.
void TempCompStart::abandonRun(int deviceResult)
{
    if (host && host->device())
        host->device()->DisplayORVErrorMessage(deviceResult);
    stopCollection();
    showIdle();
}

// Resets the controls alone. Ending the timer, the buffer and the capture is the work of
// stopCollection(), which the failure paths of an armed run call first.
void TempCompStart::showIdle()
{
    ui->groupBox->setEnabled(true);
    ui->StartDataCollectButton->setText(tr("Start Data Collection"));
}

void TempCompStart::setResultsShown(bool shown)
{
    ui->groupBox_result->setVisible(shown);
    ui->UpdatePRMButton->setVisible(shown);
}

// Returns true when the operator accepts the reading. Otherwise the start is given up and the
// dialog closed through reject(), which also sees to the coefficients already replaced, so a
// caller must return at once on false.
bool TempCompStart::confirmOrClose(const QString &text)
{
    if (MessageBox::warning(nullptr, tr("ORV WARNING!"), text, QMessageBox::Ok | QMessageBox::Cancel,
                            QMessageBox::Ok)
        == QMessageBox::Ok)
        return true;
    timer.stop();
    releaseBuffer();
    reject();
    return false;
}

void TempCompStart::reject()
{
    if (isRunning()) {
        // The run goes on while the question is up: its count follows the run, and should the run
        // end meanwhile, the question goes.
        const auto answer = closeQuestion.ask(this, tr(appTitle), [this] {
            // The text is built anew at each call, so the count in it is the current triggerCount,
            // for example 1200 of 7200.
            if (!isRunning())
                return QString();
            return tr("A data collection is running (%1 of %2 records taken). Closing the window stops it "
                      "and the records taken so far are not used.\nClose anyway?")
                .arg(triggerCount)
                .arg(requested);
        });
        if (answer != QMessageBox::Ok)
            return;
    }
    // Close in the question gives the put-back up: the hold stays until a new connection, and
    // nothing tries again when the window goes.
    if (provisional.held()) {
        ValuesPutBack putBack = savedCoefficientsPutBack();
        putBack.untilBackOrClosed(this, [&] { return putBack.notBackRetryOrCloseText(); });
    }
    QDialog::reject();
}

// Starts a run in a fixed order: put back what an earlier run left, read the coefficients, set the
// neutral ones, check the readings, arm the capture, trigger the first record and start the timer.
// The coefficients must be read before the reset, or the neutral values would be taken for the
// saved ones. From the reset on, each early return goes through a path that tries to put them
// back.
void TempCompStart::startCollection()
{
    CORVDevice *device = host ? host->device() : nullptr;
    OperatorStep::ask(OperatorStep::thermalStation());
    resultsValid = false;
    ui->ResultButton->setEnabled(false);
    setResultsShown(false);
    data.clear();
    finalCount = 0;
    // What a new run saves must be the tracker's own values, never those of the run before.
    if (!putBackSavedCoefficients()) {
        tellPutBackFailed();
        showIdle();
        return;
    }

    bool supported = false;
    // These saved values serve three later uses: the put-back, the T0 formula in computeResults(),
    // and the first slopes that updatePrm() writes again.
    const int read = thermal->getNewThermalCompValues(supported, savedT0, savedFirst, savedSecond);
    if (read != 0) {
        // Without the values in force there is nothing safe to put back after the run.
        if (device)
            device->DisplayORVErrorMessage(read);
        showIdle();
        return;
    }
    // Copies, so that the saved values stay as read whatever the call does with its arrays.
    float first[2] = {savedFirst[0], savedFirst[1]};
    float neutral[2] = {0.0f, 0.0f};
    const int reset = thermal->resetThermalCoef(0.0f, first, neutral);
    // A refused reset changed nothing: there is nothing of this run to hold or to put back.
    if (reset == ORV_OK)
        provisional.hold(device, [device, first = savedFirst[0], slope = savedFirst[1]] {
            // Works on the captured copies and not on the dialog's members, as it may be called
            // when the dialog is gone.
            return neutralCompensationInForce(device, first, slope);
        });
    // Tells the destructor that there is a run to end. It is set after a refused reset too;
    // putBackSavedCoefficients() then depends on what is held, not on this flag.
    saved = true;
    // supported comes from the read above and starts as false, so a reset that went through is
    // still not enough to go on.
    if (reset != 0 || !supported) {
        // A tracker that refuses the reset says why; only one without the compensation points to its file.
        const QString why = supported ? tr("The ATC parameters could not be set for the run: %1")
                                            .arg(DeviceReason::of(device, reset))
                                      : tr("This Procedure is not Supported! Check .prm File Settings!");
        const auto answer = MessageBox::warning(nullptr, tr("ORV Error!"), why, QMessageBox::Ok | QMessageBox::Cancel,
                                                QMessageBox::Ok);
        // Ok closes the dialog here, the opposite of confirmOrClose(), where Ok goes on with the
        // run. Cancel keeps the window and makes it ready for another start.
        if (answer == QMessageBox::Ok) {
            timer.stop();
            releaseBuffer();
            reject();
        } else {
            stopCollection();
            showIdle();
        }
        return;
    }

    // Read after the reset, so a failure from here on has to undo it: abandonRun() does so through
    // stopCollection().
    const int realtimeRead = thermal->GetRTData(realtime, essential);
    if (realtimeRead != ORV_OK) {
        abandonRun(realtimeRead);
        return;
    }
    if (!realtime.weatherStation) {
        MessageBox::warning(this, tr(appTitle),
                            tr("No weather station is attached: the air temperatures of the run would be measured "
                               "by nothing. Attach the weather station and start again."));
        stopCollection();
        showIdle();
        return;
    }
    // A reading that is no number is as far off as it can be.
    const bool distanceInReach = realtime.admDistance <= kMaxAdmDistanceMm;
    if (!distanceInReach && !confirmOrClose(tr("ADM distance is larger than 1 meter!")))
        return;
    // Stated as the good case and negated below: a comparison of NaN with <= is false, so an
    // elevation that is no number asks the operator too. fabs makes the limit hold on both sides
    // of zero.
    const bool elevationInRange = std::fabs(realtime.elevation) <= kMaxElevationDeg;
    if (!elevationInRange && !confirmOrClose(tr("EL is out of range!")))
        return;

    ui->groupBox->setEnabled(false);
    mask = TCKDATAMASK(AtcDataFile::kCaptureMask);
    recordSize = AtcDataFile::kFieldCount;
    releaseBuffer();
    // One flat block with recordSize cells to a record: record i starts at cell i * recordSize,
    // which is where fillSeries() looks for it. The capture is given the bare pointer, so the
    // block has to live as long as the capture; stopCapture() frees it after stopMeasure() has
    // succeeded.
    buffer = std::make_unique<GDATCAP_TYPE[]>(std::size_t(recordSize) * requested);
    const int armed = thermal->TrackerCapturingOperation(TCK_CAPTURE_TRIGGERED_AVERAGED, buffer.get(), mask,
                                                         requested, averaging, captureStatus, false);
    if (armed != 0) {
        abandonRun(armed);
        return;
    }
    // Given up again in releaseBuffer(), together with the buffer.
    CaptureOwner::claim(this);
    // The first trigger below is not counted. During the run triggerCount is therefore the index
    // of the record last asked for: 0 after the first trigger, 1 after the second. timerEvent()
    // and markWithoutStation() rely on this.
    triggerCount = 0;
    capturedAtLastTick = 0;
    // One flag for each record of the run, indexed like the buffer.
    withoutStation.assign(requested, false);
    showWaiting(Waiting::Nothing);
    // A tracker without a distance (the beam off the target) refuses the trigger: no run without it.
    const int firstTrigger = device ? device->TrackerCommandTrigger() : int(ORV_ERR_NOT_CONNECTED);
    if (firstTrigger != 0) {
        abandonRun(firstTrigger);
        return;
    }
    // The records come at the tracker's pace, one an averaging period: so does the poll for them.
    timer.start(ProcedureClock::trackerRealMs(kTickMs), this);
}

// One tick of the run: reads how many records are in, marks those taken without the weather
// station, and then either ends the run or asks for at most one more record. A new record is asked
// for once the one before has arrived.
void TempCompStart::timerEvent(QTimerEvent *event)
{
    // Ticks of other timers belong to the base class and must not advance the run.
    if (event->timerId() != timer.timerId()) {
        QDialog::timerEvent(event);
        return;
    }
    ProcedureClock::passed(kTickMs);
    CORVDevice *device = host ? host->device() : nullptr;
    FIFO_INFO fifo;
    CDevController(device).TrackerFIFOinformation(fifo);
    const quint32 captured = fifo.recordsCaptured;
    const bool stationAttached = weatherStationAttached();
    if (!stationAttached)
        markWithoutStation();
    // Moved on after markWithoutStation(), which needs the count of the tick before as the start
    // of its range.
    capturedAtLastTick = captured;
    // Checked before the trigger, so that no record beyond the requested number is asked for. With
    // 3600 requested, the last trigger leaves triggerCount at 3599.
    if (captured >= requested) {
        endOfRun(captured);
        return;
    }
    // Three cases: no station, so no trigger; the last record is in, so the next is asked for; or
    // a record is still on its way. With 5 captured and triggerCount 4, record 4 has arrived,
    // record 5 is triggered and the count becomes 5. At the next tick 5 is not above 5, and
    // nothing is asked until it arrives.
    if (!stationAttached) {
        // As without the beam: no record is asked for until the station is back.
        showWaiting(Waiting::WeatherStation);
    } else if (captured > triggerCount) {
        const int result = device ? device->TrackerCommandTrigger() : int(ORV_ERR_NOT_CONNECTED);
        // The beam off the target for a while costs an hour's run nothing: the run waits, and the
        // trigger is asked again at the next tick, until the target is back in the beam.
        showWaiting(result == ORV_ERR_BEAM_BROKEN ? Waiting::Beam : Waiting::Nothing);
        // With the beam broken the count stays as it is, so captured > triggerCount still holds at
        // the next tick and the trigger is repeated.
        if (result == 0) {
            ++triggerCount;
        } else if (result != ORV_ERR_BEAM_BROKEN) {
            // The run ends here, so an open question about closing is withdrawn before the error
            // is shown.
            closeQuestion.withdraw();
            abandonRun(result);
            return;
        }
    } else if (waitingFor == Waiting::WeatherStation) {
        showWaiting(Waiting::Nothing);   // back while a record asked for before is still averaged
    }
    showProgress(captured);
}

// Keeps the reason in waitingFor, which timerEvent() looks at when the station is back, and shows
// it in the progress bar. QProgressBar replaces %p by the percentage, so the plain format reads
// 42% at a value of 42.
void TempCompStart::showWaiting(Waiting what)
{
    waitingFor = what;
    switch (what) {
    case Waiting::Beam:
        ui->progressBar->setFormat(tr("The beam is off the target: the run waits for it (%p%)"));
        break;
    case Waiting::WeatherStation:
        ui->progressBar->setFormat(tr("No weather station is attached: the run waits for it (%p%)"));
        break;
    case Waiting::Nothing:
        ui->progressBar->setFormat(QStringLiteral("%p%"));
        break;
    }
}

// Reads the device anew at each call. No device or a failed read counts as no station, so the
// records concerned are left out rather than fitted with a doubtful air temperature.
bool TempCompStart::weatherStationAttached() const
{
    CORVDevice *device = host ? host->device() : nullptr;
    REALTIME_INFO info;
    return device && device->getRTData(info) == ORV_OK && info.weatherStation;
}

// The records triggered so far are counted by triggerCount, the one on its way among them: it and
// those that came in since the last tick were averaged while the station may have been gone.
void TempCompStart::markWithoutStation()
{
    // With 4 records in at the last tick and triggerCount 4, record 4 was on its way and is
    // marked. After a trigger refused for the beam, with 4 records in and triggerCount 3, none was
    // on its way and the loop marks nothing. The size check keeps the index inside the run.
    for (quint32 i = capturedAtLastTick; i <= triggerCount && i < withoutStation.size(); ++i)
        withoutStation[i] = true;
}

quint32 TempCompStart::recordsWithoutStation() const
{
    // Counts among the records that were taken; the end is limited to the size of the flags, so
    // the iterator stays in range.
    const auto end = withoutStation.cbegin() + std::min<std::size_t>(finalCount, withoutStation.size());
    return quint32(std::count(withoutStation.cbegin(), end, true));
}

void TempCompStart::showProgress(quint32 captured)
{
    // Integer division rounds down: 1800 of 7200 gives 25, and 7199 of 7200 gives 99, so 100
    // appears when the run is full. The lower bound of 1 keeps a run of 0 records from dividing by
    // zero.
    const quint64 percent = quint64(std::min(captured, requested)) * 100u / std::max<quint32>(requested, 1);
    ui->progressBar->setValue(int(percent));
    ui->progressBar->show();
    // Lets an open question about closing follow the new count.
    closeQuestion.refresh();
}

// Ends a full run. The timer stops first, since the message boxes further on run their own event
// loops, in which another tick would end the run a second time.
void TempCompStart::endOfRun(quint32 captured)
{
    timer.stop();
    closeQuestion.withdraw();
    // Nothing runs any more: the button starts the next run, and the operator is asked for nothing.
    showIdle();
    OperatorStep::ask(OperatorStep::allTaken());
    // The buffer holds no more than was asked for, whatever the device counts.
    finalCount = std::min(captured, requested);
    showProgress(captured);   // full before the saved data and the results are shown
    SoundCue::play(QStringLiteral("ORV_Sound/MeasureDone"));
    // Has to come before computeResults(): it copies the records into the series and then frees
    // the buffer. When it gives up before the copy, the series are empty and no result becomes
    // valid.
    saveAtcData();
    computeResults();
    triggerCount = 0;
}

void TempCompStart::releaseBuffer()
{
    CaptureOwner::release(this);
    buffer.reset();
}

// Tells whether a record may enter the fit: both error cells must be 0 and the five values used
// later must be finite.
bool TempCompStart::holdsDistance(const GDATCAP_TYPE *record)
{
    if (record[AtcDataFile::DistanceErrorCell].i != 0 || record[AtcDataFile::PathErrorCell].i != 0)
        return false;
    for (int cell : {AtcDataFile::LaserDistanceCell, AtcDataFile::AirTemperatureCell, AtcDataFile::AdmDistanceCell,
                     AtcDataFile::AdmIntensityCell, AtcDataFile::AdmTemperatureCell}) {
        // One NaN or infinity would spread through the sums of the normal equations and cost the
        // whole run its result.
        if (!std::isfinite(cellValue(record, cell)))
            return false;
    }
    return true;
}

void TempCompStart::fillSeries()
{
    for (quint32 i = 0; i < finalCount; ++i) {
        const GDATCAP_TYPE *record = buffer.get() + std::size_t(i) * recordSize;
        // A record averaged while the beam was off the target holds no distance to fit; one taken
        // without the weather station no air temperature.
        if (!holdsDistance(record) || (i < withoutStation.size() && withoutStation[i]))
            continue;
        // x is the record's index in the run, not its position in the series. If record 2 is left
        // out, x runs 0, 1, 3, so computeResults() can still find the reference record after gaps.
        const double x = i;
        const double laser = cellValue(record, AtcDataFile::LaserDistanceCell);
        const double adm = cellValue(record, AtcDataFile::AdmDistanceCell);
        data.laserDistance << QPointF(x, laser);
        data.airTemperature << QPointF(x, cellValue(record, AtcDataFile::AirTemperatureCell));
        data.admDistance << QPointF(x, adm);
        data.admIntensity << QPointF(x, cellValue(record, AtcDataFile::AdmIntensityCell));
        data.admTemperature << QPointF(x, cellValue(record, AtcDataFile::AdmTemperatureCell));
        // The six series grow together, one point for each accepted record, so equal positions
        // belong to the same record.
        data.difference << QPointF(x, adm - laser);
    }
}

// Stops the capture, copies the records into the series and writes them to a file. False means
// that it ended before the copy; true means that the series are filled, even when no file was
// saved in the end.
bool TempCompStart::saveAtcData()
{
    CORVDevice *device = host ? host->device() : nullptr;
    // The capture is stopped before the buffer is read and freed below.
    const int stopped = device ? device->stopMeasure() : int(ORV_ERR_NOT_CONNECTED);
    if (stopped != 0) {
        if (device)
            device->DisplayORVErrorMessage(stopped);
        return false;
    }
    QString unit;
    const int decimals = units.lengthUnit(unit) + 2;
    timer.stop();
    if (!buffer) {
        close();
        return false;
    }
    setCursor(Qt::WaitCursor);
    int trackerId = 0;
    // There is a device here: without one, stopped holds the not-connected error and the method
    // has returned above.
    device->getTrackerID(trackerId);
    const QString name = AtcDataFile::fileName(trackerId);

    // The fit works on the captured records, whether or not the file can be written.
    fillSeries();
    QString error;
    const bool written = AtcDataFile::write(name, buffer.get(), finalCount, decimals, &error);
    unsetCursor();
    // An empty name means that the operator let the records go, in which case no message about a
    // saved file follows.
    const QString savedAs = written ? name : saveElsewhere(name, error, decimals);
    // Not earlier, as saveElsewhere() still writes from the buffer.
    releaseBuffer();
    if (!savedAs.isEmpty())
        tellSaved(savedAs, name);
    return true;
}

// Offers the records for saving under another name after the default file failed. Returns the name
// chosen, or an empty string when they were not saved.
QString TempCompStart::saveElsewhere(const QString &failedName, const QString &why, int decimals)
{
    const QString failedPath = QDir(WorkingFolder::path()).absoluteFilePath(failedName);
    RecordSaver::Request request;
    request.filter = QStringLiteral("*.csv");
    request.records = finalCount;
    // The write function gets the bare pointer and the count. They stay valid because the caller
    // frees the buffer after this method has returned.
    const GDATCAP_TYPE *records = buffer.get();
    const unsigned count = finalCount;
    request.write = [records, count, decimals](const QString &fileName, QString *error, WriteProgress &progress) {
        return AtcDataFile::write(fileName, records, count, decimals, error, &progress);
    };
    QString chosen;
    // Writes to a local variable by reference, so the request must not be used beyond this method.
    request.chosenName = [&chosen](const QString &fileName) { chosen = fileName; };
    RecordSaver::Outcome outcome =
        RecordSaver::saveElsewhere(this, request, failedPath, WorkingFolder::failureCause(why));
    // The dialog has no Save of its own: the records are offered until they are saved or let go.
    while (outcome == RecordSaver::Outcome::Kept) {
        // Each further offer starts again from the path that failed.
        request.startPath = failedPath;
        outcome = RecordSaver::save(this, request);
    }
    return outcome == RecordSaver::Outcome::Saved ? chosen : QString();
}

// Encrypts the file that has just been written, then tells where it is. The step follows the
// writing, so a failure leaves a complete file in plain text, and the message says so.
void TempCompStart::tellSaved(const QString &fileName, const QString &defaultName)
{
    if (!AtcDataFile::scramble(fileName)) {
        MessageBox::warning(this, tr(appTitle),
                            tr("The ATC data were saved in %1 but could not be encrypted; the file holds them as "
                               "plain text.")
                                .arg(QDir::toNativeSeparators(fileName)));
        return;
    }
    // The names are equal when the first write succeeded. The wording then points to the default
    // folder; a file saved elsewhere is named by its path.
    if (fileName == defaultName) {
        MessageBox::warning(this, tr(appTitle),
                            tr("The data are encrypted and saved in ") + fileName
                                + tr(" at the default application's folder. For decrypting the file please contact to "
                                     "the ORV application engineer."));
        return;
    }
    MessageBox::warning(this, tr(appTitle),
                        tr("The data are encrypted and saved in %1. For decrypting the file please contact to the ORV "
                           "application engineer.")
                            .arg(QDir::toNativeSeparators(fileName)));
}

// Fits a straight line to each of the two sets; index 0 of the coefficients is the constant and
// index 1 the slope. Both fits are tried even when the first fails. A set that cannot be fitted
// leaves its member coefficients as they were, and the false return keeps the result from becoming
// valid.
bool TempCompStart::polyFit()
{
    double coefficients[2] = {0.0, 0.0};
    // The leading :: picks the free function; without it the name would mean this method, which
    // takes no arguments.
    const bool firstFitted = ::polyFit(data.firstFit, 1, coefficients);
    if (firstFitted)
        std::copy(coefficients, coefficients + 2, firstCoefficients);
    const bool secondFitted = ::polyFit(data.secondFit, 1, coefficients);
    if (secondFitted)
        std::copy(coefficients, coefficients + 2, secondCoefficients);
    return firstFitted && secondFitted;
}

// Derives T0 and the two slopes from the series. The points are split at the reference record, and
// the difference between the two distances is fitted against the ADM temperature on either side.
// The values are displayed in any case, but the result can be opened and written only when
// resultsValid comes out true; otherwise a message names the likeliest cause.
void TempCompStart::computeResults()
{
    double airSum = 0.0;
    for (const QPointF &point : data.airTemperature)
        airSum += point.y();
    // An empty series has a sum of 0 and takes the -1, which avoids dividing by a size of 0.
    const double meanAir = airSum > 0.0 ? airSum / data.airTemperature.size() : -1.0;

    // The series hold the records with a distance, x their index in the run: the first set is
    // those taken before the reference index, and T0 comes from the last of them.
    const int firstSetSize = int(std::find_if(data.admTemperature.cbegin(), data.admTemperature.cend(),
                                              [this](const QPointF &point) { return point.x() >= reference; })
                                 - data.admTemperature.cbegin());
    // With a reference of 3600, at least 3600 records must have been taken, counting those left
    // out of the series.
    const bool reachedReference = reference >= 1 && finalCount >= reference;
    bool t0Computed = false;
    if (reachedReference && firstSetSize > 0) {
        const float product = savedFirst[0] * float(data.admTemperature.at(firstSetSize - 1).y());
        // With a saved first value of 1, a last temperature of 30 in the first set and a mean air
        // temperature of 21, T0 is 30 - 21 = 9.
        t0New = float(double(product) - meanAir);
        t0Computed = true;
    } else {
        t0New = -1.0f;
    }

    // Pairs temperature as x with the distance difference as y, position by position, which is
    // valid because both series got their points from the same records.
    if (data.difference.size() == data.admTemperature.size()) {
        for (int i = 0; i < data.difference.size(); ++i)
            data.fitPoints << QPointF(data.admTemperature.at(i).y(), data.difference.at(i).y());
    }
    const int count = data.fitPoints.size();
    if (count >= 2 && reachedReference && data.firstFit.isEmpty() && data.secondFit.isEmpty()) {
        // The split counts points, not records: with a reference of 3600 and 2 earlier records
        // left out, the first set has 3598 points and the second begins at the first accepted
        // record from 3600 on.
        data.firstFit = data.fitPoints.mid(0, firstSetSize);
        data.secondFit = data.fitPoints.mid(firstSetSize);
    }
    const bool enoughPoints = data.firstFit.size() >= kMinFitPoints && data.secondFit.size() >= kMinFitPoints;

    // With too few points on either side the fit is not tried at all.
    const bool fitted = enoughPoints && polyFit();
    slopes[0] = float(firstCoefficients[1]);
    slopes[1] = float(secondCoefficients[1]);

    CoefficientDisplay::show(ui->lcdT0, t0New);
    CoefficientDisplay::show(ui->lcdS1, slopes[0]);
    CoefficientDisplay::show(ui->lcdS2, slopes[1]);

    // The fit checked its numbers as doubles. The values written are floats, so they are checked
    // again after the conversion. The data and T0 conditions stand beside the fit, because a
    // usable slope alone is not a complete result.
    resultsValid = !data.difference.isEmpty() && t0Computed && fitted
                   && std::isfinite(t0New) && std::isfinite(slopes[0]) && std::isfinite(slopes[1]);
    ui->ResultButton->setEnabled(resultsValid);
    if (resultsValid) {
        askForResults();
        return;
    }
    const quint32 withDistance = quint32(data.difference.size());
    // Fewer points than records means that some were left out. This case and the next differ in
    // the cause they name: if the station was missing for even one record, the message speaks of
    // the station, otherwise of the beam.
    if (withDistance < finalCount && reachedReference && !enoughPoints && recordsWithoutStation() > 0) {
        MessageBox::warning(this, tr(appTitle),
                            tr("Only %1 of the %2 records of this run hold a distance taken while the weather station "
                               "was attached: the others are left out of the fit. The fit needs at least %3 such "
                               "records before record %4 and %3 from there on, so nothing can be written to the "
                               "tracker. Start a new run with the weather station attached and the target resting in "
                               "the beam.")
                                .arg(withDistance)
                                .arg(finalCount)
                                .arg(kMinFitPoints)
                                .arg(reference));
        return;
    }
    if (withDistance < finalCount && reachedReference && !enoughPoints) {
        MessageBox::warning(this, tr(appTitle),
                            tr("Only %1 of the %2 records of this run hold a distance: the beam was off the target "
                               "for the others, which are left out of the fit. The fit needs at least %3 records "
                               "with a distance before record %4 and %3 from there on, so nothing can be written to "
                               "the tracker. Start a new run with the target resting in the beam.")
                                .arg(withDistance)
                                .arg(finalCount)
                                .arg(kMinFitPoints)
                                .arg(reference));
        return;
    }
    // Reached, for example, when the records are complete but the temperature stayed constant: the
    // columns of the fit are then proportional, the second pivot vanishes and the solver refuses.
    MessageBox::warning(this, tr(appTitle),
                        tr("This run gave no usable ATC result (no data, too few records or a temperature "
                           "that did not change), so nothing can be written to the tracker. Start a new run."));
}

// The run has a result: the keyboard goes from the start button, where the user pressed it, to
// Show Results, so that Enter shows the result rather than starting a run that discards it. A focus
// the user moved elsewhere stays.
void TempCompStart::askForResults()
{
    QWidget *focus = focusWidget();
    // Besides the start button, a focus on a hidden or disabled widget is moved as well, since it
    // could not take the keys.
    if (!focus || focus == ui->StartDataCollectButton || !focus->isVisible() || !focus->isEnabled())
        ui->ResultButton->setFocus(Qt::OtherFocusReason);
}

void TempCompStart::setUpPrmWrite()
{
    prmWrite.setOwnProvisionalValues(&provisional);
    prmWrite.setWaitWindowShown(false);
    // The action name is taken from the button itself, so both show the same words.
    prmWrite.setProcedure(
        {QStringLiteral("ADM Temperature Compensation"), ui->UpdatePRMButton->text(), tr("Cancel")}, this);
    // The device is looked up when a failure is reported, not now, so a device connected later is
    // the one asked for the reason.
    prmWrite.setFailureCause([this](int result, bool atUpload) {
        const QString why = DeviceReason::of(host ? host->device() : nullptr, result);
        return atUpload ? tr("The ATC Parameters could not be stored in the PRM file: %1").arg(why)
                        : tr("Unable to update ATC Parameters! %1").arg(why);
    });
}

// Writes the result to the tracker. Returns 1 when it was written and the dialog closed, 0 when it
// was written but the dialog stayed open, and otherwise an error code.
int TempCompStart::updatePrm()
{
    if (!resultsValid) {
        MessageBox::warning(this, tr(appTitle), tr("There is no ATC result of a completed run to write."));
        return ORV_ERR_INVALID_ARGUMENT;
    }
    AtcCoefficientsWrite::Coefficients next;
    next.t0 = t0New;
    // The first slopes go back as they were read before the run; T0 and the second slopes are the
    // new values.
    std::copy(savedFirst, savedFirst + 2, next.first);
    std::copy(slopes, slopes + 2, next.second);
    if (!prmWrite.run({AtcCoefficientsWrite::update(next)}))
        return prmWrite.failure();
    // Must come before close(): closing leads to reject(), which puts the saved coefficients back
    // while the provisional ones are held and would so undo the write.
    provisional.release();
    MessageBox::warning(this, tr(appTitle), tr("Updating ATC Parameters in the PRM file was successful!"));
    return close() ? 1 : 0;
}

// Puts the coefficients back before stopping the capture. A put-back that fails is told, but does
// not keep the capture from being stopped.
void TempCompStart::stopCollection()
{
    if (!putBackSavedCoefficients())
        tellPutBackFailed();
    stopCapture();
}

// When the stop is refused, the timer, the buffer and the counters stay as they are, since the
// capture may still be using the buffer.
void TempCompStart::stopCapture()
{
    CORVDevice *device = host ? host->device() : nullptr;
    const int stopped = device ? device->stopMeasure() : int(ORV_ERR_NOT_CONNECTED);
    if (stopped != 0) {
        if (device)
            device->DisplayORVErrorMessage(stopped);
        return;
    }
    timer.stop();
    releaseBuffer();
    triggerCount = 0;
    showWaiting(Waiting::Nothing);
    ui->progressBar->setValue(0);
    ui->progressBar->show();
}

// Builds the put-back from what it writes, how it writes and how it reads the result. Both
// functions use this dialog's members, so the object must not outlive the dialog; the two callers
// keep it as a local variable.
ValuesPutBack TempCompStart::savedCoefficientsPutBack()
{
    CORVDevice *device = host ? host->device() : nullptr;
    // The one call writes only what the read shows.
    return ValuesPutBack(provisional, device,
                         {tr("The temperature compensation"), coefficientsText(savedT0, savedFirst, savedSecond),
                          [this] {
                              // Copies again, so that a repeated attempt writes the same saved
                              // values.
                              float first[2] = {savedFirst[0], savedFirst[1]};
                              float second[2] = {savedSecond[0], savedSecond[1]};
                              return ValuesPutBack::Refusal{thermal->resetThermalCoef(savedT0, first, second),
                                                            tr("write the temperature compensation")};
                          },
                          [this] { return coefficientsInForce(); }, true});
}

// Returns true when the saved values are back or nothing was held. On false the reason is kept in
// putBackFailure for tellPutBackFailed().
bool TempCompStart::putBackSavedCoefficients()
{
    if (!provisional.held())
        return true;
    ValuesPutBack putBack = savedCoefficientsPutBack();
    if (putBack.run() == ValuesPutBack::Outcome::Back)
        return true;
    putBackFailure = putBack.notBackText();
    return false;
}

ValuesPutBack::Reading TempCompStart::coefficientsInForce() const
{
    bool supported = false;
    float t0 = 0.0f;
    float first[2] = {0.0f, 0.0f};
    float second[2] = {0.0f, 0.0f};
    ValuesPutBack::Reading reading;
    reading.result = thermal->getNewThermalCompValues(supported, t0, first, second);
    if (reading.result == ORV_OK) {
        // Compared exactly, without a tolerance: both sides are floats obtained through the same
        // read call, and a value that is merely close does not count as put back.
        reading.own = t0 == savedT0 && std::equal(first, first + 2, savedFirst)
                      && std::equal(second, second + 2, savedSecond);
        reading.text = coefficientsText(t0, first, second);
    }
    return reading;
}

// Held beyond the dialog: reads the tracker without it. A run's neutral compensation is T0 and the
// second slopes zero over the first slopes the run found.
ProvisionalValues::Reading TempCompStart::neutralCompensationInForce(CORVDevice *device, float first0, float first1)
{
    bool supported = false;
    float t0 = 0.0f;
    float first[2] = {0.0f, 0.0f};
    float second[2] = {0.0f, 0.0f};
    ProvisionalValues::Reading reading;
    reading.result = CDevController(device).getNewThermalCompValues(supported, t0, first, second);
    if (reading.result == ORV_OK) {
        // The first slopes are part of the test because the reset wrote them unchanged. Values
        // that someone else has set since then do not match and are not taken for the run's own.
        reading.provisional = t0 == 0.0f && first[0] == first0 && first[1] == first1 && second[0] == 0.0f
                              && second[1] == 0.0f;
        reading.text = coefficientsText(t0, first, second);
    }
    return reading;
}

QString TempCompStart::coefficientsText(float t0, const float *first, const float *second)
{
    // Seven significant digits: 21.5 stays 21.5, and 0.00012345678 becomes 0.0001234568.
    const auto number = [](float value) { return QString::number(double(value), 'g', 7); };
    return tr("T0 = %1, first slopes %2 and %3, second slopes %4 and %5")
        .arg(number(t0), number(first[0]), number(first[1]), number(second[0]), number(second[1]));
}

// A Stop or a new run that could not put the values back: the window stays, and both ways of
// trying again are at hand.
void TempCompStart::tellPutBackFailed()
{
    // Shows the text that putBackSavedCoefficients() stored, so it is to be called right after
    // that method returned false.
    MessageBox::warning(this, tr(appTitle),
                        putBackFailure + tr("\n\nClose the window or start a new run to try again."));
}
