/*
 * Creates the four pages of the SMR check in the order they are walked through and holds the
 * capture settings that the pick pages share.
 */
#include "SMRCheckWzd.h"

#include "ProcedureHost.h"
#include "SMRCheckBB.h"
#include "SMRCheckBBAway.h"
#include "SMRCheckInputInfo.h"
#include "SMRCheckResult.h"

SMRCheckWzd::SMRCheckWzd(ProcedureHost *host) : ProcedureWizard(host)
{
    setUpForm("smrCheckWzd", QSize(400, 302), "SMR Check Wizard");
    setOptions(QWizard::NoBackButtonOnStartPage | QWizard::HelpButtonOnRight);
    inputPage = new SMRCheckInputInfo(host);
    birdbathPage = new SMRCheckBB(host);
    awayPage = new SMRCheckBBAway(host);
    resultPage = new SMRCheckResult(host);
    // The order follows PageId, on which SmrCapturePage::nextId() relies: birdbath 1 leads to away
    // 2, and that to result 3.
    setPages({inputPage, birdbathPage, awayPage, resultPage});
    setWindowTitle(tr("SMR Chacking Wizard"));
    setButtonText(QWizard::FinishButton, tr("Finish/Report"));
    placeOnHostScreen();
}

SMRCheckWzd::~SMRCheckWzd() = default;

void SMRCheckWzd::captureSetup(TCKDATAMASK &mask, unsigned &count) const
{
    mask = captureMask;
    count = captureCount;
}
