#pragma once

// Mean and spread of one quantity over the records of an SMR check: the mean m = sum / n and the
// RMS = sqrt(sum of (v - m)^2 / n) with m as stored (float), both computed in double and
// stored as float. n = 0 gives zeros.
struct SmrSpread
{
    float mean = 0.0f;
    float rms = 0.0f;

    static SmrSpread of(const float *values, int count);
};
