/*
 * Works out what is left of the tracker's errors after compensation and how it shows in two-sided
 * sightings. The errors live in this object, the compensation in the caller's PrmStore, so each
 * calculation needs both. Adding a measured residual to the store brings that residual to zero.
 */
#include "GeometricErrorModel.h"

#include "TrackerGeometry.h"

#include <algorithm>
#include <cmath>

namespace orv {
namespace {

constexpr double radToDeg = 180.0 / pi;

// Offsets, beam deviations, (unused), squareness, (unused), T-V distance.
constexpr float qvcTolerances[GeometricErrorModel::parameterCount] = {0.015f, 0.0015f, 0.0f, 0.0015f, 0.0f, 0.025f};

bool validParameter(int parameter)
{
    return parameter >= 0 && parameter < GeometricErrorModel::parameterCount;
}

}  // namespace

const QString GeometricErrorModel::prmKey = QStringLiteral("QVC.Param");

void GeometricErrorModel::setError(int parameter, double value)
{
    if (validParameter(parameter))
        errors_[parameter] = value;
}

double GeometricErrorModel::error(int parameter) const
{
    return validParameter(parameter) ? errors_[parameter] : 0.0;
}

double GeometricErrorModel::residual(const PrmStore& prm, int parameter) const
{
    if (!validParameter(parameter))
        return 0.0;
    return errors_[parameter] - prm.value(prmKey + QString::number(parameter));
}

GeometricErrorModel::Difference GeometricErrorModel::frontBackDifference(const PrmStore& prm, double elevationDeg,
                                                                         double distanceMm) const
{
    // The offsets are divided by the distance, so it is held at 1 mm or more to keep zero out of
    // the divisor.
    const double distance = std::max(distanceMm, 1.0);
    const double azimuthError = residual(prm, TBeamDeviation)
                                + residual(prm, Squareness) * std::tan(elevationDeg / radToDeg)
                                + residual(prm, TAxisOffset) / distance * radToDeg;
    // Millimetres over millimetres give radians: an offset of 0.1 mm at 1000 mm is 0.0001 rad,
    // about 0.0057 deg, before the doubling below.
    const double elevationError = residual(prm, ZBeamDeviation) + residual(prm, ZAxisOffset) / distance * radToDeg;
    return Difference{2.0 * azimuthError, 2.0 * elevationError};
}

void GeometricErrorModel::addCompensation(PrmStore& prm, int first, const float* values, int count)
{
    for (int i = 0; i < count; ++i) {
        const QString key = prmKey + QString::number(first + i);
        // Added to the stored value, not put in its place: 0.010 stored and 0.002 given leave
        // 0.012.
        prm.setValue(key, prm.value(key) + double(values[i]));
    }
}

void GeometricErrorModel::tolerances(float* six)
{
    std::copy(qvcTolerances, qvcTolerances + parameterCount, six);
}

}  // namespace orv
