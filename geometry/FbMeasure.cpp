#include "FbMeasure.h"

#include "FbCheck.h"
#include "FbResult.h"
#include "FrontBackReport.h"
#include "LogFile.h"
#include "OperatorStep.h"
#include "PageWatermark.h"
#include "ProcedureHost.h"
#include "ProcedureSounds.h"
#include "ui_fbmeasure.h"

#include <orvinterface/CORVDevice.h>

#include <QAbstractButton>
#include <QTextStream>

namespace {

Ui::FbMeasureClass *setUpForm(QWizardPage *page)
{
    auto *ui = new Ui::FbMeasureClass;
    ui->setupUi(page);
    return ui;
}

} // namespace

FbMeasure::FbMeasure(ProcedureHost *procedureHost)
    : ui(setUpForm(this))
    , host(procedureHost)
    , poll(this, pollMs)
    , buttons(this)
    , field(this, ui->dummy, QStringLiteral("measuredone"))
    , watch(procedureHost, DeviceTaskWatch::kBackSightCheckTask, DeviceTaskWatch::kBackSightLimitTicks, this)
    , units(procedureHost)
{
    setTitle(tr("Front-Back Sight Check Procedure"));
    PageWatermark::dress(this, ":/rsc/image/fbcheck.PNG", ":/rsc/image/logo.png", ":/rsc/image/banner.png");
    ui->coordisplay->refreshUnit();

    buttons.setHandler(QWizard::CustomButton1, [this] {
        if (QWizard *w = wizard())
            w->setOption(QWizard::HaveCustomButton2, true);
    });
    buttons.setHandler(QWizard::CustomButton2, [this] { measure(); }, false);
    watch.onDone = [this] { checkDone(); };
    watch.onTimedOut = [this] { checkFailed(); };
    watch.onFailed = [this](int) { checkFailed(); };
}

FbMeasure::~FbMeasure()
{
    poll.stop();
    delete ui;
}

FbCheck *FbMeasure::fbWizard() const
{
    return qobject_cast<FbCheck *>(wizard());
}

int FbMeasure::nextId() const
{
    return FbCheck::ResultPageId;
}

void FbMeasure::initializePage()
{
    OperatorStep::ask(OperatorStep::beyondTwoMetres());
    field.registerField();
    ui->coordisplay->setDisplayMode(1);
    poll.start();
    timedOut = false;
    rehome.reset();
    frontDistance = backDistance = 0.0f;
}

void FbMeasure::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    QWizard *w = wizard();
    if (!w)
        return;
    if (visible) {
        buttons.show({{QWizard::CustomButton2, tr("Measure")}, {QWizard::CustomButton1, tr("Home")}});
        if (QAbstractButton *next = w->button(QWizard::NextButton))
            next->setEnabled(false);
        frontDistance = backDistance = 0.0f;
        rehome.reset();
    } else {
        buttons.hide({QWizard::CustomButton1, QWizard::CustomButton2}, true);
    }
}

bool FbMeasure::isComplete() const
{
    // A repeat check finds the field filled by the last one: Next waits for this check.
    return QWizardPage::isComplete() && !watch.running();
}

void FbMeasure::measure()
{
    QWizard *w = wizard();
    if (w && w->currentId() == FbCheck::ResultPageId)
        w->back();
    if (watch.running())
        return;
    FbCheck *fb = fbWizard();
    if (fb && fb->resultPage)
        fb->resultPage->appendNotes();
    CORVDevice *device = host->device();
    REALTIME_INFO info;
    device->getRTData(info);
    if (info.operationMode != ORV_MODE_TRACK || info.distanceError)
        return;
    if (info.frontSight)
        frontDistance = info.distance;
    const int result = watch.start([device] { return device->BKSightChecking(); });
    if (result != ORV_OK) {
        device->DisplayORVErrorMessage(result);
        return;
    }
    host->showWaitDialog();
    buttons.setEnabled(QWizard::CustomButton2, false);
    emit completeChanged();
}

void FbMeasure::checkDone()
{
    bool valid = false;
    const int read = host->device()->getBKCheckingResult(sightAngles, sightDifference, valid);
    if (read != ORV_OK || !valid) {
        checkFailed();
        return;
    }
    ++checkCount;
    timedOut = false;
    ProcedureSounds::play(ProcedureSounds::kMeasureDone);
    emit completeChanged();
    field.complete();
}

void FbMeasure::checkFailed()
{
    timedOut = true;
    emit completeChanged();
    field.complete();
}

void FbMeasure::getResult(D_VECTOR4 &angles, D_VECTOR2 &difference) const
{
    angles = sightAngles;
    difference = sightDifference;
}

void FbMeasure::showLive(const REALTIME_INFO &info)
{
    ui->coordisplay->setValues(info.azimuth, info.elevation, units.convertLength(info.distance), 2);
    ui->lineEdit->setText(QString::number(checkCount));
}

void FbMeasure::timerEvent(QTimerEvent *event)
{
    if (!poll.isTick(event))
        return;
    CORVDevice *device = host->device();
    poll.read(device);
    const REALTIME_INFO &info = poll.record();
    rehome.tick(device, info, watch.running(), host->homeSmrIndex());
    showLive(info);
    if (info.operationMode == ORV_MODE_TRACK && !info.distanceError && !info.frontSight)
        backDistance = info.distance;
    watch.tick();
}

bool FbMeasure::validatePage()
{
    if (!timedOut) {
        if (QTextStream *out = LogFile::stream()) {
            FrontBackReport::Check check;
            const double values[6] = {sightAngles.x, sightAngles.y, sightAngles.z, sightAngles.w,
                                      sightDifference.x, sightDifference.y};
            std::copy(values, values + 6, check.values);
            check.count = checkCount;
            check.frontDistance = frontDistance;
            check.backDistance = backDistance;
            FrontBackReport::writeLogBlock(*out, check, host->device());
            out->flush();
        }
    }
    return QWizardPage::validatePage();
}
