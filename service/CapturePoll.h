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
//
// An owner that gives a loss handler also hears when its capture has ended before its buffer was
// full without the owner ending it: another capture armed since, the tracker gone, or the tracker
// holding no capture any more (restarted, a fault). The poll stops then; the records counted
// before are the owner's.
class CapturePoll : public QObject
{
public:
    enum class Loss {
        TakenOver,   // another capture was armed since
        NoTracker,   // the tracker is not connected
        Ended,       // the tracker holds no capture any more
    };
    using Handler = std::function<void(quint32 records)>;
    // records: the capture's last count when the tracker still gave one (Ended), else 0.
    using LossHandler = std::function<void(Loss loss, quint32 records)>;

    CapturePoll(int periodMs, CORVDevice *device, const CaptureBuffer &buffer, Handler handler,
                LossHandler lossHandler = {});

    void start();
    void stop() { m_timer.stop(); }
    bool isActive() const { return m_timer.isActive(); }

    // Whether the capture still runs as the owner armed it, as the next tick would tell; the
    // loss, if any.
    bool lost(Loss *loss, quint32 *records) const;

protected:
    void timerEvent(QTimerEvent *event) override;

private:
    int m_periodMs;
    CORVDevice *m_device;
    const CaptureBuffer &m_buffer;
    Handler m_handler;
    LossHandler m_lossHandler;
    QBasicTimer m_timer;
};
