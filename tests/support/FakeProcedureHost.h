#pragma once

#include "ProcedureHost.h"
#include "memFile.h"

#include <orvinterface/SimulatorControl.h>

#include <QStatusBar>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

// A procedure host over the simulated tracker, for testing one window without the main
// window. Its clock runs only when a test advances it; message boxes and file dialogs answer
// through their seams; the current directory is a temporary folder for the host's life.
//
//   FakeProcedureHost host;
//   QVERIFY(host.connectAndHome());
//   SomeWizard wizard(&host);
class FakeProcedureHost : public ProcedureHost
{
public:
    static constexpr int taskMs = 50;   // simulated duration of every task

    FakeProcedureHost();
    ~FakeProcedureHost() override;
    FakeProcedureHost(const FakeProcedureHost &) = delete;
    FakeProcedureHost &operator=(const FakeProcedureHost &) = delete;

    orv::SimulatorControl &simulator() { return *m_simulator; }
    QString workingFolder() const { return m_work.path(); }

    // Starts the connection and runs the clock until the tracker is connected and homed.
    bool connectAndHome();
    // Moves the simulated clock on and lets due task reports arrive.
    void advance(int simulatedMs = taskMs);
    // Advances the clock in steps until the predicate holds (or maxSteps were taken).
    template <typename Predicate>
    bool advanceUntil(Predicate predicate, int maxSteps = 200, int stepMs = taskMs);

    // The calls of one device operation in the simulator's call log, oldest first.
    QStringList calls(const QString &operation) const;
    int callCount(const QString &operation) const { return m_simulator->callCount(operation); }

    // What the opened windows did to the host.
    bool waitDialogVisible = false;
    int homeRequests = 0;
    int lastHomeSmrIndex = -1;
    int stabilityAnswer = 1;   // what stabilityTest answers (the real window test is its own)
    QList<float> stabilityValues;

    // Settings a test may change before opening a window.
    bool connected = false;
    int trackerTypeValue = 2;   // Veltar
    double lengthFactorValue = 1.0;
    int precisionValue = 3;
    int pressureUnitValue = 0;
    int lengthUnitValue = 0;
    int temperatureUnitValue = 0;
    double temperatureFactorValue = 1.0;
    double temperatureOffsetValue = 0.0;
    bool serviceModeValue = false;
    bool administrator = true;
    bool builtInAdministrator = false;
    quint32 customMaskValue = 0;
    int homeSmrIndexValue = 0;
    QString lastPathValue;
    bool onePointQvcUpdatedValue = false;
    float stabilityThresholdValue = 0.005f;
    int currentTaskValue = 0;
    unsigned char loggingStreams[7] = {0, 0, 0, 0, 0, 0, 0};
    // Inches, Fahrenheit and Pa in place of millimetres, Celsius and mmHg.
    void chooseInchFahrenheitPascal();

    // ProcedureHost
    QWidget *hostWidget() override { return &m_widget; }
    CORVDevice *device() const override { return m_device.get(); }
    DataSampler *dataSampler() const override { return nullptr; }
    TaskReportSource *taskReports() override { return &m_reports; }
    bool isConnected() override;
    int trackerType() override { return trackerTypeValue; }
    bool isVeltarOrMorvikPlus() override { return trackerTypeValue == 2 || trackerTypeValue == 3; }
    void setTaskState(int taskCode) override { currentTaskValue = taskCode; }
    int currentTask() const override { return currentTaskValue; }
    void homeWithMode(int smrIndex) override;
    void endLeftoverTask() override;
    void showWaitDialog() override { waitDialogVisible = true; }
    void showWaitDialog(int, QString) override { waitDialogVisible = true; }
    void hideWaitDialog() override { waitDialogVisible = false; }
    memFile *reportBuffer() override { return &m_report; }
    QStatusBar *mainStatusBar() const override { return m_statusBar; }
    int stabilityTest(float value) override;
    float stabilityThreshold() const override { return stabilityThresholdValue; }
    double lengthFactor() const override { return lengthFactorValue; }
    int precision() const override { return precisionValue; }
    void setDisplayPrecision(int decimals) override { precisionValue = decimals; }
    int pressureUnit() const override { return pressureUnitValue; }
    int lengthUnit() const override { return lengthUnitValue; }
    int temperatureUnit() const override { return temperatureUnitValue; }
    void temperatureConversion(double *factor, double *offset) const override
    {
        *factor = temperatureFactorValue;
        *offset = temperatureOffsetValue;
    }
    bool serviceMode() const override { return serviceModeValue; }
    bool isAdministrator() const override { return administrator; }
    void setAdministrator(bool value) override { administrator = value; }
    bool isBuiltInAdministrator() override { return builtInAdministrator; }
    quint32 customMask() const override { return customMaskValue; }
    void setCustomMask(quint32 mask) override { customMaskValue = mask; }
    int homeSmrIndex() const override { return homeSmrIndexValue; }
    void setHomeSmrIndex(int smrIndex) override { homeSmrIndexValue = smrIndex; }
    QString lastPath() const override { return lastPathValue; }
    void setLastPath(const QString &path) override { lastPathValue = path; }
    bool onePointQvcUpdated() const override { return onePointQvcUpdatedValue; }
    void setOnePointQvcUpdated(bool updated) override { onePointQvcUpdatedValue = updated; }
    unsigned char *dataLoggingStreams() override { return loggingStreams; }

private:
    static void taskDone(void *result, void *context);

    QTemporaryDir m_work;
    QString m_previousFolder;
    QWidget m_widget;
    QStatusBar *m_statusBar;
    std::unique_ptr<CORVDevice> m_device;
    std::unique_ptr<orv::SimulatorControl> m_simulator;
    TaskReportSource m_reports;
    TASK_RESULT m_lastReport;
    memFile m_report;
};

template <typename Predicate>
bool FakeProcedureHost::advanceUntil(Predicate predicate, int maxSteps, int stepMs)
{
    for (int step = 0; step < maxSteps; ++step) {
        if (predicate())
            return true;
        advance(stepMs);
    }
    return predicate();
}
