#pragma once

#include <orvinterface/ORVRecords.h>

#include <QBasicTimer>

class CORVDevice;
class QObject;
class QTimerEvent;

// A procedure page's live poll: a timer of the page with a nominal period (ProcedureClock, so
// that tests run it on the simulated clock) and the last real-time record it read.
//
//   void Page::timerEvent(QTimerEvent *event)
//   {
//       if (!poll.isTick(event))
//           return;
//       poll.read(device);
//       ... use poll.record() ...
//   }
class LivePoll
{
public:
    explicit LivePoll(QObject *owner, int periodMs);

    void start();            // (re)starts at the page's period
    void startIfStopped();
    void stop();
    bool isActive() const { return timer.isActive(); }
    int periodMs() const { return period; }

    // True for an event of this poll's timer; tells the procedure clock that a period passed.
    bool isTick(QTimerEvent *event) const;
    // Reads the live record; its result is the device library's.
    int read(CORVDevice *device);
    const REALTIME_INFO &record() const { return live; }

    // Conditions the procedures read from a record.
    static bool tracking(const REALTIME_INFO &info);
    // Capture pages: the tracker is out of Track mode or the beam path is broken.
    static bool captureBeamLost(const REALTIME_INFO &info);
    // Alignment pages: no distance or the beam path is broken (the mode is not looked at).
    static bool alignmentBeamLost(const REALTIME_INFO &info);

private:
    QObject *owner;
    int period;
    QBasicTimer timer;
    REALTIME_INFO live;
};
