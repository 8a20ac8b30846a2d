#pragma once

#include <functional>

// What a page asks of the operator at the tracker, in machine form: the page states it when it
// shows its prompt and when it has taken what it needed. Whoever stands in for the operator
// listens; with a real tracker nobody does and asking does nothing.
class OperatorStep
{
public:
    enum class Kind {
        IntoNest,         // the SMR into the birdbath nest of SMR size `index`: a failed home waits for it
        HomedAgain,       // the home the page waited for brought the beam back: what it asked before stands
        OutsideTarget,    // onto target `index` (1 or 2) of the outside pair
        InsideTarget,     // onto target `index` (1 or 2) of the inside pair
        ScaleBarEnd,      // onto scale-bar end `index` (1 or 2)
        QvcPosition,      // to QVC position `index` (0 A, 1 B, 2 C, 3 D)
        BeyondTwoMetres,  // to a distance beyond 2 m, in sight of the tracker
        ThermalStation,   // 0.5 to 1 m in front of the tracker, level with it, to rest there for a thermal run
        HoldStill,        // the page is ready for a point: the target to rest at a new point, held there until taken
        WalkAdmLine,      // the page has held the target long enough: on to the next station of the ADM line
        TtlPulses,        // send `index` external trigger pulses
        PointTaken,       // the page has taken what it needed where the target is
        AllTaken,         // the page has every point or pulse it asked for, or can take no more: nothing is asked
        PageLeft,         // the page that asked is gone: nothing more is asked of it
    };

    Kind kind = Kind::HoldStill;
    int index = 0;
    // HoldStill, WalkAdmLine: the page takes its point once the target rests, its distances
    // scattering less than this error band (mm); 0 when it takes no point by itself.
    float restBandMm = 0.0f;

    static OperatorStep intoNest(int smrIndex) { return {Kind::IntoNest, smrIndex}; }
    static OperatorStep homedAgain() { return {Kind::HomedAgain, 0}; }
    static OperatorStep outsideTarget(int target) { return {Kind::OutsideTarget, target}; }
    static OperatorStep insideTarget(int target) { return {Kind::InsideTarget, target}; }
    static OperatorStep scaleBarEnd(int end) { return {Kind::ScaleBarEnd, end}; }
    static OperatorStep qvcPosition(int position) { return {Kind::QvcPosition, position}; }
    static OperatorStep beyondTwoMetres() { return {Kind::BeyondTwoMetres, 0}; }
    static OperatorStep thermalStation() { return {Kind::ThermalStation, 0}; }
    static OperatorStep holdStill(float restBandMm) { return {Kind::HoldStill, 0, restBandMm}; }
    static OperatorStep walkAdmLine(float restBandMm = 0.0f) { return {Kind::WalkAdmLine, 0, restBandMm}; }
    static OperatorStep ttlPulses(int pulses) { return {Kind::TtlPulses, pulses}; }
    static OperatorStep pointTaken() { return {Kind::PointTaken, 0}; }
    static OperatorStep allTaken() { return {Kind::AllTaken, 0}; }
    static OperatorStep pageLeft() { return {Kind::PageLeft, 0}; }

    using Listener = std::function<void(const OperatorStep &)>;
    // One listener at a time; an empty one removes it.
    static void setListener(Listener listener);
    static bool hasListener();
    // Hands the step to the listener, if any.
    static void ask(const OperatorStep &step);
};
