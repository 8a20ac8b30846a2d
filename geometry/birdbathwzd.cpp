#include "birdbathwzd.h"

#include "BeamLossRehome.h"
#include "BirdbathSetupPage.h"
#include "BirdbathSize.h"
#include "GeometryCorrectionWrite.h"
#include "PrmWriteBack.h"
#include "ProcedureHost.h"
#include "ProcedureSounds.h"
#include "ReportFragment.h"
#include "TaskWaiter.h"
#include "bbMeasOut.h"
#include "bbPreintrowzd.h"
#include "bbinputdist.h"
#include "bbintropagewzd.h"
#include "bbresultwzd.h"
#include "bbscalebar.h"
#include "bbtrkaligninsidewzd.h"
#include "bbtrkalignsbarwzd.h"
#include "bbtrkalignwzd.h"
#include "bbtrkinsidewzd.h"
#include "convert_unit.h"
#include "memFile.h"

#include <orvinterface/CORVDevice.h>

#include <QAbstractButton>

birdbathwzd::birdbathwzd(ProcedureHost *host)
    : ProcedureWizard(host)
    , savedSmrIndex(host->homeSmrIndex())
    , prmWrite(host)
{
    setUpForm("birdbathWzdClass", QSize(400, 300), "Birdbath Calibration Wizard");
    page0 = new bbPreintrowzd(host);
    page1 = new bbintropagewzd(host);
    page2 = new bbtrkalignwzd(host);
    page3 = new bbMeasOut(host);
    page4 = new BirdbathSetupPage(host, BirdbathSetupPage::insideAlignment);
    page8 = new bbinputdist(host);
    page5 = new bbtrkaligninsidewzd(host);
    page6 = new bbtrkinsidewzd(host);
    page9 = new bbtrkalignsbarwzd(host);
    page7 = new BirdbathSetupPage(host, BirdbathSetupPage::scaleBarAlignment);
    page10 = new bbscalebar(host);
    page11 = new bbresultwzd(host);
    setPages({page0, page1, page2, page3, page4, page5, page6, page7, page8, page9, page10, page11});
    scaleBarRoute = false;
    setWindowTitle(tr("Birdbath Calibration Wizard"));
    setPixmap(QWizard::BannerPixmap, QPixmap(QStringLiteral(":/rsc/image/Birdbath_Intro.png")));
    setOptions(QWizard::DisabledBackButtonOnLastPage);
    setOption(QWizard::NoBackButtonOnLastPage, true);
    setOption(QWizard::NoBackButtonOnStartPage, true);
    placeOnHostScreen();
    prmWrite.setProcedure({QStringLiteral("Birdbath Calibration"), tr("Finish"), tr("Cancel")}, this);
}

// The run ends with the tracker homed to the size it was homed to when the wizard opened.
birdbathwzd::~birdbathwzd()
{
    ProcedureHost *procedureHost = host();
    procedureHost->setHomeSmrIndex(savedSmrIndex);
    CORVDevice *device = procedureHost->device();
    if (device && device->getCurrentTask() != BeamLossRehome::kHomeTask)
        device->Home(savedSmrIndex);
}

void birdbathwzd::captureSetup(TCKDATAMASK &mask, unsigned &count) const
{
    mask = captureMask;
    count = captureCount;
}

void birdbathwzd::accept()
{
    // Finish may wait for a running home in a nested event loop: nothing may start it again.
    if (finishing)
        return;
    finishing = true;
    const QList<QAbstractButton *> held = holdButtons();
    setCursor(Qt::WaitCursor);
    const bool written = writeBack();
    if (written)
        writeReport();
    unsetCursor();
    finishing = false;
    if (!written) {
        for (QAbstractButton *button : held)
            button->setEnabled(true);
        return;
    }
    QDialog::accept();
    ProcedureSounds::play(ProcedureSounds::kMeasureDone);
}

QList<QAbstractButton *> birdbathwzd::holdButtons()
{
    QList<QAbstractButton *> held;
    for (QWizard::WizardButton which : {QWizard::BackButton, QWizard::NextButton, QWizard::FinishButton,
                                        QWizard::CancelButton, QWizard::CustomButton1, QWizard::CustomButton2,
                                        QWizard::CustomButton3}) {
        QAbstractButton *b = button(which);
        if (b && b->isEnabled()) {
            b->setEnabled(false);
            held << b;
        }
    }
    return held;
}

// What the write relies on is checked before anything is written: the live record (its air
// temperature is written) and a tracker free to home once the corrections are in, so that a
// tracker that could not home is left as it was.
int birdbathwzd::readyToWrite(CORVDevice *device, REALTIME_INFO &record)
{
    const int result = device->getRTData(record);
    if (result != ORV_OK)
        return result;
    if (!TaskWaiter::waitWhileRunning(device, BeamLossRehome::kHomeTask, TaskWaiter::kHomeWaitLimitMs)
        || device->getCurrentTask() != 0)
        return ORV_ERR_TASK_RUNNING;
    // The live record does not tell an idle servo from disabled motor power: either way the
    // home after the write would be refused.
    if (device->getRTData(record) != ORV_OK || record.operationMode == ORV_MODE_IDLE)
        return ORV_ERR_POWER_DISABLED;
    return ORV_OK;
}

// Every call is checked: a failure before or during the write is told as a refused write and
// leaves the wizard open with nothing uploaded, so that Finish can be pressed again. Once the
// corrections are uploaded the tracker homes on its corrected distance.
bool birdbathwzd::writeBack()
{
    ProcedureHost *procedureHost = host();
    CORVDevice *device = procedureHost->device();
    const int index = procedureHost->homeSmrIndex();
    REALTIME_INFO record;
    const int ready = readyToWrite(device, record);
    if (ready != ORV_OK) {
        prmWrite.refuse(ready);
        return false;
    }
    // While the tracker holds updates of an earlier Finish, that Finish's list is run again: the
    // write-back skips what is held, by its place in the list.
    const QList<PrmWriteBack::Update> updates = prmWrite.heldOnTracker() > 0 ? heldUpdates : updatesOf(record, index);
    const bool written = prmWrite.run(updates);
    heldUpdates = prmWrite.heldOnTracker() > 0 ? updates : QList<PrmWriteBack::Update>();
    // The corrections held are the ones a next Finish writes: the Apply boxes stay as they are.
    page11->holdApply(!heldUpdates.isEmpty());
    if (!written)
        return false;
    const int homed = device->Home(index);
    if (homed != ORV_OK)
        device->DisplayORVErrorMessage(homed);
    return true;
}

// The air temperature of the live record and the corrections ticked under Apply.
QList<PrmWriteBack::Update> birdbathwzd::updatesOf(const REALTIME_INFO &record, int homeSmrIndex) const
{
    // Without a weather station the record's air temperature was measured by nothing.
    std::optional<float> temperature;
    if (record.weatherStation)
        temperature = record.airTemperature;
    QList<GeometryCorrectionWrite::BirdbathCorrection> corrections;
    for (int size = 0; size < BirdbathSize::kCount; ++size) {
        if (page11->applies(size))
            corrections << GeometryCorrectionWrite::BirdbathCorrection{size, page11->correction[size]};
    }
    return GeometryCorrectionWrite::birdbath(temperature, homeSmrIndex, corrections);
}

void birdbathwzd::writeReport()
{
    convert_unit units(host());
    QString unit;
    const int decimals = units.lengthUnit(unit);
    const auto length = [&](double mm) { return QStringLiteral("%1").arg(double(units.convertLength(float(mm))), 12, 'f', decimals); };
    ReportFragment fragment(tr("<html><body><b>Operation : Birdbath Calibration.</b></body></html>"));
    if (scaleBarRoute) {
        // One row per measured size: the bar's known length and the length measured.
        fragment.add(ReportFragment::tableOpen()
                     + ReportFragment::headerRow({tr("SMR"), tr("Scalebar Length(%1)").arg(unit),
                                                  tr("Measured Length(%1)").arg(unit)}));
        QString differences;
        for (int size = 0; size < BirdbathSize::kCount; ++size) {
            if (!page10->measured[size])
                continue;
            fragment.add(ReportFragment::dataRow({BirdbathSize::label(size), length(page10->referenceLength[size]),
                                                  length(page10->measuredLength[size])}));
            differences += tr("Difference%1(%2) : %3").arg(BirdbathSize::label(size), unit,
                                                           length(page10->distError[size]));
        }
        fragment.add(tr("</table></br></body></html>") + differences);
    } else {
        const int size = qMax(0, BirdbathSize::firstChosen(this));
        const float outside = page3->targetDistance[size];
        const float inside = page6->targetDistance[size];
        fragment.add(ReportFragment::tableOpen()
                     + ReportFragment::headerRow({tr("Targets Outside Distance(%1)").arg(unit),
                                                  tr("Targets Inside Distance(%1)").arg(unit)})
                     + ReportFragment::dataRow({length(outside), length(inside)}) + tr("</table></br></body></html>")
                     + tr("Difference: (Outside Dist - Inside Dist)(%1) : %2").arg(unit, length(outside - inside)));
    }
    fragment.appendTo(host()->reportBuffer());
    page11->appendNotes();
}
