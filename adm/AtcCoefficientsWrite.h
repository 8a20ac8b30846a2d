#pragma once

#include "PrmWriteBack.h"

// The write of the ADM temperature compensation into the PRM file: the reference temperature
// T0, the sensor factor and the two drift slopes put in force and uploaded; when that fails,
// the values in force before go back.
class AtcCoefficientsWrite
{
public:
    struct Coefficients
    {
        float t0 = 0.0f;
        float first[2] = {0.0f, 0.0f};    // the sensor factor and a value kept as it is
        float second[2] = {0.0f, 0.0f};   // the drift slopes of the warming and the settled ADM
    };

    static PrmWriteBack::Update update(const Coefficients &next);
};
