/*
 * Wraps one timer whose events arrive at the owner, which passes them to isTick and then reads a
 * record.
 */
#include "LivePoll.h"

#include "ProcedureClock.h"

#include <orvinterface/CORVDevice.h>

#include <QTimerEvent>

LivePoll::LivePoll(QObject *pollOwner, int periodMs) : owner(pollOwner), period(periodMs)
{
}

void LivePoll::start()
{
    // Starting a running timer begins its period anew; startIfStopped leaves it undisturbed.
    timer.start(ProcedureClock::realMs(period), owner);
}

void LivePoll::startIfStopped()
{
    if (!timer.isActive())
        start();
}

void LivePoll::stop()
{
    if (timer.isActive())
        timer.stop();
}

bool LivePoll::isTick(QTimerEvent *event) const
{
    if (!event || event->timerId() != timer.timerId() || !timer.isActive())
        return false;
    // This advances the procedure clock, so call isTick just once for an event.
    ProcedureClock::passed(period);
    return true;
}

int LivePoll::read(CORVDevice *device)
{
    // Without a device the previous record stays in place, so check the returned code before
    // relying on it.
    if (!device)
        return ORV_ERR_NOT_CONNECTED;
    return device->getRTData(live);
}

bool LivePoll::tracking(const REALTIME_INFO &info)
{
    return info.operationMode == ORV_MODE_TRACK;
}

bool LivePoll::captureBeamLost(const REALTIME_INFO &info)
{
    return !tracking(info) || info.pathError;
}

bool LivePoll::alignmentBeamLost(const REALTIME_INFO &info)
{
    return info.distanceError || info.pathError;
}
