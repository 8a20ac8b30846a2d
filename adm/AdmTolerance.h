#pragma once

// The two tolerance rules of the ADM verification, in millimetres whatever the display unit.
//
// Pass or fail of a point (the live table and the report): up to 10 m of ADM distance the
// difference IFM - ADM may be 0.01 mm, beyond it 10 ppm of the ADM distance, so the limit
// steps from 0.01 mm to about 0.1 mm just above 10 m.
//
// The limit lines of the error plot: 0.01 mm below 14 m of IFM distance, 0.7 ppm of the IFM
// distance from there on.
class AdmTolerance
{
public:
    static constexpr double kPointNearRangeMm = 10000.0;
    static constexpr double kPointNearLimitMm = 0.01;
    static constexpr double kPointFarLimitPerMm = 1e-5;

    static constexpr double kPlotNearRangeMm = 14000.0;
    static constexpr double kPlotNearLimitMm = 0.01;
    static constexpr double kPlotFarLimitPerMm = 0.7 * 1e-5 / 10.0;

    // The point's difference, taken in single precision as the tracker's values are. A value
    // that is not a number is out of tolerance.
    static bool pointOutOfTolerance(float ifmMm, float admMm);
    // An ADM intensity below the limit, or not a number, is too low to trust.
    static bool intensityIsLow(float volts, float limitV);
    static double pointLimitMm(float admMm);
    static double plotLimitMm(float ifmMm);

private:
    AdmTolerance() = delete;
};
