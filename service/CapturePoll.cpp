/*
 * A timer drives the poll: each tick first checks for a lost capture, if a loss handler was given,
 * and otherwise reads the device's record count and passes it on, clamped to the buffer. A loss
 * stops the timer before the owner is told, so it is reported once per start.
 */
#include "CapturePoll.h"

#include "CaptureBuffer.h"
#include "CaptureOwner.h"
#include "ProcedureClock.h"

#include <QTimerEvent>

CapturePoll::CapturePoll(int periodMs, CORVDevice *device, const CaptureBuffer &buffer, Handler handler,
                         LossHandler lossHandler)
    : m_periodMs(periodMs)
    , m_device(device)
    , m_buffer(buffer)
    , m_handler(std::move(handler))
    , m_lossHandler(std::move(lossHandler))
{
}

void CapturePoll::start()
{
    m_timer.start(ProcedureClock::realMs(m_periodMs), this);
}

bool CapturePoll::lost(Loss *loss, quint32 *records) const
{
    *records = 0;
    // A buffer that is not armed has no capture to lose.
    if (!m_buffer.armed())
        return false;
    // The device's counts belong to the capture armed last.
    if (!CaptureOwner::owns(&m_buffer)) {
        *loss = Loss::TakenOver;
        return true;
    }
    TCK_CAPTUREMODE mode = TCK_CAPTUREMODE(0);
    const int result = m_device->getDataCaptureMode(mode);
    if (result == ORV_ERR_NOT_CONNECTED) {
        *loss = Loss::NoTracker;
        return true;
    }
    // Other errors of the query prove nothing and count as no loss.
    if (result != ORV_OK || mode != 0)
        return false;
    // Nothing armed: the count read now is final. A capture that filled its buffer ended as asked.
    FIFO_INFO info;
    // If this read fails, the loss is still reported, with 0 records.
    if (CDevController(m_device).TrackerFIFOinformation(info) == ORV_OK) {
        *records = m_buffer.clamp(info.recordsCaptured);
        if (*records >= m_buffer.records())
            return false;
    }
    *loss = Loss::Ended;
    return true;
}

void CapturePoll::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId())
        return QObject::timerEvent(event);
    ProcedureClock::passed(m_periodMs);
    Loss loss = Loss::Ended;
    quint32 lastCount = 0;
    // Checked before the count is read, so the owner is not handed the count of another capture.
    if (m_lossHandler && lost(&loss, &lastCount)) {
        m_timer.stop();
        m_lossHandler(loss, lastCount);
        return;
    }
    FIFO_INFO info;
    if (CDevController(m_device).TrackerFIFOinformation(info) != ORV_OK)
        return;
    m_handler(m_buffer.clamp(info.recordsCaptured));
}
