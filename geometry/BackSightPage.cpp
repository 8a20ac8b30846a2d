/*
 * Joins a wizard page to its back-sight check. The derived page hands its form to setUpCheck(),
 * which creates the check; initializePage() then prepares the check and starts the poll. An ended
 * check comes back through the onEnded callback as timedOut and checkEnded(), and noResultReason()
 * puts the same stored outcome into words. setUpCheck() has to run first, since check and
 * coordinates are null until then.
 */
#include "BackSightPage.h"

#include "CoordinateDisplay.h"
#include "DeviceReason.h"
#include "OperatorStep.h"
#include "PageWatermark.h"
#include "ProcedureHost.h"

#include <orvinterface/ORVErrors.h>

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
    // The page becomes the check's QObject parent and so deletes it.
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
    // The base class looks at the mandatory fields; a running check holds the page back even when
    // they are filled.
    return QWizardPage::isComplete() && !check->running();
}

void BackSightPage::getResult(D_VECTOR4 &angles, D_VECTOR2 &difference) const
{
    angles = check->angles();
    difference = check->difference();
}

QString BackSightPage::noResultReason() const
{
    // The code is 0 after a time-out or a measured check, so those texts leave it out.
    const int code = check->failureCode();
    switch (check->outcome()) {
    case BackSightMeasurement::Outcome::TimedOut:
        return tr("The tracker did not end the check in time: there was no SMR at the position, or the tracker took "
                  "too long to lock on.");
    case BackSightMeasurement::Outcome::Failed:
        if (code == ORV_ERR_BEAM_BROKEN)
            return tr("The tracker lost the beam during the check.");
        return tr("The tracker could not complete the check: %1").arg(DeviceReason::of(host->device(), code));
    case BackSightMeasurement::Outcome::Unreadable:
        return tr("The tracker ended the check, but its result could not be read: %1")
            .arg(DeviceReason::of(host->device(), code));
    case BackSightMeasurement::Outcome::Measured:
        return tr("The tracker's result of the check lies outside any angle it can measure.");
    // None also holds while a check runs, because start() resets the outcome; the general sentence
    // below answers then.
    case BackSightMeasurement::Outcome::None:
        break;
    }
    return tr("The check gave no result.");
}
