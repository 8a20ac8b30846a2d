#include "AdmTolerance.h"

#include <cmath>

double AdmTolerance::pointLimitMm(float admMm)
{
    return admMm > kPointNearRangeMm ? double(admMm) * kPointFarLimitPerMm : kPointNearLimitMm;
}

bool AdmTolerance::pointOutOfTolerance(float ifmMm, float admMm)
{
    const float difference = std::fabs(ifmMm - admMm);
    return difference > pointLimitMm(admMm);
}

double AdmTolerance::plotLimitMm(float ifmMm)
{
    return ifmMm < kPlotNearRangeMm ? kPlotNearLimitMm : double(ifmMm) * kPlotFarLimitPerMm;
}
