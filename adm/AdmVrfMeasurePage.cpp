#include "AdmVrfMeasurePage.h"

#include "AdmFormat.h"
#include "AdmLogBlock.h"
#include "AdmPointTable.h"
#include "AdmTolerance.h"
#include "AdmVrfWzd.h"
#include "GlobalData.h"
#include "LogFile.h"
#include "ProcedureClock.h"
#include "ProcedureHost.h"
#include "SoundCue.h"
#include "TextWidget.h"
#include "admvfrintro.h"
#include "ui_admvrfproc.h"

#include <orvinterface/CDevController.h>

#include <QAbstractButton>
#include <QTextStream>
#include <QTimerEvent>

namespace {

bool beamProblem(const REALTIME_INFO &info)
{
    return info.pathError || info.operationMode != ORV_MODE_TRACK;
}

} // namespace

AdmVrfMeasurePage::AdmVrfMeasurePage(ProcedureHost *procedureHost, int pollPeriodMs)
    : QWizardPage(ProcedureHost::widgetOf(procedureHost)), ui(new Ui::AdmVrfProcClass), host(procedureHost),
      watermark(this), pollMs(pollPeriodMs), display(nullptr, nullptr, nullptr)
{
    ui->setupUi(this);
    display = AdmMeasureDisplay(ui->ifmVal, ui->admVal, ui->checkBox);
    setTitle(tr("ADM Verification Procedure"));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/rsc/image/watermark2.PNG")));
    units.lengthUnit(unitLabel);
    ui->table->setColumnCount(4);
    prepareTable();
    ui->table->setRowCount(0);
}

AdmVrfMeasurePage::~AdmVrfMeasurePage()
{
    delete ui;
}

AdmVrfWzd *AdmVrfMeasurePage::verificationWizard() const
{
    return qobject_cast<AdmVrfWzd *>(wizard());
}

int AdmVrfMeasurePage::nextId() const
{
    return AdmVrfWzd::ResultPageId;
}

QString AdmVrfMeasurePage::tableCell(double value)
{
    return QString::asprintf("%15.*f", kTableDecimals, value);
}

void AdmVrfMeasurePage::prepareTable()
{
    units.lengthUnit(unitLabel);
    ui->table->setHorizontalHeaderLabels({tr("IFM (%1)").arg(unitLabel), tr("ADM (%1)").arg(unitLabel),
                                         tr("ADM Intensity (V)"), tr("IFM-ADM (%1)").arg(unitLabel)});
    AdmPointTable::fitColumns(ui->table, tableCell(-AdmFormat::kWidestCellValue));
    ui->lblADM->setTitle(tr("ADM(%1)").arg(unitLabel));
    ui->lblIFM->setTitle(tr("IFM(%1)").arg(unitLabel));
    ui->table->clearContents();
    ui->table->setRowCount(int(GlobalData::verificationSet.targetCount));
}

void AdmVrfMeasurePage::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    AdmVrfWzd *verification = verificationWizard();
    if (!verification)
        return;
    if (!visible) {
        verification->setOption(QWizard::HaveCustomButton2, false);
        stopPolling();
        display.closeDistanceWindow();
        return;
    }
    prepareTable();
    display.restart(&verification->distanceWindow);
    rehome.reset();
    rowsShown = 0;
    splineErrorShown = false;
    watermark.invalidate();
    startRun(verification);
}

void AdmVrfMeasurePage::startPolling()
{
    timer.start(ProcedureClock::realMs(pollMs), this);
}

void AdmVrfMeasurePage::stopPolling()
{
    if (timer.isActive())
        timer.stop();
}

void AdmVrfMeasurePage::markPointPicked()
{
    if (AdmVrfWzd *verification = verificationWizard())
        verification->introPage()->pointPicked = true;
}

void AdmVrfMeasurePage::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timer.timerId()) {
        QWizardPage::timerEvent(event);
        return;
    }
    ProcedureClock::passed(pollMs);
    if (AdmMeasureDisplay::tellCaptureTakenOver(this, GlobalData::verificationSet)) {
        stopPolling();
        display.closeDistanceWindow();
        return;
    }
    REALTIME_INFO info;
    quint32 status = 0;
    CDevController(GlobalData::device).GetRTData(info, status);
    updateLive(info, status);
    if (!splineFileReady())
        return;
    collectNewPoints();
    if (completeWhenFull())
        return;
    afterTick(info, status);
}

void AdmVrfMeasurePage::updateLive(const REALTIME_INFO &info, quint32 status)
{
    const bool lost = beamProblem(info);
    if (lost) {
        display.setReadingColour(Qt::red);
        watermark.show(":/rsc/image/ADMVerify_Intensity_Warning.PNG");
    } else if (status == 0) {
        display.setReadingColour(Qt::black);
    }
    if (AdmVrfWzd *verification = verificationWizard())
        rehome.tick(GlobalData::device, !lost, verification->smrIndex);

    chooseWatermark(info, status);
    display.showInDistanceWindow(tr("Collected Points: %1").arg(pointCount), units.convertLength(info.distance));
    display.followViewDistance();
    if (status == 0)
        display.showReadings(units.convertLength(info.distance), units.convertLength(info.admDistance));
}

bool AdmVrfMeasurePage::splineFileReady()
{
    bool present = false;
    const int result = CDevController(GlobalData::device).isADMSplineFilePresent(present);
    if (result == 0)
        return true;
    // Shown once per showing of the page: on every tick it would bury the user in boxes.
    if (!splineErrorShown && GlobalData::device) {
        splineErrorShown = true;
        GlobalData::device->DisplayORVErrorMessage(result);
    }
    return false;
}

void AdmVrfMeasurePage::collectNewPoints()
{
    if (!GlobalData::pollVerificationPoint())
        return;
    const AdmCaptureSet &set = GlobalData::verificationSet;
    const quint32 collected = qMin<quint32>(set.collectedCount, AdmCaptureSet::capacity);
    for (; rowsShown < collected; ++rowsShown) {
        const int row = int(rowsShown);
        AdmPointTable::setPointRow(ui->table, row, units.convertLength(set.ifm[row]), units.convertLength(set.adm[row]),
                                   set.intensity[row], &AdmVrfMeasurePage::tableCell);
        // Judged on the millimetre values, whatever unit the table shows.
        if (AdmTolerance::pointOutOfTolerance(set.ifm[row], set.adm[row]))
            ui->table->item(row, 3)->setForeground(Qt::red);
    }
    if (collected > 0)
        ui->table->scrollToItem(ui->table->item(int(collected) - 1, 0));
    setCursor(Qt::ArrowCursor);
    pointsArrived(collected);
}

bool AdmVrfMeasurePage::completeWhenFull()
{
    const AdmCaptureSet &set = GlobalData::verificationSet;
    AdmVrfWzd *verification = verificationWizard();
    if (!verification || set.collectedCount != set.targetCount)
        return false;
    verification->setOption(QWizard::HaveCustomButton2, false);
    verification->setOption(QWizard::HaveCustomButton3, false);
    verification->introPage()->captureCompleted = true;
    stopPolling();
    SoundCue::play(QStringLiteral("ORV_Sound/MeasureDone"));
    verification->button(QWizard::NextButton)->click();
    return true;
}

bool AdmVrfMeasurePage::validatePage()
{
    stopPolling();
    display.closeDistanceWindow();
    if (AdmVrfWzd *verification = verificationWizard()) {
        verification->pointCount = pointCount;
        verification->setOption(QWizard::HaveCustomButton2, false);
    }
    // A run without a point leaves nothing in the tracker log.
    if (pointCount > 0)
        writeLogBlock();
    return QWizardPage::validatePage();
}

void AdmVrfMeasurePage::writeLogBlock()
{
    QTextStream *log = LogFile::stream();
    if (!log)
        return;
    QTextStream &out = *log;
    AdmLogBlock::writeHead(out, QStringLiteral("ADM Verification at: "), GlobalData::device);
    out << QString::fromLatin1(logColumns()).arg(unitLabel, unitLabel, unitLabel) << Qt::endl;
    const AdmCaptureSet &set = GlobalData::verificationSet;
    const int count = qMin<int>(pointCount, int(AdmCaptureSet::capacity));
    for (int i = 0; i < count; ++i) {
        const float ifm = units.convertLength(set.ifm[i]);
        const float adm = units.convertLength(set.adm[i]);
        out << QString::asprintf("%12.4f\t%12.4f\t%12.4f\t%6.4f", ifm, adm, ifm - adm, set.intensity[i]) << Qt::endl;
    }
    out << Qt::endl << Qt::endl;
}
