/*
 * Runs the back-sight check from a polling timer. Each tick reads the tracker's live record, shows
 * it, decides from its distance whether Measure is enabled, and passes it to the check. Measure
 * starts the check, and checkEnded either stops the polling or sends the tracker home.
 */
#include "measure1PQVC.h"

#include "OnePtQvcWzd.h"
#include "ProcedureHost.h"
#include "ui_measure1pqvc.h"

#include <orvinterface/CORVDevice.h>

#include <cmath>

measure1PQVC::measure1PQVC(ProcedureHost *procedureHost)
    : BackSightPage(procedureHost)
    , ui(new Ui::measure1PQVCClass)
{
    ui->setupUi(this);
    setUpCheck(tr("One Point QVC Procedure"), ":/rsc/image/watermark1pqvc.PNG", ui->coordisplay, ui->dummy);
    check->angles().y = 3.0;
    buttons.setHandler(QWizard::CustomButton2, [this] { measure(); });
}

measure1PQVC::~measure1PQVC()
{
    delete ui;
}

int measure1PQVC::nextId() const
{
    return OnePtQvcWzd::ResultPageId;
}

void measure1PQVC::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    QWizard *w = wizard();
    if (!w)
        return;
    if (visible) {
        buttons.show({{QWizard::CustomButton2, tr("Measure")}});
        check->pageShown();
        // Uses the record already held, so the button has a state before the first tick.
        offerMeasure(poll.record());
    } else {
        buttons.hide({QWizard::CustomButton2});
        w->setOption(QWizard::NoBackButtonOnLastPage, true);
    }
}

void measure1PQVC::measure()
{
    REALTIME_INFO info;
    // Unless the check really started, the button stays and timedOut keeps its value.
    if (check->start(info) != BackSightMeasurement::Start::Started)
        return;
    // Clears the mark of an earlier run, since the result page reads it to judge this one.
    timedOut = false;
    buttons.hide({QWizard::CustomButton2});
}

void measure1PQVC::checkEnded(BackSightMeasurement::Outcome outcome)
{
    // After a failure or a time-out the tracker is homed and the polling isn't stopped here; other
    // outcomes only stop it.
    if (outcome == BackSightMeasurement::Outcome::Failed || outcome == BackSightMeasurement::Outcome::TimedOut)
        host->device()->Home(host->homeSmrIndex());
    else
        poll.stop();
}

bool measure1PQVC::measureOffered(float distanceMm)
{
    // 1999.9 is refused and 2000.0 accepted; infinity would pass the comparison, so it is the
    // finite test that rejects it.
    return std::isfinite(distanceMm) && distanceMm >= minimumDistanceMm;
}

void measure1PQVC::offerMeasure(const REALTIME_INFO &info)
{
    buttons.setEnabled(QWizard::CustomButton2, measureOffered(info.distance));
}

void measure1PQVC::timerEvent(QTimerEvent *event)
{
    if (!poll.isTick(event))
        return;
    // Read first: the display, the button and the check below all use this same record.
    poll.read(host->device());
    const REALTIME_INFO &info = poll.record();
    ui->coordisplay->setValues(info.azimuth, info.elevation, units.convertLength(info.distance), 2);
    offerMeasure(info);
    check->tick(info, host->homeSmrIndex());
}
