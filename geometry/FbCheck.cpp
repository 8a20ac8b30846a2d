/*
 * Assembles the three pages of the check and holds the report text of the run. The text gathers
 * through appendReport(); accept() hands it to the host's report buffer, while reject() drops it.
 * The wizard also serves the Home button, by starting the device's homing and opening the host's
 * wait dialog.
 */
#include "FbCheck.h"

#include "FbIntro.h"
#include "FbMeasure.h"
#include "FbResult.h"
#include "ProcedureHost.h"
#include "ProcedureSounds.h"
#include "memFile.h"

#include <orvinterface/CORVDevice.h>

FbCheck::FbCheck(ProcedureHost *host) : ProcedureWizard(host)
{
    introPage = new FbIntro(host);
    measurePage = new FbMeasure(host);
    resultPage = new FbResult(host);
    setPages({introPage, measurePage, resultPage});

    setPixmap(QWizard::BannerPixmap, QPixmap(QStringLiteral(":/rsc/image/banner.png")));
    setTitleFormat(Qt::RichText);
    setWindowTitle(tr("Front-Back Sight Check Wizard"));
    setOption(QWizard::NoBackButtonOnLastPage, true);
    setOption(QWizard::NoBackButtonOnStartPage, true);
    setButtonText(QWizard::CustomButton1, tr("Home"));
    setButtonTexts(tr("Finish/Report"));
    connect(this, &QWizard::customButtonClicked, this, &FbCheck::customBtnClicked);
    placeOnHostScreen();
    report.clear();
    resultPage->sectionWritten = false;
}

FbCheck::~FbCheck() = default;

void FbCheck::appendReport(const QString &html)
{
    report += html;
}

void FbCheck::customBtnClicked(int which)
{
    // The signal arrives for the other custom buttons as well, and Home does nothing once the
    // result page has written its section.
    if (which != QWizard::CustomButton1 || resultPage->sectionWritten)
        return;
    CORVDevice *device = host()->device();
    const int result = device->Home(host()->homeSmrIndex());
    // A refused Home shows the device's message and opens no wait dialog, as there is no task to
    // wait for.
    if (result != ORV_OK) {
        device->DisplayORVErrorMessage(result);
        return;
    }
    host()->setTaskState(ORV_TASK_HOME);
    host()->showWaitDialog();
}

void FbCheck::accept()
{
    // The notes have to be added before the text is handed over; clearing it afterwards keeps it
    // from being reported twice.
    resultPage->appendNotes();
    host()->reportBuffer()->append(report);
    report.clear();
    ProcedureSounds::play(ProcedureSounds::kConnected);
    QWizard::accept();
}

void FbCheck::reject()
{
    report.clear();
    QWizard::reject();
    ProcedureSounds::play(ProcedureSounds::kConnected);
}
