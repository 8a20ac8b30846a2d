#pragma once

#include "FakeProcedureHost.h"
#include "TestWait.h"

#include <QAbstractButton>
#include <QWizard>

#include <functional>

// Runs a geometric check wizard over the fake host: the procedure clock runs fast and each
// nominal period a page lets pass moves the simulated tracker's clock on by as much.
// Opens the tracker log once for the test program, in a folder of its own; returns its text.
void openTestLog();
QString testLogText();

class GeoCheckRun
{
public:
    static constexpr double kSpeed = 1000.0;

    GeoCheckRun();
    ~GeoCheckRun();

    FakeProcedureHost host;

    // Puts the target at (azimuth, elevation, distance); the tracker follows it in Track.
    void placeTarget(double azimuthDeg, double elevationDeg, double distanceMm);
    // Lets events and page ticks run until the predicate holds; false after maxMs real ms.
    bool runUntil(const std::function<bool()> &predicate, int maxMs = TestWait::kMs);
    static void click(QWizard &wizard, QWizard::WizardButton which);
    static bool enabled(QWizard &wizard, QWizard::WizardButton which);
    static bool shown(QWizard &wizard, QWizard::WizardButton which);
    int calls(const QString &operation) const;
};
