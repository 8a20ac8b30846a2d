#include "measure1PQVC.h"

#include "OnePtQvcWzd.h"
#include "OperatorStep.h"
#include "PageWatermark.h"
#include "ProcedureHost.h"
#include "ProcedureSounds.h"
#include "ui_measure1pqvc.h"

#include <orvinterface/CORVDevice.h>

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
    , field(this, ui->dummy, QStringLiteral("measuredone"))
    , watch(procedureHost, DeviceTaskWatch::kBackSightCheckTask, DeviceTaskWatch::kBackSightLimitTicks, this)
    , units(procedureHost)
{
    setTitle(tr("One Point QVC Procedure"));
    PageWatermark::dress(this, ":/rsc/image/watermark1pqvc.PNG", ":/rsc/image/logo.png", ":/rsc/image/banner.png");
    sightAngles.y = 3.0;
    ui->coordisplay->refreshUnit();
    buttons.setHandler(QWizard::CustomButton2, [this] { measure(); });
    watch.onDone = [this] { checkDone(); };
    watch.onTimedOut = [this] { checkFailed(true); };
    watch.onFailed = [this](int) { checkFailed(true); };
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
    rehome.reset();
    field.registerField();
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
        rehome.reset();
        buttons.show({{QWizard::CustomButton2, tr("Measure")}});
    } else {
        buttons.hide({QWizard::CustomButton2});
        w->setOption(QWizard::NoBackButtonOnLastPage, true);
    }
}

bool measure1PQVC::isComplete() const
{
    return QWizardPage::isComplete() && !watch.running();
}

void measure1PQVC::measure()
{
    if (watch.running())
        return;
    CORVDevice *device = host->device();
    REALTIME_INFO info;
    device->getRTData(info);
    if (info.operationMode != ORV_MODE_TRACK || info.distanceError)
        return;
    const int result = watch.start([device] { return device->BKSightChecking(); });
    if (result != ORV_OK) {
        device->DisplayORVErrorMessage(result);
        return;
    }
    timedOut = false;
    host->showWaitDialog();
    buttons.hide({QWizard::CustomButton2});
    emit completeChanged();
}

void measure1PQVC::checkDone()
{
    poll.stop();
    bool valid = false;
    const int read = host->device()->getBKCheckingResult(sightAngles, sightDifference, valid);
    if (read != ORV_OK || !valid) {
        checkFailed(false);
        return;
    }
    ProcedureSounds::play(ProcedureSounds::kMeasureDone);
    emit completeChanged();
    field.complete();
}

void measure1PQVC::checkFailed(bool homeAfter)
{
    timedOut = true;
    if (homeAfter)
        host->device()->Home(host->homeSmrIndex());
    emit completeChanged();
    field.complete();
}

void measure1PQVC::getResult(D_VECTOR4 &angles, D_VECTOR2 &difference) const
{
    angles = sightAngles;
    difference = sightDifference;
}

void measure1PQVC::timerEvent(QTimerEvent *event)
{
    if (!poll.isTick(event))
        return;
    CORVDevice *device = host->device();
    poll.read(device);
    const REALTIME_INFO &info = poll.record();
    rehome.tick(device, info, watch.running(), host->homeSmrIndex());
    ui->coordisplay->setValues(info.azimuth, info.elevation, units.convertLength(info.distance), 2);
    // Not below 2 m, and never on a distance that is not a number.
    buttons.setEnabled(QWizard::CustomButton2, info.distance >= minimumDistanceMm);
    watch.tick();
}
