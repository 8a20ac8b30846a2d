#pragma once

#include "TrackerGeometry.h"

#include <QString>
#include <QVector>

namespace orv {

// One place where the scripted operator rests the target.
struct RestPosition {
    Vec3 position;
    bool beamBreak = false;   // the beam breaks when the target arrives here
    double extraNoiseMm = 0;  // extra noise of the readings while the target rests here
    int failCode = 0;         // the next task started while the target rests here fails with it
    int line = 0;             // line in the scenario text, 0 for the built-in one
};

// The scripted operator: an ordered list of rest positions. Each trigger moves the target to
// the next one, round the list. The text format, one rest position a line:
//
//   # comment (also after a position)
//   xyz   <x mm> <y mm> <z mm>                      [options]
//   polar <azimuth deg> <elevation deg> <distance mm> [options]
//
// options: "break", "noise=<mm>", "fail=<error code>". Distances lie in 0 .. 80000 mm,
// elevations in -90 .. 90 degrees; at least one position is needed.
class OperatorScript {
public:
    static constexpr double maxDistanceMm = 80000.0;

    static OperatorScript builtIn();
    // Parses text; on failure returns false, leaves out untouched and names the line in error.
    static bool parse(const QString& text, OperatorScript& out, QString* error);

    int size() const { return positions_.size(); }
    const RestPosition& at(int index) const { return positions_.at(index); }
    // Index of the position the operator moves to next, round the list.
    int nextIndex(int current) const;

private:
    QVector<RestPosition> positions_;
};

}  // namespace orv
