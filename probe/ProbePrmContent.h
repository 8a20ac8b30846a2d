#pragma once
#include "CTipOffset.h"
#include "JSplineBLandform.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// Byte range of one section in the file's text.
struct PrmSpan {
    std::size_t begin = 0;
    std::size_t end = 0;
    bool present = false;
};

// A level table as the file holds it: knots and values, the row of three further values and the
// token that closes the table.
struct PrmLevelTable {
    std::vector<float> knots;
    std::vector<float> values;
    std::array<float, 3> extra{};
    std::string closingToken;
};

// Everything a probe PRM file holds, section by section, as read (a "%f" value has passed
// through single precision). Used by the reader and by the rewrite.
struct ProbePrmContent {
    int probeId = 0;
    int rows = 0, cols = 0;
    std::vector<double> yawGrid, pitchGrid, deltaYaw, deltaPitch;
    int polynomialOrder = 0;
    std::vector<double> yawPolynomial, pitchPolynomial, rollPolynomial;
    std::array<float, 2> levelCoef{};
    std::vector<std::array<float, 3>> tipOffsetRows; // every row of the file
    std::array<double, 8> scaleFactor{};
    std::array<float, 2> thermal{};
    std::array<float, 2> pitchYawScale{};             // probes other than KS3/LP2
    int correctionRows = 0, correctionCols = 0;       // KS3/LP2
    std::vector<double> correction2D;
    std::array<double, 6> angleRange{};
    PrmLevelTable levelX;                             // probes other than KS3/LP2
    int gyroHeader = 0;                               // KS3/LP2
    std::array<std::array<double, 9>, 4> gyro{};
    std::array<PrmLevelTable, 6> levels;
    std::array<float, 2> filterBand{};
    float admOffset = 0.0f;
    bool hasAdmLateral = false;
    std::array<float, 5> admLateral{};

    // The optional sections at the end.
    bool hasScaleFactor2 = false;
    std::array<double, 12> scaleFactor2{};
    bool hasRollEncoder = false, hasYawEncoder = false;
    std::vector<float> rollEncoder, yawEncoder; // (angle, correction) pairs
    bool hasTipRows = false;
    std::vector<CTipOffset> tipRows;
    bool hasAdmCompensation = false;
    int admOrder = 0;
    std::vector<double> admLateralPolynomial, admLongitudinalPolynomial;
    bool hasDeltaF3 = false;
    std::array<float, 6> deltaF3{};
    bool hasLevelVectors = false;
    std::vector<std::array<float, 4>> levelVectors; // every row of the file
    bool hasYawSurface = false, hasPitchSurface = false;
    JSplineBLandform yawSurface, pitchSurface;

    // Where the optional sections lie in the text (the rewrite copies some of them as they are).
    PrmSpan scaleFactor2Span, rollEncoderSpan, yawEncoderSpan, tipRowsSpan, admCompensationSpan;
    PrmSpan yawSurfaceSpan, pitchSurfaceSpan;
    // Text behind the last section the rewrite could make out, kept as it is.
    PrmSpan remainder;
};
