/*
 * Turns poses of the simulated probe into a mean tip position by way of the compensation engine. A
 * caller of measure leaves a batch and sleeps until the worker in run has processed it. One mutex
 * and one condition variable serve both directions, with pending_ telling whose turn it is. Only
 * one measurement may be under way at a time, since a second would replace the batch and share the
 * result.
 */
#include "SimulatedProbe.h"

#include "PrmFixture.h"

#include <QDir>
#include <QSaveFile>

#include <cstring>

namespace orv {
namespace {

// The made-up probe's calibration (the generator's known calibration): pitch and yaw are the
// signal ratios minus 10 degrees, the roll is the level signal, no cross-talk.
KIVOPROBE_RAWINFO rawRecord(const SimulatedProbe::Pose& pose)
{
    // The signals invert the calibration. A pitch of 5 gives 51 * 2 * 1000 * 15 = 1530000; divided
    // by 102000 that is 15, and minus 10 it is 5 again. Within +-9 degrees the ratio stays between
    // 1 and 19, so it is positive.
    constexpr double psdDivisor = 51.0, signalSum = 1000.0;
    KIVOPROBE_RAWINFO raw;
    std::memset(&raw, 0, sizeof raw);
    raw.filterScale = 1.0f;
    raw.trackerX = float(pose.x);
    raw.trackerY = float(pose.y);
    raw.trackerZ = float(pose.z);
    raw.signalSum = float(signalSum);
    raw.signal1 = float(psdDivisor * 2.0 * signalSum * (pose.yaw + 10.0));
    raw.signal2 = float(psdDivisor * 2.0 * signalSum * (pose.pitch + 10.0));
    raw.levelSignal = float(pose.roll);
    raw.status = 2;
    return raw;
}

bool writePrmFile(const QString& path, int serial, QString* error)
{
    PrmFixtureOptions options;
    options.id = std::uint32_t(serial);
    options.knownCalibration = true;
    options.tipOffsets = {{SimulatedProbe::tipOffset[0], SimulatedProbe::tipOffset[1], SimulatedProbe::tipOffset[2]}};
    const std::string text = makePrmText(options);
    QSaveFile file(path);
    // QSaveFile puts the file in place only at commit, so a failed write leaves no partial file
    // that open would later take for a finished one.
    if (file.open(QIODevice::WriteOnly) && file.write(text.data(), qint64(text.size())) == qint64(text.size()) && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
    return false;
}

}  // namespace

std::unique_ptr<SimulatedProbe> SimulatedProbe::open(const QString& directory, int serial, QString* error)
{
    const QString path = directory + QLatin1Char('/') + QString::number(serial) + QStringLiteral("-KivoProbe.prm");
    // An existing file is kept as it is; the folder and the file are made only when the file is
    // missing.
    if (!QFile::exists(path) && (!QDir().mkpath(directory) || !writePrmFile(path, serial, error))) {
        // A failed mkpath sets no text, so one is supplied here, while a message from writePrmFile
        // is kept.
        if (error && error->isEmpty())
            *error = QStringLiteral("%1 cannot be created").arg(directory);
        return nullptr;
    }
    std::unique_ptr<KVProbeEngine> engine = KVProbeEngine::open(directory, std::uint32_t(serial), error);
    if (!engine)
        return nullptr;
    return std::unique_ptr<SimulatedProbe>(new SimulatedProbe(std::move(engine)));
}

// The thread starts in the initializer list. thread_ is declared last, so the mutex, the flags and
// the engine exist before run uses them.
SimulatedProbe::SimulatedProbe(std::unique_ptr<KVProbeEngine> engine)
    : engine_(std::move(engine)), thread_([this] { run(); })
{
}

SimulatedProbe::~SimulatedProbe()
{
    {
        // Setting the flag under the mutex keeps run from missing the wake-up between its test and
        // its wait. The join then ends all use of the engine before the members are destroyed.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::optional<Vec3> SimulatedProbe::measure(const std::vector<Pose>& poses)
{
    std::unique_lock<std::mutex> lock(mutex_);
    batch_ = poses;
    pending_ = true;
    changed_.notify_all();
    // Waiting releases the mutex, which lets the worker take the batch.
    changed_.wait(lock, [this] { return !pending_; });
    return result_;
}

void SimulatedProbe::run()
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return pending_ || stopping_; });
        if (stopping_)
            return;
        const std::vector<Pose> poses = std::move(batch_);
        // The engine works without the lock; pending_ stays true, so the caller goes on waiting.
        lock.unlock();
        Vec3 sum;
        for (const Pose& pose : poses) {
            KIVOPROBE_INFO info;
            std::memset(&info, 0, sizeof info);
            engine_->update(rawRecord(pose), info);
            sum.x += info.tipX;
            sum.y += info.tipY;
            sum.z += info.tipZ;
        }
        lock.lock();
        // An empty batch must return no value, not the mean of the batch before it.
        result_.reset();
        if (!poses.empty())
            result_ = Vec3{sum.x / double(poses.size()), sum.y / double(poses.size()), sum.z / double(poses.size())};
        // Cleared only once the result is in place, because this releases the caller.
        pending_ = false;
        changed_.notify_all();
    }
}

}  // namespace orv
