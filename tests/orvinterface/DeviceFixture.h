#pragma once

#include <orvinterface/ORVInterface.h>
#include <orvinterface/SimulatorControl.h>

#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <memory>
#include <vector>

// A device on a simulated clock that moves only when the test says so, with its task
// reports and library messages recorded.
class DeviceFixture {
public:
    struct Report {
        TASK_RESULT result;
        QThread* thread;
        bool duringLibraryCall;
    };
    struct Message {
        orv::MessageSeverity severity;
        QString title;
        QString text;
    };

    DeviceFixture();
    ~DeviceFixture();

    CORVDevice& device() { return *device_; }
    orv::SimulatorControl& control() { return *control_; }
    void destroyDevice();

    // Connects (to the default address unless one is given) and lets the connect task end.
    bool connect(const QString& address = QString());
    // Starts nothing; runs the simulated clock and delivers what became due.
    void advance(int simulatedMs);
    void deliver();
    // Homes to the SMR size and waits for the report.
    bool home(int smrIndex = 0);

    // Marks the span of a library call, so that a report delivered inside it is seen.
    void enterCall() { inCall_ = true; }
    void leaveCall() { inCall_ = false; }

    const std::vector<Report>& reports() const { return reports_; }
    const std::vector<Message>& messages() const { return messages_; }
    void clearReports() { reports_.clear(); }
    QString stateDirectory() const { return stateDir_.path(); }
    REALTIME_INFO live();

    static void taskDone(void* result, void* context);

private:
    QTemporaryDir stateDir_;
    std::unique_ptr<CORVDevice> device_;
    std::unique_ptr<orv::SimulatorControl> control_;
    std::vector<Report> reports_;
    std::vector<Message> messages_;
    orv::MessageHook previousHook_;
    bool inCall_ = false;
};
