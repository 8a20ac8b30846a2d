/*
 * Exercises a capture buffer that is driven purely by numbers passed in as times, so no test waits
 * or needs a device. arm() gives the fifo a caller-owned buffer, a field mask, a record count and
 * a period or rate code. Records then come from trigger(), pulse() or, after startContinuous(),
 * from a sampler that flush() calls. flush(now) completes what is due by that time, and info()
 * tells how many records are in. Cells beyond the expected records hold a guard value, which shows
 * writes that went too far.
 */
#include "CaptureFifo.h"
#include "ORVErrors.h"

#include <gtest/gtest.h>

#include <vector>

using orv::CaptureFifo;

namespace {

constexpr std::int32_t guard = 0x7A7A7A7A;

// Most fields derive from the distance, so a cell shows which record and field it came from: 100
// gives distance 100, ADM distance 100.5 and time stamp 100. The distance error is set on purpose;
// tests about error flags must clear it first.
REALTIME_INFO recordWithDistance(float distance)
{
    REALTIME_INFO r;
    r.distance = distance;
    r.admDistance = distance + 0.5f;
    r.admIntensity = 2.0f;
    r.timeStamp = int(distance);
    r.operationMode = ORV_MODE_TRACK;
    r.distanceError = true;
    return r;
}

// A buffer of records x fields cells followed by guard cells that must never change.
struct GuardedBuffer {
    GuardedBuffer(std::size_t cells, std::size_t guards = 16) : cells(cells + guards)
    {
        // The constructor parameter hides the member of the same name, so this-> is needed to
        // reach the vector. GuardedBuffer(2 * 3) holds 6 + 16 = 22 cells, all guarded at first,
        // including those a capture may fill.
        for (GDATCAP_TYPE& c : this->cells)
            c.i = guard;
    }
    // Takes a cell index, not a record index: two records of three fields end at cell 6.
    bool untouchedFrom(std::size_t first) const
    {
        for (std::size_t i = first; i < cells.size(); ++i)
            if (cells[i].i != guard)
                return false;
        return true;
    }
    std::vector<GDATCAP_TYPE> cells;
};

}  // namespace

TEST(CaptureFifoCellOrder, AdmDistanceCellComesBeforeAdmIntensity)
{
    // 0x600010 sets bits 4, 21 and 22. The order is ascending except that 22 goes before 21, so
    // code that reads the buffer by plain bit order would swap the two ADM values.
    EXPECT_EQ(CaptureFifo::cellOrder(TCKDATAMASK(0x600010)), (std::vector<int>{4, 22, 21}));
    EXPECT_EQ(CaptureFifo::cellOrder(TCKDATAMASK(0x20E000)), (std::vector<int>{13, 14, 15, 21}));
    EXPECT_EQ(CaptureFifo::cellOrder(TCKDATAMASK(0xE01C)), (std::vector<int>{2, 3, 4, 13, 14, 15}));
    EXPECT_EQ(CaptureFifo::cellOrder(TCKDATAMASK((1ull << 39) | (1ull << 22) | 1)), (std::vector<int>{0, 22, 39}));
}

TEST(CaptureFifoCells, IntegerFieldsAreWrittenAsIntegers)
{
    const REALTIME_INFO r = recordWithDistance(1234.0f);
    EXPECT_EQ(CaptureFifo::cell(r, TCK_FIELD_TIME_STAMP).i, 1234);
    EXPECT_EQ(CaptureFifo::cell(r, TCK_FIELD_OPERATION_MODE).i, 2);
    EXPECT_EQ(CaptureFifo::cell(r, TCK_FIELD_DISTANCE_ERROR).i, 1);
    EXPECT_EQ(CaptureFifo::cell(r, TCK_FIELD_PATH_ERROR).i, 0);
    EXPECT_FLOAT_EQ(CaptureFifo::cell(r, TCK_FIELD_DISTANCE).f, 1234.0f);
}

TEST(CaptureFifoTriggered, WritesRecordsInMaskOrderAndNeverPastTheCount)
{
    CaptureFifo fifo;
    GuardedBuffer buffer(2 * 3);
    ASSERT_EQ(fifo.arm(TCK_CAPTURE_TRIGGERED_AVERAGED, buffer.cells.data(), TCKDATAMASK(0x600010), 2, 0), ORV_OK);
    EXPECT_EQ(fifo.trigger(recordWithDistance(100.0f), 0, 0), ORV_OK);
    EXPECT_EQ(fifo.trigger(recordWithDistance(200.0f), 0, 0), ORV_OK);
    // The refusal comes from trigger() itself, before flush() has run, so the caller learns at
    // once that both places are taken.
    EXPECT_EQ(fifo.trigger(recordWithDistance(300.0f), 0, 0), ORV_ERR_CAPTURE_FULL);
    // Triggered records were handed over with trigger(), so an empty sampler is enough here.
    fifo.flush(0, {});
    EXPECT_EQ(fifo.info().recordsCaptured, 2u);
    EXPECT_FLOAT_EQ(buffer.cells[0].f, 100.0f);
    EXPECT_FLOAT_EQ(buffer.cells[1].f, 100.5f);  // ADM distance (bit 22)
    EXPECT_FLOAT_EQ(buffer.cells[2].f, 2.0f);    // ADM intensity (bit 21)
    EXPECT_FLOAT_EQ(buffer.cells[3].f, 200.0f);
    EXPECT_TRUE(buffer.untouchedFrom(6));
}

TEST(CaptureFifoTriggered, AveragedRecordAppearsWhenItsPeriodHasPassed)
{
    CaptureFifo fifo;
    GuardedBuffer buffer(1);
    // The period is given in seconds: 2 becomes 2000 ms of averaging.
    ASSERT_EQ(fifo.arm(TCK_CAPTURE_TRIGGERED_AVERAGED, buffer.cells.data(), TCKDATAMASK(1ull << 4), 1, 2), ORV_OK);
    EXPECT_EQ(fifo.averagingMs(), 2000);
    // The two times are the start and the end of the record's averaging. The end is inclusive:
    // flush(1999) yields nothing, flush(2000) yields the record.
    ASSERT_EQ(fifo.trigger(recordWithDistance(5.0f), 0, 2000), ORV_OK);
    fifo.flush(1999, {});
    EXPECT_EQ(fifo.info().recordsCaptured, 0u);
    fifo.flush(2000, {});
    EXPECT_EQ(fifo.info().recordsCaptured, 1u);
}

TEST(CaptureFifoTriggered, ARecordWhoseAveragingLostTheBeamCarriesItsErrors)
{
    CaptureFifo fifo;
    GuardedBuffer buffer(2 * 2);
    ASSERT_EQ(fifo.arm(TCK_CAPTURE_TRIGGERED_AVERAGED, buffer.cells.data(), TCKDATAMASK((1ull << 11) | (1ull << 12)), 2, 1),
              ORV_OK);
    REALTIME_INFO good = recordWithDistance(1.0f);
    // The helper's preset error would make the first record look faulty, so only the lost beam may
    // set the flags here.
    good.distanceError = false;
    ASSERT_EQ(fifo.trigger(good, 0, 1000), ORV_OK);
    ASSERT_EQ(fifo.trigger(good, 1000, 2000), ORV_OK);
    // The beam left the target at 1500 ms: inside the second record's period only.
    auto beamHeld = [](std::int64_t from, std::int64_t to) { return !(1500 > from && 1500 <= to); };
    // flush() asks beamHeld about each record's period. The range excludes its start and includes
    // its end, so 1500 lies outside 0 to 1000 but inside 1000 to 2000, and a break on a shared
    // boundary would count for one record only.
    fifo.flush(2000, {}, beamHeld);
    ASSERT_EQ(fifo.info().recordsCaptured, 2u);
    EXPECT_EQ(buffer.cells[0].i, 0);  // distance error (bit 11), first record
    EXPECT_EQ(buffer.cells[1].i, 0);  // path error (bit 12)
    EXPECT_EQ(buffer.cells[2].i, 1);
    EXPECT_EQ(buffer.cells[3].i, 1);
}

TEST(CaptureFifoContinuous, RecordsFollowTheRateCodeAndStopAtTheCount)
{
    CaptureFifo fifo;
    GuardedBuffer buffer(5);
    // In continuous mode the last argument is a rate code and not a number of seconds: code 9
    // gives a record every 10 ms.
    ASSERT_EQ(fifo.arm(TCK_CAPTURE_CONTINUOUS, buffer.cells.data(), TCKDATAMASK(1ull << 0), 5, 9), ORV_OK);
    ASSERT_EQ(fifo.startContinuous(1000), ORV_OK);
    auto sampler = [](std::int64_t at) {
        REALTIME_INFO r;
        r.timeStamp = std::int32_t(at);
        return r;
    };
    fifo.flush(1025, sampler);  // records at 1000, 1010, 1020
    EXPECT_EQ(fifo.info().recordsCaptured, 3u);
    EXPECT_EQ(buffer.cells[2].i, 1020);
    // A late flush catches up with the records at 1030 and 1040, each sampled for its own due
    // time, and then stops at the count of 5.
    fifo.flush(100000, sampler);
    EXPECT_EQ(fifo.info().recordsCaptured, 5u);
    EXPECT_EQ(buffer.cells[4].i, 1040);
    EXPECT_TRUE(buffer.untouchedFrom(5));
}

TEST(CaptureFifoStop, NothingIsWrittenAfterStopOrANewArm)
{
    CaptureFifo fifo;
    GuardedBuffer first(10), second(10);
    auto sampler = [](std::int64_t) { return recordWithDistance(7.0f); };
    ASSERT_EQ(fifo.arm(TCK_CAPTURE_CONTINUOUS, first.cells.data(), TCKDATAMASK(1ull << 4), 10, 1), ORV_OK);
    fifo.startContinuous(0);
    // Code 1 means one record per millisecond, so times 0 and 1 give two records.
    fifo.flush(1, sampler);
    EXPECT_EQ(fifo.info().recordsCaptured, 2u);

    fifo.stop();
    fifo.flush(50, sampler);
    EXPECT_EQ(fifo.info().recordsCaptured, 2u);  // the count stays readable after the stop
    EXPECT_TRUE(first.untouchedFrom(2));

    ASSERT_EQ(fifo.arm(TCK_CAPTURE_TRIGGERED, second.cells.data(), TCKDATAMASK(1ull << 4), 10, 0), ORV_OK);
    EXPECT_EQ(fifo.info().recordsCaptured, 0u);
    // Left unflushed on purpose, so that the next arm finds a pending record to drop.
    fifo.trigger(recordWithDistance(1.0f), 0, 0);
    // A pending record of the old capture must not land in the new buffer either.
    ASSERT_EQ(fifo.arm(TCK_CAPTURE_TRIGGERED, first.cells.data() + 2, TCKDATAMASK(1ull << 4), 1, 0), ORV_OK);
    fifo.flush(100, sampler);
    // The third capture points behind the two records already in the first buffer. Guards intact
    // in both buffers show that the pending record landed in neither.
    EXPECT_TRUE(second.untouchedFrom(0));
    EXPECT_TRUE(first.untouchedFrom(2));
}

TEST(CaptureFifoTtl, OneRecordPerPulseUpToTheCount)
{
    CaptureFifo fifo;
    GuardedBuffer buffer(2 * 2);
    // Mask 0x11 selects time stamp and distance, so the second record's distance is cell 3. Pulses
    // write at once; no flush() is needed before reading.
    ASSERT_EQ(fifo.arm(TCK_CAPTURE_TTL, buffer.cells.data(), TCKDATAMASK(0x11), 2, 0), ORV_OK);
    EXPECT_EQ(fifo.pulse(recordWithDistance(10.0f)), ORV_OK);
    EXPECT_EQ(fifo.pulse(recordWithDistance(20.0f)), ORV_OK);
    EXPECT_EQ(fifo.pulse(recordWithDistance(30.0f)), ORV_ERR_CAPTURE_FULL);
    EXPECT_EQ(buffer.cells[0].i, 10);
    EXPECT_FLOAT_EQ(buffer.cells[3].f, 20.0f);
    EXPECT_TRUE(buffer.untouchedFrom(4));
}

TEST(CaptureFifoArm, RefusesWhatItCannotCapture)
{
    CaptureFifo fifo;
    GDATCAP_TYPE cell[4];
    // Each call has one unusable argument: the mode, the buffer, the mask or the count. A refused
    // arm leaves the fifo unarmed, which the last trigger confirms.
    EXPECT_EQ(fifo.arm(TCK_CAPTURE_SERVO_RESPONSE, cell, TCKDATAMASK(1), 1, 1), ORV_ERR_CAPTURE_MODE);
    EXPECT_EQ(fifo.arm(TCK_CAPTURE_TRIGGERED, nullptr, TCKDATAMASK(1), 1, 1), ORV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(fifo.arm(TCK_CAPTURE_TRIGGERED, cell, TCKDATAMASK(0), 1, 1), ORV_ERR_INVALID_ARGUMENT);
    EXPECT_EQ(fifo.arm(TCK_CAPTURE_TRIGGERED, cell, TCKDATAMASK(1), 0, 1), ORV_ERR_INVALID_ARGUMENT);
    EXPECT_FALSE(fifo.armed());
    EXPECT_EQ(fifo.trigger(recordWithDistance(1.0f), 0, 0), ORV_ERR_CAPTURE_NOT_ARMED);
}
