#pragma once

#include <QString>

// The verdict of a front-back sight check: each difference of front and back sight must stay
// below 0.003 degree. A difference that is not a number is never within.
class FrontBackJudgement
{
public:
    static constexpr double limitDeg = 0.003;

    enum class Remark { Good, ElevationOut, AzimuthOut };

    // |difference| < 0.003.
    static bool within(double differenceDeg);
    // Printed in red in the report: |difference| > 0.003 (exactly 0.003 is out but not red).
    static bool flagged(double differenceDeg);
    static Remark remark(bool azimuthWithin, bool elevationWithin);

private:
    FrontBackJudgement() = delete;
};
