#include "FakeProcedureHost.h"
#include "LogFile.h"
#include "PID_tuning.h"
#include "PidStepAnalysis.h"
#include "ServiceTestClock.h"
#include "TestWait.h"

#include <MessageBox.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QPushButton>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>

namespace {

PIDBLK blockOf(FakeProcedureHost &host, int loop)
{
    return host.simulator().pidBlock(loop);
}

bool withinRanges(const PIDBLK &b, PidStepAnalysis::Ranges r)
{
    auto in = [](float v, PidStepAnalysis::Range range) { return v >= range.low && v <= range.high; };
    return in(b.proportional, r.p) && in(b.integral, r.i) && in(b.derivative, r.d);
}

QStringList calls(FakeProcedureHost &host, const QString &name)
{
    return host.simulator().callLog().filter(QRegularExpression(QStringLiteral("^%1\\(").arg(name)));
}

// Runs the dialog's ticks and waits without real time, each nominal interval moving the simulated
// tracker's clock on, so that a test can act between two steps of a run.
struct ManualClock
{
    explicit ManualClock(FakeProcedureHost &host)
    {
        ProcedureClock::setManual(true);
        ProcedureClock::setObserver([&host](int ms) { host.simulator().advanceClock(ms); });
    }
    ~ManualClock()
    {
        ProcedureClock::setObserver({});
        ProcedureClock::setManual(false);
    }
    ManualClock(const ManualClock &) = delete;
    ManualClock &operator=(const ManualClock &) = delete;
};

// Lets the event loop turn until the condition holds, one turn at a time (at most one step of
// a run each).
bool turnUntil(const std::function<bool()> &condition, int turns = 20000)
{
    for (int turn = 0; turn < turns; ++turn) {
        if (condition())
            return true;
        QCoreApplication::processEvents();
    }
    return condition();
}

QString statusOf(PID_tuning &dialog)
{
    return dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText();
}

bool sameGains(const PIDBLK &a, const PIDBLK &b)
{
    return a.proportional == b.proportional && a.integral == b.integral && a.derivative == b.derivative
           && a.windup == b.windup;
}

// A connected host on the fast clock, with the factory gains of the Track azimuth loop.
struct TrackBench
{
    FakeProcedureHost host;
    bool connected = host.connectAndHome();
    ServiceTestClock clock{host};
    PIDBLK factory = blockOf(host, 3);
};

} // namespace

class PidTuningTest : public QObject
{
    Q_OBJECT

private:
    // Starts a run on the loop and waits until the analysis declared the tuning done and the
    // closing question was answered.
    std::unique_ptr<PID_tuning> tuneLoop(FakeProcedureHost &host, int tune, int angle, QMessageBox::StandardButton answer)
    {
        auto dialog = std::make_unique<PID_tuning>(&host);
        dialog->show();
        runToEnd(host, *dialog, tune, angle, answer);
        return dialog;
    }

    // The step commands of a whole run on the loop, answered Ok at the end.
    QStringList stepsOfARun(int tune, int angle)
    {
        FakeProcedureHost host;
        if (!host.connectAndHome())
            return {};
        ServiceTestClock clock(host);
        auto dialog = tuneLoop(host, tune, angle, QMessageBox::Ok);
        return calls(host, QStringLiteral("SetControllerAction"));
    }

    void runToEnd(FakeProcedureHost &host, PID_tuning &dialog, int tune, int angle, QMessageBox::StandardButton answer)
    {
        dialog.findChild<QComboBox *>(QStringLiteral("comboTune"))->setCurrentIndex(tune);
        dialog.findChild<QComboBox *>(QStringLiteral("comboAngle"))->setCurrentIndex(angle);
        MessageBox::setNextAnswer(answer);
        host.simulator().clearCallLog();
        QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("updateButton")), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isDone(), TestWait::kMs);
    }

private slots:
    void init()
    {
        MessageBox::clearAnswers();
        MessageBox::clearShown();
    }

    void autoTuningConvergesWithinTheBands_data()
    {
        QTest::addColumn<int>("tune");
        QTest::addColumn<int>("angle");
        QTest::addColumn<int>("loop");
        QTest::newRow("servo azimuth") << 0 << 0 << 1;
        QTest::newRow("servo elevation") << 0 << 1 << 2;
        QTest::newRow("track azimuth") << 1 << 0 << 3;
        QTest::newRow("track elevation") << 1 << 1 << 4;
    }
    void autoTuningConvergesWithinTheBands()
    {
        QFETCH(int, tune);
        QFETCH(int, angle);
        QFETCH(int, loop);
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        ServiceTestClock clock(host);
        const PIDBLK factory = blockOf(host, loop);
        auto dialog = tuneLoop(host, tune, angle, QMessageBox::Ok);

        const auto kind = tune == 0 ? PidStepAnalysis::Servo : PidStepAnalysis::Track;
        const PIDBLK tuned = blockOf(host, loop);
        QVERIFY(withinRanges(tuned, PidStepAnalysis::gainRanges(kind, true)));
        // The simulated loop needs more damping of its tail than the factory gains give, while
        // the factory P already keeps the overshoot within the limit.
        QVERIFY(tuned.derivative > factory.derivative);
        QCOMPARE(tuned.proportional, factory.proportional);
        QCOMPARE(tuned.windup, factory.windup);
        QVERIFY(host.callCount(QStringLiteral("uploadPRMFile")) > 0);
        QVERIFY(dialog->findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText().startsWith(QStringLiteral("Tuning Done")));

        // A tuned loop passes a further analysis at once.
        host.simulator().clearCallLog();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        dialog->findChild<QPushButton *>(QStringLiteral("updateButton"))->click();   // "Stop": the kept gains stay
        QCOMPARE(blockOf(host, loop).derivative, tuned.derivative);
    }

    void servoCommandsTheStepAndItsReturnWithTheFirstSample()
    {
        const QStringList steps = stepsOfARun(0, 0);
        QVERIFY(steps.size() >= 3);
        QVERIFY(steps[0].startsWith(QStringLiteral("SetControllerAction(1, 1000, 1)")));
        // The return step takes back the step plus the first sample of its response.
        const double back = steps[1].section(QLatin1Char('('), 1).section(QLatin1Char(','), 0, 0).toDouble();
        const double next = steps[2].section(QLatin1Char('('), 1).section(QLatin1Char(','), 0, 0).toDouble();
        QVERIFY(back < -0.99 && back > -1.01);
        QCOMPARE(next, -back);
    }

    void trackCommandsTheSameTwoPositionsInEveryCycle()
    {
        const QStringList steps = stepsOfARun(1, 1);
        QVERIFY(steps.size() >= 3);
        for (int i = 0; i < steps.size(); ++i)
            QCOMPARE(steps[i], i % 2 ? QStringLiteral("SetControllerAction(0.001, 1000, 4) -> 0")
                                     : QStringLiteral("SetControllerAction(2000, 1000, 4) -> 0"));
    }

    // Stop between two steps, or a block read that fails at the next step: either ends the run
    // with the initial gains back in the tracker and Start usable again.
    void aRunEndedMidwayPutsTheInitialGainsBack_data()
    {
        QTest::addColumn<bool>("readFails");
        QTest::newRow("stop") << false;
        QTest::newRow("failed read") << true;
    }
    void aRunEndedMidwayPutsTheInitialGainsBack()
    {
        QFETCH(bool, readFails);
        TrackBench bench;
        QVERIFY(bench.connected);
        PID_tuning dialog(&bench.host);
        dialog.show();
        auto *loopChoice = dialog.findChild<QComboBox *>(QStringLiteral("comboTune"));
        loopChoice->setCurrentIndex(1);
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("updateButton"));
        button->click();
        QVERIFY(!loopChoice->isEnabled());
        // The first trial gains are in the tracker; the run waits for its next step.
        QTRY_VERIFY_WITH_TIMEOUT(blockOf(bench.host, 3).derivative > bench.factory.derivative && button->isEnabled(),
                                 TestWait::kMs);
        if (readFails) {
            bench.host.simulator().setServoReadFault(true);
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isRunning(), TestWait::kMs);
            QCOMPARE(MessageBox::lastText(), QStringLiteral("The gains of Track Azimuth cannot be read."));
        } else {
            button->click();
            QVERIFY(!dialog.isRunning());
        }
        QCOMPARE(dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText(), QStringLiteral("STOPPED\n"));
        QVERIFY(button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("Start"));
        QVERIFY(sameGains(blockOf(bench.host, 3), bench.factory));
        QVERIFY(loopChoice->isEnabled());
    }

    void cancelAtTheEndWritesTheInitialGainsAndCloseKeepsAcceptedOnes()
    {
        TrackBench bench;
        QVERIFY(bench.connected);
        FakeProcedureHost &host = bench.host;
        const PIDBLK factory = bench.factory;
        {
            PID_tuning dialog(&host);
            dialog.show();
            runToEnd(host, dialog, 1, 0, QMessageBox::Cancel);
            QCOMPARE(blockOf(host, 3).proportional, factory.proportional);
            QCOMPARE(blockOf(host, 3).derivative, factory.derivative);
        }
        auto dialog = tuneLoop(host, 1, 0, QMessageBox::Ok);
        const PIDBLK tuned = blockOf(host, 3);
        QVERIFY(tuned.derivative > factory.derivative);
        dialog->close();
        QCOMPARE(blockOf(host, 3).derivative, tuned.derivative);
        QCOMPARE(blockOf(host, 3).proportional, tuned.proportional);
    }

    void okNeverWritesAGainOutsideItsRange()
    {
        FakeProcedureHost host;
        host.simulator().setPrmValue(QStringLiteral("Servo1.I"), 3.0);   // the lower end of I
        QVERIFY(host.connectAndHome());
        ServiceTestClock clock(host);
        auto dialog = tuneLoop(host, 0, 0, QMessageBox::Ok);
        QVERIFY(withinRanges(blockOf(host, 1), PidStepAnalysis::gainRanges(PidStepAnalysis::Servo, true)));
    }

    void samplesReachTheAnalysisWhenTheRunFileCannotBeOpened()
    {
        FakeProcedureHost host;
        QVERIFY(QDir(host.workingFolder()).mkdir(QStringLiteral("PID_run.txt")));   // not openable as a file
        QVERIFY(host.connectAndHome());
        ServiceTestClock clock(host);
        const PIDBLK factory = blockOf(host, 3);
        auto dialog = tuneLoop(host, 1, 0, QMessageBox::Ok);
        const PIDBLK tuned = blockOf(host, 3);
        QVERIFY(tuned.derivative > factory.derivative);
    }

    void openingAndClosingWritesTheUnchangedGainsAndLogsThem_data()
    {
        QTest::addColumn<bool>("chinese");
        QTest::newRow("English") << false;
        // The tracker log stays English whatever the language of the windows.
        QTest::newRow("Chinese") << true;
    }

    void openingAndClosingWritesTheUnchangedGainsAndLogsThem()
    {
        QFETCH(bool, chinese);
        QTranslator translator;
        if (chinese) {
            QVERIFY(translator.load(QStringLiteral(VELTAR_CHINESE_CATALOGUE)));
            QCoreApplication::installTranslator(&translator);
        }
        const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        QVERIFY(LogFile::open("tuning.log"));
        const PIDBLK factory = blockOf(host, 1);
        host.simulator().clearCallLog();
        {
            PID_tuning dialog(&host);
            dialog.show();
            dialog.close();
        }
        LogFile::closeIfOpen();
        QCOMPARE(host.callCount(QStringLiteral("SetSystemParams")), 1);
        QCOMPARE(host.callCount(QStringLiteral("uploadPRMFile")), 1);
        const PIDBLK after = blockOf(host, 1);
        QCOMPARE(after.proportional, factory.proportional);
        QFile log(QStringLiteral("tuning.log"));
        QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
        QVERIFY(lines[0].startsWith(QStringLiteral("PID Tuning done at: ")));
        QCOMPARE(lines.mid(1, 9), (QStringList{QStringLiteral("Tuning type: Servo Azimuth"), QStringLiteral("Initial values"),
                                               QStringLiteral("P: 1000"), QStringLiteral("I: 4"), QStringLiteral("D: 5000"),
                                               QStringLiteral("Ending values"), QStringLiteral("P: 1000"),
                                               QStringLiteral("I: 4"), QStringLiteral("D: 5000")}));
    }

    // Trial gains belong to the run and the loop that made them: once a run has ended or the
    // loop has changed, Update writes none of them.
    void trialGainsStayWithTheirRunAndLoop_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::newRow("another loop after a finished run") << QStringLiteral("loop");
        QTest::newRow("stopped after a return step") << QStringLiteral("return");
        QTest::newRow("stopped right after a new start") << QStringLiteral("restart");
    }
    void trialGainsStayWithTheirRunAndLoop()
    {
        QFETCH(QString, scenario);
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        ManualClock clock(host);
        const PIDBLK trackFactory = blockOf(host, 3);
        const PIDBLK servoFactory = blockOf(host, 1);
        PID_tuning dialog(&host);
        dialog.show();
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("updateButton"));
        dialog.findChild<QComboBox *>(QStringLiteral("comboTune"))->setCurrentIndex(1);

        PIDBLK expectedTrack = trackFactory;
        if (scenario == QLatin1String("return")) {
            button->click();
            QVERIFY(turnUntil([&] { return host.callCount(QStringLiteral("SetControllerAction")) == 2 && button->isEnabled(); }));
            button->click();   // Stop
        } else {
            MessageBox::setNextAnswer(scenario == QLatin1String("loop") ? QMessageBox::Ok : QMessageBox::Cancel);
            button->click();
            QVERIFY(turnUntil([&] { return dialog.isDone(); }));
            expectedTrack = blockOf(host, 3);
            button->click();   // "Stop": the kept gains stay
            if (scenario == QLatin1String("loop")) {
                dialog.findChild<QComboBox *>(QStringLiteral("comboTune"))->setCurrentIndex(0);
            } else {
                button->click();   // Start
                button->click();   // and Stop before the first step
            }
        }
        QVERIFY(!dialog.isRunning());
        QVERIFY(sameGains(blockOf(host, 3), expectedTrack));

        MessageBox::setNextAnswer(QMessageBox::Ok);
        dialog.findChild<QPushButton *>(QStringLiteral("prmupdateButton"))->click();
        QVERIFY(sameGains(blockOf(host, 3), expectedTrack));
        QVERIFY(sameGains(blockOf(host, 1), servoFactory));
    }

    // A response with a sample that is not a number is not rated: the gains stay, the run goes on.
    void responseWithANonFiniteSampleIsNotRated()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        ManualClock clock(host);
        host.simulator().setServoCaptureFaults(-1, 500);
        const PIDBLK factory = blockOf(host, 3);
        PID_tuning dialog(&host);
        dialog.show();
        dialog.findChild<QComboBox *>(QStringLiteral("comboTune"))->setCurrentIndex(1);
        auto *button = dialog.findChild<QPushButton *>(QStringLiteral("updateButton"));
        button->click();
        for (int steps : {1, 3, 5}) {
            QVERIFY(turnUntil([&] { return host.callCount(QStringLiteral("SetControllerAction")) == steps && button->isEnabled(); }));
            QCOMPARE(statusOf(dialog), QStringLiteral("Invalid response: a sample is not a number. The gains stay as they are."));
            QVERIFY(dialog.isRunning());
            QVERIFY(!dialog.isDone());
            QCOMPARE(host.callCount(QStringLiteral("SetSystemParams")), 0);
        }
        // Sound responses again: the run goes on to its end.
        host.simulator().setServoCaptureFaults(-1, -1);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QVERIFY(turnUntil([&] { return dialog.isDone(); }));
        QVERIFY(blockOf(host, 3).derivative > factory.derivative);
    }

    // Gains that are not numbers: the analysis puts them at the low end of their range, and no
    // write ever carries one (not the trial gains, not Stop's nor close's restore).
    void nonFiniteGainsAreNeverWritten_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("value");
        QTest::newRow("P not a number") << QStringLiteral("Servo3.P") << std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("D infinite") << QStringLiteral("Servo3.D") << std::numeric_limits<double>::infinity();
        QTest::newRow("windup not a number") << QStringLiteral("Servo3.W") << std::numeric_limits<double>::quiet_NaN();
    }
    void nonFiniteGainsAreNeverWritten()
    {
        QFETCH(QString, key);
        QFETCH(double, value);
        FakeProcedureHost host;
        host.simulator().setPrmValue(key, value);
        QVERIFY(host.connectAndHome());
        ManualClock clock(host);
        {
            PID_tuning dialog(&host);
            dialog.show();
            dialog.findChild<QComboBox *>(QStringLiteral("comboTune"))->setCurrentIndex(1);
            auto *button = dialog.findChild<QPushButton *>(QStringLiteral("updateButton"));
            button->click();
            // Three steps on, or the end of a run that the first analysis found done.
            QVERIFY(turnUntil([&] {
                return (host.callCount(QStringLiteral("SetControllerAction")) == 3 && button->isEnabled()) || dialog.isDone();
            }));
            if (key != QLatin1String("Servo3.W")) {
                // The first analysis wrote its trial gains, the bad one at the low end of its range.
                const PIDBLK trial = blockOf(host, 3);
                QVERIFY(std::isfinite(trial.proportional) && std::isfinite(trial.derivative));
                if (key == QLatin1String("Servo3.P"))
                    QVERIFY(std::fabs(trial.proportional - 70.0f) <= 0.11f);
                else
                    QVERIFY(std::fabs(trial.derivative - 100.0f) <= 10.1f);
            }
            button->click();   // Stop
            dialog.close();
        }
        const QStringList written = calls(host, QStringLiteral("SetSystemParams"));
        QVERIFY2(written.filter(QRegularExpression(QStringLiteral("nan|inf"), QRegularExpression::CaseInsensitiveOption)).isEmpty(),
                 qPrintable(written.join(QLatin1Char('\n'))));
        QVERIFY(!MessageBox::lastText().isEmpty());
    }

    // A capture that the tracker did not fill is not analysed: the run ends with a message.
    void unfilledCaptureEndsTheRun()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        ManualClock clock(host);
        host.simulator().setServoCaptureFaults(600, -1);
        const PIDBLK factory = blockOf(host, 3);
        PID_tuning dialog(&host);
        dialog.show();
        dialog.findChild<QComboBox *>(QStringLiteral("comboTune"))->setCurrentIndex(1);
        dialog.findChild<QPushButton *>(QStringLiteral("updateButton"))->click();
        QVERIFY(turnUntil([&] { return !dialog.isRunning(); }, 200));
        QCOMPARE(MessageBox::lastText(),
                 QStringLiteral("The capture holds 600 of the 1000 samples of the response: the run ends."));
        QCOMPARE(statusOf(dialog), QStringLiteral("STOPPED\n"));
        QCOMPARE(host.callCount(QStringLiteral("SetControllerAction")), 1);
        QVERIFY(sameGains(blockOf(host, 3), factory));
    }

    // From the factory gains, and from gains left out of range (put at the range's low ends), each
    // loop of either tracker family tunes within a few dozen forward steps.
    void everyLoopTunesInAFewDozenSteps_data()
    {
        QTest::addColumn<int>("tune");
        QTest::addColumn<int>("angle");
        QTest::addColumn<bool>("veltar");
        QTest::addColumn<QVector<double>>("start");   // P, I, D; empty: the factory gains
        const QVector<double> factory;
        QTest::newRow("servo azimuth") << 0 << 0 << true << factory;
        QTest::newRow("servo elevation") << 0 << 1 << true << factory;
        QTest::newRow("track azimuth") << 1 << 0 << true << factory;
        QTest::newRow("track elevation") << 1 << 1 << true << factory;
        QTest::newRow("track azimuth, other family") << 1 << 0 << false << factory;
        QTest::newRow("servo elevation, other family") << 0 << 1 << false << factory;
        // The hand calibration's defaults lie outside the ranges of the automatic tuning.
        QTest::newRow("track azimuth from calibration defaults") << 1 << 0 << true << QVector<double>{280, 6, 1500};
        QTest::newRow("track elevation from calibration defaults, other family")
            << 1 << 1 << false << QVector<double>{220, 15, 1000};
    }
    void everyLoopTunesInAFewDozenSteps()
    {
        QFETCH(int, tune);
        QFETCH(int, angle);
        QFETCH(bool, veltar);
        QFETCH(QVector<double>, start);
        const int loop = 1 + 2 * tune + angle;
        FakeProcedureHost host;
        host.trackerTypeValue = veltar ? 2 : 0;
        for (int m = 0; m < start.size(); ++m)
            host.simulator().setPrmValue(QStringLiteral("Servo%1.%2").arg(loop).arg(QLatin1Char("PID"[m])), start[m]);
        QVERIFY(host.connectAndHome());
        ManualClock clock(host);
        const PIDBLK before = blockOf(host, loop);
        PID_tuning dialog(&host);
        dialog.show();
        dialog.findChild<QComboBox *>(QStringLiteral("comboTune"))->setCurrentIndex(tune);
        dialog.findChild<QComboBox *>(QStringLiteral("comboAngle"))->setCurrentIndex(angle);
        MessageBox::setNextAnswer(QMessageBox::Ok);
        host.simulator().clearCallLog();
        dialog.findChild<QPushButton *>(QStringLiteral("updateButton"))->click();
        QVERIFY(turnUntil([&] { return dialog.isDone() || host.callCount(QStringLiteral("SetControllerAction")) > 80; }));
        QVERIFY(dialog.isDone());
        QVERIFY(statusOf(dialog).startsWith(QStringLiteral("Tuning Done")));
        const PIDBLK tuned = blockOf(host, loop);
        const auto kind = tune == 0 ? PidStepAnalysis::Servo : PidStepAnalysis::Track;
        QVERIFY(withinRanges(tuned, PidStepAnalysis::gainRanges(kind, veltar)));
        QCOMPARE(tuned.windup, before.windup);
    }

    void failedFirstReadNeverWritesGains()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        host.simulator().setServoReadFault(true);
        host.simulator().clearCallLog();
        PID_tuning dialog(&host);
        dialog.show();
        dialog.findChild<QPushButton *>(QStringLiteral("updateButton"))->click();
        QVERIFY(!dialog.isRunning());
        MessageBox::setNextAnswer(QMessageBox::Ok);
        dialog.findChild<QPushButton *>(QStringLiteral("prmupdateButton"))->click();
        dialog.close();
        QCOMPARE(host.callCount(QStringLiteral("SetSystemParams")), 0);
        QCOMPARE(host.callCount(QStringLiteral("uploadPRMFile")), 0);
    }
};

QTEST_MAIN(PidTuningTest)
#include "tst_pidtuning.moc"
