/*
 * Supports tests of geometric check wizards with a fast procedure clock tied to the simulated
 * tracker, button helpers and one log for the whole program. The clock's speed and observer are
 * global, so a GeoCheckRun sets them when built and puts them back when destroyed; two must not
 * overlap.
 */
#include "GeoCheckRun.h"

#include "LogFile.h"
#include "ProcedureClock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <QElapsedTimer>
#include <QTest>

#include <cmath>

namespace {

QString &logPath()
{
    static QString path;
    return path;
}

} // namespace

void openTestLog()
{
    if (LogFile::stream())
        return;
    // Static because QTemporaryDir deletes its folder when destroyed, and the log has to last for
    // the whole program.
    static QTemporaryDir folder;
    logPath() = folder.filePath(QStringLiteral("40123.log"));
    LogFile::open(logPath().toLocal8Bit().constData());
}

QString testLogText()
{
    if (QTextStream *out = LogFile::stream())
        out->flush();
    QFile file(logPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

GeoCheckRun::GeoCheckRun()
{
    ProcedureClock::setSpeed(kSpeed);
    ProcedureClock::setObserver([this](int nominalMs) { host.simulator().advanceClock(nominalMs); });
}

GeoCheckRun::~GeoCheckRun()
{
    ProcedureClock::setObserver({});
    ProcedureClock::setSpeed(1.0);
}

void GeoCheckRun::placeTarget(double azimuthDeg, double elevationDeg, double distanceMm)
{
    // Spherical to Cartesian: azimuth 90, elevation 0 and distance 1000 give x = 0, y = 1000, z =
    // 0.
    const double a = azimuthDeg * M_PI / 180.0;
    const double e = elevationDeg * M_PI / 180.0;
    host.simulator().setTargetPosition(distanceMm * std::cos(e) * std::cos(a), distanceMm * std::cos(e) * std::sin(a),
                                       distanceMm * std::sin(e));
    host.advance(10);
}

bool GeoCheckRun::runUntil(const std::function<bool()> &predicate, int maxMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!predicate()) {
        // Real time, not simulated; the predicate is tested first, so one that already holds
        // succeeds whatever the limit.
        if (elapsed.elapsed() > maxMs)
            return false;
        QTest::qWait(1);
    }
    return true;
}

void GeoCheckRun::click(QWizard &wizard, QWizard::WizardButton which)
{
    if (QAbstractButton *button = wizard.button(which))
        button->click();
}

bool GeoCheckRun::enabled(QWizard &wizard, QWizard::WizardButton which)
{
    QAbstractButton *button = wizard.button(which);
    return button && button->isEnabled();
}

bool GeoCheckRun::shown(QWizard &wizard, QWizard::WizardButton which)
{
    QAbstractButton *button = wizard.button(which);
    return button && button->isVisible();
}

int GeoCheckRun::calls(const QString &operation) const
{
    int count = 0;
    for (const QString &call : const_cast<FakeProcedureHost &>(host).simulator().callLog()) {
        // The bracket makes the name match whole, so an operation whose name merely begins the
        // same is not counted.
        if (call.startsWith(operation + QLatin1Char('(')))
            ++count;
    }
    return count;
}
