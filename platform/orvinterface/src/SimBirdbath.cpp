// Birdbath calibration of the simulated tracker: the birdbath distances it holds per SMR size,
// the temperature of their calibration, and the scale bar the operator can place.

#include "SimulatedTracker.h"

#include "ORVErrors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace orv {
namespace {

const QString birdbathTemperatureKey = QStringLiteral("BirdBath.Temperature");
constexpr double inNestMm = 0.01;   // a target this near a nest's centre rests in it

bool validSize(int smrIndex)
{
    return smrIndex >= 0 && smrIndex <= 2;
}

// The size index is appended to the key: "BirdBath.Temperature" with size 1 becomes
// "BirdBath.Temperature1". Callers check or clamp the index so that no entry is made for a size
// outside 0 to 2.
QString sizeKey(const QString& key, int smrIndex)
{
    return key + QString::number(smrIndex);
}

}  // namespace

int SimulatedTracker::homePosition(POLAR_REF& position, int smrIndex)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QString::number(smrIndex);
    if (!connected_)
        return logged("getHomePosition", args, ORV_ERR_NOT_CONNECTED);
    if (!validSize(smrIndex))
        return logged("getHomePosition", args, ORV_ERR_INVALID_ARGUMENT);
    // Taken after the checks on connection and size, so an invalid call does not use up the forced
    // failure.
    if (const int failure = takeReadFailure())
        return logged("getHomePosition", args, failure);
    const Polar nest = TrackerModel::nest(smrIndex);
    position.azimuth = float(nest.azimuth);
    position.elevation = float(nest.elevation);
    // The angles are the model's nominal ones, while the distance is the stored calibration, or
    // the nominal distance if none is stored. A nest shift is not included, so the tracker does
    // not know of it until it is calibrated.
    position.distance = float(prm_.value(sizeKey(PrmStore::birdbathDistance, smrIndex), nest.distance));
    return logged("getHomePosition", args, ORV_OK);
}

int SimulatedTracker::updateBirdbathCalib(float correctionMm, int smrIndex)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2").arg(double(correctionMm)).arg(smrIndex);
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    // The injected failure is asked for before the arguments are checked, so it takes precedence
    // over an invalid size or correction.
    if (result == ORV_OK)
        result = injectedFailure("updateBirdBathCalib");
    if (result == ORV_OK && (!validSize(smrIndex) || !std::isfinite(correctionMm)))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result == ORV_OK)
        result = takeWriteFailure();
    if (result == ORV_OK) {
        const QString key = sizeKey(PrmStore::birdbathDistance, smrIndex);
        // The correction is subtracted from the stored distance: 100 mm with a correction of 0.25
        // becomes 99.75. Repeated calls add up, and the first one starts from the nominal
        // distance.
        prm_.setValue(key, prm_.value(key, TrackerModel::nest(smrIndex).distance) - double(correctionMm));
    }
    return logged("updateBirdBathCalib", args, result);
}

int SimulatedTracker::updateBirdbathCalibTemp(float temperatureC, int smrIndex)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2").arg(double(temperatureC)).arg(smrIndex);
    int result = connected_ ? ORV_OK : ORV_ERR_NOT_CONNECTED;
    if (result == ORV_OK && (!validSize(smrIndex) || !std::isfinite(temperatureC)))
        result = ORV_ERR_INVALID_ARGUMENT;
    if (result == ORV_OK)
        result = takeWriteFailure();
    // Only the temperature is recorded; the stored distance does not change.
    if (result == ORV_OK)
        prm_.setValue(sizeKey(birdbathTemperatureKey, smrIndex), temperatureC);
    return logged("updateBirdBathCalibTemp", args, result);
}

void SimulatedTracker::setBirdbathOffset(int smrIndex, double offsetMm)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The offset is relative to the true nest, shift included. With a nominal 100 mm, a shift of
    // 0.5 and an offset of 0.2, 100.7 is stored, and birdbathOffset reads back 0.2. Other sizes
    // are ignored without notice.
    if (validSize(smrIndex))
        prm_.setValue(sizeKey(PrmStore::birdbathDistance, smrIndex), trueNest(smrIndex).distance + offsetMm);
}

double SimulatedTracker::birdbathOffset(int smrIndex) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    const double nest = trueNest(smrIndex).distance;
    // With no stored distance the fallback is the nest itself, so the offset is 0.
    return prm_.value(sizeKey(PrmStore::birdbathDistance, std::clamp(smrIndex, 0, 2)), nest) - nest;
}

// Where the nest really is: the nominal position moved along the beam by the shift. It takes no
// lock, so callers must hold the mutex.
Polar SimulatedTracker::trueNest(int smrIndex) const
{
    Polar nest = TrackerModel::nest(smrIndex);
    nest.distance += nestShiftMm_[std::clamp(smrIndex, 0, 2)];
    return nest;
}

bool SimulatedTracker::targetInNest(int smrIndex) const
{
    // The distance is measured in space, so a sideways deviation counts too: 0.008 mm off is in
    // the nest, 0.02 mm is not.
    return distanceBetween(model_.target(), toCartesian(trueNest(smrIndex))) <= inNestMm;
}

void SimulatedTracker::setBirdbathNestShift(int smrIndex, double shiftMm)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!validSize(smrIndex) || !std::isfinite(shiftMm))
        return;
    useTrackerErrorsFile();
    nestShiftMm_[smrIndex] = shiftMm;
    // Must follow the assignment, so that the new shift is already in place when the errors are
    // kept.
    keepTrackerErrors();
}

double SimulatedTracker::birdbathNestShift(int smrIndex) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return nestShiftMm_[std::clamp(smrIndex, 0, 2)];
}

void SimulatedTracker::placeTargetInNest(int smrIndex)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    // Cleared even though the target goes into a nest: the flag lets the scripted operator carry
    // the target out during an ADM run, and a target placed by hand has to stay.
    inNest_ = false;
    model_.moveTarget(toCartesian(trueNest(smrIndex)), now());
}

double SimulatedTracker::birdbathTemperature(int smrIndex) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Not-a-number means no temperature was recorded; callers must test with isnan, since
    // comparing it for equality is always false.
    return prm_.value(sizeKey(birdbathTemperatureKey, smrIndex), std::numeric_limits<double>::quiet_NaN());
}

void SimulatedTracker::placeScaleBar(const Vec3& end1, const Vec3& end2)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    // The operator walks between the two ends: the list holds end 2, then end 1.
    const QString text = QStringLiteral("xyz %1 %2 %3\nxyz %4 %5 %6\n")
                             .arg(end2.x, 0, 'f', 6).arg(end2.y, 0, 'f', 6).arg(end2.z, 0, 'f', 6)
                             .arg(end1.x, 0, 'f', 6).arg(end1.y, 0, 'f', 6).arg(end1.z, 0, 'f', 6);
    OperatorScript bar;
    // Parsing into a local script leaves the current script and target untouched if the text is
    // refused.
    if (!OperatorScript::parse(text, bar, nullptr))
        return;
    script_ = bar;
    restFailPending_ = false;
    // Index 1 is end 1, the second entry of the list and the place the target moves to below, so
    // the next step counts on from there. The pending failure and extra noise of an earlier rest
    // are dropped as well.
    restIndex_ = 1;
    inNest_ = false;
    model_.setExtraNoise(0.0);
    model_.moveTarget(end1, now());
}

void SimulatedTracker::failNextPrmUpload(int errorCode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // uploadPrm uses this up on its next connected call; 0 cancels a failure still pending.
    failNextUpload_ = errorCode;
}

void SimulatedTracker::setWeatherStation(bool present)
{
    std::lock_guard<std::mutex> lock(mutex_);
    model_.setWeatherStation(present);
}

}  // namespace orv
