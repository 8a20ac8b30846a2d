/*
 * Maps section numbers to the header texts that the parser compares with the file. The parser
 * builds each header from two tokens joined by one blank, so every text here holds exactly one
 * blank.
 */
#include "PrmSectionNames.h"

namespace {

// Indexed by the Section enum, so both must keep the same order: GyroVector is last in the enum
// and "[Gyro Vector]" last here.
constexpr std::string_view headers[PrmSectionNames::Count] = {
    "[System Info]",         "[Compensation Table]",      "[Curve Fitting]",
    "[Level Coef]",          "[Tip Offset]",              "[Scale Factor]",
    "[Thermal Compensation]", "[Pitch-Yaw Scale]",        "[Angle Range]",
    "[Level Calibration]",   "[Filter Band]",             "[ADM Offset]",
    "[ADM Lateral]",         "[Scale Factor2]",           "[RollEncoder Compensation]",
    "[YawEncoder Compensation]", "[OEM KivoProbe-Offset]", "[ADM Compensation]",
    "[Level1 Calibration]",  "[Level2 Calibration]",      "[Level3 Calibration]",
    "[Level4 Calibration]",  "[Level5 Calibration]",      "[Level6 Calibration]",
    "[Delta F3]",            "[Level Vectors]",           "[2D Correction]",
    "[Gyro Vector]",
};

} // namespace

std::string_view PrmSectionNames::header(int section)
{
    // A number outside 0 to Count - 1 gives an empty view instead of reading past the table.
    return section >= 0 && section < Count ? headers[section] : std::string_view();
}

std::string_view PrmSectionNames::yawSurfaceHeader()
{
    return "[Compensation_Table_Spline_Surface Yaw]";
}

std::string_view PrmSectionNames::pitchSurfaceHeader()
{
    return "[Compensation_Table_Spline_Surface Pitch]";
}

bool PrmSectionNames::matchesByContainment(int section)
{
    return section == GyroVector || (section >= Level1Calibration && section < Level1Calibration + 6);
}
