/*
 * Builds a simulated tracker with a known ADM error, connects and homes it, and then operates the
 * calibration wizard through its real widgets. Progress comes in two ways: advanceUntil() steps
 * the harness clock itself, while runUntil() only pumps Qt events and relies on the pages' timed
 * waits reaching the simulator through the ProcedureClock observer. That observer is global state,
 * set by the constructor and cleared by the destructor. openWizard() has to succeed before the
 * helpers that use wizard().
 */
#include "AdmRun.h"

#include "ALCResultPage.h"
#include "ProcedureClock.h"

#include <RegistryKey.h>
#include <ServiceMode.h>

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QSpinBox>
#include <QtTest>

QString AdmRun::railScenario(const QString &optionsOfSixthStation)
{
    const int stations[] = {2500, 5000, 10000, 15000, 20000, 25000, 30000, 35000, 40000, 45000};
    QString text = QStringLiteral("# ADM calibration rail\n");
    for (int i = 0; i < 10; ++i) {
        text += QStringLiteral("polar 0 0 %1").arg(stations[i]);
        // Index 5 is the 25 m station, so the option "break" yields the line "polar 0 0 25000
        // break".
        if (i == 5 && !optionsOfSixthStation.isEmpty())
            text += QLatin1Char(' ') + optionsOfSixthStation;
        text += QLatin1Char('\n');
    }
    return text;
}

AdmRun::AdmRun(const QString &scenario, bool serviceMode)
{
    if (serviceMode) {
        RegistryKey machineKey(RegistryKey::Hive::LocalMachine, ServiceMode::keyPath());
        machineKey.setValue(QStringLiteral("Present"), 1);
        if (!machineKey.sync())
            qFatal("The service mode's machine key could not be written");
    }
    h.simulator().setTrackerId(kTrackerId);
    h.simulator().setNoiseSeed(11);
    h.simulator().setAdmError(kScaleError, kOffsetErrorMm);
    QString error;
    if (!h.simulator().loadScenario(scenario, &error))
        qFatal("Scenario: %s", qPrintable(error));
    if (!h.connectAndHome())
        qFatal("The simulated tracker did not connect and home");
    ProcedureClock::setManual(true);
    ProcedureClock::setObserver([this](int nominalMs) { h.simulator().advanceClock(nominalMs); });
}

AdmRun::~AdmRun()
{
    // The observer captures this and uses h, so it must go before h is destroyed.
    ProcedureClock::setObserver({});
    ProcedureClock::setManual(false);
}

ALCWizard *AdmRun::wizard() const
{
    // Looked up afresh on each call; null while the window has no such child.
    return const_cast<AdmRun *>(this)->h.window()->findChild<ALCWizard *>();
}

bool AdmRun::advanceUntil(const std::function<bool()> &done, int steps)
{
    for (int step = 0; step < steps && !done(); ++step)
        h.advance(MainWindowHarness::taskMs);
    return done();
}

bool AdmRun::openWizard()
{
    h.child<QAction>("action_ADMLinear")->trigger();
    return advanceUntil([this] { return wizard() && wizard()->isVisible(); })
           && wizard()->currentId() == ALCWizard::IntroPageId;
}

void AdmRun::startMeasuring(int points, bool automatic)
{
    auto *count = wizard()->findChild<QSpinBox *>(QStringLiteral("measurePt"));
    QVERIFY(count);
    // Selecting the old count makes the typed digits replace it instead of joining it.
    count->selectAll();
    QTest::keyClicks(count, QString::number(points));
    auto *method = wizard()->findChild<QRadioButton *>(automatic ? QStringLiteral("stablePt")
                                                                 : QStringLiteral("manualPick"));
    QVERIFY(method);
    method->click();
    clickWizardButton(QWizard::NextButton);
}

void AdmRun::clickWizardButton(QWizard::WizardButton which)
{
    QAbstractButton *button = wizard()->button(which);
    // A failed QVERIFY records the failure but returns only from this helper; the calling test
    // goes on.
    QVERIFY(button && button->isVisible() && button->isEnabled());
    button->click();
}

bool AdmRun::runUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents();
    return done();
}

bool AdmRun::runUntilFitted()
{
    return runUntil([this] { return wizard()->resultPage()->fitHasRun(); });
}

double AdmRun::meanAdmMinusIfm(int samples)
{
    // Averaging evens out noise between samples; samples must be above zero because it divides the
    // sum.
    double sum = 0.0;
    for (int i = 0; i < samples; ++i) {
        REALTIME_INFO info;
        h.window()->device()->getRTData(info);
        sum += double(info.admDistance) - double(info.distance);
    }
    return sum / samples;
}

QString AdmRun::trackerLog() const
{
    return h.readFile(QStringLiteral("%1.log").arg(kTrackerId));
}
