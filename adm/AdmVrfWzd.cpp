#include "AdmVrfWzd.h"

#include "AdmVrfProc.h"
#include "AdmVrfResult.h"
#include "AdmVrfStablePt.h"
#include "GlobalData.h"
#include "ProcedureHost.h"
#include "SoundCue.h"
#include "WizardGeometry.h"
#include "admvfrintro.h"
#include "memFile.h"

#include <orvinterface/CDevController.h>

#include <QIcon>

AdmVrfWzd::AdmVrfWzd(ProcedureHost *host)
    : QWizard(ProcedureHost::widgetOf(host)), distanceWindow(nullptr), owner(host)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("AdmVrfWzdClass"));
    resize(400, 300);
    setWindowTitle(tr("ADM Verification Wizard"));

    pageIntro = new admvfrintro(host);
    pageManual = new AdmVrfProc(host);
    pageStable = new AdmVrfStablePt(host);
    pageResult = new AdmVrfResult(host);
    setPage(IntroPageId, pageIntro);
    setPage(ManualPageId, pageManual);
    setPage(StablePageId, pageStable);
    setPage(ResultPageId, pageResult);
    setStartId(IntroPageId);

    setWizardStyle(QWizard::ModernStyle);
    setPixmap(QWizard::BannerPixmap, QPixmap(QStringLiteral(":/rsc/image/banner.png")));
    setOption(QWizard::NoBackButtonOnLastPage, true);
    setOption(QWizard::NoBackButtonOnStartPage, true);

    setButtonText(QWizard::BackButton, tr("< Back"));
    setButtonText(QWizard::NextButton, tr("Next >"));
    setButtonText(QWizard::FinishButton, tr("Finish/Report"));
    setButtonText(QWizard::CancelButton, tr("Cancel"));

    WizardGeometry::placeOnScreenOf(this, ProcedureHost::widgetOf(host));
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
    pointCount = 0;
    if (owner) {
        smrIndex = owner->homeSmrIndex();
        owner->homeWithMode(smrIndex);
    }
}

void AdmVrfWzd::stopMeasuring()
{
    pageManual->stopPolling();
    pageStable->stopPolling();
    CDevController(GlobalData::device).setADMVerificationSwitch(false);
    GlobalData::verificationSet.release(GlobalData::device);
}

void AdmVrfWzd::accept()
{
    pageResult->appendNotes();
    if (owner)
        owner->reportBuffer()->append(report);
    report.clear();
    QDialog::accept();
    SoundCue::play(QStringLiteral("ORV_Sound/Connected.wav"));
}

void AdmVrfWzd::reject()
{
    if (!distanceWindow.isHidden())
        distanceWindow.close();
    stopMeasuring();
    if (GlobalData::device)
        GlobalData::device->AbortTask();
    report.clear();
    QDialog::reject();
    SoundCue::play(QStringLiteral("ORV_Sound/Connected.wav"));
}
