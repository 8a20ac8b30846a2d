/*
 * Assembles the three pages and the wizard's buttons, and resets the host's update flag on both
 * ways out. The constructor first sets up the form, then adds the pages, and only then sets the
 * options and texts. Accepting and rejecting end alike, apart from the dialog's result code.
 */
#include "OnePtQvcWzd.h"

#include "ProcedureHost.h"
#include "ProcedureSounds.h"
#include "conclude1PQVC.h"
#include "intro1PQVC.h"
#include "measure1PQVC.h"

OnePtQvcWzd::OnePtQvcWzd(ProcedureHost *host) : ProcedureWizard(host)
{
    setUpForm("OnePtQvcWzdClass", QSize(400, 300), "OnePtQvcWzd");
    introPage = new intro1PQVC(host);
    measurePage = new measure1PQVC(host);
    resultPage = new conclude1PQVC(host);
    // Listed in the order of the PageId values, starting with the intro page as 0.
    setPages({introPage, measurePage, resultPage});
    // Finish is "Cancel" on the result page: Enter writes the result, never drops it.
    setResultKeeper(QWizard::CustomButton1);
    setResultWriter(QWizard::CustomButton1);

    setPixmap(QWizard::BannerPixmap, QPixmap(QStringLiteral(":/rsc/image/banner.png")));
    setTitleFormat(Qt::RichText);
    setWindowTitle(tr("One Point QVC Wizard"));
    setOption(QWizard::NoBackButtonOnLastPage, true);
    setOption(QWizard::NoBackButtonOnStartPage, true);
    setButtonTexts();
    connect(this, &QWizard::customButtonClicked, this, &OnePtQvcWzd::customBtnClicked);
    placeOnHostScreen();
}

OnePtQvcWzd::~OnePtQvcWzd() = default;

void OnePtQvcWzd::customBtnClicked(int)
{
}

void OnePtQvcWzd::accept()
{
    // Cleared before the base class closes the dialog, so whoever reacts to the closing does not
    // see a value left from an earlier run.
    host()->setOnePointQvcUpdated(false);
    QWizard::accept();
    ProcedureSounds::play(ProcedureSounds::kConnected);
}

void OnePtQvcWzd::reject()
{
    host()->setOnePointQvcUpdated(false);
    QWizard::reject();
    ProcedureSounds::play(ProcedureSounds::kConnected);
}
