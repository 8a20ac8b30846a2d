#pragma once

#include "ALCWizard.h"
#include "MainWindowHarness.h"
#include "TestWait.h"

#include <QAction>
#include <QString>

#include <functional>

// One ADM calibration on the real main window and the simulated tracker, driven as a user
// drives it. The procedures' clock is coupled to the tracker's and runs manually: each nominal
// interval that the pages let pass (a 50 ms poll, a settling wait) moves the simulated clock on
// by as much, and takes no real time.
class AdmRun
{
public:
    static constexpr int kTrackerId = 4711;
    static constexpr double kScaleError = 35e-6;
    static constexpr double kOffsetErrorMm = 0.21;

    // Ten stations along a rail from 2.5 m to 45 m, as the introduction recommends.
    static QString railScenario(const QString &optionsOfSixthStation = QString());

    // In service mode the machine key of the service mode is there when the program starts.
    explicit AdmRun(const QString &scenario = railScenario(), bool serviceMode = false);
    ~AdmRun();
    AdmRun(const AdmRun &) = delete;
    AdmRun &operator=(const AdmRun &) = delete;

    MainWindowHarness h;

    // Triggers "ADM Calibration" and runs the home until the wizard shows its introduction.
    bool openWizard();
    ALCWizard *wizard() const;
    // Sets the number of points and the picking method on the introduction and presses Next.
    void startMeasuring(int points, bool automatic);
    // Lets the pages run (their ticks move the simulated clock) until done() holds; false after
    // timeoutMs of real time (a test that fails).
    bool runUntil(const std::function<bool()> &done, int timeoutMs = TestWait::kMs);
    bool runUntilPage(int id) { return runUntil([this, id] { return wizard()->currentId() == id; }); }
    // Lets the result page run until it has fitted the points.
    bool runUntilFitted();
    void clickWizardButton(QWizard::WizardButton which);
    // Runs the simulated clock while no page polls (a home started by Cancel, for instance).
    bool advanceUntil(const std::function<bool()> &done, int steps = 200);

    float param(int index) { return h.simulator().admUserParam(index); }
    // The mean of ADM minus IFM over many live samples at the target's position.
    double meanAdmMinusIfm(int samples = 200);
    QString trackerLog() const;
};
