#pragma once

#include "ORVRecords.h"

#include <cstdint>

namespace orv {

// The laser's position-sensitive photo sensor with its HD parameter block, and the four encoder
// read heads (AZ R1, AZ R2, EL R1, EL R2) with their sine/cosine signals, as the diagnostic
// record shows them. Not locked: the simulated tracker calls it under its own mutex.
//
// Photo sensor: the spot sits at (Vx offset - centre x, Vy offset - centre y) volts, plus a
// small circular wobble (one turn a second); channel counts = 32768 + volts / 3.3 x 65535.
// The first laser flag is set while the beam is broken, the second while the spot lies more
// than 1 V from the middle.
//
// Read heads: each turns one full sine/cosine period every few real seconds, whatever the
// simulated clock's speed. Uncorrected, a head's pair is an ellipse off the centre (its own
// gains and offsets); calibrating the head puts its correction in force (a centred circle of
// 100 counts), toggling switches the correction off and on. Signed values go out as bytes: v >= 0 as v, v < 0 as 255 + v.
class AlignmentModel {
public:
    static constexpr int headCount = 4;
    static constexpr double encoderAmplitude = 100.0;

    AlignmentModel();

    HDPARAMS hd() const { return hd_; }
    // Refuses offsets outside 0 to 3.3 V and values that are not numbers.
    int setHd(const HDPARAMS& params);
    void setSpotCentre(float vxVolts, float vyVolts);
    void setWobble(double volts) { wobbleVolts_ = volts; }

    int setEncoderMode(int mode);
    bool headEnabled(int head) const;
    bool correctionApplied(int head) const;

    // clockSpeed: how many times faster than real time the simulated clock runs.
    void fill(TCKDIAGDATA& record, std::int64_t nowMs, bool beamOnTarget, double clockSpeed = 1.0) const;

    static std::int32_t countsOfVolts(double volts);
    static std::uint8_t byteOfSignal(double value);

private:
    struct ReadHead {
        double gainSin;
        double gainCos;
        double offsetSin;
        double offsetCos;
        double phase;      // radians
        double periodMs;   // one turn of the pair
        bool calibrated;
        bool corrected;
    };
    enum class Enable { Both, R1Only, None };
    enum class Armed { None, Azimuth, Elevation };

    void fillLaser(TCKDIAGDATA& record, std::int64_t nowMs, bool beamOnTarget) const;
    void fillEncoders(TCKDIAGDATA& record, double handMs) const;
    int headCommand(int head, bool calibrate);

    HDPARAMS hd_;
    float centre_[2];
    double wobbleVolts_ = 0.03;
    ReadHead heads_[headCount];
    Enable enable_ = Enable::Both;
    Armed armed_ = Armed::None;
};

}  // namespace orv
