#pragma once

#include "ORVRecords.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <random>

namespace orv {

// The tracker's four servo loops as a servo-response capture sees them. Each loop answers a
// commanded step with a second-order response whose shape follows its gains:
//   - P damps: a higher P gives less overshoot and a slower rise; the Track loops overshoot by
//     too much only just above the lowest P either tracker family allows, so that a run from
//     any gains in range gets past it within a few P steps;
//   - D calms the tail: below the loop's best D a ripple remains that never settles;
// plus a little measurement noise. The Servo loops move by the commanded value, the Track
// loops to it. The capture itself holds the samples of the loop's last step.
class ServoModel {
public:
    static constexpr int loopCount = 4;

    static bool validLoop(int loop) { return loop >= 1 && loop <= loopCount; }
    static bool isServoLoop(int loop) { return loop == 1 || loop == 2; }
    // The parameter store key of one member ("P", "I", "D", "W") of a loop's block.
    static QString key(int loop, const char* member);
    static PIDBLK factoryBlock(int loop);
    // The loop whose channel a one-field mask selects, 0 for none.
    static int loopOfMask(TCKDATAMASK mask);

    // A new servo mode starts every loop from rest at its origin.
    void rezero();
    void command(int loop, float value);

    int arm(TCKDATAMASK mask, GDATCAP_TYPE* buffer, std::uint32_t count, std::uint32_t period);
    bool armed() const { return buffer_ != nullptr; }
    int capturedLoop() const { return capturedLoop_; }
    void stop() { buffer_ = nullptr; }
    // Records written into the armed capture so far, and the records it was armed for.
    std::uint32_t recordsWritten() const { return buffer_ ? written_ : 0; }
    std::uint32_t recordsArmed() const { return buffer_ ? count_ : 0; }
    // Faults of the capture: it stops after this many records (-1: fills them all), and the
    // record at this index reads as not-a-number (-1: none).
    void setCaptureFaults(std::int64_t fillLimit, std::int64_t nanIndex);
    // Writes the armed capture's records: the response of its loop's last step with these
    // gains. At arming and again at each trigger; the capture stays armed until stopped.
    void writeResponse(const PIDBLK& gains);

    // The response sample i of a step from `from` to `to` with the gains, without noise.
    static double responseAt(int loop, const PIDBLK& gains, double from, double to, unsigned i);

    void setPreload(I_VECTOR2 preload) { preload_ = preload; }
    I_VECTOR2 preload() const { return preload_; }
    void setPreloadMode(bool on) { preloadMode_ = on; }
    bool preloadMode() const { return preloadMode_; }

private:
    struct Loop {
        double from = 0.0;
        double to = 0.0;
    };

    Loop loops_[loopCount + 1];
    GDATCAP_TYPE* buffer_ = nullptr;
    int capturedLoop_ = 0;
    std::uint32_t count_ = 0;
    std::uint32_t written_ = 0;
    std::int64_t fillLimit_ = -1;
    std::int64_t nanIndex_ = -1;
    std::mt19937 noise_{20261};
    I_VECTOR2 preload_;
    bool preloadMode_ = false;
};

}  // namespace orv
