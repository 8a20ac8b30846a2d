/*
 * Turns raw probe readings into corrected angles, using tables copied out of the parsed parameter
 * source. Loading reshapes those tables into flat arrays and fits the level splines; the
 * calculations then check that their tables are usable before they evaluate them. The third-order
 * switch and some table sizes are still read from the source at each call, so the copies and the
 * source have to stay in step.
 */
#include "ProbeCompensation.h"

#include "ORVUtil.h"
#include "Polynomial.h"
#include "ProbePrmReader.h"

#include <algorithm>
#include <cmath>

ProbeCompensation::ProbeCompensation(const ProbePrmReader* source) : source_(source)
{
    LoadPrmFileData();
}

ProbeCompensation::~ProbeCompensation() = default;

void ProbeCompensation::LoadPrmFileData()
{
    // Without data the function stops before any clearing, so a repeated load keeps the earlier
    // tables.
    if (!source_ || !source_->hasData)
        return;
    for (int k = 0; k < 6; ++k) {
        const ProbePrmReader::LevelTable& table = source_->levelTables[k];
        // Cleared first, so that a table skipped below ends up empty and CalculateLevelAngles
        // treats it as missing.
        levelKnots_[k].clear();
        levelCoefficients_[k].clear();
        const std::size_t n = table.knots.size();
        if (n == 0 || table.values.size() != n)
            continue; // a table without knots, or with values missing, stays unusable
        std::vector<float> knots(table.knots.begin(), table.knots.end());
        const std::vector<float> values(table.values.begin(), table.values.end());
        // Four coefficients per knot; CubicSplines is given the last index, n - 1, not the count.
        std::vector<double> coefficients(4 * n);
        if (!CubicSplines(knots.data(), values.data(), static_cast<int>(n) - 1, coefficients.data()))
            continue;
        // Appended after the fit, so the spline sees only real knots. Five knots give eight
        // floats, and CalculateLevelAngles subtracts these three again.
        knots.push_back(static_cast<float>(table.knots.front()));
        knots.push_back(static_cast<float>(table.knots.back()));
        knots.push_back(static_cast<float>(table.extra));
        levelKnots_[k] = std::move(knots);
        levelCoefficients_[k] = std::move(coefficients);
    }
    const auto& second = source_->secondOrderRows;
    secondOrder_.clear();
    if (second.size() >= 2 && second[0].size() >= 6 && second[1].size() >= 6) {
        secondOrder_.assign(second[0].begin(), second[0].begin() + 6);
        secondOrder_.insert(secondOrder_.end(), second[1].begin(), second[1].begin() + 6);
    }
    thirdOrder_.clear();
    const auto& third = source_->thirdOrderRows;
    if (source_->useThirdOrder && third.size() >= 2 && third[0].size() >= 9 && third[1].size() >= 9) {
        thirdOrder_.assign(third[0].begin(), third[0].begin() + 9);
        thirdOrder_.insert(thirdOrder_.end(), third[1].begin(), third[1].begin() + 9);
        // Columns 7 and 8 of each row multiply dA and dB in Calculate2DAngles. Row 1 starts at
        // index 9, so its two are 16 and 17.
        thirdOrder_[7] += source_->thirdOrderOffsets[0];
        thirdOrder_[8] += source_->thirdOrderOffsets[1];
        thirdOrder_[16] += source_->thirdOrderOffsets[2];
        thirdOrder_[17] += source_->thirdOrderOffsets[3];
    }
    firstPolynomial_ = source_->firstPolynomial;
    secondPolynomial_ = source_->secondPolynomial;
    encoderTable_.clear();
    // Only complete pairs are kept; surplus angles or corrections are dropped.
    const std::size_t rows = std::min(source_->encoderAngles.size(), source_->encoderCorrections.size());
    for (std::size_t i = 0; i < rows; ++i) {
        encoderTable_.push_back(static_cast<float>(source_->encoderAngles[i]));
        encoderTable_.push_back(static_cast<float>(source_->encoderCorrections[i]));
    }
    const auto& s1 = source_->firstSurface;
    const auto& s2 = source_->secondSurface;
    if (firstSurface_.LoadFrom(s1.x, s1.y, s1.z))
        firstSurface_.SetKnot();
    if (secondSurface_.LoadFrom(s2.x, s2.y, s2.z))
        secondSurface_.SetKnot();
}

double ProbeCompensation::PolynomialCurve(double x, int n, const double* c) const
{
    return evaluatePolynomial(x, n, c);
}

bool ProbeCompensation::Calculate2DAngles(double a, double b, float& second, float& first)
{
    // Read from the source at each call. If it is switched on after loading, thirdOrder_ is still
    // empty and the call fails until the tables are loaded again.
    const bool thirdOrder = source_ && source_->useThirdOrder;
    // The degree comes from the first polynomial and is used for both, so the second must have at
    // least as many coefficients.
    if (firstPolynomial_.empty() || secondPolynomial_.size() < firstPolynomial_.size() ||
        (thirdOrder ? thirdOrder_.size() != 18 : secondOrder_.size() != 12))
        return false;
    const int n = static_cast<int>(firstPolynomial_.size()) - 1;
    double point1[3] = {a, b, 0.0}, point2[3] = {a, b, 0.0};
    firstSurface_.Zxy(point1);  // an undefined surface adds nothing
    secondSurface_.Zxy(point2);
    const double dA = PolynomialCurve(a, n, firstPolynomial_.data()) - point1[2];
    const double dB = PolynomialCurve(b, n, secondPolynomial_.data()) - point2[2];
    double outFirst, outSecond;
    if (thirdOrder) {
        // The order of the terms must match the nine columns of thirdOrder_.
        const double terms[9] = {dA * dA * dA, dB * dB * dB, dA * dA * dB, dB * dB * dA, dA * dA, dB * dB, dA * dB, dA, dB};
        double c[2];
        MatrixMultiply(thirdOrder_.data(), terms, 2, 9, 1, c);
        outFirst = dA + c[0];
        outSecond = dB + c[1];
    } else {
        const double* q = secondOrder_.data();
        // Each angle is corrected by both deviations. With dA = 2, dB = 1, q[0] = 0.1, q[3] = 0.5
        // and the rest 0, outFirst is 2 + 0.4 + 0.5 = 2.9.
        outFirst = dA + q[0] * dA * dA + q[1] * dA + q[2] + q[3] * dB * dB + q[4] * dB + q[5];
        outSecond = dB + q[6] * dA * dA + q[7] * dA + q[8] + q[9] * dB * dB + q[10] * dB + q[11];
    }
    // Tested as float because a value such as 1e39 fits a double but not a float. Both are tested
    // before either output is written.
    if (!std::isfinite(static_cast<float>(outFirst)) || !std::isfinite(static_cast<float>(outSecond)))
        return false;
    second = static_cast<float>(outSecond);
    first = static_cast<float>(outFirst);
    return true;
}

bool ProbeCompensation::CalculateLevelAngles(const int* raw, float* angles, bool* flags)
{
    if (!source_ || !raw || !angles || !flags)
        return false;
    bool all = true;
    for (int k = 0; k < 6; ++k) {
        // The source's current knot count, never more than the table copied at construction.
        const int loaded = levelKnots_[k].empty() ? 0 : static_cast<int>(levelKnots_[k].size()) - 3;
        const int knots = std::min(loaded, static_cast<int>(source_->levelTables[k].knots.size()));
        if (knots < 1) {
            flags[k] = false;
            all = false;
            continue;
        }
        // Three raw values serve six tables: k = 1 and k = 4 both read raw[1]. The return value
        // reports only whether all tables were there, so callers must look at flags as well.
        angles[k] = CalcSpline(true, levelKnots_[k].data(), levelCoefficients_[k].data(), knots - 1,
                               static_cast<float>(raw[k % 3]), &flags[k]);
    }
    return all;
}

bool ProbeCompensation::EncoderCompensation(float angle, float& corrected)
{
    if (!source_)
        return false;
    const int rows = static_cast<int>(std::min(encoderTable_.size() / 2, source_->encoderAngles.size()));
    if (rows == 0)
        return false;
    // Brings the angle into the table's range by one turn at most: with a table from 0 to 360, -5
    // becomes 355 and 365 becomes 5.
    if (angle < encoderTable_[0])
        angle += 360.0f;
    else if (angle > encoderTable_[2 * (rows - 1)])
        angle -= 360.0f;
    corrected = encoderCalibration(angle, rows, encoderTable_.data());
    return true;
}
