#pragma once

#include <orvinterface/ORVInterface.h>

#include <QtGlobal>

// The working copy of the tracker's ADM user parameters (four floats) that the ADM
// calibration wizard reads from the tracker and writes back.
struct AdmUserParams
{
    float value[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};

// The points of one ADM procedure: a triggered capture of IFM distance, ADM distance and ADM
// intensity (mask 0x600010, three cells per record), copied record by record into the arrays.
struct AdmCaptureSet
{
    static constexpr quint32 capacity = 5000;

    explicit AdmCaptureSet(quint32 initialTargetCount);
    ~AdmCaptureSet();
    AdmCaptureSet(const AdmCaptureSet &) = delete;
    AdmCaptureSet &operator=(const AdmCaptureSet &) = delete;

    quint32 targetCount;
    quint32 collectedCount = 0;
    AdmUserParams admUserParams;   // used by the calibration set only
    float ifm[capacity] = {};
    float adm[capacity] = {};
    float intensity[capacity] = {};
    quint32 recordSize = 3;
    TCKDATAMASK mask = TCKDATAMASK(0x600010);
    GDATCAP_TYPE *buffer = nullptr;   // recordSize x armed count cells, owned
    void *status = nullptr;           // written by the device library, never read
    quint32 armedCount = 0;           // records the current buffer holds room for
    // Another owner (the other set, a data collection, a service tool, a measuring page) armed
    // the device's one capture after this one: no more records come here.
    bool takenOver() const;

    // Arms a new capture (stopping and freeing the previous one, and ending the other set's,
    // which is then taken over); true when the device took it.
    bool begin(CORVDevice *device, bool verification);
    // Copies every record that arrived in this set's own capture since the last poll; true when
    // at least one did. Nothing is copied once another owner has armed the device's capture.
    bool poll(CORVDevice *device);
    // Stops the capture and frees its buffer; the points stay readable.
    void release(CORVDevice *device);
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
