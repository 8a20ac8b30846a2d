#pragma once

#include <QBasicTimer>
#include <QObject>

#include <functional>

class CaptureBuffer;
class CORVDevice;

// The periodic poll of a running capture: every period (nominal, through the procedure clock)
// it asks the device how many records have arrived and hands the count, as far as the buffer
// holds records, to the owner. A tick without a count from the device tells nothing; the next
// one asks again.
class CapturePoll : public QObject
{
public:
    using Handler = std::function<void(quint32 records)>;

    CapturePoll(int periodMs, CORVDevice *device, const CaptureBuffer &buffer, Handler handler);

    void start();
    void stop() { m_timer.stop(); }
    bool isActive() const { return m_timer.isActive(); }

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    int m_periodMs;
    CORVDevice *m_device;
    const CaptureBuffer &m_buffer;
    Handler m_handler;
    QBasicTimer m_timer;
};
