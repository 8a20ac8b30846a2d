#pragma once

#include <orvinterface/ORVRecords.h>

#include <QMutex>
#include <QtGlobal>

#include <memory>

class CORVDevice;

// The triggered capture of a measuring page: armed for a number of records of a field mask,
// one record per Pick (trigger), the count of captured records read from the FIFO on every
// tick, the records unpacked into real-time records. The buffer always holds as many records
// as the capture is armed for, so that further triggers can never write past it. Failures of
// arming and triggering are shown with the device library's own message.
//
// Every capture also carries the records' beam flags (distance and path error): a record whose
// averaging saw the beam leave has no valid distance. A page that takes one point per Pick
// waits for the record of its trigger (waiting()) and takes it with arrival() once captured.
class TriggeredCapture
{
public:
    static constexpr TCK_CAPTUREMODE kMode = TCK_CAPTURE_TRIGGERED_AVERAGED;

    TriggeredCapture() = default;
    ~TriggeredCapture();
    TriggeredCapture(const TriggeredCapture &) = delete;
    TriggeredCapture &operator=(const TriggeredCapture &) = delete;

    // Arms a new capture, replacing the previous one. False (and no buffer) when the device
    // refused; its message has been shown.
    bool arm(CORVDevice *device, TCKDATAMASK mask, quint32 count);
    // One record. False when the device refused; its message has been shown.
    bool trigger(CORVDevice *device);
    // Reads the FIFO's count of captured records; skipped when the count is busy.
    void updateCount(CORVDevice *device);

    enum class Arrival { None, Taken, NoBeam, Missing };
    // Calls of arrival() a trigger's record may take to come (the averaging takes a second).
    static constexpr unsigned kArrivalLimit = 200;
    // A trigger's record is still to come.
    bool waiting() const { return awaited; }
    // The record of the last trigger once it is captured (call once per tick after
    // updateCount): Taken with a valid distance, NoBeam without one (out holds it either way);
    // None while it is not there; Missing when it has not come within kArrivalLimit calls (the
    // wait then ends).
    Arrival arrival(REALTIME_INFO &out);
    // Stops the capture on the device and frees the buffer.
    void release(CORVDevice *device);

    bool hasBuffer() const { return bool(cells); }
    quint32 captured() const { return capturedRecords; }
    quint32 armedCount() const { return armed; }
    TCKDATAMASK mask() const { return fieldMask; }

    // Record index (0 .. captured - 1) as a real-time record; false without a buffer or for a
    // record not captured, out untouched then.
    bool record(quint32 index, REALTIME_INFO &out) const;

    // Sets the fields of the mask's bits from one record's cells (azimuth, elevation, distance,
    // the two beam flags, X, Y, Z, ADM intensity, ADM distance; other fields are skipped).
    static void unpack(const GDATCAP_TYPE *cells, TCKDATAMASK mask, REALTIME_INFO &out);
    static int cellsPerRecord(TCKDATAMASK mask) { return mask.fieldCount(); }

private:
    void setCaptured(quint32 count);

    std::unique_ptr<GDATCAP_TYPE[]> cells;
    TCKDATAMASK fieldMask;
    quint32 armed = 0;
    quint32 capturedRecords = 0;
    quint32 consumed = 0;   // records handed out by arrival()
    bool awaited = false;
    unsigned arrivalCalls = 0;
    QMutex countMutex;
    void *status = nullptr;
};
