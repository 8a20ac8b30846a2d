/*
 * Answers the simulated tracker's calls for parameters, ADM calibration, temperature compensation
 * and error texts. A typical call takes the mutex, checks the connection and the arguments, gives
 * a forced failure the chance to replace the answer, and only then touches prm_ or the caller's
 * outputs. New ADM user values go into prm_ and from there to the measuring model, while uploadPrm
 * saves prm_ to its file. Outcomes are passed through logged, refused calls included.
 */
#include "SimulatedTracker.h"

#include "SimulatedTrackerHelpers.h"
#include "ErrorCatalog.h"
#include "MessageHook.h"
#include "ORVErrors.h"

#include <QFile>

namespace orv {

// ---------------------------------------------------------------------------------------
// Parameters and errors

int SimulatedTracker::uploadPrm()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!connected_)
        return logged("uploadPRMFile", QString(), ORV_ERR_NOT_CONNECTED);
    // Reading the forced failure also clears it, so it hits one upload only. A call made while
    // disconnected returns earlier and leaves it pending.
    if (const int failure = std::exchange(failNextUpload_, 0))
        return logged("uploadPRMFile", QStringLiteral("failure forced"), failure);
    QString error;
    const QString path = prmPathUnlocked();
    // This check has to come before save, which would otherwise write to the path of a damaged
    // file that is still in place.
    if (prmFileHeld(path))
        return logged("uploadPRMFile", QStringLiteral("a damaged parameter file that could not be moved aside"),
                      ORV_ERR_PRM_WRITE);
    if (!prm_.save(path, trackerId_, &error)) {
        qWarning("Simulated tracker: %s", qPrintable(error));
        return logged("uploadPRMFile", error, ORV_ERR_PRM_WRITE);
    }
    return logged("uploadPRMFile", path, ORV_OK);
}

// ---------------------------------------------------------------------------------------
// ADM calibration

double SimulatedTracker::uncorrectedAdmMm(double trueMm) const
{
    // Takes no lock, so the caller must hold the mutex. The user slope and intercept are not
    // applied here; birdbathAdmCalibration applies them itself to find their effect.
    const AdmErrorModel& adm = model_.adm();
    return adm.raw(trueMm) + adm.smrOffsetMm;
}

int SimulatedTracker::currentTask()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    // 0 means that no task is running.
    return tasks_.running() ? tasks_.current().code : 0;
}

int SimulatedTracker::admUserParams(float* params)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    // Each step runs only while the result is still ORV_OK, so the first failure wins and a
    // refused call does not use up a read failure meant for a later one.
    if (result == ORV_OK && !params)
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result == ORV_OK)
        result = takeReadFailure();
    if (result == ORV_OK)
        result = injectedFailure("getAdmUserParam");
    QString args;
    if (result == ORV_OK) {
        for (int i = 0; i < 4; ++i)
            params[i] = float(prm_.value(PrmStore::admUserParam + QString::number(i)));
        // The log text is built only on success, because before that params may be null or not yet
        // filled.
        args = QStringLiteral("%1, %2, %3, %4").arg(params[0]).arg(params[1]).arg(params[2]).arg(params[3]);
    }
    return logged("getAdmUserParam", args, result);
}

int SimulatedTracker::setAdmUserParams(const float* params)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    // The null test must stay first: the short circuit keeps params[0] to params[3] from being
    // read through a null pointer.
    if (result == ORV_OK && (!params || !finite({params[0], params[1], params[2], params[3]})))
        result = ORV_ERR_INVALID_ARGUMENT;
    QString args;
    // Built before the remaining checks, so the log shows the values of a refused call too.
    if (params)
        args = QStringLiteral("%1, %2, %3, %4").arg(params[0]).arg(params[1]).arg(params[2]).arg(params[3]);
    if (result == ORV_OK)
        result = takeWriteFailure();
    if (result == ORV_OK)
        result = injectedFailure("updateAdmUserParam");
    // Here the caller is told ORV_OK although nothing is stored: prm_ and the model keep their
    // former values, and only the log text tells the difference.
    if (result == ORV_OK && callIgnored("updateAdmUserParam"))
        return logged("updateAdmUserParam", args + QStringLiteral(" (answered, not made)"), result);
    if (result == ORV_OK) {
        for (int i = 0; i < 4; ++i)
            prm_.setValue(PrmStore::admUserParam + QString::number(i), params[i]);
        // Applied once after the loop, so the model is never given a mix of old and new values.
        applyPrmToModel();
    }
    return logged("updateAdmUserParam", args, result);
}

int SimulatedTracker::instanceAbc(const float* params)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK && !params)
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result == ORV_OK)
        result = takeWriteFailure();
    if (result == ORV_OK)
        result = injectedFailure("instanceABCfromPrm");
    if (result == ORV_OK && callIgnored("instanceABCfromPrm"))
        return logged("instanceABCfromPrm", QStringLiteral("(answered, not made)"), result);
    QString args;
    if (result == ORV_OK) {
        // The four values go to abcInstance_ alone; unlike setAdmUserParams, this call leaves prm_
        // and the model as they are.
        std::copy(params, params + 4, abcInstance_);
        args = QStringLiteral("%1, %2, %3, %4").arg(params[0]).arg(params[1]).arg(params[2]).arg(params[3]);
    }
    return logged("instanceABCfromPrm", args, result);
}

int SimulatedTracker::birdbathAdmCalibration(bool& done, float& offset, int& status, int smrIndex)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    // The index must be checked before trueNest, which clamps it when looking up the shift: index
    // 5 would silently get the shift of size 2.
    if (result == ORV_OK && (smrIndex < 0 || smrIndex > 2))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result == ORV_OK) {
        const AdmErrorModel& adm = model_.adm();
        const double reading = uncorrectedAdmMm(trueNest(smrIndex).distance);
        // The offset is the raw reading minus the reading corrected by the user line. With a
        // reading of 100 mm, slope 1.0001 and intercept 0.02 the corrected value is 100.03, which
        // gives -0.03. The calibration completes within this call, so done is set at once.
        offset = float(reading - (adm.userSlope * reading + adm.userInterceptMm));
        done = true;
        status = 0;
    }
    return logged("AdmBBCalibration", QString::number(smrIndex), result);
}

int SimulatedTracker::setOpticalSwitchMode(int mode, std::uint32_t parameter)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    // Both conditions are needed: the tracker type must be TRACKER_VELTAR and the optical switch
    // must be present.
    if (result == ORV_OK && !(typeForName(typeName_) == TRACKER_VELTAR && opticalSwitch_))
        result = ORV_ERR_NOT_SUPPORTED;
    if (result == ORV_OK) {
        opticalSwitchMode_ = mode;
        opticalSwitchParameter_ = parameter;
    }
    return logged("OpticalSwitchMode", QStringLiteral("%1, %2").arg(mode).arg(parameter), result);
}

int SimulatedTracker::internalData(REALTIMEINFOINTERNAL& info)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    // A reading needs the beam on the target and a head at rest; otherwise info is left untouched.
    if (result == ORV_OK && (!model_.beamOnTarget() || model_.headMoving(now())))
        result = ORV_ERR_BEAM_BROKEN;
    // Despite the field's name, this is the distance to wherever the target is now, in the nest or
    // not, without the user correction.
    if (result == ORV_OK)
        info.birdbathDistance = float(uncorrectedAdmMm(toPolar(model_.target()).distance));
    return logged("GetRTDataInternal", QString(), result);
}

int SimulatedTracker::abcOffset(float& offset)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    // The read failure is taken only when connected, so a disconnected call leaves it for the next
    // one.
    const int result = connected_ ? takeReadFailure() : ORV_ERR_NOT_CONNECTED;
    // Uses the nest of the SMR size last homed, not the target's present position as internalData
    // does.
    if (result == ORV_OK)
        offset = float(uncorrectedAdmMm(trueNest(lastHomeSmr_).distance));
    return logged("getABCOffset", QString(), result);
}

// The operation is used only as the name in the log, which lets calls of different names share
// this body.
int SimulatedTracker::reloadAdmParameters(const char* operation)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK)
        applyPrmToModel();
    return logged(operation, QString(), result);
}

int SimulatedTracker::admSplineFilePresent(bool& present)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK) {
        // A missing file is reported twice, by present being false and by the error code. When
        // disconnected, present is not written.
        present = admSplineFile_;
        if (!admSplineFile_)
            result = ORV_ERR_NO_SPLINE_FILE;
    }
    return logged("isADMSplineFilePresent", QString(), result);
}

// ---------------------------------------------------------------------------------------
// ADM temperature compensation

int SimulatedTracker::thermalCompValues(bool& supported, float& t0, float* first, float* second)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK && (!first || !second))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result == ORV_OK)
        result = takeReadFailure();
    if (result == ORV_OK)
        result = injectedFailure("getNewThermalCompValues");
    if (result == ORV_OK) {
        // The flag is kept as a number in the store; any value other than 0 counts as supported.
        supported = prm_.value(PrmStore::atcSupported) != 0.0;
        t0 = float(prm_.value(PrmStore::atcT0));
        for (int i = 0; i < 2; ++i) {
            first[i] = float(prm_.value(PrmStore::atcFirst + QString::number(i)));
            second[i] = float(prm_.value(PrmStore::atcSecond + QString::number(i)));
        }
    }
    return logged("getNewThermalCompValues", QString(), result);
}

int SimulatedTracker::setThermalCoef(const char* operation, float t0, const float* first, const float* second)
{
    std::lock_guard<std::mutex> lock(mutex_);
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    QString args;
    // The text is made before the arguments are validated, so it must guard against null pointers
    // itself and stays empty if either is null.
    if (first && second)
        args = QStringLiteral("%1, %2, %3, %4, %5").arg(t0).arg(first[0]).arg(first[1]).arg(second[0]).arg(second[1]);
    if (result == ORV_OK && (!first || !second || !finite({t0, first[0], first[1], second[0], second[1]})))
        result = ORV_ERR_INVALID_ARGUMENT;
    // Tested before the forced failures are taken, so a tracker without compensation does not use
    // them up.
    if (result == ORV_OK && prm_.value(PrmStore::atcSupported) == 0.0)
        result = ORV_ERR_NOT_SUPPORTED;
    if (result == ORV_OK)
        result = takeWriteFailure();
    if (result == ORV_OK)
        result = injectedFailure(operation);
    if (result == ORV_OK && callIgnored(operation))
        return logged(operation, args + QStringLiteral(" (answered, not made)"), result);
    // The result test comes first because it proves second is not null. A "resetThermalCoef" with
    // t0 = 0 and second = {0, 0} starts a run whatever first holds; the same values under another
    // operation name are merely stored.
    const bool runStarts = result == ORV_OK && QLatin1String(operation) == QLatin1String("resetThermalCoef")
                           && t0 == 0.0f && second[0] == 0.0f && second[1] == 0.0f;
    // From here on the target is held in place, so triggers no longer make the scripted operator
    // walk on.
    if (runStarts)
        placeForThermalRun();
    if (result == ORV_OK) {
        prm_.setValue(PrmStore::atcT0, t0);
        for (int i = 0; i < 2; ++i) {
            prm_.setValue(PrmStore::atcFirst + QString::number(i), first[i]);
            prm_.setValue(PrmStore::atcSecond + QString::number(i), second[i]);
        }
    }
    return logged(operation, args, result);
}

bool SimulatedTracker::errorText(int code, QString& text)
{
    // The catalogue lookup needs no tracker state and runs before the lock; the mutex covers only
    // the log entry, which records the known flag instead of an error code.
    bool known = false;
    text = ErrorCatalog::text(code, &known);
    std::lock_guard<std::mutex> lock(mutex_);
    logged("getORVErrorMessage", QString::number(code), known);
    return known;
}

void SimulatedTracker::displayError(int code)
{
    {
        // The inner block releases the mutex before the message is shown. Otherwise tracker calls
        // from other threads would wait for as long as showMessage takes, and one from this thread
        // would deadlock.
        std::lock_guard<std::mutex> lock(mutex_);
        logged("DisplayORVErrorMessage", QString::number(code), 0);
    }
    const MessageSeverity severity = code == ORV_OK ? MessageSeverity::Information : MessageSeverity::Error;
    showMessage(severity, ErrorCatalog::caption(), ErrorCatalog::text(code));
}

}  // namespace orv
