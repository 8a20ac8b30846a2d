/*
 * Turns the stability result of each tick into at most one trigger per movement of the target.
 * Result 0 arms it, the first tick back at 1 may fire, and takePoint disarms it again. Since tick
 * compares with the previous result and counts ticks, it must be called once per tick, after
 * restart.
 */
#include "AdmStablePoint.h"

#include "OperatorStep.h"
#include "PageWatermark.h"
#include "SoundCue.h"

#include <QString>

AdmStablePoint::AdmStablePoint(PageWatermark &pageWatermark, const Pictures &shown, int takePointTickCount,
                               std::function<bool()> sendTrigger, std::function<bool()> allPointsTaken)
    : watermark(pageWatermark)
    , pictures(shown)
    , takePointTicks(takePointTickCount)
    , trigger(std::move(sendTrigger))
    , everyPointTaken(std::move(allPointsTaken))
{
}

void AdmStablePoint::restart(float restBandMm)
{
    restBand = restBandMm;
    armed = false;
    beamOkTicks = 0;
    // Taken as already at rest, so a target lying still at the start does not look like one that
    // has just stopped.
    lastStability = 1;
    takePointShown = false;
    ticksSinceTrigger = 0;
}

void AdmStablePoint::tick(int stability, bool beamHeld, float admIntensity, bool mayTrigger)
{
    beamOkTicks = beamHeld ? beamOkTicks + 1 : 0;
    // Equality makes the request go out once per unbroken hold, on tick 81, the first on which a
    // trigger is possible too.
    if (beamOkTicks == kBeamOkTicksBeforeTrigger + 1 && asksForMore())
        OperatorStep::ask(OperatorStep::walkAdmLine(restBand));   // held long enough: on to a station

    if (stability == 1) {
        // A first stable tick that fails these conditions is lost: lastStability becomes 1 below,
        // so even while armed the next chance needs another tick that is not stable.
        if (lastStability != 1 && beamOkTicks > kBeamOkTicksBeforeTrigger && armed && mayTrigger)
            takePoint();
    } else {
        watermark.show(pictures.targetWait);
        // Settling (2) shows the wait picture but does not arm; only real movement does.
        if (stability == 0)
            armed = true;
    }

    if (takePointShown) {
        ++ticksSinceTrigger;
        // The trigger's own tick already counts as 1, so with takePointTicks at 3 the picture
        // shows on two ticks and the third ends it.
        if (ticksSinceTrigger < takePointTicks && admIntensity > kLowIntensityV) {
            watermark.show(pictures.takePoint);
        } else {
            ticksSinceTrigger = 0;
            takePointShown = false;
        }
    } else if (stability == 1 && lastStability == 1 && admIntensity > kLowIntensityV) {
        watermark.show(pictures.nextPosition);
    }
    lastStability = stability;
}

void AdmStablePoint::takePoint()
{
    // Disarmed before the trigger is sent, so a refused one also needs a new movement before the
    // next try.
    armed = false;
    if (!trigger()) {
        // Nothing was taken here: on to the next station, where the next rest tries again.
        OperatorStep::ask(OperatorStep::pointTaken());
        return;
    }
    watermark.show(pictures.takePoint);
    takePointShown = true;
    ticksSinceTrigger = 0;
    SoundCue::play(QStringLiteral("ORV_Sound/Triggered.wav"));
}
