#pragma once

#include "AtcDataFile.h"
#include "FakeProcedureHost.h"
#include "ProcedureClock.h"
#include "PrmWriteBack.h"
#include "TempCompStart.h"
#include "TestWait.h"
#include "scrambleFile.h"

#include <MessageBox.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QString>

#include <cstdint>
#include <functional>

// The ADM temperature compensation's runs on a fake host and the simulated tracker, whose ADM
// drifts with its temperature by slopes the tests choose while it warms up over the run.

constexpr int kTrackerId = 5150;
// Every 100 ms tick of the dialog moves the simulated clock on by a second, the averaging
// period of one record: one record per tick, so that an hour's run takes 3600 ticks.
constexpr int kSimulatedPerNominal = 10;
constexpr double kWarmUpSlope = 0.40;     // mm per volt of the ADM temperature sensor
constexpr double kSettledSlope = -0.15;

class AtcRun
{
public:
    AtcRun()
    {
        h.simulator().setTrackerId(kTrackerId);
        h.simulator().setNoiseSeed(7);
        if (!h.connectAndHome())
            qFatal("The simulated tracker did not connect and home");
        // The operator carries the target out of the birdbath to 750 mm in front of the tracker.
        h.simulator().loadScenario(QStringLiteral("polar 0 0 750\n"));
        h.simulator().setTargetPosition(750.0, 0.0, 0.0);
        ProcedureClock::setManual(true);
        ProcedureClock::setObserver([this](int nominalMs) {
            const std::int64_t ms = std::int64_t(nominalMs) * kSimulatedPerNominal;
            ++ticks;
            if (atTick)
                atTick(ticks);
            if (beamOffAtTick)
                holdBeamOff(beamOffAtTick(ticks));
            if (loseBeamAtTick && loseBeamAtTick(ticks)) {
                h.simulator().advanceClock(10);
                h.simulator().breakBeam();
                h.simulator().restoreBeam();
                h.simulator().advanceClock(ms - 10);
            } else {
                h.simulator().advanceClock(ms);
            }
        });
        MessageBox::clearShown();
    }
    ~AtcRun()
    {
        ProcedureClock::setObserver({});
        ProcedureClock::setManual(false);
    }

    template <typename T>
    T *in(TempCompStart &dialog, const char *name)
    {
        T *found = dialog.findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("No %s", name);
        return found;
    }

    // Chooses "1 Hour", sets the drift's knee between records 999 and 1000 of the run about to
    // start (record k is taken k seconds after Start) and starts.
    void startHourRun(TempCompStart &dialog)
    {
        in<QComboBox>(dialog, "DurationComboBox")->setCurrentIndex(2);
        startedAtMs = h.simulator().clockMs();
        h.simulator().setAdmThermalDrift(kWarmUpSlope, kSettledSlope, startedAtMs + 999500);
        in<QPushButton>(dialog, "StartDataCollectButton")->click();
    }

    bool runToEnd(TempCompStart &dialog)
    {
        QElapsedTimer clock;
        clock.start();
        while (dialog.isRunning() && clock.elapsed() < TestWait::kMs)
            QCoreApplication::processEvents();
        return !dialog.isRunning();
    }

    double prm(const char *key) { return h.simulator().prmValue(QString::fromLatin1(key)); }
    // A write of another procedure: it stores what is in force.
    bool anotherWriteStores() { return PrmWriteBack(&h).run({}); }
    // The warming drift slope as the tracker's PRM file holds it.
    float slopeInFile()
    {
        QFile file(h.simulator().prmFilePath());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return -1.0f;
        const QString text = QString::fromUtf8(file.readAll());
        const int at = text.indexOf(QStringLiteral("ATC.Second1 = "));
        return at < 0 ? -1.0f : text.mid(at + 14).section(QLatin1Char('\n'), 0, 0).toFloat();
    }

    FakeProcedureHost h;
    std::int64_t startedAtMs = 0;
    // Tick n (counted from 1) of a run finds the record of the run's trigger n being averaged;
    // when this answers true the beam leaves the target and comes back meanwhile.
    std::function<bool(int)> loseBeamAtTick;
    // While this answers true for a tick, the beam stays off the target.
    std::function<bool(int)> beamOffAtTick;
    // What happens on the shop floor at the start of tick n.
    std::function<void(int)> atTick;
    int ticks = 0;

private:
    void holdBeamOff(bool off)
    {
        if (off && !beamHeldOff)
            h.simulator().breakBeam();
        else if (!off && beamHeldOff)
            h.simulator().restoreBeam();
        beamHeldOff = off;
    }
    bool beamHeldOff = false;
};

inline QByteArray restoredDataFile(const QString &scrambled)
{
    const QString copy = scrambled + QStringLiteral(".plain");
    QFile::remove(copy);
    if (!QFile::copy(scrambled, copy) || !scrambleFile(copy.toUtf8().constData(), AtcDataFile::kScrambleKey, 0))
        return QByteArray();
    QFile file(copy);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}
