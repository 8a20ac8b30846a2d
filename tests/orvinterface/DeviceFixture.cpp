/*
 * Drives a device whose clock the test moves by hand: connect() and home() start a task, run the
 * simulated clock for a fixed span and succeed only if exactly one new, successful report came
 * back. Reports arrive through taskDone(), which finds the fixture by the context pointer given to
 * Connect(); messages arrive through the installed hook. advance() pumps the Qt events after
 * moving the clock, so that queued reports get delivered.
 */
#include "DeviceFixture.h"

#include <QCoreApplication>

DeviceFixture::DeviceFixture() : device_(new CORVDevice)
{
    control_.reset(new orv::SimulatorControl(device_.get()));
    control_->setClockMode(orv::ClockMode::Manual);
    control_->setNoiseSeed(7);
    control_->setStateDirectory(stateDir_.path());
    previousHook_ = orv::setMessageHook([this](orv::MessageSeverity severity, const QString& title, const QString& text) {
        messages_.push_back(Message{severity, title, text});
    });
}

DeviceFixture::~DeviceFixture()
{
    // The control was given the device's raw pointer, so it goes first. The hook captures this and
    // is put back last, so messages sent during teardown are still recorded.
    control_.reset();
    device_.reset();
    orv::setMessageHook(previousHook_);
}

void DeviceFixture::destroyDevice()
{
    control_.reset();
    device_.reset();
}

void DeviceFixture::taskDone(void* result, void* context)
{
    auto* self = static_cast<DeviceFixture*>(context);
    self->reports_.push_back(Report{*static_cast<TASK_RESULT*>(result), QThread::currentThread(), self->inCall_});
}

void DeviceFixture::deliver()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void DeviceFixture::advance(int simulatedMs)
{
    control_->advanceClock(simulatedMs);
    deliver();
}

bool DeviceFixture::connect(const QString& address)
{
    const std::size_t before = reports_.size();
    const int started = device_->Connect(QStringLiteral("/work").utf16(), 0, &DeviceFixture::taskDone, this,
                                         address.isNull() ? nullptr : address.utf16());
    if (started != ORV_OK)
        return false;
    advance(5000);
    return reports_.size() == before + 1 && reports_.back().result.success;
}

bool DeviceFixture::home(int smrIndex)
{
    const std::size_t before = reports_.size();
    if (device_->Home(smrIndex) != ORV_OK)
        return false;
    advance(10000);
    return reports_.size() == before + 1 && reports_.back().result.taskCode == ORV_TASK_HOME
           && reports_.back().result.success;
}

REALTIME_INFO DeviceFixture::live()
{
    REALTIME_INFO info;
    device_->getRTData(info);
    return info;
}
