#pragma once
#include <string_view>

// The section headers of the probe PRM file, shared by the reader and the rewrite.
class PrmSectionNames {
public:
    enum Section {
        SystemInfo,
        CompensationTable,
        CurveFitting,
        LevelCoef,
        TipOffset,
        ScaleFactor,
        ThermalCompensation,
        PitchYawScale,
        AngleRange,
        LevelCalibration,
        FilterBand,
        AdmOffset,
        AdmLateral,
        ScaleFactor2,
        RollEncoderCompensation,
        YawEncoderCompensation,
        OemTipOffset,
        AdmCompensation,
        Level1Calibration, // Level2 ... Level6 follow
        DeltaF3 = Level1Calibration + 6,
        LevelVectors,
        Correction2D,
        GyroVector,
        Count
    };

    static std::string_view header(int section);
    static std::string_view yawSurfaceHeader();
    static std::string_view pitchSurfaceHeader();
    // "[Gyro Vector]" and the six level tables of the second probe kind are found by containment.
    static bool matchesByContainment(int section);
};
