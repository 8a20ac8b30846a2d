#pragma once

#include <functional>

class PageWatermark;

// The automatic picking of the ADM stable-point pages: a point is taken on the first stable tick
// after the target has been moved, with the beam held for more than 4 s (80 ticks of 50 ms) before
// it. The page's watermark tells the user to wait while the target moves, that a point is taken
// (held for fewer than takePointTicks ticks while the ADM still sees the target), and to move on
// once it rests. Once the beam has been held long enough the operator is asked to walk the ADM
// line (unless every point the page asks for is in or on its way); a trigger the tracker refuses
// sends the operator on to try again at the next station. What a taken trigger asks of the
// operator is the page's to say.
class AdmStablePoint
{
public:
    struct Pictures
    {
        const char *takePoint;
        const char *targetWait;
        const char *nextPosition;
    };

    static constexpr int kBeamOkTicksBeforeTrigger = 80;
    static constexpr float kLowIntensityV = 0.15f;

    // trigger sends the page's trigger of one record to the tracker and answers whether the
    // tracker took it; everyPointTaken, when given, tells whether the page has every point it asks
    // for in or on its way (none given: it always asks for more).
    AdmStablePoint(PageWatermark &watermark, const Pictures &pictures, int takePointTicks,
                   std::function<bool()> trigger, std::function<bool()> everyPointTaken = {});

    // A new run of the page: nothing armed, the target taken to rest, the beam not yet held. The
    // operator is told the error band the points wait for (mm).
    void restart(float restBandMm);
    void beamLost() { beamOkTicks = 0; }

    // One tick: the stable-target test's result (0 moving, 1 stable, 2 settling), whether the beam
    // held this tick, the ADM intensity, and whether a trigger may go out now.
    void tick(int stability, bool beamHeld, float admIntensity, bool mayTrigger = true);

    bool isArmed() const { return armed; }
    bool showsTakePoint() const { return takePointShown; }

private:
    void takePoint();
    bool asksForMore() const { return !everyPointTaken || !everyPointTaken(); }

    PageWatermark &watermark;
    Pictures pictures;
    int takePointTicks;
    std::function<bool()> trigger;
    std::function<bool()> everyPointTaken;
    float restBand = 0.0f;
    bool armed = false;
    int beamOkTicks = 0;
    int lastStability = 1;
    bool takePointShown = false;
    int ticksSinceTrigger = 0;
};
