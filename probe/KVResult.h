#pragma once
// Result codes of the probe library's operations.
namespace kv {
constexpr int ok = 0;
constexpr int prmRewritten = 1;          // UpdateCalibrateFile: the file was rewritten
constexpr int missingArgument = 20;      // a null pointer, or too few samples
constexpr int missingParameters = 25;    // a null parameter array
constexpr int seriesOutOfLimits = 510;   // a sample series fails the standard-deviation test
constexpr int tipTooLong = 511;          // tip offset not shorter than the tip-length limit
constexpr int prmCannotOpen = 512;       // PRM file cannot be opened, or "$tmp.prm" cannot be written
constexpr int prmFormatError = 513;      // PRM file does not have the expected layout
constexpr int prmNotLoaded = 516;        // no PRM file read yet, or an index out of range
constexpr int tooFewTipSamples = 518;
constexpr int laserOff = 519;            // matrices requested while the laser is off
constexpr int defaultTipUndefined = 828;
} // namespace kv
