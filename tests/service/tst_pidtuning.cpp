#include "FakeProcedureHost.h"
#include "LogFile.h"
#include "PID_tuning.h"
#include "PidStepAnalysis.h"
#include "ServiceTestClock.h"

#include <MessageBox.h>

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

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
        QTRY_VERIFY_WITH_TIMEOUT(dialog.isDone(), 60000);
    }

private slots:
    void init()
    {
        MessageBox::clearAnswers();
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
        // The simulated loop needs more damping of its tail (and the Track loop more P against
        // its overshoot) than the factory gains give.
        QVERIFY(tuned.derivative > factory.derivative);
        if (kind == PidStepAnalysis::Track)
            QVERIFY(tuned.proportional > factory.proportional);
        QCOMPARE(tuned.windup, factory.windup);
        QVERIFY(!calls(host, QStringLiteral("uploadPRMFile")).isEmpty());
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
        QTRY_VERIFY_WITH_TIMEOUT(blockOf(bench.host, 3).proportional > bench.factory.proportional && button->isEnabled(),
                                 20000);
        if (readFails) {
            bench.host.simulator().setServoReadFault(true);
            QTRY_VERIFY_WITH_TIMEOUT(!dialog.isRunning(), 20000);
            QCOMPARE(MessageBox::lastText(), QStringLiteral("The gains of Track Azimuth cannot be read."));
        } else {
            button->click();
            QVERIFY(!dialog.isRunning());
        }
        QCOMPARE(dialog.findChild<QTextEdit *>(QStringLiteral("textEdit"))->toPlainText(), QStringLiteral("STOPPED\n"));
        QVERIFY(button->isEnabled());
        QCOMPARE(button->text(), QStringLiteral("Start"));
        QCOMPARE(blockOf(bench.host, 3).proportional, bench.factory.proportional);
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
        QVERIFY(tuned.proportional > factory.proportional);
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
        QCOMPARE(calls(host, QStringLiteral("SetSystemParams")).size(), 1);
        QCOMPARE(calls(host, QStringLiteral("uploadPRMFile")).size(), 1);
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
        QVERIFY(calls(host, QStringLiteral("SetSystemParams")).isEmpty());
        QVERIFY(calls(host, QStringLiteral("uploadPRMFile")).isEmpty());
    }
};

QTEST_MAIN(PidTuningTest)
#include "tst_pidtuning.moc"
