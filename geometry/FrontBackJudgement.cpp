/*
 * Judges a signed angle difference by its magnitude alone and ranks two such verdicts into one
 * remark.
 */
#include "FrontBackJudgement.h"

#include <cmath>

bool FrontBackJudgement::within(double differenceDeg)
{
    return std::fabs(differenceDeg) < limitDeg;
}

bool FrontBackJudgement::flagged(double differenceDeg)
{
    // The negated comparison also flags a value that is not a number, since comparing it yields
    // false.
    return !(std::fabs(differenceDeg) <= limitDeg);
}

FrontBackJudgement::Remark FrontBackJudgement::remark(bool azimuthWithin, bool elevationWithin)
{
    // Azimuth is tested first, so it is the one named when both are out.
    if (!azimuthWithin)
        return Remark::AzimuthOut;
    return elevationWithin ? Remark::Good : Remark::ElevationOut;
}
