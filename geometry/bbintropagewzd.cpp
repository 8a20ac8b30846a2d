/*
 * Opens the run's block in the log and tracks whether the user went on by the conventional route.
 * The flag is cleared whenever the page is shown and set when Next is accepted, so coming back to
 * the page withdraws it.
 */
#include "bbintropagewzd.h"

#include "PageWatermark.h"
#include "DeviceHost.h"
#include "ProcedureLog.h"
#include "birdbathwzd.h"
#include "ui_bbintropage.h"

bbintropagewzd::bbintropagewzd(DeviceHost *procedureHost)
    : QWizardPage(procedureHost->hostWidget())
    , ui(new Ui::bbintropageClass)
    , host(procedureHost)
{
    ui->setupUi(this);
    setTitle(tr("Birdbath Setup Introduction"));
    PageWatermark::dress(this, ":/rsc/image/BB_Overview.png", ":/rsc/image/logo.png", ":/rsc/image/banner.png");
}

bbintropagewzd::~bbintropagewzd()
{
    delete ui;
}

void bbintropagewzd::initializePage()
{
    // QWizard does not call this on a return with Back, so that adds no second head.
    ProcedureLog::head(QStringLiteral("Birdbath Calibration at: "), host->device(), 2);
}

void bbintropagewzd::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    if (visible)
        conventionalRoute = false;
}

bool bbintropagewzd::validatePage()
{
    conventionalRoute = true;
    return true;
}

int bbintropagewzd::nextId() const
{
    return birdbathwzd::OutsideAlignPage;
}
