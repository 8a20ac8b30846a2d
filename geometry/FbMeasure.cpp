/*
 * Runs the front-back check through the back-sight measurement of its base class and adds the
 * front and back distances to it. measure() starts a check, timerEvent() feeds it the polled
 * records, checkEnded() counts it and fetches the back distance, and validatePage() logs the
 * result. Either distance may stay unset, which means not measured.
 */
#include "FbMeasure.h"

#include "FbCheck.h"
#include "FbResult.h"
#include "FrontBackReport.h"
#include "LogFile.h"
#include "ProcedureHost.h"
#include "ui_fbmeasure.h"

#include <orvinterface/CORVDevice.h>

#include <QAbstractButton>
#include <QTextStream>
#include <QTimerEvent>

#include <cmath>

FbMeasure::FbMeasure(ProcedureHost *procedureHost)
    : BackSightPage(procedureHost)
    , ui(new Ui::FbMeasureClass)
{
    ui->setupUi(this);
    setUpCheck(tr("Front-Back Sight Check Procedure"), ":/rsc/image/fbcheck.PNG", ui->coordisplay, ui->dummy);
    buttons.setHandler(QWizard::CustomButton1, [this] {
        // The homing itself is started by the wizard; this handler only makes sure that the
        // Measure button is there.
        if (QWizard *w = wizard())
            w->setOption(QWizard::HaveCustomButton2, true);
    });
    buttons.setHandler(QWizard::CustomButton2, [this] { measure(); }, false);
}

FbMeasure::~FbMeasure()
{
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
    BackSightPage::initializePage();
    frontDistance.reset();
    backDistance.reset();
}

void FbMeasure::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    QWizard *w = wizard();
    if (!w)
        return;
    if (visible) {
        buttons.show({{QWizard::CustomButton2, tr("Measure")}, {QWizard::CustomButton1, tr("Home")}});
        check->pageShown();
        if (QAbstractButton *next = w->button(QWizard::NextButton))
            next->setEnabled(false);
        // A running check already holds the front distance taken at its start, and a reset here
        // would lose it.
        if (!check->running()) {
            frontDistance.reset();
            backDistance.reset();
        }
    } else {
        buttons.hide({QWizard::CustomButton1, QWizard::CustomButton2}, true);
    }
}

void FbMeasure::measure()
{
    QWizard *w = wizard();
    // Going back comes before the start because showing this page clears the distances and
    // disables Next.
    if (w && w->currentId() == FbCheck::ResultPageId)
        w->back();
    if (check->running())
        return;
    FbCheck *fb = fbWizard();
    // The notes belong to the previous result, so they are added before a new check replaces it.
    // This stands after the running test, so a press during a check adds none.
    if (fb && fb->resultPage)
        fb->resultPage->appendNotes();
    REALTIME_INFO info;
    // When the start is refused, the button stays enabled and the user can try again.
    if (check->start(info) != BackSightMeasurement::Start::Started)
        return;
    frontDistance.reset();
    backDistance.reset();
    // Without front sight at the start the front distance stays unset, so that a back-sight
    // reading is not taken for it.
    if (info.frontSight)
        frontDistance = info.distance;
    buttons.setEnabled(QWizard::CustomButton2, false);
}

void FbMeasure::checkEnded(BackSightMeasurement::Outcome)
{
    // A timed-out check is not counted and leaves the back distance unset, as measure() cleared
    // it.
    if (timedOut)
        return;
    ++checkCount;
    // The back-sight distance is the one the tracker read in back sight during this check;
    // "not measured" only when it read none.
    backDistance.reset();
    float distance = 0.0f;
    // A successful call is not enough: a reading that is not finite also counts as not measured.
    if (host->device()->getBKCheckingDistance(distance) == ORV_OK && std::isfinite(distance))
        backDistance = distance;
}

void FbMeasure::showLive(const REALTIME_INFO &info)
{
    // The length is converted for the display only; the stored distances keep the unit of the
    // record.
    ui->coordisplay->setValues(info.azimuth, info.elevation, units.convertLength(info.distance), 2);
    ui->lineEdit->setText(QString::number(checkCount));
}

void FbMeasure::timerEvent(QTimerEvent *event)
{
    if (!poll.isTick(event))
        return;
    poll.read(host->device());
    const REALTIME_INFO &info = poll.record();
    showLive(info);
    check->tick(info, host->homeSmrIndex());
}

bool FbMeasure::validatePage()
{
    // Only a check measured on this visit is logged, and once.
    if (check->takeUnlogged()) {
        if (QTextStream *out = LogFile::stream()) {
            const D_VECTOR4 &angles = check->angles();
            const D_VECTOR2 &difference = check->difference();
            FrontBackReport::Check logged;
            // The values are handed over by position: 0 to 3 are the angles, 4 and 5 the
            // differences.
            const double values[6] = {angles.x, angles.y, angles.z, angles.w, difference.x, difference.y};
            std::copy(values, values + 6, logged.values);
            logged.count = checkCount;
            logged.frontDistance = frontDistance;
            logged.backDistance = backDistance;
            FrontBackReport::writeLogBlock(*out, logged, host->device());
            // Flushed at once so that the block does not wait in the stream's buffer.
            out->flush();
        }
    }
    return QWizardPage::validatePage();
}
