#pragma once
#include <array>
#include <vector>

// A probe's parameters as the device library has parsed them; the probe library only reads them.
// Polynomials hold their coefficients highest power first.
class ProbePrmReader {
public:
    struct LevelTable {
        std::vector<double> knots;
        std::vector<double> values; // as many as knots
        double extra = 0.0;
    };
    struct Surface {
        std::vector<double> x, y;
        std::vector<std::vector<double>> z; // y.size() rows of x.size() values
    };

    bool hasData = false;
    std::vector<double> firstPolynomial, secondPolynomial;
    std::vector<std::vector<double>> secondOrderRows; // two rows of six are used
    std::vector<std::vector<double>> thirdOrderRows;  // two rows of nine are used
    bool useThirdOrder = false;
    std::array<double, 4> thirdOrderOffsets{};        // added to coefficients 7, 8, 16 and 17
    std::array<LevelTable, 6> levelTables;
    std::vector<double> encoderAngles, encoderCorrections;
    Surface firstSurface, secondSurface;
    // [0]: the limit of sqrt(pitch^2 + yaw^2) in degrees for the second probe kind.
    std::vector<double> attitudeLimits;
};
