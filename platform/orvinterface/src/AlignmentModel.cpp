/*
 * Turns simulated time into the laser and encoder part of the diagnostic record. Setters change
 * the stored state (HD block, spot centre, head enabling and corrections), and fill() only reads
 * it, so the same state, time and beam give the same record. Head commands need two steps: a
 * prepare mode arms one axis, and the next calibrate or toggle uses that arming up. Heads are
 * indexed 0 to 3 as AZ R1, AZ R2, EL R1, EL R2 throughout, and the tables depend on that order.
 */
#include "AlignmentModel.h"

#include "ORVEncoder.h"
#include "ORVErrors.h"

#include <algorithm>
#include <cmath>

namespace orv {

namespace {

constexpr double kPi = 3.14159265358979323846;
// Serves both as the upper limit of the HD offsets and as the span of the count scale, so a change
// moves both.
constexpr double kFullScaleVolts = 3.3;
constexpr double kEdgeVolts = 1.0;
constexpr double kWobblePeriodMs = 1000.0;

bool isAzimuthHead(int head)
{
    return head < 2;
}

}  // namespace

// With these defaults the spot rests at 1.60 - 1.82 = -0.22 V and 1.60 - 1.47 = 0.13 V. All heads
// start uncalibrated. Their gains and offsets keep raw signals within 115 (7 + 1.08 x 100), below
// the 127 at which byteOfSignal clips.
AlignmentModel::AlignmentModel()
    : hd_{{1.60f, 1.60f, 0.85f, 1.20f}}
    , centre_{1.82f, 1.47f}
    , heads_{
          {0.92, 1.05, 6.0, -4.0, 0.0, 3000.0, false, false},
          {1.04, 0.95, -5.0, 3.0, kPi / 2, 3000.0, false, false},
          {0.97, 1.08, 3.0, 7.0, kPi / 4, 4000.0, false, false},
          {1.06, 0.93, -6.0, -2.0, 3 * kPi / 4, 4000.0, false, false},
      }
{
}

int AlignmentModel::setHd(const HDPARAMS& params)
{
    // This check must come before the range check: a NaN fails both comparisons there and would
    // pass as a valid offset.
    for (float value : params.value) {
        if (!std::isfinite(value))
            return ORV_ERR_INVALID_ARGUMENT;
    }
    for (int offset = 0; offset < 2; ++offset) {
        if (params.value[offset] < 0.0f || params.value[offset] > float(kFullScaleVolts))
            return ORV_ERR_INVALID_ARGUMENT;
    }
    // Stored only after every check has passed, so a refused block leaves the old one in force.
    hd_ = params;
    return ORV_OK;
}

void AlignmentModel::setSpotCentre(float vxVolts, float vyVolts)
{
    centre_[0] = vxVolts;
    centre_[1] = vyVolts;
}

// 5 R1 heads only, 8 no head, 9 both heads; 19 and 24 make ready the azimuth or elevation
// heads for the command that follows: calibrate (15, 17 / 20, 22) or toggle the correction
// (16, 18 / 21, 23) of one head.
int AlignmentModel::setEncoderMode(int mode)
{
    // Changing which heads are enabled leaves the arming alone, so such a mode may come between a
    // prepare and its head command.
    switch (mode) {
    case ENC_ENABLE_R1:
        enable_ = Enable::R1Only;
        return ORV_OK;
    case ENC_DISABLE:
        enable_ = Enable::None;
        return ORV_OK;
    case ENC_DUAL_ENABLE:
        enable_ = Enable::Both;
        return ORV_OK;
    case ENC_AZ_PREPARE:
        armed_ = Armed::Azimuth;
        return ORV_OK;
    case ENC_EL_PREPARE:
        armed_ = Armed::Elevation;
        return ORV_OK;
    case ENC_AZR1_CAL: return headCommand(0, true);
    case ENC_AZR1_TOGGLE: return headCommand(0, false);
    case ENC_AZR2_CAL: return headCommand(1, true);
    case ENC_AZR2_TOGGLE: return headCommand(1, false);
    case ENC_ELR1_CAL: return headCommand(2, true);
    case ENC_ELR1_TOGGLE: return headCommand(2, false);
    case ENC_ELR2_CAL: return headCommand(3, true);
    case ENC_ELR2_TOGGLE: return headCommand(3, false);
    default:
        return ORV_ERR_INVALID_ARGUMENT;
    }
}

int AlignmentModel::headCommand(int head, bool calibrate)
{
    const Armed needed = isAzimuthHead(head) ? Armed::Azimuth : Armed::Elevation;
    const bool ready = armed_ == needed;
    // The arming is spent even when the command fails. Toggling an uncalibrated head after a
    // prepare returns ORV_ERR_HEAD_NOT_CALIBRATED, and the axis must be prepared again before
    // calibrating.
    armed_ = Armed::None;
    if (!ready)
        return ORV_ERR_INVALID_ARGUMENT;
    ReadHead& h = heads_[head];
    if (calibrate) {
        h.calibrated = true;
        h.corrected = true;
        return ORV_OK;
    }
    if (!h.calibrated)
        return ORV_ERR_HEAD_NOT_CALIBRATED;
    h.corrected = !h.corrected;
    return ORV_OK;
}

bool AlignmentModel::headEnabled(int head) const
{
    switch (enable_) {
    case Enable::Both:
        return true;
    case Enable::R1Only:
        // Even indices are the R1 heads, 0 for azimuth and 2 for elevation.
        return head % 2 == 0;
    case Enable::None:
        break;
    }
    return false;
}

bool AlignmentModel::correctionApplied(int head) const
{
    return heads_[head].corrected;
}

void AlignmentModel::fill(TCKDIAGDATA& record, std::int64_t nowMs, bool beamOnTarget, double clockSpeed) const
{
    // The laser wobble follows the simulated clock directly, while the encoders get time divided
    // by its speed: 60000 ms at speed 60 becomes 1000 ms. A speed of zero or less leaves the time
    // undivided.
    fillLaser(record, nowMs, beamOnTarget);
    // The heads turn as fast as the hand that turns them, in real time: a faster simulated
    // clock must not make successive readings jump round the circle.
    fillEncoders(record, clockSpeed > 0.0 ? double(nowMs) / clockSpeed : double(nowMs));
}

void AlignmentModel::fillLaser(TCKDIAGDATA& record, std::int64_t nowMs, bool beamOnTarget) const
{
    const double turn = 2.0 * kPi * double(nowMs) / kWobblePeriodMs;
    const double vx = double(hd_.value[0]) - centre_[0] + wobbleVolts_ * std::cos(turn);
    const double vy = double(hd_.value[1]) - centre_[1] + wobbleVolts_ * std::sin(turn);
    record.hdParams = hd_;
    // A broken beam reports the middle of the scale, 32768, on both channels. The second flag is
    // still worked out from the computed spot.
    record.laserVx = beamOnTarget ? countsOfVolts(vx) : countsOfVolts(0.0);
    record.laserVy = beamOnTarget ? countsOfVolts(vy) : countsOfVolts(0.0);
    record.laserFlag1 = beamOnTarget ? 0 : 1;
    record.laserFlag2 = (std::fabs(vx) > kEdgeVolts || std::fabs(vy) > kEdgeVolts) ? 1 : 0;
}

void AlignmentModel::fillEncoders(TCKDIAGDATA& record, double handMs) const
{
    std::uint8_t* bytes[headCount][2] = {
        {&record.azR1Sin, &record.azR1Cos},
        {&record.azR2Sin, &record.azR2Cos},
        {&record.elR1Sin, &record.elR1Cos},
        {&record.elR2Sin, &record.elR2Cos},
    };
    for (int head = 0; head < headCount; ++head) {
        const ReadHead& h = heads_[head];
        double sine = 0.0;
        double cosine = 0.0;
        if (headEnabled(head)) {
            const double angle = 2.0 * kPi * handMs / h.periodMs + h.phase;
            sine = encoderAmplitude * std::sin(angle);
            cosine = encoderAmplitude * std::cos(angle);
            // For AZ R1 at 750 ms the angle is a quarter turn, so the corrected pair is 100 and 0.
            // Uncorrected it is 6 + 0.92 x 100 = 98 and -4, sent as 98 and 251. A disabled head
            // skips all this and sends 0 and 0.
            if (!h.corrected) {
                sine = h.offsetSin + h.gainSin * sine;
                cosine = h.offsetCos + h.gainCos * cosine;
            }
        }
        *bytes[head][0] = byteOfSignal(sine);
        *bytes[head][1] = byteOfSignal(cosine);
    }
}

std::int32_t AlignmentModel::countsOfVolts(double volts)
{
    // -0.22 V gives 32768 - 4369 = 28399. The clamp is needed at the top: 1.65 V rounds to 65536,
    // one above the range.
    const double counts = std::round(32768.0 + volts / kFullScaleVolts * 65535.0);
    return std::int32_t(std::clamp(counts, 0.0, 65535.0));
}

std::uint8_t AlignmentModel::byteOfSignal(double value)
{
    // Limiting to 127 keeps the signs apart: 0 to 127 are positive, 128 to 254 negative. -1
    // becomes 254 and -127 becomes 128, so 255 is not produced.
    const long v = std::clamp(std::lround(value), -127L, 127L);
    return std::uint8_t(v >= 0 ? v : 255 + v);
}

}  // namespace orv
