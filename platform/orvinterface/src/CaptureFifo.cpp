/*
 * Fills a caller's buffer with tracker records, one row of cells per record. arm() checks the
 * request and fixes the cell order; then trigger(), startContinuous() or pulse() feeds the
 * capture, depending on its mode. Triggered and continuous records reach the buffer in flush(),
 * while pulse() writes its record at once. All of them end in write(), which holds the bound on
 * the number of records. A null buffer pointer is what marks the FIFO as not armed.
 */
#include "CaptureFifo.h"

#include "ORVErrors.h"

#include <cstddef>

namespace orv {

std::int32_t CaptureFifo::captureModeNumber(std::uint32_t operationMode)
{
    // Captures number the modes 0 Idle, 1 Position, 2 Track, 3 Track_Idle, 4 Tach_Tune,
    // 5 Index_Search, 6 Init_Position, 7 Spiral_Search, 8 ADM_Search; the camera search is a
    // spiral search of its own kind.
    return operationMode == ORV_MODE_CAMERA_SEARCH ? 7 : std::int32_t(operationMode);
}

std::vector<int> CaptureFifo::cellOrder(TCKDATAMASK mask)
{
    std::vector<int> order;
    for (int bit = 0; bit < 64; ++bit) {
        if (bit == TCK_FIELD_ADM_INTENSITY)
            continue;  // written after the ADM distance
        if (mask.test(bit))
            order.push_back(bit);
        // Does not ask for the distance bit itself, so a mask with the intensity alone still gets
        // its intensity cell.
        if (bit == TCK_FIELD_ADM_DISTANCE && mask.test(TCK_FIELD_ADM_INTENSITY))
            order.push_back(TCK_FIELD_ADM_INTENSITY);
    }
    return order;
}

GDATCAP_TYPE CaptureFifo::cell(const REALTIME_INFO& r, int field)
{
    GDATCAP_TYPE c;
    switch (field) {
    case TCK_FIELD_TIME_STAMP: c.i = r.timeStamp; return c;
    case TCK_FIELD_OPERATION_MODE: c.i = captureModeNumber(r.operationMode); return c;
    case TCK_FIELD_DISTANCE_ERROR: c.i = r.distanceError ? 1 : 0; return c;
    case TCK_FIELD_PATH_ERROR: c.i = r.pathError ? 1 : 0; return c;
    default: break;
    }
    // The fields above return early because they fill the integer member of the cell; from here on
    // the value is a float.
    switch (field) {
    case TCK_FIELD_AZIMUTH: c.f = r.azimuth; break;
    case TCK_FIELD_ELEVATION: c.f = r.elevation; break;
    case TCK_FIELD_DISTANCE: c.f = r.distance; break;
    case TCK_FIELD_PHOTO_X_INT: c.f = r.laserIntensity * 1000.0f; break;
    case TCK_FIELD_PHOTO_Y_INT: c.f = r.laserIntensity * 1000.0f; break;
    case TCK_FIELD_PHOTO_X_DIF:
    case TCK_FIELD_PHOTO_Y_DIF: c.f = 0.0f; break;
    case TCK_FIELD_TILT_X: c.f = r.levelX; break;
    case TCK_FIELD_TILT_Y: c.f = r.levelY; break;
    case TCK_FIELD_X: c.f = r.x; break;
    case TCK_FIELD_Y: c.f = r.y; break;
    case TCK_FIELD_Z: c.f = r.z; break;
    case TCK_FIELD_AIR_TEMPERATURE: c.f = r.airTemperature; break;
    case TCK_FIELD_AIR_PRESSURE: c.f = r.airPressure; break;
    case TCK_FIELD_MATERIAL_TEMPERATURE1:
    case TCK_FIELD_MATERIAL_TEMPERATURE2:
    case TCK_FIELD_MATERIAL_TEMPERATURE3: c.f = r.materialTemperature; break;
    case TCK_FIELD_ADM_INTENSITY: c.f = r.admIntensity; break;
    case TCK_FIELD_ADM_DISTANCE: c.f = r.admDistance; break;
    case TCK_FIELD_ADM_TEMPERATURE1: c.f = r.admTemperature1; break;
    case TCK_FIELD_ADM_TEMPERATURE2: c.f = r.admTemperature2; break;
    case TCK_FIELD_TUBE_INTENSITY: c.f = r.tubeIntensity; break;
    case TCK_FIELD_TUBE_TEMPERATURE: c.f = r.tubeTemperature; break;
    case 28: c.f = float(r.accPitch); break;
    case 29: c.f = float(r.accYaw); break;
    case 30: c.f = float(r.accRoll); break;
    case 31: c.f = r.drxElevation; break;
    case 32: c.f = r.drxAzimuth; break;
    case 33: c.f = r.accLevelX; break;
    case 34: c.f = r.drxLevelY; break;
    // A field without a source still takes a cell, so those after it keep their places in the row.
    default: c.f = 0.0f; break;
    }
    return c;
}

std::int64_t CaptureFifo::intervalForRateCode(std::uint32_t rateCode)
{
    switch (rateCode) {
    case 999: return 1000;
    case 99: return 100;
    case 9: return 10;
    // An interval of 0 would never move nextRecordMs_ on, and flush() would write all the
    // remaining records for one and the same time.
    case 0: return 1;
    // Other codes are the interval itself: 250 gives 250 ms.
    default: return rateCode;
    }
}

int CaptureFifo::arm(TCK_CAPTUREMODE mode, GDATCAP_TYPE* buffer, TCKDATAMASK mask, std::uint32_t count,
                     std::uint32_t period)
{
    // Stopping and zeroing come before the checks, so a refused request also ends the capture
    // before it and leaves the FIFO unarmed.
    stop();
    written_ = 0;
    count_ = 0;
    if (mode != TCK_CAPTURE_TRIGGERED_AVERAGED && mode != TCK_CAPTURE_TRIGGERED && mode != TCK_CAPTURE_CONTINUOUS
        && mode != TCK_CAPTURE_TTL)
        return ORV_ERR_CAPTURE_MODE;
    if (!buffer || count == 0 || mask.fieldCount() == 0)
        return ORV_ERR_INVALID_ARGUMENT;
    if (mode == TCK_CAPTURE_CONTINUOUS && period > 60000)
        return ORV_ERR_INVALID_ARGUMENT;
    buffer_ = buffer;
    mode_ = mode;
    cells_ = cellOrder(mask);
    count_ = count;
    period_ = period;
    return ORV_OK;
}

void CaptureFifo::stop()
{
    buffer_ = nullptr;
    pending_.clear();
    continuousRunning_ = false;
}

std::int64_t CaptureFifo::averagingMs() const
{
    // period_ counts seconds in the triggered modes but is a rate code in continuous mode: a
    // triggered capture armed with 2 averages over 2000 ms.
    return mode_ == TCK_CAPTURE_TRIGGERED_AVERAGED || mode_ == TCK_CAPTURE_TRIGGERED ? std::int64_t(period_) * 1000 : 0;
}

int CaptureFifo::trigger(const REALTIME_INFO& record, std::int64_t takenMs, std::int64_t dueMs)
{
    if (!armed())
        return ORV_ERR_CAPTURE_NOT_ARMED;
    if (!triggered())
        return ORV_ERR_CAPTURE_MODE;
    // Pending records count as places taken: armed for 3, with 1 written and 2 pending, the next
    // trigger is refused.
    if (full())
        return ORV_ERR_CAPTURE_FULL;
    pending_.push_back(Pending{record, takenMs, dueMs});
    return ORV_OK;
}

int CaptureFifo::startContinuous(std::int64_t nowMs)
{
    if (!armed())
        return ORV_ERR_CAPTURE_NOT_ARMED;
    if (mode_ != TCK_CAPTURE_CONTINUOUS)
        return ORV_ERR_CAPTURE_MODE;
    // A second start while running keeps the schedule instead of moving the next record to nowMs.
    if (!continuousRunning_) {
        continuousRunning_ = true;
        nextRecordMs_ = nowMs;
    }
    return ORV_OK;
}

int CaptureFifo::pulse(const REALTIME_INFO& record)
{
    if (!armed())
        return ORV_ERR_CAPTURE_NOT_ARMED;
    if (mode_ != TCK_CAPTURE_TTL)
        return ORV_ERR_CAPTURE_MODE;
    if (full())
        return ORV_ERR_CAPTURE_FULL;
    write(record);
    return ORV_OK;
}

void CaptureFifo::flush(std::int64_t nowMs, const Sampler& sampleAt, const BeamHeld& beamHeld)
{
    // Only the front is looked at, so records are written in the order they were triggered, even
    // if a later one is due sooner.
    while (armed() && !pending_.empty() && pending_.front().dueMs <= nowMs) {
        Pending& due = pending_.front();
        if (beamHeld && !beamHeld(due.takenMs, due.dueMs)) {
            due.record.distanceError = true;
            due.record.pathError = true;
        }
        write(due.record);
        pending_.pop_front();
    }
    const std::int64_t interval = intervalForRateCode(period_);
    // A late flush catches up, sampling each record at its own time: at 10 ms, with the next
    // record at 100 and nowMs at 125, it writes those for 100, 110 and 120 and leaves 130 as the
    // next.
    while (armed() && continuousRunning_ && written_ < count_ && nextRecordMs_ <= nowMs) {
        write(sampleAt(nextRecordMs_));
        nextRecordMs_ += interval;
    }
    if (written_ >= count_)
        continuousRunning_ = false;
}

void CaptureFifo::write(const REALTIME_INFO& record)
{
    if (!armed() || written_ >= count_)
        return;
    // Rows lie without gaps: with 4 cells a record, the third record (written_ is 2) starts at
    // cell 8.
    GDATCAP_TYPE* out = buffer_ + std::size_t(written_) * cells_.size();
    for (int field : cells_)
        *out++ = cell(record, field);
    ++written_;
}

FIFO_INFO CaptureFifo::info() const
{
    FIFO_INFO info;
    info.recordsCaptured = written_;
    info.recordsArmed = count_;
    info.captureMode = armed() ? std::int32_t(mode_) : 0;
    // A triggered or TTL capture counts as running from arm() until its last record is written, a
    // continuous one only once startContinuous() was called.
    info.running = armed() && written_ < count_ && (continuousRunning_ || !pending_.empty() || triggered() || mode_ == TCK_CAPTURE_TTL) ? 1u : 0u;
    return info;
}

}  // namespace orv

namespace orv {

void CaptureFifo::touch()
{
    if (!armed())
        return;
    // Read and write back the first and the last cell the armed capture may fill.
    volatile GDATCAP_TYPE* cells = buffer_;
    // arm() refuses a zero count and an empty mask, so this does not wrap below zero: 10 records
    // of 3 cells give 29.
    const std::size_t last = std::size_t(count_) * cells_.size() - 1;
    cells[0].i = cells[0].i;
    cells[last].i = cells[last].i;
}

}  // namespace orv
