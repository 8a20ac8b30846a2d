#pragma once

#include <orvinterface/ORVInterface.h>

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

#include <memory>

// Owns the buffer of one capture: fields x records cells of 4 bytes that the device library
// writes into while the capture is armed. The buffer is never freed or replaced while the device
// may still write into it: a capture marked armed is stopped (CORVDevice::stopMeasure) first, and
// when that stop fails the memory is kept aside for the rest of the run rather than freed.
//
//   CaptureBuffer buffer(device);
//   if (!buffer.allocate(fields, records, &error)) { show error; return; }
//   if (arm(buffer.data()) == 0) buffer.setArmed();
//   ...
//   unsigned n = buffer.clamp(fifo.recordsCaptured);
class CaptureBuffer
{
    Q_DECLARE_TR_FUNCTIONS(CaptureBuffer)

public:
    // Buffers of this size or more are refused before allocating.
    static constexpr quint64 byteLimit = quint64(1) << 32;

    explicit CaptureBuffer(CORVDevice *device);
    ~CaptureBuffer();
    CaptureBuffer(const CaptureBuffer &) = delete;
    CaptureBuffer &operator=(const CaptureBuffer &) = delete;

    // Stops an armed capture and replaces the buffer by one of fields x records cells (at least
    // one cell, so that an empty record still has an address). False with the reason in error
    // ("Cannot allocate memory: ..." is for the caller) when the size reaches byteLimit, the
    // system refuses the memory, or the armed capture cannot be stopped; then no buffer is held.
    bool allocate(unsigned fields, unsigned records, QString *error);
    // Why a buffer of fields x records cells is refused before any memory is asked for (its size
    // reaches byteLimit); empty when it is not.
    static QString sizeRefusal(unsigned fields, unsigned records);

    // The capture into this buffer was armed (the device may write into it from now on, and the
    // device's record count is this capture's until another one is armed).
    void setArmed();
    bool armed() const { return m_armed; }
    // The caller ended the capture itself (CORVDevice::stopMeasure answered 0).
    void markStopped();

    // Ends an armed capture with CORVDevice::stopMeasure; 0 when nothing was armed, or when another
    // owner has armed a capture since (which ended this one and is not stopped). On failure the
    // capture still counts as armed.
    int stop();
    // Stops an armed capture and frees the buffer. Returns the result of the stop; when it failed,
    // the memory is kept aside (the device may still write into it) and the owner holds none.
    int release();

    GDATCAP_TYPE *data() const { return m_cells.get(); }
    bool isNull() const { return !m_cells; }
    unsigned fields() const { return m_fields; }
    unsigned records() const { return m_records; }
    // A FIFO count as far as the buffer holds records.
    unsigned clamp(unsigned fifoCount) const { return qMin(fifoCount, m_records); }

    // Tests: allocations above this many bytes are refused as the system would refuse them.
    static void setSystemLimitForTest(quint64 bytes);

private:
    void dropMemory();

    CORVDevice *m_device;
    std::unique_ptr<GDATCAP_TYPE[]> m_cells;
    unsigned m_fields = 0;
    unsigned m_records = 0;
    bool m_armed = false;
};
