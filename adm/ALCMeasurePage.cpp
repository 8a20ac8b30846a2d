/*
 * Runs the part of a calibration that manual and automatic picking share. The base class gets a
 * description of the calibration capture and calls back on each tick; new rows go to the derived
 * page through pointArrived. When the capture holds the target count, the target is homed, and
 * only a later tick that finds it at the birdbath moves the wizard on to the result.
 */
#include "ALCMeasurePage.h"

#include "ALCIntroPage.h"
#include "ALCWizard.h"
#include "AdmFormat.h"
#include "AdmPictures.h"
#include "AdmTolerance.h"
#include "GlobalData.h"
#include "SoundCue.h"
#include "TextWidget.h"
#include "ui_alcprocpage.h"

#include <QAbstractButton>

namespace {

bool isAtBirdbath(const REALTIME_INFO &info)
{
    return !info.distanceError && !info.pathError && info.operationMode == ORV_MODE_TRACK && info.trueIFM;
}

AdmMeasurePage::Family calibrationFamily()
{
    return {&GlobalData::calibrationSet,
            &GlobalData::pollCalibrationPoint,
            [] { return static_cast<int>(AdmCaptureSet::capacity); },
            ALCMeasurePage::kPollMs,
            ALCWizard::ResultPageId,
            {QWizard::HaveCustomButton1, QWizard::HaveCustomButton2, QWizard::HaveCustomButton3},
            1,
            &AdmFormat::cell,
            QT_TRANSLATE_NOOP("AdmMeasurePage", "ADM Intensity (v)"),
            AdmPictures::intensityWarning};
}

} // namespace

ALCMeasurePage::ALCMeasurePage(ProcedureHost *host, const QString &title, QWidget *parent)
    : AdmMeasurePage(host, parent, calibrationFamily()), ui(new Ui::ALCProcPageClass)
{
    ui->setupUi(this);
    // The form's widgets exist only after setupUi, so the base class can be given them no earlier.
    attachForm({ui->table, ui->ifmLabel, ui->admLabel, ui->ifmReading, ui->admReading, ui->checkBox});
    setTitle(title);
    PageWatermark::dress(this, AdmPictures::watermark, AdmPictures::logo, AdmPictures::banner);
}

ALCMeasurePage::~ALCMeasurePage()
{
    delete ui;
}

ALCWizard *ALCMeasurePage::alcWizard() const
{
    return qobject_cast<ALCWizard *>(wizard());
}

AdmMeasurePage::Run ALCMeasurePage::procedureRun() const
{
    return runIn(alcWizard());
}

QString ALCMeasurePage::progressText() const
{
    const AdmCaptureSet &set = GlobalData::calibrationSet;
    return tr("%1 Point out of %2").arg(set.collectedCount).arg(set.targetCount);
}

void ALCMeasurePage::beginRun()
{
    // Cleared before startRun, which starts the polling: a flag left from the last run would make
    // the first ticks skip afterNewPoints.
    returningToBirdbath = false;
    startRun(alcWizard());
}

bool ALCMeasurePage::tickMustEnd()
{
    ALCWizard *alc = alcWizard();
    return alc && alc->endIfTrackerChanged();
}

void ALCMeasurePage::pointsShown(int firstRow, quint32 collected)
{
    // One tick can bring several points: with firstRow 3 and collected 5, rows 3 and 4 are each
    // reported, in order.
    for (int row = firstRow; row < static_cast<int>(collected); ++row)
        pointArrived(GlobalData::calibrationSet.intensity[row]);
    unsetCursor();
}

void ALCMeasurePage::finishTick(const REALTIME_INFO &info, quint32 status)
{
    Q_UNUSED(status)
    if (!returningToBirdbath)
        afterNewPoints(info);
    checkCompletion(info);
}

void ALCMeasurePage::checkCompletion(const REALTIME_INFO &info)
{
    const AdmCaptureSet &set = GlobalData::calibrationSet;
    ALCWizard *alc = alcWizard();
    CORVDevice *tracker = device();
    if (!alc || set.collectedCount != set.targetCount || !tracker)
        return;
    if (!returningToBirdbath) {
        // If the home is not sent, the flag stays false and the next tick tries again.
        if (homeToTheNest(alc->smrIndex))
            returningToBirdbath = true;
        // This tick's reading was taken before the home was sent, so it cannot show the target's
        // return; later ticks judge that.
        return;
    }
    // The birdbath intensity is only meaningful once the home has ended with the target back.
    if (tracker->getCurrentTask() == BeamLossRehome::kHomeTask || !isAtBirdbath(info))
        return;
    REALTIME_INFO atBirdbath;
    tracker->getRTData(atBirdbath);
    // Kept on the introduction page because the result page reads its warnings there.
    if (AdmTolerance::intensityIsLow(atBirdbath.admIntensity, kLowBirdbathIntensityV))
        alc->introPage()->lowIntensityAtBirdbath = true;
    ProcedureWizard::moveOnByItself(alc);
    SoundCue::play(QStringLiteral("ORV_Sound/MeasureDone"));
}
