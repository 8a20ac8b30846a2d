/*
 * Runs a triggered capture into a buffer owned here and hands its records out one by one. arm()
 * allocates the buffer and starts the capture, trigger() asks for a record, updateCount() fetches
 * the FIFO's count, and arrival() takes the next record not yet consumed. The capture is given a
 * raw pointer to the cells, so the buffer has to outlive it.
 */
#include "TriggeredCapture.h"

#include "BeamCheckedRecords.h"
#include "CaptureColumnTable.h"
#include "CaptureOwner.h"
#include "RealtimeRecord.h"

#include <orvinterface/CDevController.h>
#include <orvinterface/CORVDevice.h>

#include <vector>

namespace {

void setField(REALTIME_INFO &out, int field, GDATCAP_TYPE cell)
{
    // The two beam flags below read the cell's integer member instead of this float.
    const float value = cell.f;
    switch (field) {
    case TCK_FIELD_DISTANCE_ERROR: out.distanceError = cell.i != 0; break;
    case TCK_FIELD_PATH_ERROR: out.pathError = cell.i != 0; break;
    case TCK_FIELD_AZIMUTH: out.azimuth = value; break;
    case TCK_FIELD_ELEVATION: out.elevation = value; break;
    case TCK_FIELD_DISTANCE: out.distance = value; break;
    case TCK_FIELD_X: out.x = value; break;
    case TCK_FIELD_Y: out.y = value; break;
    case TCK_FIELD_Z: out.z = value; break;
    case TCK_FIELD_ADM_INTENSITY: out.admIntensity = value; break;
    case TCK_FIELD_ADM_DISTANCE: out.admDistance = value; break;
    default: break;
    }
}

} // namespace

TriggeredCapture::~TriggeredCapture() = default;

bool TriggeredCapture::arm(CORVDevice *device, TCKDATAMASK captureMask, quint32 count)
{
    setCaptured(0);
    status = nullptr;
    consumed = 0;
    awaited = false;
    // arrival() needs the beam flags to judge a record. An empty mask stays empty, so that the
    // check below refuses it.
    fieldMask = captureMask.bits() ? TCKDATAMASK(captureMask.bits() | BeamCheckedRecords::beamFlagBits) : captureMask;
    // The previous buffer is freed only once the device has let go of it (the new arming).
    const std::unique_ptr<GDATCAP_TYPE[]> previous = std::move(cells);
    armed = 0;
    const int fields = cellsPerRecord(fieldMask);
    if (count == 0 || fields == 0) {
        // Stops the old capture while its buffer still exists; previous is freed on return.
        if (previous && device)
            device->stopMeasure();
        return false;
    }
    // The trailing parentheses zero the cells. Six records of nine fields need 54 cells.
    cells.reset(new GDATCAP_TYPE[size_t(count) * size_t(fields)]());
    CDevController controller(device);
    const int result = controller.TrackerCapturingOperation(kMode, cells.get(), fieldMask, count, 1, status, false);
    if (result != ORV_OK) {
        cells.reset();
        if (device) {
            if (previous)
                device->stopMeasure();
            device->DisplayORVErrorMessage(result);
        }
        return false;
    }
    // Set only after the device accepted, so a refused arming leaves a count of 0.
    armed = count;
    CaptureOwner::claim(this);
    setCaptured(0);
    return true;
}

bool TriggeredCapture::trigger(CORVDevice *device)
{
    const int result = device ? device->TrackerCommandTrigger() : int(ORV_ERR_NOT_CONNECTED);
    if (result != ORV_OK) {
        if (device)
            device->DisplayORVErrorMessage(result);
        return false;
    }
    awaited = true;
    arrivalCalls = 0;
    return true;
}

TriggeredCapture::Arrival TriggeredCapture::arrival(REALTIME_INFO &out)
{
    if (!awaited)
        return Arrival::None;
    if (consumed >= capturedRecords || !record(consumed, out)) {
        // With a limit of 200, calls 1 to 199 return None and the 200th returns Missing.
        if (++arrivalCalls < kArrivalLimit)
            return Arrival::None;
        awaited = false;
        return Arrival::Missing;
    }
    // A record without a beam also uses up its place in the buffer, so the next trigger is
    // answered by the record after it.
    ++consumed;
    awaited = false;
    return RealtimeRecord::validDistance(out) ? Arrival::Taken : Arrival::NoBeam;
}

void TriggeredCapture::updateCount(CORVDevice *device)
{
    if (!cells)
        return;
    FIFO_INFO info;
    CDevController controller(device);
    controller.TrackerFIFOinformation(info);
    // The cap keeps each index below the count inside the buffer.
    setCaptured(qMin(info.recordsCaptured, armed));
}

void TriggeredCapture::release(CORVDevice *device)
{
    // The device must stop before the cells it was given are freed below.
    if (cells && device)
        device->stopMeasure();
    CaptureOwner::release(this);
    cells.reset();
    armed = 0;
    consumed = 0;
    awaited = false;
    setCaptured(0);
}

void TriggeredCapture::setCaptured(quint32 count)
{
    // The count is only ever touched on the GUI thread; a busy count is updated next tick.
    if (!countMutex.tryLock(0))
        return;
    capturedRecords = count;
    countMutex.unlock();
}

bool TriggeredCapture::record(quint32 index, REALTIME_INFO &out) const
{
    if (!cells || index >= capturedRecords || index >= armed)
        return false;
    const int fields = cellsPerRecord(fieldMask);
    // Records lie end to end: with nine fields, record 2 starts at cell 18.
    unpack(cells.get() + size_t(index) * size_t(fields), fieldMask, out);
    return true;
}

void TriggeredCapture::unpack(const GDATCAP_TYPE *recordCells, TCKDATAMASK captureMask, REALTIME_INFO &out)
{
    if (!recordCells)
        return;
    // The cells carry no field names; their order follows from the mask alone, so it must be the
    // mask used for arming.
    const std::vector<int> order = CaptureColumnTable::cellOrder(captureMask.bits());
    for (size_t i = 0; i < order.size(); ++i)
        setField(out, order[i], recordCells[i]);
}
