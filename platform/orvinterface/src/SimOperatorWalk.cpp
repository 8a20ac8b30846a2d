// The operator walks the target along the beam, away from the tracker and back, until told to
// hold still. A head in Track mode follows; otherwise the walk takes the target off the beam.

#include "SimulatedTracker.h"

namespace orv {
namespace {

constexpr std::int64_t walkStepMs = 200;
constexpr double walkStepMm = 50.0;       // 250 mm/s, a slow walk
constexpr double walkNearestMm = 500.0;
constexpr double walkFarthestMm = 10000.0;

}  // namespace

void SimulatedTracker::setOperatorWalking(bool walking)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (walking == walking_)
        return;
    walking_ = walking;
    const std::uint64_t generation = ++walkGeneration_;
    if (!walking)
        return;
    inNest_ = false;
    events_.schedule(now() + walkStepMs, [this, generation] { walkStep(generation); });
    wake();
}

bool SimulatedTracker::operatorWalking() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return walking_;
}

void SimulatedTracker::walkStep(std::uint64_t generation)
{
    if (!walking_ || generation != walkGeneration_)
        return;
    Polar along = toPolar(model_.target());
    if (along.distance + walkDirection_ * walkStepMm > walkFarthestMm)
        walkDirection_ = -1.0;
    else if (along.distance + walkDirection_ * walkStepMm < walkNearestMm)
        walkDirection_ = 1.0;
    along.distance += walkDirection_ * walkStepMm;
    model_.moveTarget(toCartesian(along), eventNowMs_);
    events_.schedule(eventNowMs_ + walkStepMs, [this, generation] { walkStep(generation); });
}

}  // namespace orv
