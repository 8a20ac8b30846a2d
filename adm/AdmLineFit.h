#pragma once

#include <cstddef>

// The ADM calibration's straight-line fit: for each point the ADM error y = adm - ifm is fitted
// against the ADM distance x as y = A x + B (closed-form sums). A and B are kept rounded to single
// precision, the precision in which the tracker stores them.
class AdmLineFit
{
public:
    enum class Outcome { Fitted, TooFewPoints, OneDistance, NotFinite };

    static constexpr std::size_t kMinimumPoints = 3;
    // The sums use single-precision squares (relative error about 6e-8 each), so a determinant
    // below this fraction of n * Sxx is indistinguishable from points all at one distance.
    static constexpr double kDegenerateRatio = 1e-6;

    static AdmLineFit fit(const float *ifm, const float *adm, std::size_t count);

    bool isValid() const { return outcome == Outcome::Fitted; }
    Outcome result() const { return outcome; }
    double slopeA() const { return slope; }
    double interceptB() const { return intercept; }

private:
    Outcome outcome = Outcome::TooFewPoints;
    // Kept as floats: besides being the tracker's precision, a pair of double-to-float-to-double
    // round trips here is miscompiled by the SLP vectorizer of GCC 12 (the rounding is lost).
    float slope = 0.0f;
    float intercept = 0.0f;
};
