#pragma once
#include "JSplineBLandform.h"
#include "KVExport.h"

#include <array>
#include <vector>

class ProbePrmReader;

// Compensation for probes whose parameters come from the device library's parsed parameter
// source: the two attitude angles from two sensor ratios, six level angles and the encoder
// correction. The tables are copied at construction; the source must outlive the object.
// A computation whose tables are missing answers false and leaves its outputs untouched.
class KV_EXPORT ProbeCompensation {
public:
    explicit ProbeCompensation(const ProbePrmReader* source);
    ~ProbeCompensation();
    ProbeCompensation(const ProbeCompensation&) = delete;
    ProbeCompensation& operator=(const ProbeCompensation&) = delete;

    void LoadPrmFileData();
    bool Calculate2DAngles(double a, double b, float& second, float& first);
    bool CalculateLevelAngles(const int* raw, float* angles, bool* flags);
    bool EncoderCompensation(float angle, float& corrected);

private:
    double PolynomialCurve(double x, int n, const double* c) const;

    const ProbePrmReader* source_;
    std::vector<double> firstPolynomial_, secondPolynomial_;
    JSplineBLandform firstSurface_, secondSurface_;
    std::vector<double> secondOrder_; // twelve: row 0, then row 1
    std::array<std::vector<float>, 6> levelKnots_;   // n knots, first knot, last knot, further value
    std::array<std::vector<double>, 6> levelCoefficients_;
    std::vector<float> encoderTable_;                // (angle, correction) pairs
    std::vector<double> thirdOrder_;                 // 2 x 9
};
