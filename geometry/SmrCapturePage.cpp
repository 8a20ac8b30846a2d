/*
 * Runs a series of picks against the tracker, with the derived page supplying count, labels and
 * pictures. Showing the page arms the capture and starts a timer; a Pick triggers the capture and
 * keeps the live reading, and a later timer tick collects the captured record. Each pick therefore
 * leaves two readings: the live one goes to the table and the pick line of the log, the captured
 * one to the evaluation. After the last pick the series is evaluated, polling stops and Next
 * becomes available.
 */
#include "SmrCapturePage.h"

#include "LogFile.h"
#include "PickRefusal.h"
#include "ProcedureHost.h"
#include "ProcedureSounds.h"
#include "RealtimeRecord.h"
#include "SMRCheckWzd.h"
#include "TextWidget.h"
#include "ui_smrcheckbb.h"

#include <orvinterface/CORVDevice.h>

#include <QAbstractButton>
#include <QTextStream>

SmrCapturePage::SmrCapturePage(ProcedureHost *procedureHost, const Setup &pageSetup)
    : setup(pageSetup)
    , ui(new Ui::smrCheckBB)
    , host(procedureHost)
    , poll(this, pollMs)
    , buttons(this)
{
    ui->setupUi(this);
    setTitle(tr(setup.title));
    ui->trk1->setTitle(tr(setup.groupTitle));
    ui->rtValue->setColumnCount(4);
    ui->rtValue->setHorizontalHeaderLabels({tr("X"), tr("Y"), tr("Z"), tr("ADM Intensity")});
    ui->rtValue->setRowCount(setup.records);
    buttons.setHandler(QWizard::CustomButton2, [this] { pick(); });
}

SmrCapturePage::~SmrCapturePage()
{
    poll.stop();
    // The tracker lets go of the buffer before it is freed.
    capture.release(host->device());
    delete ui;
}

SMRCheckWzd *SmrCapturePage::smrWizard() const
{
    return qobject_cast<SMRCheckWzd *>(wizard());
}

// Works because page ids are consecutive: 1 leads to 2, 2 to 3.
int SmrCapturePage::nextId() const
{
    return setup.id + 1;
}

bool SmrCapturePage::isComplete() const
{
    return isEvaluated;
}

void SmrCapturePage::arm()
{
    TCKDATAMASK mask;
    unsigned count = 0;
    if (SMRCheckWzd *smr = smrWizard())
        smr->captureSetup(mask, count);
    capture.arm(host->device(), mask, armedRecords(count));
}

void SmrCapturePage::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    QWizard *w = wizard();
    if (!w)
        return;
    if (!visible) {
        buttons.hide({QWizard::CustomButton1, QWizard::CustomButton2});
        pickCount = 0;
        return;
    }
    // Set here and not in the constructor, since derived constructors fill rowLabels only after
    // the base part is built.
    ui->rtValue->setVerticalHeaderLabels(rowLabels);
    ui->trk1Val->textColor = Qt::black;
    currentSize = host->homeSmrIndex();
    // Each showing starts a new series: count and evaluated state go back before the capture is
    // armed, and Next stays disabled until the new picks are done.
    pickCount = 0;
    isEvaluated = false;
    rehome.reset();
    arm();
    buttons.show({{QWizard::CustomButton2, tr("Pick")}});
    if (QAbstractButton *next = w->button(QWizard::NextButton))
        next->setEnabled(false);
    poll.start();
    showPrompt();
    if (QTextStream *out = LogFile::stream()) {
        *out << shownLogLine();
        out->flush();
    }
}

// The guide picture and prompt are asked for only while a pick is open, so the index passed stays
// below setup.records.
void SmrCapturePage::showPrompt()
{
    const bool done = pickCount >= setup.records;
    setPixmap(QWizard::WatermarkPixmap,
              QPixmap(QString::fromLatin1(done ? setup.completePicture : guidePicture(pickCount))));
    ui->trk1Val->textColor = done ? Qt::green : Qt::black;
    ui->trk1Val->setText(done ? tr("Pick Done") : prompt(pickCount));
}

void SmrCapturePage::pick()
{
    // A click is ignored once the series is full or while an earlier trigger still waits for its
    // record; otherwise liveAtPick could be replaced before it is used.
    if (pickCount >= setup.records || capture.waiting())
        return;
    CORVDevice *device = host->device();
    REALTIME_INFO info;
    if (device->getRTData(info) != ORV_OK || !RealtimeRecord::validDistance(info)) {
        PickRefusal::noBeamAtPick(this);
        return;
    }
    // A failed trigger leaves the count and the button as they were, so the user can pick again.
    if (!capture.trigger(device))
        return;
    liveAtPick = info;
    // Stays disabled until collectPick() has dealt with the record, whether it is taken or
    // refused.
    buttons.setEnabled(QWizard::CustomButton2, false);
}

// The record of the last Pick once captured: with a valid distance the pick counts (the live
// values of its moment in the log and the table); without, nothing is counted and the capture
// is armed afresh for the picks still to take.
void SmrCapturePage::collectPick()
{
    REALTIME_INFO record;
    const TriggeredCapture::Arrival arrival = capture.arrival(record);
    if (arrival == TriggeredCapture::Arrival::None)
        return;
    if (arrival == TriggeredCapture::Arrival::Taken) {
        takePick(record);
        return;
    }
    arm();
    buttons.setEnabled(QWizard::CustomButton2, true);
    if (arrival == TriggeredCapture::Arrival::NoBeam)
        PickRefusal::beamLeftDuringPoint(this);
    else
        PickRefusal::recordMissing(this);
}

void SmrCapturePage::takePick(const REALTIME_INFO &record)
{
    // Both limits are checked because pickCount is about to serve as an index into taken.
    if (pickCount >= setup.records || pickCount >= kMostRecords)
        return;
    const REALTIME_INFO &info = liveAtPick;
    const double factor = host->lengthFactor();
    const SmrCheckReport::Record shown{float(info.x * factor), float(info.y * factor), float(info.z * factor),
                                       info.admIntensity};
    if (QTextStream *out = LogFile::stream()) {
        SmrCheckReport::writePickLine(*out, pickLabel(pickCount), shown);
        out->flush();
    }
    // fillRow() uses pickCount as its row, so it has to run before the increment.
    fillRow(info);
    taken[pickCount] = record;
    ++pickCount;
    // With six records the button returns after picks one to five; after the sixth, 6 < 6 is false
    // and it stays off.
    buttons.setEnabled(QWizard::CustomButton2, pickCount < setup.records);
    showPrompt();
    ProcedureSounds::play(ProcedureSounds::kMeasureDone);
    if (pickCount >= setup.records)
        evaluate();
}

// Lengths are scaled by the host's factor, the intensity is not. Each cell has three decimals in a
// width of ten: 12.3456 becomes "12.346" with four spaces in front.
void SmrCapturePage::fillRow(const REALTIME_INFO &info)
{
    const double factor = host->lengthFactor();
    const double values[4] = {info.x * factor, info.y * factor, info.z * factor, info.admIntensity};
    for (int column = 0; column < 4; ++column)
        ui->rtValue->setItem(pickCount, column,
                             new QTableWidgetItem(QStringLiteral("%1").arg(values[column], 10, 'f', 3)));
}

void SmrCapturePage::timerEvent(QTimerEvent *event)
{
    if (!poll.isTick(event))
        return;
    CORVDevice *device = host->device();
    poll.read(device);
    // Uses the record just read: whether the beam is present, and the SMR size noted when the page
    // was shown.
    rehome.tick(device, !LivePoll::captureBeamLost(poll.record()), currentSize);
    // The count is brought up to date first, as collectPick() then asks whether a record has
    // arrived.
    capture.updateCount(device);
    collectPick();
}

void SmrCapturePage::evaluate()
{
    SmrCheckReport::Record records[kMostRecords];
    const int count = std::min<int>(setup.records, kMostRecords);
    for (int i = 0; i < count; ++i) {
        const REALTIME_INFO &info = taken[i];
        // Lengths stay unscaled here; the factor is passed separately to the log writer, and the
        // derived page receives the raw values.
        records[i] = SmrCheckReport::Record{info.x, info.y, info.z, info.admIntensity};
    }
    if (QTextStream *out = LogFile::stream()) {
        SmrCheckReport::writeRmsLines(*out, records, count, host->lengthFactor());
        out->flush();
    }
    evaluatedRecords(records, count);
    // Must be set before completeChanged() is emitted, because the wizard answers that signal by
    // calling isComplete().
    isEvaluated = true;
    poll.stop();
    emit completeChanged();
}

bool SmrCapturePage::validatePage()
{
    poll.stop();
    return isEvaluated && QWizardPage::validatePage();
}
