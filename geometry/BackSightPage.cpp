#include "BackSightPage.h"

#include "CoordinateDisplay.h"
#include "OperatorStep.h"
#include "PageWatermark.h"
#include "ProcedureHost.h"

BackSightPage::BackSightPage(ProcedureHost *procedureHost)
    : host(procedureHost)
    , poll(this, pollMs)
    , buttons(this)
    , units(procedureHost)
{
}

BackSightPage::~BackSightPage()
{
    poll.stop();
}

void BackSightPage::setUpCheck(const QString &title, const char *watermarkPicture, CoordinateDisplay *display,
                               QLineEdit *completionField)
{
    setTitle(title);
    PageWatermark::dress(this, watermarkPicture, ":/rsc/image/logo.png", ":/rsc/image/banner.png");
    coordinates = display;
    coordinates->setUnitHost(host);
    coordinates->refreshUnit();
    check = new BackSightMeasurement(host, this, completionField, QStringLiteral("measuredone"));
    check->onEnded = [this](BackSightMeasurement::Outcome outcome) {
        timedOut = outcome != BackSightMeasurement::Outcome::Measured;
        checkEnded(outcome);
    };
}

void BackSightPage::initializePage()
{
    OperatorStep::ask(OperatorStep::beyondTwoMetres());
    timedOut = false;
    check->initialize();
    coordinates->setDisplayMode(1);
    poll.start();
}

bool BackSightPage::isComplete() const
{
    return QWizardPage::isComplete() && !check->running();
}

void BackSightPage::getResult(D_VECTOR4 &angles, D_VECTOR2 &difference) const
{
    angles = check->angles();
    difference = check->difference();
}
