#pragma once

#include "ORVRecords.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

namespace orv {

// The tracker's capture FIFO as the caller's buffer sees it: records of one 4-byte cell per
// mask bit, in mask order (bit 22 before bit 21), written one after the other. It never
// writes more records than armed, and never into a buffer after stop() or a new arm().
// Records are written only when flush() (or pulse()) is called; the tracker calls it on the
// thread that armed the capture, so a caller that frees its buffer before re-arming never
// races a write.
class CaptureFifo {
public:
    using Sampler = std::function<REALTIME_INFO(std::int64_t atMs)>;
    // Whether the beam held the target all through a triggered record's averaging period.
    using BeamHeld = std::function<bool(std::int64_t fromMs, std::int64_t toMs)>;

    // Field numbers of a mask in cell order.
    static std::vector<int> cellOrder(TCKDATAMASK mask);
    static GDATCAP_TYPE cell(const REALTIME_INFO& record, int field);
    // Milliseconds between records of a continuous capture for a rate code.
    static std::int64_t intervalForRateCode(std::uint32_t rateCode);

    // Arms a capture (modes 2, 10, 11, 13); any capture before is dropped. Returns an
    // ORV_ERROR_CODE.
    int arm(TCK_CAPTUREMODE mode, GDATCAP_TYPE* buffer, TCKDATAMASK mask, std::uint32_t count,
            std::uint32_t period);
    // Ends the capture: nothing more is written; info() keeps the count of written records
    // until the next arm().
    void stop();

    bool armed() const { return buffer_ != nullptr; }
    TCK_CAPTUREMODE mode() const { return mode_; }
    bool triggered() const { return mode_ == TCK_CAPTURE_TRIGGERED_AVERAGED || mode_ == TCK_CAPTURE_TRIGGERED; }
    bool continuousRunning() const { return continuousRunning_; }
    // Records written plus records taken but not yet due.
    std::uint32_t committed() const { return written_ + std::uint32_t(pending_.size()); }
    bool full() const { return armed() && committed() >= count_; }
    // Averaging period of a triggered record, ms.
    std::int64_t averagingMs() const;

    // Triggered modes: one record taken at takenMs, written once dueMs has come.
    int trigger(const REALTIME_INFO& record, std::int64_t takenMs, std::int64_t dueMs);
    // Continuous mode: the first record at nowMs, then one per interval.
    int startContinuous(std::int64_t nowMs);
    // TTL mode: one record per pulse, written at once.
    int pulse(const REALTIME_INFO& record);
    // Writes the records due at nowMs. A triggered record whose averaging period the beam did
    // not hold all through is written with its distance and path errors set.
    void flush(std::int64_t nowMs, const Sampler& sampleAt, const BeamHeld& beamHeld = {});

    FIFO_INFO info() const;

    // Capture cells carry the capture numbering of the operation mode.
    static std::int32_t captureModeNumber(std::uint32_t operationMode);
    // Touches the armed buffer as a device that writes asynchronously may at any time.
    void touch();

private:
    struct Pending {
        REALTIME_INFO record;
        std::int64_t takenMs;
        std::int64_t dueMs;
    };
    void write(const REALTIME_INFO& record);

    GDATCAP_TYPE* buffer_ = nullptr;
    TCK_CAPTUREMODE mode_ = TCK_CAPTURE_TRIGGERED_AVERAGED;
    std::vector<int> cells_;
    std::uint32_t count_ = 0;
    std::uint32_t period_ = 0;
    std::uint32_t written_ = 0;
    std::deque<Pending> pending_;
    bool continuousRunning_ = false;
    std::int64_t nextRecordMs_ = 0;
};

}  // namespace orv
