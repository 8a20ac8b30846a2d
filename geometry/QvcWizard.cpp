#include "QvcWizard.h"

#include "ProcedureClock.h"
#include "ProcedureHost.h"
#include "ProcedureSounds.h"
#include "QvcIntro.h"
#include "QvcPosA.h"
#include "QvcPosB.h"
#include "QvcPosC.h"
#include "QvcPosD.h"
#include "QvcResult.h"

#include <orvinterface/CORVDevice.h>

#include <QAbstractButton>

QvcWizard::QvcWizard(ProcedureHost *host) : ProcedureWizard(host)
{
    introPage = new QvcIntro(host);
    posAPage = new QvcPosA(host);
    posBPage = new QvcPosB(host);
    posCPage = new QvcPosC(host);
    posDPage = new QvcPosD(host);
    resultPage = new QvcResult(host);
    setPages({introPage, posAPage, posBPage, posCPage, posDPage, resultPage});
    // Finish is "Cancel" on the result page: Enter writes the result, never drops it.
    setResultKeeper(QWizard::CustomButton1);
    setResultWriter(QWizard::CustomButton1);

    setPixmap(QWizard::BannerPixmap, QPixmap(QStringLiteral(":/rsc/image/Full_QVC_Start.png")));
    setTitleFormat(Qt::RichText);
    setWindowTitle(tr("Full QVC Wizard"));
    setButtonText(QWizard::CustomButton1, tr("Pick"));
    setOption(QWizard::NoBackButtonOnLastPage, true);
    setOption(QWizard::NoBackButtonOnStartPage, true);
    setButtonTexts();
    setButtonText(QWizard::BackButton, tr("Abort"));
    placeOnHostScreen();
}

QvcWizard::~QvcWizard() = default;

bool QvcWizard::abortWhenSteppedBack()
{
    const int id = currentId();
    const int last = lastShownId;
    lastShownId = id;
    if (id >= last)
        return false;
    setOption(QWizard::NoCancelButton, false);
    if (QAbstractButton *cancel = button(QWizard::CancelButton))
        cancel->click();
    else
        reject();
    return true;
}

void QvcWizard::accept()
{
    // The check's own task, if it still runs, is ended first: the abort must not end the home
    // that leaves the tracker ready. Without a home the tracker is at least put to tracking.
    CORVDevice *device = host()->device();
    host()->endLeftoverTask();
    const int homed = device->Home(0);
    ProcedureClock::sleep(1);
    if (homed != ORV_OK)
        device->SwitchToTrack();
    QWizard::accept();
    ProcedureSounds::play(ProcedureSounds::kConnected);
}

// Cancel on the introduction or the user's own Abort ends the check without a message: the
// abort the user asked for is no failure to report.
void QvcWizard::reject()
{
    host()->endLeftoverTask();
    QWizard::reject();
    ProcedureSounds::play(ProcedureSounds::kConnected);
}
