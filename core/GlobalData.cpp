/*
 * Runs the two ADM point sets over the device's single capture. begin drops the set's old capture,
 * ends the other set's, allocates a buffer and hands it to the device; poll then asks how many
 * records have arrived and sorts each new one into the point arrays or the count of those without
 * a distance. CaptureOwner decides whose records the device is counting, so both stopping and
 * polling ask it first. The buffer must outlive the capture that writes into it.
 */
#include "GlobalData.h"

#include "CaptureColumnTable.h"
#include "CaptureOwner.h"

#include <algorithm>
#include <cmath>

AdmCaptureSet GlobalData::calibrationSet(5);
AdmCaptureSet GlobalData::verificationSet(5000);

namespace {
constexpr std::uint32_t averagingPeriodSeconds = 2;
// Position of a field within a record of this mask, worked out at compile time; a negative result
// stops the build below.
constexpr int cellOf(int field)
{
    return CaptureColumnTable::cellIndex(AdmCaptureSet::captureMask, field);
}
constexpr int ifmCell = cellOf(TCK_FIELD_DISTANCE);
constexpr int distanceErrorCell = cellOf(TCK_FIELD_DISTANCE_ERROR);
constexpr int pathErrorCell = cellOf(TCK_FIELD_PATH_ERROR);
constexpr int admCell = cellOf(TCK_FIELD_ADM_DISTANCE);
constexpr int intensityCell = cellOf(TCK_FIELD_ADM_INTENSITY);
static_assert(ifmCell >= 0 && distanceErrorCell >= 0 && pathErrorCell >= 0 && admCell >= 0 && intensityCell >= 0,
              "the capture carries every cell a point is read from");
// The set armed last of the two: arming one ends the other's capture.
AdmCaptureSet *armedSet = nullptr;
}

AdmCaptureSet::AdmCaptureSet(quint32 initialTargetCount)
    : targetCount(initialTargetCount)
{
}

AdmCaptureSet::~AdmCaptureSet()
{
    // At process exit the device is gone: only free.
    delete[] buffer;
}

void AdmCaptureSet::release(CORVDevice *device)
{
    if (!buffer)
        return;
    // The library must never write into a buffer we free; a capture armed by another owner since
    // is that owner's to stop.
    if (device && CaptureOwner::owns(this))
        device->stopMeasure();
    // Has no effect when another owner has claimed the capture, so that claim survives this set's
    // release.
    CaptureOwner::release(this);
    if (armedSet == this)
        armedSet = nullptr;
    delete[] buffer;
    buffer = nullptr;
    armedCount = 0;
}

bool AdmCaptureSet::begin(CORVDevice *device, bool verification)
{
    // release keeps the points readable, so the counts are reset here, where a new capture begins.
    collectedCount = 0;
    withoutDistance = 0;
    recordsRead = 0;
    release(device);
    // The other set's capture ends here; its buffer (and its points) stay until it is released.
    if (armedSet && armedSet != this && CaptureOwner::owns(armedSet)) {
        if (device)
            device->stopMeasure();
        CaptureOwner::release(armedSet);
    }

    armedCount = capacity;
    // Room for 5000 records of recordSize cells each; at five cells that is 25000.
    buffer = new GDATCAP_TYPE[std::size_t(recordSize) * armedCount];

    CDevController controller(device);
    const TCK_CAPTUREMODE mode = controller.isVeltarWithNewHomingTechnic() ? TCK_CAPTURE_TRIGGERED
                                                                          : TCK_CAPTURE_TRIGGERED_AVERAGED;
    if (verification)
        controller.setADMVerificationSwitch(true);
    armedSet = this;
    // Claimed before the device is asked, and kept if it refuses, so the next release still stops
    // the device before it frees the buffer.
    CaptureOwner::claim(this);
    return controller.TrackerCapturingOperation(mode, buffer, mask, armedCount, averagingPeriodSeconds,
                                                status, false)
        == ORV_OK;
}

bool AdmCaptureSet::takenOver() const
{
    // A set without a buffer, never armed or already released, does not count as taken over.
    return buffer && !CaptureOwner::owns(this);
}

bool AdmCaptureSet::poll(CORVDevice *device)
{
    // The device's counts belong to the capture armed last, whose records are in its buffer.
    if (!buffer || !CaptureOwner::owns(this))
        return false;
    FIFO_INFO info;
    CDevController controller(device);
    if (controller.TrackerFIFOinformation(info) != ORV_OK)
        return false;

    // Capped at the room in the buffer, whatever count the device reports. With 12 records
    // captured and 9 read, the loop below takes records 9, 10 and 11.
    const quint32 available = std::min(info.recordsCaptured, armedCount);
    if (available <= recordsRead)
        return false;
    for (; recordsRead < available; ++recordsRead) {
        // Records lie back to back, so with five cells record 3 starts at cell 15.
        const GDATCAP_TYPE *record = buffer + std::size_t(recordsRead) * recordSize;
        if (!holdsPoint(record)) {
            ++withoutDistance;
            continue;
        }
        // collectedCount never exceeds recordsRead, which is below the capacity here, so the index
        // stays inside the arrays.
        ifm[collectedCount] = record[ifmCell].f;
        adm[collectedCount] = record[admCell].f;
        intensity[collectedCount] = record[intensityCell].f;
        ++collectedCount;
    }
    return true;
}

bool AdmCaptureSet::holdsPoint(const GDATCAP_TYPE *record)
{
    // The error cells are read as integers and the measured ones as floats. Infinities are
    // rejected along with NaN.
    return record[distanceErrorCell].i == 0 && record[pathErrorCell].i == 0 && std::isfinite(record[ifmCell].f)
           && std::isfinite(record[admCell].f) && std::isfinite(record[intensityCell].f);
}

bool GlobalData::beginCalibrationCapture(CORVDevice *device)
{
    return calibrationSet.begin(device, false);
}

bool GlobalData::pollCalibrationPoint(CORVDevice *device)
{
    return calibrationSet.poll(device);
}

bool GlobalData::beginVerificationCapture(CORVDevice *device)
{
    return verificationSet.begin(device, true);
}

bool GlobalData::pollVerificationPoint(CORVDevice *device)
{
    return verificationSet.poll(device);
}

void GlobalData::releaseCaptures(CORVDevice *device)
{
    // At most one of the two sets owns the capture, so the device is stopped at most once here,
    // while both buffers are freed.
    calibrationSet.release(device);
    verificationSet.release(device);
}
