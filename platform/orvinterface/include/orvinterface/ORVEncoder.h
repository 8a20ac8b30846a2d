#pragma once

#include <cstdint>

// Encoder commands of CDevController::SetEncoderMode. The read heads are AZ R1, AZ R2, EL R1 and
// EL R2. A head's calibrate or toggle command takes effect only right after the prepare command
// of its axis; toggling switches a calibrated head's correction off or on again.
enum ENCODER_MODE : std::int32_t {
    ENC_ENABLE_R1 = 5,      // R1 heads only
    ENC_DISABLE = 8,        // no head
    ENC_DUAL_ENABLE = 9,    // R1 and R2 heads (the state after connecting)
    ENC_AZR1_CAL = 15,
    ENC_AZR1_TOGGLE = 16,
    ENC_AZR2_CAL = 17,
    ENC_AZR2_TOGGLE = 18,
    ENC_AZ_PREPARE = 19,
    ENC_ELR1_CAL = 20,
    ENC_ELR1_TOGGLE = 21,
    ENC_ELR2_CAL = 22,
    ENC_ELR2_TOGGLE = 23,
    ENC_EL_PREPARE = 24,
};
