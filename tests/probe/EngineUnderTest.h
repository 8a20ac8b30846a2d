/*
 * Gives tests access to inner steps of the engine, plus two checks for 3x3 matrices stored row by
 * row. The using-declarations change access only; the calls still run the base class's code. For a
 * rotation the determinant is 1 and the orthonormality error near 0; a reflection passes the
 * second check and shows only as determinant -1.
 */
#pragma once
#include "COrvKV.h"

#include <algorithm>
#include <cmath>

// The engine with its inner steps reachable from the tests.
class EngineUnderTest : public COrvKV {
public:
    using COrvKV::AngleSum;
    using COrvKV::CalAngle;
    using COrvKV::CalcAngles;
    using COrvKV::CalRotationMatrix;
    using COrvKV::CoRelationShift;
    using COrvKV::CrossTalkComp;
    using COrvKV::ErrorCompensation;
    using COrvKV::getRotationMatrixCameratoMV;
    using COrvKV::IsLaserOnKV;
    using COrvKV::IsStdDevInRange;
    using COrvKV::Lateral_Error;
    using COrvKV::mxrtoz;
    using COrvKV::PolynomialCurve;
    using COrvKV::rotationmatrix;
};

inline double determinant3(const double* m)
{
    return m[0] * (m[4] * m[8] - m[5] * m[7]) - m[1] * (m[3] * m[8] - m[5] * m[6]) + m[2] * (m[3] * m[7] - m[4] * m[6]);
}

// Largest deviation of m^T m from the identity.
inline double orthonormalityError(const double* m)
{
    double worst = 0.0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Dot product of columns i and j: for diag(1, 1, 2) the last one is 4, an error of 3.
            double s = 0.0;
            for (int k = 0; k < 3; ++k)
                s += m[3 * k + i] * m[3 * k + j];
            worst = std::max(worst, std::fabs(s - (i == j ? 1.0 : 0.0)));
        }
    return worst;
}
