/*
 * Ties the four pages of the verification to one run and owns what they share: the report text,
 * the point count and the distance window. Pages add fragments through appendReport; accept hands
 * the whole text to the host's buffer, reject drops it. Both clear it, because the same wizard
 * serves the next run. Cancelling the wizard, or destroying it during a measurement, goes through
 * stopMeasuring.
 */
#include "AdmVrfWzd.h"

#include "AdmVrfProc.h"
#include "AdmVrfResult.h"
#include "AdmVrfStablePt.h"
#include "GlobalData.h"
#include "ProcedureHost.h"
#include "SoundCue.h"
#include "WithheldButton.h"
#include "admvfrintro.h"
#include "memFile.h"

#include <orvinterface/CDevController.h>

#include <QIcon>

AdmVrfWzd::AdmVrfWzd(ProcedureHost *host) : ProcedureWizard(host, Run::Modeless)
{
    setUpForm("AdmVrfWzdClass", QSize(400, 300), "ADM Verification Wizard");
    setWindowTitle(tr("ADM Verification Wizard"));
    // Before the pages: the result page withholds it whenever it is hidden or shown.
    finishButton = new WithheldButton(this);
    setButton(QWizard::FinishButton, finishButton);

    pageIntro = new admvfrintro(host);
    pageManual = new AdmVrfProc(host);
    pageStable = new AdmVrfStablePt(host);
    pageResult = new AdmVrfResult(host);
    // The pages are listed in the order of PageId, 0 to 3.
    setPages({pageIntro, pageManual, pageStable, pageResult});

    setPixmap(QWizard::BannerPixmap, QPixmap(QStringLiteral(":/rsc/image/banner.png")));
    setOption(QWizard::NoBackButtonOnLastPage, true);
    setOption(QWizard::NoBackButtonOnStartPage, true);
    setButtonTexts(tr("Finish/Report"));
    placeOnHostScreen();
    distanceWindow.setWindowIcon(QIcon(QStringLiteral(":/rsc/image/ORV_logo_thumb.png")));
}

AdmVrfWzd::~AdmVrfWzd()
{
    // Going while points are taken: the tracker must not stay in verification mode.
    if (pageManual->isPolling() || pageStable->isPolling())
        stopMeasuring();
}

void AdmVrfWzd::appendReport(const QString &fragment)
{
    report += fragment;
}

void AdmVrfWzd::startHoming()
{
    // The count is reset even without a host, so an earlier run's points cannot count for this
    // one.
    pointCount = 0;
    if (ProcedureHost *procedureHost = host()) {
        smrIndex = procedureHost->homeSmrIndex();
        procedureHost->homeWithMode(smrIndex);
    }
}

void AdmVrfWzd::stopMeasuring()
{
    // Both pages are stopped, so callers need not know which one is measuring. Polling ends before
    // the mode is switched off and the capture released, so no poll is due after them.
    pageManual->stopPolling();
    pageStable->stopPolling();
    CORVDevice *device = DeviceHost::deviceOf(host());
    CDevController(device).setADMVerificationSwitch(false);
    GlobalData::verificationSet.release(device);
}

void AdmVrfWzd::withholdFinish(bool withhold)
{
    finishButton->setWithheld(withhold);
}

void AdmVrfWzd::accept()
{
    // The notes must go into report before it is handed over and cleared.
    pageResult->appendNotes();
    if (host())
        host()->reportBuffer()->append(report);
    report.clear();
    QDialog::accept();
    SoundCue::play(QStringLiteral("ORV_Sound/Connected.wav"));
}

void AdmVrfWzd::reject()
{
    if (!distanceWindow.isHidden())
        distanceWindow.close();
    stopMeasuring();
    if (CORVDevice *device = DeviceHost::deviceOf(host()))
        device->AbortTask();
    report.clear();
    QDialog::reject();
    SoundCue::play(QStringLiteral("ORV_Sound/Connected.wav"));
}
