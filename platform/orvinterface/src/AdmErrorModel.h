#pragma once

namespace orv {

// The absolute distance meter: its raw reading is the true distance with a scale and an
// offset error; the tracker corrects it with its ADM user parameters (slope and intercept
// of ADM minus true distance against ADM, as a calibration fits them) and adds the SMR ADM
// offset the program sets.
struct AdmErrorModel {
    double scaleError = 25e-6;
    double offsetErrorMm = 0.040;
    double userSlope = 0.0;
    double userInterceptMm = 0.0;
    double smrOffsetMm = 0.0;

    double raw(double trueMm) const { return trueMm * (1.0 + scaleError) + offsetErrorMm; }
    double reported(double trueMm) const
    {
        const double r = raw(trueMm);
        return r - (userSlope * r + userInterceptMm) + smrOffsetMm;
    }
};

}  // namespace orv
