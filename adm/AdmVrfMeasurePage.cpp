/*
 * Fits the general measuring page to the verification capture in GlobalData. On each tick the base
 * class asks readyToCollect, then passes new rows to pointsShown and ends with finishTick, which
 * leaves for the result once the set is full. The derived page starts the run and keeps
 * pointCount, which this class only reads: for the progress text, the wizard and the log.
 */
#include "AdmVrfMeasurePage.h"

#include "AdmLogBlock.h"
#include "AdmTolerance.h"
#include "AdmVrfWzd.h"
#include "GlobalData.h"
#include "LogFile.h"
#include "ProcedureHost.h"
#include "SoundCue.h"
#include "TextWidget.h"
#include "admvfrintro.h"
#include "ui_admvrfproc.h"

#include <orvinterface/CDevController.h>

#include <QAbstractButton>
#include <QTextStream>

namespace {

constexpr const char *kIntensityWarning = ":/rsc/image/ADMVerify_Intensity_Warning.PNG";

AdmMeasurePage::Family verificationFamily(int pollMs)
{
    // Filled by position, so the values must keep the order of the members of Family; the 1 is the
    // number of homes per beam loss.
    return {&GlobalData::verificationSet, &GlobalData::pollVerificationPoint,
            [] { return int(GlobalData::verificationSet.targetCount); }, pollMs, AdmVrfWzd::ResultPageId,
            {QWizard::HaveCustomButton2}, 1, &AdmVrfMeasurePage::tableCell,
            QT_TRANSLATE_NOOP("AdmMeasurePage", "ADM Intensity (V)"), kIntensityWarning};
}

} // namespace

AdmVrfMeasurePage::AdmVrfMeasurePage(ProcedureHost *procedureHost, int pollPeriodMs)
    : AdmMeasurePage(procedureHost, ProcedureHost::widgetOf(procedureHost), verificationFamily(pollPeriodMs)),
      ui(new Ui::AdmVrfProcClass)
{
    ui->setupUi(this);
    attachForm({ui->table, ui->lblIFM, ui->lblADM, ui->ifmVal, ui->admVal, ui->checkBox});
    setTitle(tr("ADM Verification Procedure"));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/rsc/image/watermark2.PNG")));
    // Sets labels and column widths early, then drops the rows again: the table stays empty until
    // setVisible prepares it for a run.
    prepareTable();
    ui->table->setRowCount(0);
}

AdmVrfMeasurePage::~AdmVrfMeasurePage()
{
    delete ui;
}

AdmVrfWzd *AdmVrfMeasurePage::verificationWizard() const
{
    // Null when the page is not inside this kind of wizard, which the callers check or pass on.
    return qobject_cast<AdmVrfWzd *>(wizard());
}

QString AdmVrfMeasurePage::tableCell(double value)
{
    // The star takes the decimals from kTableDecimals: 1.5 becomes 1.50000 with eight spaces
    // before it.
    return QString::asprintf("%15.*f", kTableDecimals, value);
}

AdmMeasurePage::Run AdmVrfMeasurePage::procedureRun() const
{
    return runIn(verificationWizard());
}

QString AdmVrfMeasurePage::progressText() const
{
    return tr("Collected Points: %1").arg(pointCount);
}

const char *AdmVrfMeasurePage::lowIntensityPicture() const
{
    return kIntensityWarning;
}

void AdmVrfMeasurePage::beginRun()
{
    // Cleared before the run starts, so each showing can report the error once more.
    splineErrorShown = false;
    startRun(verificationWizard());
}

void AdmVrfMeasurePage::markPointPicked()
{
    if (AdmVrfWzd *verification = verificationWizard())
        verification->introPage()->pointPicked = true;
}

bool AdmVrfMeasurePage::readyToCollect()
{
    bool present = false;
    CORVDevice *tracker = device();
    const int result = CDevController(tracker).isADMSplineFilePresent(present);
    if (result == 0)
        return true;
    // Shown once per showing of the page: on every tick it would bury the user in boxes.
    if (!splineErrorShown && tracker) {
        // Set before the message goes up, so a tick arriving meanwhile would not open a second
        // one. Without a tracker the flag stays clear and the one message is not used up.
        splineErrorShown = true;
        tracker->DisplayORVErrorMessage(result);
    }
    return false;
}

void AdmVrfMeasurePage::pointsShown(int firstRow, quint32 collected)
{
    const AdmCaptureSet &set = GlobalData::verificationSet;
    // Judged on the millimetre values, whatever unit the table shows.
    for (int row = firstRow; row < int(collected); ++row) {
        // Column 3 is the difference. collectNewPoints has just created these items, so the colour
        // has to be applied here, after it, and stays with the item until the table is cleared.
        if (AdmTolerance::pointOutOfTolerance(set.ifm[row], set.adm[row]))
            ui->table->item(row, 3)->setForeground(Qt::red);
    }
    setCursor(Qt::ArrowCursor);
    pointsArrived(collected);
}

void AdmVrfMeasurePage::finishTick(const REALTIME_INFO &info, quint32 status)
{
    // The derived page's own end of tick is skipped once the set is full, as the page is then
    // moving on.
    if (!completeWhenFull())
        afterTick(info, status);
}

bool AdmVrfMeasurePage::completeWhenFull()
{
    const AdmCaptureSet &set = GlobalData::verificationSet;
    AdmVrfWzd *verification = verificationWizard();
    if (!verification || set.collectedCount != set.targetCount)
        return false;
    // The buttons go first, so no further pick can be asked for through them while the page moves
    // on.
    verification->setOption(QWizard::HaveCustomButton2, false);
    verification->setOption(QWizard::HaveCustomButton3, false);
    verification->introPage()->captureCompleted = true;
    // Stopped before the wizard moves on, so a later tick cannot find the full set and complete it
    // a second time.
    stopPolling();
    SoundCue::play(QStringLiteral("ORV_Sound/MeasureDone"));
    ProcedureWizard::moveOnByItself(verification);
    return true;
}

void AdmVrfMeasurePage::pageAccepted()
{
    // Runs from validatePage with the polling stopped, so the count handed over and the points
    // logged below belong together.
    if (AdmVrfWzd *verification = verificationWizard())
        verification->pointCount = pointCount;
    // A run without a point leaves nothing in the tracker log.
    if (pointCount > 0)
        writeLogBlock();
}

void AdmVrfMeasurePage::writeLogBlock()
{
    QTextStream *log = LogFile::stream();
    // With no log stream open the points are not logged, and leaving the page goes on as usual.
    if (!log)
        return;
    QTextStream &out = *log;
    AdmLogBlock::writeHead(out, QStringLiteral("ADM Verification at: "), device());
    const QString &unit = lengthUnitLabel();
    // The column text takes the unit three times, for IFM, ADM and their difference.
    out << QString::fromLatin1(logColumns()).arg(unit, unit, unit) << Qt::endl;
    const AdmCaptureSet &set = GlobalData::verificationSet;
    // Limited to the capacity, since the loop reads the set's arrays by this count.
    const int count = qMin<int>(pointCount, int(AdmCaptureSet::capacity));
    for (int i = 0; i < count; ++i) {
        // Converted to the unit named in the heading; the difference is then taken from the
        // converted values.
        const float ifm = units.convertLength(set.ifm[i]);
        const float adm = units.convertLength(set.adm[i]);
        out << QString::asprintf("%12.4f\t%12.4f\t%12.4f\t%6.4f", ifm, adm, ifm - adm, set.intensity[i]) << Qt::endl;
    }
    out << Qt::endl << Qt::endl;
}
