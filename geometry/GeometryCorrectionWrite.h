#pragma once

#include "PrmWriteBack.h"

#include <optional>

// The corrections of the geometric procedures written into the PRM file. The tracker adds the
// corrections it is given to its compensation, so each is taken back by adding its negative.
class GeometryCorrectionWrite
{
public:
    struct BirdbathCorrection
    {
        int smrIndex;
        float correctionMm;
    };

    // The air temperature of the calibration for the home size, when a weather station measured
    // it (kept as it is given: a retry simply writes it again), then the birdbath distance
    // corrections.
    static QList<PrmWriteBack::Update> birdbath(std::optional<float> airTemperature, int homeSmrIndex,
                                                const QList<BirdbathCorrection> &corrections);
    // The quick volumetric check's six results and eight further values, as getQVCResult gives
    // them; the further values stay behind the negated results in the undo.
    static PrmWriteBack::Update qvc(const float *values);
    // The T-axis and Z-axis beam deviations of the one-point check.
    static PrmWriteBack::Update onePointQvc(const float *beamDeviations);
};
