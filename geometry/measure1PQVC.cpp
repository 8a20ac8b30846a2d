#include "measure1PQVC.h"

#include "OnePtQvcWzd.h"
#include "OperatorStep.h"
#include "PageWatermark.h"
#include "ProcedureHost.h"
#include "ui_measure1pqvc.h"

#include <orvinterface/CORVDevice.h>

#include <cmath>

namespace {

Ui::measure1PQVCClass *setUpForm(QWizardPage *page)
{
    auto *ui = new Ui::measure1PQVCClass;
    ui->setupUi(page);
    return ui;
}

} // namespace

measure1PQVC::measure1PQVC(ProcedureHost *procedureHost)
    : ui(setUpForm(this))
    , host(procedureHost)
    , poll(this, pollMs)
    , buttons(this)
    , check(procedureHost, this, ui->dummy, QStringLiteral("measuredone"))
    , units(procedureHost)
{
    setTitle(tr("One Point QVC Procedure"));
    PageWatermark::dress(this, ":/rsc/image/watermark1pqvc.PNG", ":/rsc/image/logo.png", ":/rsc/image/banner.png");
    check.angles().y = 3.0;
    ui->coordisplay->refreshUnit();
    buttons.setHandler(QWizard::CustomButton2, [this] { measure(); });
    check.onEnded = [this](BackSightMeasurement::Outcome outcome) { checkEnded(outcome); };
}

measure1PQVC::~measure1PQVC()
{
    poll.stop();
    delete ui;
}

int measure1PQVC::nextId() const
{
    return OnePtQvcWzd::ResultPageId;
}

void measure1PQVC::initializePage()
{
    OperatorStep::ask(OperatorStep::beyondTwoMetres());
    timedOut = false;
    check.initialize();
    ui->coordisplay->setDisplayMode(1);
    poll.start();
}

void measure1PQVC::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    QWizard *w = wizard();
    if (!w)
        return;
    if (visible) {
        buttons.show({{QWizard::CustomButton2, tr("Measure")}});
        check.pageShown();
        offerMeasure(poll.record());
    } else {
        buttons.hide({QWizard::CustomButton2});
        w->setOption(QWizard::NoBackButtonOnLastPage, true);
    }
}

bool measure1PQVC::isComplete() const
{
    return QWizardPage::isComplete() && !check.running();
}

void measure1PQVC::measure()
{
    REALTIME_INFO info;
    if (check.start(info) != BackSightMeasurement::Start::Started)
        return;
    timedOut = false;
    buttons.hide({QWizard::CustomButton2});
}

void measure1PQVC::checkEnded(BackSightMeasurement::Outcome outcome)
{
    timedOut = outcome != BackSightMeasurement::Outcome::Measured;
    if (outcome == BackSightMeasurement::Outcome::NoResult)
        host->device()->Home(host->homeSmrIndex());
    else
        poll.stop();
}

void measure1PQVC::getResult(D_VECTOR4 &angles, D_VECTOR2 &difference) const
{
    angles = check.angles();
    difference = check.difference();
}

bool measure1PQVC::measureOffered(float distanceMm)
{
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
    poll.read(host->device());
    const REALTIME_INFO &info = poll.record();
    ui->coordisplay->setValues(info.azimuth, info.elevation, units.convertLength(info.distance), 2);
    offerMeasure(info);
    check.tick(info, host->homeSmrIndex());
}
