#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Synthetic probe PRM files: every section, with values that survive the rewrite's number
// formats, in a loose layout of their own (so that a rewrite visibly normalises it). Knobs
// choose the probe kind, the sizes, the optional sections and faults. The tests, the
// benchmarks and the simulated tracker's probe accessory use them.
struct PrmTipRow {
    float value;
    int type;
    float x, y, z;
    std::string name;
};

struct PrmFixtureOptions {
    std::uint32_t id = 412;
    bool ks3OrLp2 = false;
    int rows = 5, cols = 5;
    int polynomialOrder = 3;
    int tipOffsetRows = 2;
    std::vector<std::array<float, 3>> tipOffsets; // the "[Tip Offset]" rows; empty: tipOffsetRows made-up rows
    int levelKnots = 5;
    bool withAdmLateral = true;
    bool withTail = false; // sections 14 to 18; a KS3/LP2 file always has them
    std::vector<PrmTipRow> tipRows = {
        {100.0f, 0, 1.5f, -2.25f, 130.0f, "Head100"},
        {25.0f, 0, 0.5f, 0.75f, 90.5f, "Short25"},
        {50.0f, 1, -3.0f, 4.0f, 60.25f, "Side50"},
    };
    int admOrder = 2;
    bool withSurfaces = false;
    bool headersOnTwoLines = false;
    // A calibration whose results are known: yaw = ratio x - 10 and pitch = ratio y - 10
    // (degrees) before the grid's deltas, roll = level value, neutral scale factors; the grid
    // spans ratios 0 to gridStep (columns - 1) with deltas that are planes in (yaw, pitch).
    bool knownCalibration = false;
    double gridStep = 5.0;
    double gridJitter = 0.0; // moves every grid point by up to this much
    double deltaYawPlane[3] = {0, 0, 0};   // DY = a Y + b P + c
    double deltaPitchPlane[3] = {0, 0, 0}; // DP likewise
    unsigned seed = 1;

    // Faults.
    long long fileId = -1;              // ID written in "[System Info]" (-1: the id above)
    std::string misspeltHeader;         // this header is written with a typo
    std::string truncateBefore;         // the file ends right before this header
    bool duplicateLevelKnot = false;
    std::string badFirstGridValue;      // replaces the first value of the compensation table
    bool collinearGrid = false;
    std::string trailingText;           // appended as it is
};

std::string makePrmText(const PrmFixtureOptions& options);
std::string prmFileName(std::uint32_t id, bool lumo = false);
