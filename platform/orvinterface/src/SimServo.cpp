// The simulated tracker's servo loops, servo-response capture and firmware logging streams.

#include "SimulatedTracker.h"

namespace orv {

namespace {

QString blockText(const PIDBLK& b)
{
    return QStringLiteral("%1, %2, %3, %4").arg(b.proportional).arg(b.integral).arg(b.derivative).arg(b.windup);
}

// The order is shared: it has to match the constructor arguments in pidBlockUnlocked() and the
// values array in setSystemParams(), or gains would be stored under one another's keys.
const char* const members[] = {"P", "I", "D", "W"};

}  // namespace

// Each gain falls back to its factory value on its own, so a loop with only P stored gets that P
// and the factory I, D and W. The caller already holds the mutex; locking here would deadlock. An
// invalid loop gives a default block.
PIDBLK SimulatedTracker::pidBlockUnlocked(int loop) const
{
    if (!ServoModel::validLoop(loop))
        return PIDBLK();
    const PIDBLK factory = ServoModel::factoryBlock(loop);
    return PIDBLK(float(prm_.value(ServoModel::key(loop, members[0]), factory.proportional)),
                  float(prm_.value(ServoModel::key(loop, members[1]), factory.integral)),
                  float(prm_.value(ServoModel::key(loop, members[2]), factory.derivative)),
                  float(prm_.value(ServoModel::key(loop, members[3]), factory.windup)));
}

// The block is written only on success. A loop outside the valid range is refused before any
// simulated fault is looked at.
int SimulatedTracker::systemParams(PIDBLK* block, int loop)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QString::number(loop);
    if (!connected_)
        return logged("GetSystemParams", args, ORV_ERR_NOT_CONNECTED);
    if (!block || !ServoModel::validLoop(loop))
        return logged("GetSystemParams", args, ORV_ERR_INVALID_ARGUMENT);
    // This fault lasts until setServoReadFault(false), whereas the failure below is spent by one
    // read. Being checked first, it leaves that one waiting.
    if (servoReadFault_)
        return logged("GetSystemParams", args, ORV_ERR_TIMEOUT);
    if (const int failure = takeReadFailure())
        return logged("GetSystemParams", args, failure);
    *block = pidBlockUnlocked(loop);
    return logged("GetSystemParams", args + QStringLiteral(" -> ") + blockText(*block), ORV_OK);
}

// Stores the gains in prm_ and does not touch servo_: they reach the servo model when
// servoCapture() next arms a capture. A refused call changes nothing.
int SimulatedTracker::setSystemParams(const PIDBLK* block, int loop)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = block ? QStringLiteral("%1, %2").arg(blockText(*block)).arg(loop) : QString::number(loop);
    if (!connected_)
        return logged("SetSystemParams", args, ORV_ERR_NOT_CONNECTED);
    if (!block || !ServoModel::validLoop(loop))
        return logged("SetSystemParams", args, ORV_ERR_INVALID_ARGUMENT);
    // Taken only after the arguments have passed, so an invalid call does not use up the waiting
    // write failure.
    if (const int failure = takeWriteFailure())
        return logged("SetSystemParams", args, failure);
    const float values[] = {block->proportional, block->integral, block->derivative, block->windup};
    for (int m = 0; m < 4; ++m)
        prm_.setValue(ServoModel::key(loop, members[m]), values[m]);
    return logged("SetSystemParams", args, ORV_OK);
}

// The value goes to the servo model, while count appears only in the log. Connection, loop and
// power are checked in that order, so an invalid loop is reported even with the power off.
int SimulatedTracker::controllerAction(float value, std::uint32_t count, int loop)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2, %3").arg(double(value)).arg(count).arg(loop);
    if (!connected_)
        return logged("SetControllerAction", args, ORV_ERR_NOT_CONNECTED);
    if (!ServoModel::validLoop(loop))
        return logged("SetControllerAction", args, ORV_ERR_INVALID_ARGUMENT);
    if (!power_)
        return logged("SetControllerAction", args, ORV_ERR_POWER_DISABLED);
    servo_.command(loop, value);
    return logged("SetControllerAction", args, ORV_OK);
}

// A connected call ends the running capture before it looks at the mode or the buffer, so even a
// refused call stops it. While disconnected, the capture and status stay as they were.
int SimulatedTracker::servoCapture(TCK_CAPTUREMODE mode, TCKDATAMASK mask, GDATCAP_TYPE* buffer,
                                   std::uint32_t count, std::uint32_t period, void*& status)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, 0x%2, %3, %4, %5")
                             .arg(int(mode))
                             .arg(mask.bits(), 0, 16)
                             .arg(buffer ? QStringLiteral("buffer") : QStringLiteral("null"))
                             .arg(count)
                             .arg(period);
    if (!connected_)
        return logged("TrackerCapturingOperation", args, ORV_ERR_NOT_CONNECTED);
    // The capture before is over, whatever happens next.
    flushCapture();
    fifo_.stop();
    servo_.stop();
    status = nullptr;
    // Other modes are refused here, but by now they have already stopped both captures and set
    // status to null.
    if (mode != TCK_CAPTURE_SERVO_RESPONSE)
        return logged("TrackerCapturingOperation", args, ORV_ERR_CAPTURE_MODE);
    const int result = servo_.arm(mask, buffer, count, period);
    if (result == ORV_OK) {
        // The handle points at the tracker's own member: the caller must not free it, and it is
        // good only as long as the tracker exists.
        status = &servo_;
        // Which loop is captured follows from the mask, so arm() has to accept it before
        // capturedLoop() is asked. The gains are those stored at this moment.
        servo_.writeResponse(pidBlockUnlocked(servo_.capturedLoop()));
    }
    return logged("TrackerCapturingOperation", args, result);
}

// Hands over the values only; the mode is switched on by switchToPreload(). Neither call checks
// for the other or for power.
int SimulatedTracker::setPreload(I_VECTOR2 preload)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2").arg(preload.first).arg(preload.second);
    if (!connected_)
        return logged("SetPreload", args, ORV_ERR_NOT_CONNECTED);
    servo_.setPreload(preload);
    return logged("SetPreload", args, ORV_OK);
}

int SimulatedTracker::switchToPreload()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (!connected_)
        return logged("SwitchToPreload", QString(), ORV_ERR_NOT_CONNECTED);
    servo_.setPreloadMode(true);
    return logged("SwitchToPreload", QString(), ORV_OK);
}

// Serves several logging calls, which pass their own name as operation. It checks and logs but
// changes no state, and a divisor of zero is refused even when the stream is being switched off.
int SimulatedTracker::loggingStream(const char* operation, bool on, std::uint32_t divisor, const QString& extra)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    QString args = QStringLiteral("%1, %2").arg(on ? QStringLiteral("true") : QStringLiteral("false")).arg(divisor);
    if (!extra.isEmpty())
        args += QStringLiteral(", ") + extra;
    if (!connected_)
        return logged(operation, args, ORV_ERR_NOT_CONNECTED);
    if (divisor == 0)
        return logged(operation, args, ORV_ERR_INVALID_ARGUMENT);
    return logged(operation, args, ORV_OK);
}

int SimulatedTracker::dataCaptureMode(TCK_CAPTUREMODE& mode)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    // Zero stands for no capture armed, and is also what a disconnected caller gets along with the
    // error.
    mode = TCK_CAPTUREMODE(0);
    if (!connected_)
        return logged("getDataCaptureMode", QString(), ORV_ERR_NOT_CONNECTED);
    flushCapture();
    // The servo capture is asked first, so it decides the answer should both be armed.
    if (servo_.armed())
        mode = TCK_CAPTURE_SERVO_RESPONSE;
    else if (fifo_.armed())
        mode = fifo_.mode();
    return logged("getDataCaptureMode", QString::number(int(mode)), ORV_OK);
}

// Ends both kinds of capture in the same order as servoCapture(), flushing before the stops. It
// answers ORV_OK when nothing was armed too.
int SimulatedTracker::stopDataCollection()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    if (!connected_)
        return logged("TrackerStopDataCollection", QString(), ORV_ERR_NOT_CONNECTED);
    flushCapture();
    fifo_.stop();
    servo_.stop();
    return logged("TrackerStopDataCollection", QString(), ORV_OK);
}

// Reads the gains without a connection, without spending a read failure and without a log entry,
// so a test can look without disturbing what it checks.
PIDBLK SimulatedTracker::pidBlockForTest(int loop) const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return pidBlockUnlocked(loop);
}

I_VECTOR2 SimulatedTracker::preloadForTest() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return servo_.preload();
}

bool SimulatedTracker::preloadModeForTest() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return servo_.preloadMode();
}

// Stays in force for every valid systemParams() call until switched off; pidBlockForTest() is not
// affected.
void SimulatedTracker::setServoReadFault(bool failing)
{
    std::lock_guard<std::mutex> lock(mutex_);
    servoReadFault_ = failing;
}

}  // namespace orv
