#include "CapturePoll.h"

#include "CaptureBuffer.h"
#include "ProcedureClock.h"

#include <QTimerEvent>

CapturePoll::CapturePoll(int periodMs, CORVDevice *device, const CaptureBuffer &buffer, Handler handler)
    : m_periodMs(periodMs)
    , m_device(device)
    , m_buffer(buffer)
    , m_handler(std::move(handler))
{
}

void CapturePoll::start()
{
    m_timer.start(ProcedureClock::realMs(m_periodMs), this);
}

void CapturePoll::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != m_timer.timerId())
        return QObject::timerEvent(event);
    ProcedureClock::passed(m_periodMs);
    FIFO_INFO info;
    if (CDevController(m_device).TrackerFIFOinformation(info) != ORV_OK)
        return;
    m_handler(m_buffer.clamp(info.recordsCaptured));
}
