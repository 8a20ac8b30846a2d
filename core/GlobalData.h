#pragma once

#include <orvinterface/ORVInterface.h>

#include <QtGlobal>

// The working copy of the tracker's ADM user parameters (four floats) that the ADM
// calibration wizard reads from the tracker and writes back.
struct AdmUserParams
{
    float value[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

// The points of one ADM procedure: a triggered capture of IFM distance, the distance and path
// errors, ADM distance and ADM intensity (mask 0x601810, five cells per record). Each record with
// a valid distance becomes the next point of the arrays; a record that carries either error (the
// beam left the target while it was averaged) or a value that is no number is counted apart and
// gives no point.
struct AdmCaptureSet
{
    static constexpr quint32 capacity = 5000;

    explicit AdmCaptureSet(quint32 initialTargetCount);
    ~AdmCaptureSet();
    AdmCaptureSet(const AdmCaptureSet &) = delete;
    AdmCaptureSet &operator=(const AdmCaptureSet &) = delete;

    quint32 targetCount;
    quint32 collectedCount = 0;    // points: records with a valid distance
    quint32 withoutDistance = 0;   // records of the capture that gave no point
    AdmUserParams admUserParams;   // used by the calibration set only
    float ifm[capacity] = {};
    float adm[capacity] = {};
    float intensity[capacity] = {};
    static constexpr quint64 captureMask = 0x601810;
    quint32 recordSize = quint32(TCKDATAMASK(captureMask).fieldCount());
    TCKDATAMASK mask = TCKDATAMASK(captureMask);
    GDATCAP_TYPE *buffer = nullptr;   // recordSize x armed count cells, owned
    void *status = nullptr;           // written by the device library, never read
    // Records the current buffer holds room for: the capacity, so that records without a distance
    // leave room for the points still to come, and the points never outnumber the arrays.
    quint32 armedCount = 0;
    quint32 recordsRead = 0;          // records of the current capture already looked at
    // Another owner (the other set, a data collection, a service tool, a measuring page) armed
    // the device's one capture after this one: no more records come here.
    bool takenOver() const;

    // Arms a new capture (stopping and freeing the previous one, and ending the other set's,
    // which is then taken over); true when the device took it.
    bool begin(CORVDevice *device, bool verification);
    // Takes every record that arrived in this set's own capture since the last poll (as a point,
    // or counted in withoutDistance); true when at least one did. Nothing is taken once another
    // owner has armed the device's capture.
    bool poll(CORVDevice *device);
    // Stops the capture and frees its buffer; the points stay readable.
    void release(CORVDevice *device);

private:
    // A record with a valid distance and numbers in every cell.
    static bool holdsPoint(const GDATCAP_TYPE *record);
};

// The two ADM point sets of the process, which the ADM calibration and verification pages and
// the main window share. The device each call works on is the caller's host's.
class GlobalData
{
public:
    static AdmCaptureSet calibrationSet;
    static AdmCaptureSet verificationSet;

    static bool beginCalibrationCapture(CORVDevice *device);
    static bool pollCalibrationPoint(CORVDevice *device);
    static bool beginVerificationCapture(CORVDevice *device);
    static bool pollVerificationPoint(CORVDevice *device);

    // Stops both captures and frees their buffers; called before the device goes away.
    static void releaseCaptures(CORVDevice *device);

private:
    GlobalData() = delete;
};
