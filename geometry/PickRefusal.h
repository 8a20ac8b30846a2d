#pragma once

class QWidget;

// Why a measuring page took no point at a Pick. A point needs a valid distance: the tracker
// had none when the Pick came (the beam is broken or its path blocked), or the beam left the
// target while the tracker measured the point. Nothing is counted; the user picks again.
class PickRefusal
{
public:
    static void noBeamAtPick(QWidget *page);
    static void beamLeftDuringPoint(QWidget *page);
    static void recordMissing(QWidget *page);
    // A back-sight check is not started without a valid distance either.
    static void noBeamForCheck(QWidget *page);

private:
    PickRefusal() = delete;
};
