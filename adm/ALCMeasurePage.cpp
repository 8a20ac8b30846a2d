#include "ALCMeasurePage.h"

#include "ALCIntroPage.h"
#include "ALCWizard.h"
#include "AdmFormat.h"
#include "AdmPictures.h"
#include "AdmPointTable.h"
#include "AdmTolerance.h"
#include "GlobalData.h"
#include "PageWatermark.h"
#include "ProcedureClock.h"
#include "SoundCue.h"
#include "TextWidget.h"
#include "ui_alcprocpage.h"

#include <orvinterface/CDevController.h>

#include <QAbstractButton>
#include <QTimerEvent>

namespace {

bool isTracked(const REALTIME_INFO &info)
{
    return !info.pathError && info.operationMode == ORV_MODE_TRACK;
}

bool isAtBirdbath(const REALTIME_INFO &info)
{
    return !info.distanceError && !info.pathError && info.operationMode == ORV_MODE_TRACK && info.trueIFM;
}

} // namespace

ALCMeasurePage::ALCMeasurePage(const QString &title, QWidget *parent)
    : QWizardPage(parent), ui(new Ui::ALCProcPageClass), watermark(this), display(nullptr, nullptr, nullptr)
{
    ui->setupUi(this);
    display = AdmMeasureDisplay(ui->ifmReading, ui->admReading, ui->checkBox);
    setTitle(title);
    PageWatermark::dress(this, AdmPictures::watermark, AdmPictures::logo, AdmPictures::banner);
    ui->table->setColumnCount(4);
}

ALCMeasurePage::~ALCMeasurePage()
{
    delete ui;
}

ALCWizard *ALCMeasurePage::alcWizard() const
{
    return qobject_cast<ALCWizard *>(wizard());
}

int ALCMeasurePage::nextId() const
{
    return ALCWizard::ResultPageId;
}

void ALCMeasurePage::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    ALCWizard *alc = alcWizard();
    if (!alc)
        return;
    if (!visible) {
        alc->setOption(QWizard::HaveCustomButton1, false);
        alc->setOption(QWizard::HaveCustomButton2, false);
        alc->setOption(QWizard::HaveCustomButton3, false);
        stopPolling();
        // Back to the introduction: a window that no tick feeds any more must not stay up.
        closeDistanceWindow();
        return;
    }
    prepareTable();
    configureButtons(alc);
    display.restart(&alc->distanceWindow);
    rehome.reset();
    returningToBirdbath = false;
    rowsShown = 0;
    watermark.invalidate();
    startRun(alc);
}

void ALCMeasurePage::prepareTable()
{
    units.lengthUnit(unitLabel);
    ui->table->setHorizontalHeaderLabels({tr("IFM (%1)").arg(unitLabel), tr("ADM (%1)").arg(unitLabel),
                                         tr("ADM Intensity (v)"), tr("IFM-ADM (%1)").arg(unitLabel)});
    AdmPointTable::fitColumns(ui->table, AdmFormat::cell(-AdmFormat::kWidestCellValue));
    ui->admLabel->setTitle(tr("ADM(%1)").arg(unitLabel));
    ui->ifmLabel->setTitle(tr("IFM(%1)").arg(unitLabel));
    ui->table->clearContents();
    ui->table->setRowCount(static_cast<int>(AdmCaptureSet::capacity));
}

void ALCMeasurePage::startPolling()
{
    timer.start(ProcedureClock::realMs(kPollMs), this);
}

void ALCMeasurePage::stopPolling()
{
    if (timer.isActive())
        timer.stop();
}

int ALCMeasurePage::triggerRecord()
{
    return AdmMeasureDisplay::triggerAdmRecord(GlobalData::device);
}

void ALCMeasurePage::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timer.timerId()) {
        QWizardPage::timerEvent(event);
        return;
    }
    ProcedureClock::passed(kPollMs);
    if (ALCWizard *alc = alcWizard(); alc && alc->endIfTrackerChanged())
        return;
    if (AdmMeasureDisplay::tellCaptureTakenOver(this, GlobalData::calibrationSet)) {
        stopPolling();
        closeDistanceWindow();
        return;
    }
    REALTIME_INFO info;
    quint32 status = 0;
    CDevController(GlobalData::device).GetRTData(info, status);
    updateLiveDisplay(info, status);
    collectNewPoint();
    if (!returningToBirdbath)
        afterNewPoints(info);
    checkCompletion(info);
}

void ALCMeasurePage::updateLiveDisplay(const REALTIME_INFO &info, quint32 status)
{
    const bool tracked = isTracked(info);
    if (tracked) {
        if (status == 0) {
            display.setReadingColour(Qt::black);
            trackedWithValidRecord();
        }
    } else {
        display.setReadingColour(Qt::red);
        beamLost();
        watermark.show(AdmPictures::intensityWarning);
    }
    ALCWizard *alc = alcWizard();
    if (alc && rehome.tick(GlobalData::device, tracked, alc->smrIndex))
        rehomeSent(alc);

    if (status == 0) {
        if (AdmTolerance::intensityIsLow(info.admIntensity, kLowIntensityV))
            watermark.show(lowIntensityPicture());
        display.showReadings(units.convertLength(info.distance), units.convertLength(info.admDistance));
    }
    const AdmCaptureSet &set = GlobalData::calibrationSet;
    display.showInDistanceWindow(tr("%1 Point out of %2").arg(set.collectedCount).arg(set.targetCount),
                                 units.convertLength(info.distance));
    display.followViewDistance();
}

void ALCMeasurePage::collectNewPoint()
{
    if (!GlobalData::pollCalibrationPoint())
        return;
    const AdmCaptureSet &set = GlobalData::calibrationSet;
    const quint32 collected = qMin<quint32>(set.collectedCount, AdmCaptureSet::capacity);
    for (; rowsShown < collected; ++rowsShown) {
        const int row = static_cast<int>(rowsShown);
        AdmPointTable::setPointRow(ui->table, row, units.convertLength(set.ifm[row]), units.convertLength(set.adm[row]),
                                   set.intensity[row], &AdmFormat::cell);
        pointArrived(set.intensity[row]);
    }
    if (collected > 0)
        ui->table->scrollToItem(ui->table->item(static_cast<int>(collected) - 1, 0));
    unsetCursor();
}

void ALCMeasurePage::checkCompletion(const REALTIME_INFO &info)
{
    const AdmCaptureSet &set = GlobalData::calibrationSet;
    ALCWizard *alc = alcWizard();
    if (!alc || set.collectedCount != set.targetCount || !GlobalData::device)
        return;
    CORVDevice *device = GlobalData::device;
    if (!returningToBirdbath) {
        if (device->Home(alc->smrIndex) == 0)
            returningToBirdbath = true;
        return;
    }
    // The birdbath intensity is only meaningful once the home has ended with the target back.
    if (device->getCurrentTask() == BeamLossRehome::kHomeTask || !isAtBirdbath(info))
        return;
    REALTIME_INFO atBirdbath;
    device->getRTData(atBirdbath);
    if (AdmTolerance::intensityIsLow(atBirdbath.admIntensity, kLowBirdbathIntensityV))
        alc->introPage()->lowIntensityAtBirdbath = true;
    alc->button(QWizard::NextButton)->click();
    SoundCue::play(QStringLiteral("ORV_Sound/MeasureDone"));
}

void ALCMeasurePage::closeDistanceWindow()
{
    display.closeDistanceWindow();
}

bool ALCMeasurePage::validatePage()
{
    stopPolling();
    closeDistanceWindow();
    if (ALCWizard *alc = alcWizard()) {
        alc->setOption(QWizard::HaveCustomButton1, false);
        alc->setOption(QWizard::HaveCustomButton2, false);
        alc->setOption(QWizard::HaveCustomButton3, false);
    }
    return QWizardPage::validatePage();
}
