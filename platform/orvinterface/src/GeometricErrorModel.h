#pragma once

#include "PrmStore.h"

#include <QString>

namespace orv {

// The tracker's six geometric errors, in the order of the quick volumetric check's results:
// squareness (deg), T-axis offset (mm), Z-axis offset (mm), T-axis beam deviation (deg),
// Z-axis beam deviation (deg), T-V distance (mm). Tests inject the true errors; the parameter
// store holds the compensation the tracker applies ("QVC.Param0" .. "QVC.Param5"); what shows
// in a measurement is the residual, true error minus compensation. Not locked.
class GeometricErrorModel {
public:
    static constexpr int parameterCount = 6;
    enum Parameter { Squareness, TAxisOffset, ZAxisOffset, TBeamDeviation, ZBeamDeviation, TVDistance };
    static const QString prmKey;  // + "0" .. "5"

    struct Difference {
        double azimuth = 0.0;
        double elevation = 0.0;
    };

    void setError(int parameter, double value);
    double error(int parameter) const;

    double residual(const PrmStore& prm, int parameter) const;
    // Front sight minus back sight of a target at that elevation (deg) and distance (mm):
    // twice the angular error the residuals make there.
    Difference frontBackDifference(const PrmStore& prm, double elevationDeg, double distanceMm) const;
    // Adds the values to the compensation of the parameters first .. first + count - 1.
    static void addCompensation(PrmStore& prm, int first, const float* values, int count);
    static void tolerances(float* six);

private:
    double errors_[parameterCount] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
};

}  // namespace orv
