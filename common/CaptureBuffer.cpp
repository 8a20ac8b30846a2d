/*
 * Ties the lifetime of a capture's memory to whether the device may still write into it.
 * allocate() and the destructor both go through release(), which stops the capture and then drops
 * the memory. CaptureOwner records which buffer armed last, so a buffer that has lost its claim
 * does not stop its successor's capture.
 */
#include "CaptureBuffer.h"

#include "CaptureOwner.h"

#include <mutex>
#include <new>
#include <vector>

namespace {

quint64 systemLimitForTest = 0;   // 0: no limit of the test's own

// Buffers whose capture could not be stopped: the device may still write into them, so they
// live as long as the program.
void keepAside(std::unique_ptr<GDATCAP_TYPE[]> cells)
{
    static std::mutex mutex;
    static std::vector<std::unique_ptr<GDATCAP_TYPE[]>> kept;
    std::lock_guard<std::mutex> lock(mutex);
    kept.push_back(std::move(cells));
}

} // namespace

CaptureBuffer::CaptureBuffer(CORVDevice *device)
    : m_device(device)
{
}

CaptureBuffer::~CaptureBuffer()
{
    release();
}

void CaptureBuffer::setSystemLimitForTest(quint64 bytes)
{
    systemLimitForTest = bytes;
}

void CaptureBuffer::setArmed()
{
    m_armed = true;
    CaptureOwner::claim(this);
}

void CaptureBuffer::markStopped()
{
    m_armed = false;
    CaptureOwner::release(this);
}

int CaptureBuffer::stop()
{
    if (!m_armed)
        return 0;
    // A capture armed by another owner since has ended this one; it is that owner's to stop.
    if (!CaptureOwner::owns(this)) {
        markStopped();
        return 0;
    }
    // Without a device there is nothing to ask, so the capture counts as stopped.
    const int result = m_device ? m_device->stopMeasure() : 0;
    if (result == 0)
        markStopped();
    return result;
}

int CaptureBuffer::release()
{
    const int result = stop();
    dropMemory();
    return result;
}

void CaptureBuffer::dropMemory()
{
    // Still armed here after release() means the stop failed. This test has to come before
    // markStopped(), which clears the flag and would let the memory be freed.
    if (m_armed && m_cells)
        keepAside(std::move(m_cells));
    m_cells.reset();
    markStopped();
    m_fields = 0;
    m_records = 0;
}

QString CaptureBuffer::sizeRefusal(unsigned fields, unsigned records)
{
    // Multiplied in 64 bits, as the product can exceed 32. With 4-byte cells, 8 fields by
    // 134,217,728 records make exactly 4 GiB and are refused; one record fewer passes.
    const quint64 bytes = qMax<quint64>(1, quint64(fields) * records) * sizeof(GDATCAP_TYPE);
    if (bytes < byteLimit)
        return QString();
    return tr("%1 bytes are needed for %2 records of %3 values, more than 4 GiB").arg(bytes).arg(records).arg(fields);
}

bool CaptureBuffer::allocate(unsigned fields, unsigned records, QString *error)
{
    // Released before the size checks, so a refused request also leaves no old buffer. After a
    // failed stop the old memory is already set aside and nothing is armed, so a later call can go
    // on.
    const int stopped = release();
    if (stopped != 0) {
        if (error)
            *error = tr("the capture before could not be stopped (device error %1)").arg(stopped);
        return false;
    }
    const quint64 cells = qMax<quint64>(1, quint64(fields) * records);
    const quint64 bytes = cells * sizeof(GDATCAP_TYPE);
    const QString tooLarge = sizeRefusal(fields, records);
    if (!tooLarge.isEmpty()) {
        if (error)
            *error = tooLarge;
        return false;
    }
    if (systemLimitForTest != 0 && bytes > systemLimitForTest) {
        if (error)
            *error = QString::fromLatin1(std::bad_alloc().what());
        return false;
    }
    // The trailing parentheses zero the cells; nothrow turns a refusal into null, handled below.
    m_cells.reset(new (std::nothrow) GDATCAP_TYPE[std::size_t(cells)]());
    if (!m_cells) {
        if (error)
            *error = QString::fromLatin1(std::bad_alloc().what());
        return false;
    }
    m_fields = fields;
    m_records = records;
    return true;
}
