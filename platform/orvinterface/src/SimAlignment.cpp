// The simulated tracker's laser photo sensor, HD parameter block and encoder read heads.
#include "SimulatedTracker.h"

#include "ORVErrors.h"

namespace orv {

int SimulatedTracker::setHd(const HDPARAMS& params)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    // Built before the connection check, so that a refused call is logged with its values as well.
    const QString arguments = QStringLiteral("%1, %2, %3, %4")
                                  .arg(double(params.value[0]))
                                  .arg(double(params.value[1]))
                                  .arg(double(params.value[2]))
                                  .arg(double(params.value[3]));
    if (!connected_)
        return logged("SetHD", arguments, ORV_ERR_NOT_CONNECTED);
    return logged("SetHD", arguments, alignment_.setHd(params));
}

int SimulatedTracker::setEncoderMode(int mode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    // Without a connection the mode never reaches alignment_, so the read heads keep their state.
    if (!connected_)
        return logged("SetEncoderMode", QString::number(mode), ORV_ERR_NOT_CONNECTED);
    return logged("SetEncoderMode", QString::number(mode), alignment_.setEncoderMode(mode));
}

// Takes no lock, unlike the public calls around it: the caller must hold mutex_, because the
// clock, the model and alignment_ are read together for one record.
void SimulatedTracker::fillAlignmentSignals(TCKDIAGDATA& record)
{
    alignment_.fill(record, now(), model_.beamOnTarget(), clock_.speed());
}

HDPARAMS SimulatedTracker::hdParamsForTest() const
{
    // The block is returned by value, so the caller's copy is complete before the lock is
    // released.
    std::lock_guard<std::mutex> lock(mutex_);
    return alignment_.hd();
}

void SimulatedTracker::setLaserSpotCentre(float vxVolts, float vyVolts)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Needs no connection and writes no log entry, in contrast to setHd; setLaserWobble works the
    // same way.
    alignment_.setSpotCentre(vxVolts, vyVolts);
}

void SimulatedTracker::setLaserWobble(double volts)
{
    std::lock_guard<std::mutex> lock(mutex_);
    alignment_.setWobble(volts);
}

bool SimulatedTracker::encoderHeadEnabled(int head) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The range test comes first, so alignment_ is never asked about a head that does not exist;
    // such an index reads as false.
    return head >= 0 && head < AlignmentModel::headCount && alignment_.headEnabled(head);
}

bool SimulatedTracker::encoderCorrectionApplied(int head) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    // An invalid head gives false here too, which a caller cannot tell from a correction that is
    // not applied.
    return head >= 0 && head < AlignmentModel::headCount && alignment_.correctionApplied(head);
}

}  // namespace orv
