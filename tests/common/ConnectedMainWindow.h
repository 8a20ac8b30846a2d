#pragma once

#include "DataSampler.h"
#include "MainWindow.h"
#include "MessageBox.h"
#include "RegistryKey.h"

#include <orvinterface/SimulatorControl.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// A main window connected to the simulated tracker, homed, with the simulated clock under the
// test's control. Each test works in a fresh temporary current directory and user settings store.
class ConnectedMainWindow
{
public:
    static constexpr double inchFactor = 0.039370007874;

    // Call before anything reads settings (initTestCase): points the user's registry store and the
    // machine-wide store into a temporary folder that lives for the whole test run.
    static void isolateSettings()
    {
        static QTemporaryDir settings;
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.filePath("user")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(settings.filePath("data")));
        RegistryKey::setSystemStoreFolder(settings.filePath("system"));
        MessageBox::setInteractive(false);
    }

    ConnectedMainWindow()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(QDir::setCurrent(m_dir.path()));
        window = std::make_unique<MainWindow>();
        simulator = std::make_unique<orv::SimulatorControl>(window->device);
        simulator->setStateDirectory(m_dir.filePath("tracker"));
        simulator->setClockMode(orv::ClockMode::Manual);
        simulator->setNoiseEnabled(false);
    }

    ~ConnectedMainWindow()
    {
        window.reset();
        QDir::setCurrent(QDir::tempPath());
    }

    // Connects and waits for the connect report and the home that follows it.
    bool connectAndHome()
    {
        if (window->connectTracker() != 0)
            return false;
        return runUntil([this] { return window->connected && !window->homePending && window->currentTask == 0; });
    }

    // Moves the simulated clock on in steps, letting reports arrive, until done() or 60 simulated s.
    template <typename Done>
    bool runUntil(Done done, int stepMs = 100)
    {
        for (int elapsed = 0; elapsed <= 60000; elapsed += stepMs) {
            QCoreApplication::processEvents();
            if (done())
                return true;
            simulator->advanceClock(stepMs);
        }
        QCoreApplication::processEvents();
        return done();
    }

    // The sampler's next record taken after now, in display units.
    REALTIME_INFO freshSnapshot()
    {
        REALTIME_INFO first;
        window->dataSampler->getSnapshot(first);
        REALTIME_INFO next = first;
        const bool fresh = QTest::qWaitFor(
            [&] {
                simulator->advanceClock(10);   // the time stamp follows the simulated clock
                window->dataSampler->getSnapshot(next);
                return next.timeStamp != first.timeStamp;
            },
            5000);
        if (!fresh)
            qWarning("the sampler delivered no new record");
        return next;
    }

    void showInches()
    {
        window->lengthUnit = 1;
        window->lengthFactor = inchFactor;
        window->dataSampler->setDistanceScale(inchFactor);
    }

    // Device calls named `name` in the simulator's call log since the last clear.
    QStringList calls(const QString &name) const
    {
        QStringList found;
        for (const QString &line : simulator->callLog()) {
            if (line.startsWith(name + QLatin1Char('(')))
                found << line;
        }
        return found;
    }

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<orv::SimulatorControl> simulator;

private:
    QTemporaryDir m_dir;
};
