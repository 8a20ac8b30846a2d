#include "ALCWizard.h"

#include "ALCIntroPage.h"
#include "ALCProcPage.h"
#include "ALCProcStablePt.h"
#include "ALCResultPage.h"
#include "AdmFinishWrite.h"
#include "AdmPictures.h"
#include "AppVersion.h"
#include "DeviceReason.h"
#include "LogFile.h"
#include "MessageBox.h"
#include "NestWaitNote.h"
#include "ProcedureHost.h"
#include "PrmWriteBack.h"
#include "SoundCue.h"
#include "TaskWaiter.h"

#include <orvinterface/CDevController.h>

#include <QIcon>
#include <QTextStream>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

constexpr int kHomeTask = ORV_TASK_HOME;

void logLine(const QString &line)
{
    if (QTextStream *log = LogFile::stream())
        *log << line << Qt::endl;
}

QString logFloat(float value)
{
    return QString::number(value, 'f', 6);
}

} // namespace

ALCWizard::ALCWizard(ProcedureHost *host)
    : ProcedureWizard(host, Run::Modeless), owner(host), provisional(tr("ADM Calibration")), finishWrite(host)
{
    setUpForm("ALCWizardClass", QSize(400, 300), "ADM Calibration Wizard");
    setWindowTitle(tr("ADM Calibration Wizard"));

    pageIntro = new ALCIntroPage(this);
    pageManual = new ALCProcPage(host, this);
    pageStable = new ALCProcStablePt(host, this);
    pageResult = new ALCResultPage(host, this);
    setPages({pageIntro, pageManual, pageStable, pageResult});
    setResultWriter(QWizard::FinishButton);

    setTitleFormat(Qt::RichText);
    setPixmap(QWizard::BannerPixmap, QPixmap(QString::fromLatin1(AdmPictures::banner)));
    setButtonTexts(tr("Finish/Update"));
    setOptions(QWizard::DisabledBackButtonOnLastPage);
    placeOnHostScreen();
    distanceWindow.setWindowIcon(QIcon(QStringLiteral(":/rsc/image/ORV_logo_thumb.png")));

    finishWrite.setOwnProvisionalValues(&provisional);
    finishWrite.setProcedure({QStringLiteral("ADM Calibration"), tr("Finish/Update"), tr("Cancel")}, this);
    finishWrite.setFailureCause([this](int result, bool atUpload) { return finishFailureCause(result, atUpload); });
    // Made after the pages: their notes hear a home's report before the wizard tells it.
    if (host)
        connect(host->taskReports(), &TaskReportSource::taskReport, this, &ALCWizard::homingDone);
}

ALCWizard::~ALCWizard()
{
    stopCurrentPagePolling();
    // Leaving the tracker with its ADM correction zeroed would spoil every later measurement.
    if (calibrationModeOn)
        putBackQuietly();
}

void ALCWizard::enterCalibrationMode()
{
    if (endIfTrackerChanged())
        return;
    stopWaitingForCancelHome();
    if (owner)
        smrIndex = owner->homeSmrIndex();
    AdmUserParams &working = GlobalData::calibrationSet.admUserParams;
    CDevController controller(device());
    AdmUserParams inForce;
    int read = controller.getAdmUserParam(inForce.value);
    // Back to the introduction during a run: the parameters in force are already the zeroed
    // ones, so the user's own stay the ones to put back.
    if (read == ORV_OK && !calibrationModeOn) {
        read = controller.getAdmUserParam(savedParams.value);
        savedForTrackerId = connectedTrackerId();
    }
    // Nothing is changed on a tracker whose parameters could not be saved first.
    if (read != ORV_OK) {
        if (!calibrationModeOn)
            endUnsaved(read);
        return;
    }
    working = inForce;
    const bool firstEntry = !calibrationModeOn;
    setCalibrationMode(true);
    const int zeroed = zeroCorrection(controller, working);
    if (zeroed == ORV_OK || !firstEntry)
        return;
    const QString refused = tr("The tracker could not be put into ADM calibration mode: %1").arg(deviceReason(zeroed));
    if (!putBackOrClose(refused))
        return;
    closeWithMessage(refused + QLatin1Char(' ') +
                     tr("Its ADM parameters are put back; the ADM calibration is closed."));
}

int ALCWizard::zeroCorrection(CDevController &controller, AdmUserParams &working)
{
    working.value[1] = 0.0f;
    working.value[0] = 0.0f;
    int result = controller.updateAdmUserParam(working.value);
    if (result == ORV_OK)
        result = controller.setADMCalibFlag(true);
    if (result == ORV_OK)
        result = controller.setADMCalibrationSwitch(true);
    if (result == ORV_OK)
        result = controller.AdmBirdbathCalibSwitch(false);
    return result;
}

// Out of calibration mode, the saved parameters are back in force (or the run ended without
// them): nothing of this run is left to put back, onto this tracker or any other connected later.
void ALCWizard::setCalibrationMode(bool on)
{
    calibrationModeOn = on;
    if (!on) {
        provisional.release();
        savedForTrackerId = -1;
        return;
    }
    CORVDevice *device = this->device();
    provisional.hold(device, [device] { return zeroedCorrectionInForce(device); });
}

// Held beyond the wizard: reads the tracker without it.
ProvisionalValues::Reading ALCWizard::zeroedCorrectionInForce(CORVDevice *device)
{
    AdmUserParams inForce;
    ProvisionalValues::Reading reading;
    reading.result = CDevController(device).getAdmUserParam(inForce.value);
    if (reading.result == ORV_OK) {
        reading.provisional = inForce.value[0] == 0.0f && inForce.value[1] == 0.0f;
        reading.text = parametersText(inForce);
    }
    return reading;
}

void ALCWizard::stopCurrentPagePolling()
{
    pageManual->stopPolling();
    pageStable->stopPolling();
    pageManual->closeDistanceWindow();
    pageStable->closeDistanceWindow();
    pageResult->stopPolling();
}

CORVDevice *ALCWizard::device() const
{
    return DeviceHost::deviceOf(owner);
}

int ALCWizard::connectedTrackerId() const
{
    int id = 0;
    CORVDevice *device = this->device();
    if (!device || device->getTrackerID(id) != ORV_OK)
        return -1;
    return id;
}

bool ALCWizard::endIfTrackerChanged()
{
    if (!calibrationModeOn || savedForTrackerId < 0)
        return false;
    // No answer (disconnected) is not yet another tracker: the run may go on once it is back.
    const int trackerNow = connectedTrackerId();
    if (trackerNow < 0 || trackerNow == savedForTrackerId)
        return false;
    endForChangedTracker(trackerNow);
    return true;
}

void ALCWizard::endForChangedTracker(int trackerNow)
{
    stopCurrentPagePolling();
    stopWaitingForCancelHome();
    if (owner)
        owner->hideWaitDialog();
    const AdmUserParams &saved = savedParams;
    const QString text =
        tr("Tracker %1 is connected now, but this ADM calibration was started on tracker %2. The calibration has "
           "ended and nothing was changed on tracker %1.\n\nTracker %2 may still be in ADM calibration mode with "
           "its ADM correction zeroed. Its ADM parameters before the calibration were: B = %3 mm, A = %4, third "
           "parameter %5, birdbath offset %6 mm.")
            .arg(trackerNow)
            .arg(savedForTrackerId)
            .arg(double(saved.value[0]), 0, 'g', 7)
            .arg(double(saved.value[1]), 0, 'g', 7)
            .arg(double(saved.value[2]), 0, 'g', 7)
            .arg(double(saved.value[3]), 0, 'g', 7);
    setCalibrationMode(false);
    closeWithMessage(text);
}

void ALCWizard::endUnsaved(int readResult)
{
    savedForTrackerId = -1;
    closeWithMessage(tr("The ADM parameters could not be read from the tracker: %1 Nothing was changed on the "
                        "tracker; the ADM calibration is closed.")
                         .arg(deviceReason(readResult)));
}

void ALCWizard::closeWithMessage(const QString &text)
{
    // Closed once the page or button that noticed the problem has finished its own step; the box
    // then stands over the main window, not over the wizard that has gone.
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            QDialog::reject();
            MessageBox::warning(ProcedureHost::widgetOf(owner), tr(appTitle), text);
        },
        Qt::QueuedConnection);
}

// The saved parameters are those of the tracker connected then: never put them into another one
// connected since, which loaded its own from its PRM file.
bool ALCWizard::savedParametersBelongHere() const
{
    const int trackerNow = connectedTrackerId();
    return savedForTrackerId >= 0 && (trackerNow < 0 || trackerNow == savedForTrackerId);
}

bool ALCWizard::putBackOrClose(const QString &before)
{
    if (!savedParametersBelongHere()) {
        setCalibrationMode(false);
        return true;
    }
    ValuesPutBack putBack = savedParametersPutBack();
    if (!putBack.untilBackOrClosed(this, [&] { return putBackFailedText(putBack, before); })) {
        closeLeavingParameters();
        return false;
    }
    setCalibrationMode(false);
    return true;
}

void ALCWizard::putBackQuietly()
{
    if (!savedParametersBelongHere()) {
        setCalibrationMode(false);
        return;
    }
    // Where they do not go back, the hold stays on the tracker after the wizard.
    if (savedParametersPutBack().run() == ValuesPutBack::Outcome::Back)
        setCalibrationMode(false);
}

ValuesPutBack ALCWizard::savedParametersPutBack()
{
    return ValuesPutBack(provisional, device(),
                         {tr("The ADM parameters"), parametersText(savedParams), [this] { return putBackCalls(); },
                          [this] { return parametersInForce(); }});
}

// The calls that leave ADM calibration mode with the saved parameters; the first refusal stops them.
ValuesPutBack::Refusal ALCWizard::putBackCalls()
{
    CDevController controller(device());
    const QList<std::pair<QString, std::function<int()>>> calls = {
        {tr("switch its birdbath calibration back on"), [&] { return controller.AdmBirdbathCalibSwitch(true); }},
        {tr("leave ADM calibration mode"), [&] { return controller.setADMCalibrationSwitch(false); }},
        {tr("clear its ADM calibration flag"), [&] { return controller.setADMCalibFlag(false); }},
        {tr("switch its AB calibration back on"), [&] { return controller.skipABCalibration(false); }},
        {tr("write the ADM parameters"), [&] { return controller.updateAdmUserParam(savedParams.value); }},
        {tr("take the ADM parameters into its ADM instance"),
         [&] { return controller.instanceABCfromPrm(savedParams.value); }},
    };
    for (const auto &call : calls) {
        const int result = call.second();
        if (result != ORV_OK)
            return {result, call.first};
    }
    return {};
}

ValuesPutBack::Reading ALCWizard::parametersInForce() const
{
    AdmUserParams inForce;
    ValuesPutBack::Reading reading;
    reading.result = CDevController(device()).getAdmUserParam(inForce.value);
    if (reading.result == ORV_OK) {
        reading.own = std::equal(inForce.value, inForce.value + 4, savedParams.value);
        reading.text = parametersText(inForce);
    }
    return reading;
}

QString ALCWizard::parametersText(const AdmUserParams &params)
{
    return tr("B = %1 mm, A = %2, third parameter %3, birdbath offset %4 mm")
        .arg(double(params.value[0]), 0, 'g', 7)
        .arg(double(params.value[1]), 0, 'g', 7)
        .arg(double(params.value[2]), 0, 'g', 7)
        .arg(double(params.value[3]), 0, 'g', 7);
}

QString ALCWizard::putBackFailedText(const ValuesPutBack &putBack, const QString &before)
{
    QString text = putBack.notBackRetryOrCloseText();
    if (!before.isEmpty())
        text = before + QLatin1String("\n\n") + text;
    return text;
}

// The user gave up putting the parameters back: the wizard closes without a home, and the hold
// stays on the tracker until a new connection finds the zeroed correction gone; nothing here
// tries again.
void ALCWizard::closeLeavingParameters()
{
    stopCurrentPagePolling();
    calibrationModeOn = false;
    savedForTrackerId = -1;
    stopWaitingForCancelHome();
    QDialog::reject();
}

void ALCWizard::reject()
{
    if (endIfTrackerChanged())
        return;
    cancelRun();
}

bool ALCWizard::cancelRun(const QString &why)
{
    if (currentId() != IntroPageId)
        stopCurrentPagePolling();
    if (!putBackOrClose(why))
        return false;
    cancelled = true;
    cancelHomeFailure = std::make_unique<TaskFailureClaim>(kHomeTask, device());
    adviseNestWait(closesOnceHomed());
    if (owner)
        owner->homeWithMode(smrIndex);
    // A home the tracker refused at once has been told by the main window: unless another home
    // runs, no home closes the wizard now, and Cancel tries again. The host's task says whether
    // the home started: on a fast tracker clock and a busy machine the tracker may have ended it
    // already, but its report, which closes the wizard, is still to come.
    CORVDevice *device = this->device();
    const bool homing =
        (owner && owner->currentTask() == kHomeTask) || (device && device->getCurrentTask() == kHomeTask);
    if (!homing) {
        stopWaitingForCancelHome();
        adviseNestWait(QString());
    }
    return true;
}

QString ALCWizard::closesOnceHomed() const
{
    return tr("The ADM calibration closes once the tracker has homed: put the SMR into its birdbath nest, then "
              "press Cancel again.");
}

void ALCWizard::adviseNestWait(const QString &instruction)
{
    QWizardPage *page = currentPage();
    if (auto *note = page ? page->findChild<NestWaitNote *>() : nullptr)
        note->setInstruction(instruction);
}

void ALCWizard::stopWaitingForCancelHome()
{
    cancelled = false;
    cancelHomeFailure.reset();
}

void ALCWizard::homingDone(TASK_RESULT *report)
{
    if (!report || report->taskCode != kHomeTask)
        return;
    // The end of the home Finish gave up on and aborted, which Finish has told: whenever it comes.
    if (abortedFinishHome && !report->success && report->errorCode == ORV_ERR_TASK_ABORTED) {
        abortedFinishHome.reset();
        return;
    }
    // A report that comes while a home still runs is of an earlier home.
    CORVDevice *device = this->device();
    if (!cancelled || (device && device->getCurrentTask() == kHomeTask))
        return;
    // A failed home leaves the wizard closing once the tracker has homed: Cancel again, or the
    // Home of a page that waits for the SMR in its nest.
    if (!report->success) {
        MessageBox::warning(this, tr(appTitle),
                            deviceReason(report->errorCode) + QStringLiteral("\n\n") + closesOnceHomed());
        return;
    }
    stopWaitingForCancelHome();
    QDialog::reject();
    SoundCue::play(QStringLiteral("ORV_Sound/Connected.wav"));
}

bool ALCWizard::refuseUnusableResult()
{
    const quint32 count = GlobalData::calibrationSet.collectedCount;
    QString why;
    if (count == 0) {
        why = tr("No point was taken.");
    } else if (!pageResult->fitHasRun()) {
        why = tr("The tracker has not reached the birdbath yet, so the points have not been fitted.");
    } else if (pageResult->fit().result() == AdmLineFit::Outcome::TooFewPoints) {
        why = tr("The calibration needs at least %1 points; %2 were taken.")
                  .arg(AdmLineFit::kMinimumPoints)
                  .arg(count);
    } else if (!pageResult->fit().isValid()) {
        why = tr("The points lie at one distance, so no ADM correction could be fitted.");
    } else {
        return false;
    }
    if (!cancelRun(why + QLatin1Char(' ') + tr("Nothing was written to the tracker.")))
        return true;
    MessageBox::warning(this, tr(appTitle),
                        why + QLatin1Char(' ') +
                            tr("Nothing was written to the tracker; its previous ADM parameters are restored."));
    QDialog::accept();
    return true;
}

bool ALCWizard::deviceAgreed(int result, const QString &step)
{
    if (result == ORV_OK)
        return true;
    finishResult = result;
    finishFailure = tr("%1 failed: %2").arg(step, deviceReason(result));
    return false;
}

QString ALCWizard::deviceReason(int result) const
{
    return DeviceReason::of(device(), result);
}

bool ALCWizard::homeForFinish()
{
    abortedFinishHome.reset();
    CORVDevice *device = this->device();
    TaskWaiter waiter(device, owner ? owner->taskReports() : nullptr, kHomeTask);
    if (!deviceAgreed(device ? device->Home(smrIndex) : int(ORV_ERR_NOT_CONNECTED), tr("Homing")))
        return false;
    if (owner) {
        owner->setTaskState(kHomeTask);
        owner->showWaitDialog();
    }
    switch (waiter.wait(TaskWaiter::kHomeWaitLimitMs)) {
    case TaskWaiter::Outcome::Succeeded:
        return true;
    case TaskWaiter::Outcome::Failed:
        return deviceAgreed(waiter.errorCode() != ORV_OK ? waiter.errorCode() : int(ORV_ERR_TASK_FAILED), tr("Homing"));
    case TaskWaiter::Outcome::TimedOut:
        break;
    }
    if (device && device->AbortTask() == ORV_OK)
        abortedFinishHome = std::make_unique<TaskFailureClaim>(kHomeTask, device, int(ORV_ERR_TASK_ABORTED));
    finishResult = ORV_ERR_TIMEOUT;
    finishFailure =
        tr("The tracker did not finish homing within %1 seconds.").arg(TaskWaiter::kHomeWaitLimitMs / 1000);
    return false;
}

QString ALCWizard::finishFailureCause(int result, bool atUpload)
{
    if (atUpload)
        deviceAgreed(result, tr("Uploading the PRM file"));
    return finishFailure;
}

int ALCWizard::writeNewParameters(float *newCoef, float &offset)
{
    if (!deviceAgreed(pageResult->writeProvisionalParams(), tr("Writing the new coefficients")) || !homeForFinish()
        || !writeFinalParameters(newCoef, offset))
        return finishResult;
    return ORV_OK;
}

bool ALCWizard::writeFinalParameters(float *newCoef, float &offset)
{
    CDevController controller(device());
    const QString reading = tr("Reading the ADM parameters");
    const QString reloading = tr("Reloading the ADM parameters");
    const QString readingOffset = tr("Reading the birdbath offset");
    const QString writing = tr("Writing the ADM parameters");

    if (!deviceAgreed(controller.getAdmUserParam(newCoef), reading))
        return false;
    logLine(QStringLiteral("Case 1:  new_coef[3]: ") + logFloat(newCoef[3]));

    if (!deviceAgreed(controller.call_InitADM(), reloading) || !deviceAgreed(controller.parsePRMFile(), reloading)
        || !deviceAgreed(controller.getABCOffset(offset), readingOffset))
        return false;
    logLine(QStringLiteral("Case 2:  new_coef[3]: ") + logFloat(newCoef[3]) + QStringLiteral("   offset: ") +
            logFloat(offset));

    newCoef[3] = offset;
    if (!deviceAgreed(controller.updateAdmUserParam(newCoef), writing)
        || !deviceAgreed(controller.parsePRMFile(), reloading) || !deviceAgreed(controller.call_InitADM(), reloading)
        || !deviceAgreed(controller.getABCOffset(offset), readingOffset))
        return false;
    logLine(QStringLiteral("Case 3:  new_coef[3]: ") + logFloat(newCoef[3]) + QStringLiteral("   offset: ") +
            logFloat(offset));

    REALTIMEINFOINTERNAL internal;
    if (!deviceAgreed(controller.GetRTDataInternal(internal), tr("Reading the distance to the birdbath")))
        return false;
    const float distance = internal.birdbathDistance;
    newCoef[3] = offset - (newCoef[1] * distance + newCoef[0]);

    QString values;
    for (int i = 0; i < 4; ++i)
        values += logFloat(newCoef[i]) + QStringLiteral("   ");
    logLine(values);
    logLine(QStringLiteral("rtInfoInternal.fDistance2De = ") + logFloat(distance));

    if (!deviceAgreed(controller.updateAdmUserParam(newCoef), writing))
        return false;
    logLine(QStringLiteral("Real time offset 1 : ") + logFloat(offset));
    return true;
}

void ALCWizard::leaveCalibrationMode(const float *newCoef, float offset)
{
    CDevController controller(device());
    controller.instanceABCfromPrm(newCoef);
    controller.setADMCalibrationSwitch(false);
    controller.AdmBirdbathCalibSwitch(true);
    controller.setADMCalibFlag(false);
    controller.skipABCalibration(false);
    setCalibrationMode(false);

    logLine(QStringLiteral("Birdbath Referencing : Init BB Offset = ") + logFloat(newCoef[3]));
    logLine(QStringLiteral("Real time offset 1 : ") + logFloat(offset));
}

void ALCWizard::accept()
{
    // Cancelled: the wizard closes once the tracker has homed, and writes nothing.
    if (cancelled || endIfTrackerChanged())
        return;
    if (!validateCurrentPage())
        return;
    if (refuseUnusableResult())
        return;
    // Every device call the new coefficients rely on must succeed; otherwise nothing is
    // written or uploaded, the parameters of before Finish go back and the wizard stays open
    // with its result.
    float newCoef[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    float offset = 0.0f;
    adviseNestWait(finishWrite.notWrittenAdvice());
    if (!finishWrite.run(AdmFinishWrite::updates(GlobalData::calibrationSet.admUserParams, [&](CDevController &) {
            return writeNewParameters(newCoef, offset);
        })))
        return;
    leaveCalibrationMode(newCoef, offset);
    pageResult->buildReport();
    stopCurrentPagePolling();
    QDialog::accept();
    SoundCue::play(QStringLiteral("ORV_Sound/Connected.wav"));
}
