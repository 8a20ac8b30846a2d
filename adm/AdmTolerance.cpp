/*
 * Computes the limits and verdicts without any state, with the verdicts written so that a value
 * that is not a number lands on the failing side.
 */
#include "AdmTolerance.h"

#include <cmath>

double AdmTolerance::pointLimitMm(float admMm)
{
    // Exactly 10000 mm still gets the near limit; 20000 mm gives 0.2 mm.
    return admMm > kPointNearRangeMm ? double(admMm) * kPointFarLimitPerMm : kPointNearLimitMm;
}

bool AdmTolerance::pointOutOfTolerance(float ifmMm, float admMm)
{
    const float difference = std::fabs(ifmMm - admMm);
    // The finite check matters for an infinite ADM distance, where difference and limit would both
    // be infinite and the comparison would pass.
    const bool within = std::isfinite(difference) && difference <= pointLimitMm(admMm);
    return !within;
}

bool AdmTolerance::intensityIsLow(float volts, float limitV)
{
    // Any comparison with a value that is not a number is false, so such an intensity counts as
    // low.
    const bool enough = volts >= limitV;
    return !enough;
}

double AdmTolerance::plotLimitMm(float ifmMm)
{
    return ifmMm < kPlotNearRangeMm ? kPlotNearLimitMm : double(ifmMm) * kPlotFarLimitPerMm;
}
