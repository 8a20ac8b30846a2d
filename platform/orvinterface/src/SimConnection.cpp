/*
 * Opens and closes the simulated connection, picking the outcome of a connect at once and
 * delivering it later as a task. A request checks the address, chooses a result and a duration,
 * and starts the task; on success the address is stored and the tracker becomes powered and idle
 * with its parameters loaded. Closing ends the running task and any capture before the connection
 * flag falls.
 */
#include "SimulatedTracker.h"

#include "SimulatedTrackerHelpers.h"
#include "ORVErrors.h"

namespace orv {
namespace {

constexpr std::int64_t connectMs = 1500;
constexpr std::int64_t unreachableTimeoutMs = 3000;
constexpr std::int64_t invalidAddressMs = 100;

bool parseIpv4(const QString& text, unsigned char bytes[4])
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        const QString& part = parts.at(i);
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (QChar c : part) {
            if (!c.isDigit())
                return false;
        }
        const int value = part.toInt();
        if (value > 255)
            return false;
        bytes[i] = static_cast<unsigned char>(value);
    }
    return true;
}

}  // namespace

int SimulatedTracker::connect(const QString& workingDirectory, int deviceType, ORVTaskCallback callback,
                              void* context, const QString& address)
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    const QString args = QStringLiteral("%1, %2, %3").arg(workingDirectory).arg(deviceType).arg(address);
    if (tasks_.running())
        return logged("Connect", args, ORV_ERR_TASK_RUNNING);
    ensureDispatcher();
    callback_ = callback;
    context_ = context;
    // Set before the outcome is known, so identity queries such as trackerId answer even after a
    // failed connect.
    sessionKnown_ = true;
    if (connected_) {
        fifo_.stop();
        loopback_ = false;
        model_.setLoopbackPattern(false);
        connected_ = false;
    }
    const QString wanted = address.trimmed().isEmpty() ? defaultAddress_ : address.trimmed();
    unsigned char bytes[4] = {0, 0, 0, 0};
    int failure = ORV_OK;
    std::int64_t natural = connectMs;
    if (!parseIpv4(wanted, bytes)) {
        failure = ORV_ERR_INVALID_ADDRESS;
        natural = invalidAddressMs;
    } else if (unreachable_.contains(wanted)) {
        failure = ORV_ERR_UNREACHABLE;
        natural = unreachableTimeoutMs;
    }
    // The lambda holds its own copies of failure and bytes because it can run after this method
    // has returned.
    const int result = startTask(ORV_TASK_CONNECT, tasks_.delayFor(natural), [this, failure, bytes](std::int64_t) {
        if (failure != ORV_OK)
            return failure;
        std::copy(bytes, bytes + 4, address_);
        connected_ = true;
        onConnected();
        return int(ORV_OK);
    });
    return logged("Connect", args, result);
}

void SimulatedTracker::onConnected()
{
    // The file is read first because applyPrmToModel takes its values from prm_.
    readPrmFile();
    applyPrmToModel();
    useTrackerErrorsFile();
    power_ = true;
    model_.setAccessoryModel(accessory_);
    model_.setMode(ORV_MODE_IDLE);
}

void SimulatedTracker::applyPrmToModel()
{
    // The tracker keeps its ADM user parameters in single precision, in memory as in its file.
    AdmErrorModel& adm = model_.adm();
    adm.userInterceptMm = double(float(prm_.value(PrmStore::admUserParam + QLatin1Char('0'))));
    adm.userSlope = double(float(prm_.value(PrmStore::admUserParam + QLatin1Char('1'))));
}

int SimulatedTracker::disconnect()
{
    std::lock_guard<std::mutex> lock(mutex_);
    catchUp();
    // A connect still under way can be cancelled too; this must be read before endRunningTask ends
    // that task.
    const bool connecting = tasks_.running() && tasks_.current().code == ORV_TASK_CONNECT;
    if (!connected_ && !connecting)
        return logged("DisConnect", QString(), ORV_ERR_NOT_CONNECTED);
    endRunningTask(ORV_ERR_TASK_ABORTED);
    flushCapture();
    fifo_.stop();
    servo_.stop();
    scanning_ = false;
    loopback_ = false;
    model_.setLoopbackPattern(false);
    connected_ = false;
    return logged("DisConnect", QString(), ORV_OK);
}

}  // namespace orv
