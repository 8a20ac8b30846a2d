// The ADM temperature compensation on the simulated tracker, whose ADM drifts with its
// temperature by slopes the tests choose while it warms up over the run. The dialog runs on a
// fake host; only its launcher needs the main window.

#include "AtcDataFile.h"
#include "AtcRun.h"
#include "FakeProcedureHost.h"
#include "FileDialog.h"
#include "FilePermissionsBindRoot.h"
#include "MainWindowHarness.h"
#include "OperatorStep.h"
#include "ProcedureClock.h"
#include "PrmWriteBack.h"
#include "ProvisionalValues.h"
#include "TempCompStart.h"
#include "TestWait.h"
#include "scrambleFile.h"

#include <MessageBox.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLCDNumber>
#include <QProgressBar>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <limits>

#include <cmath>

class TestTempComp : public QObject
{
    Q_OBJECT

private slots:
    void anHourRunRecoversTheDriftSlopes();
    void theBarIsFullWhileTheEndOfARunIsShown();
    void aFileThatCannotBeWrittenLosesNoData();
    void aRefusedDataFileKeepsTheRecordsUntilSavedOrLetGo_data();
    void aRefusedDataFileKeepsTheRecordsUntilSavedOrLetGo();
    void aRunWaitsWhileNoWeatherStationIsAttached();
    void noRunStartsWithoutAWeatherStation();
    void stoppingAndClosingPutTheCoefficientsBack();
    void refusalsBeforeARun();
    void aRefusedWriteIsToldAsTheTrackersRefusal();
    void aPositionThatIsNoNumberIsWarnedOf();
    void closingARunningCollectionAsksFirst();
    void aRefusedPutBackKeepsTheHold_data();
    void aRefusedPutBackKeepsTheHold();
    void aConnectionEndsTheHoldOnlyWhereTheRunsValuesAreGone_data();
    void aConnectionEndsTheHoldOnlyWhereTheRunsValuesAreGone();
    void theUsersOwnValuesAreNeverNamedAsTheWrongOnes_data();
    void theUsersOwnValuesAreNeverNamedAsTheWrongOnes();
    void t0ComesFromTheLastRecordOfTheFirstSet();
    void aRunWithoutTheBeamStopsAtItsFirstTrigger();
    void aBeamOffTheTargetForAWhilePausesTheRun();
    void recordsWithoutADistanceStayOutOfTheFit();
    void tooFewRecordsWithADistanceOfferNoUpdate();
    void aQuestionAboutARunThatEndedIsWithdrawn();
    void launcherRunsTheDialogModally();
};

void TestTempComp::anHourRunRecoversTheDriftSlopes()
{
    AtcRun run;
    TempCompStart dialog(&run.h);
    dialog.show();
    QVERIFY(!run.in<QGroupBox>(dialog, "groupBox_result")->isVisible());
    QVERIFY(!run.in<QPushButton>(dialog, "ResultButton")->isEnabled());
    run.startHourRun(dialog);
    QCOMPARE(dialog.requestedCount(), 3600u);
    QCOMPARE(dialog.referenceIndex(), 1000u);
    QVERIFY(dialog.isRunning());
    QCOMPARE(run.in<QPushButton>(dialog, "StartDataCollectButton")->text(), QStringLiteral("Stop Data Collection"));
    QVERIFY(!run.in<QGroupBox>(dialog, "groupBox")->isEnabled());
    // While it runs the tracker measures with T0 and the slopes neutralised, its sensor factor kept.
    QCOMPARE(run.prm("ATC.T0"), 0.0);
    QCOMPARE(run.prm("ATC.Second0"), 0.0);
    QCOMPARE(run.prm("ATC.First0"), 20.0);

    QVERIFY(run.runToEnd(dialog));
    QCOMPARE(dialog.finalRecordCount(), 3600u);
    QCOMPARE(dialog.series().difference.size(), 3600);
    QVERIFY(dialog.hasResults());
    QCOMPARE(run.in<QProgressBar>(dialog, "progressBar")->value(), 100);

    // Noise (about 1e-4 mm and 1e-4 V per averaged record) and the floats' resolution at 750 mm
    // leave the slopes within about 0.1 % over these ranges (0.2 V warming, 0.15 V after);
    // a fit over the wrong records would mix 0.40 and -0.15 and miss by far more than 1 %.
    QVERIFY2(std::fabs(dialog.slope(0) - kWarmUpSlope) < 0.01 * std::fabs(kWarmUpSlope),
             qPrintable(QString::number(dialog.slope(0))));
    QVERIFY2(std::fabs(dialog.slope(1) - kSettledSlope) < 0.01 * std::fabs(kSettledSlope),
             qPrintable(QString::number(dialog.slope(1))));
    // T0: the ADM's temperature (sensor factor 20 degC/V) at the last record of the first
    // hour's set, less the run's mean air temperature.
    double air = 0.0;
    for (int k = 0; k < 3600; ++k)
        air += orv::SimulatorControl::airTemperatureC(run.startedAtMs + 1000 * k);
    const double expectedT0 = 20.0 * orv::SimulatorControl::admSensorVolts(run.startedAtMs + 999000) - air / 3600;
    QVERIFY2(std::fabs(dialog.newT0() - expectedT0) < 0.02, qPrintable(QStringLiteral("%1 %2").arg(dialog.newT0()).arg(expectedT0)));

    // The data file: scrambled on disk; restored, a header and 3600 rows with CR LF line ends.
    const QString name = QStringLiteral("ATC_Data_%1.csv").arg(kTrackerId);
    QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("The data are encrypted and saved in ") + name));
    QFile scrambled(QDir::current().filePath(name));
    QVERIFY(scrambled.open(QIODevice::ReadOnly));
    QVERIFY(!scrambled.readAll().contains("Time_Stamp,"));
    const QByteArray plain = restoredDataFile(scrambled.fileName());
    const QList<QByteArray> lines = plain.split('\n');
    QCOMPARE(lines.size(), 3602);   // header, 3600 rows, nothing after the last line end
    QCOMPARE(lines.first(), AtcDataFile::header().toUtf8() + "\r");
    QCOMPARE(lines.first().count(','), 26);
    QVERIFY(lines[1].startsWith(QByteArray::number(qint32((run.startedAtMs) & 0x7fffffff)) + ",Track,"));
    QVERIFY(lines[1].endsWith(",\r"));
    QCOMPARE(lines[1].count(','), 27);
    QVERIFY(lines[1].contains(",False,False,"));
    QVERIFY(lines.last().isEmpty());

    // Show Results, then Update: the tracker keeps T0 and the slopes, the PRM file is written.
    run.in<QPushButton>(dialog, "ResultButton")->click();
    QVERIFY(run.in<QGroupBox>(dialog, "groupBox_result")->isVisible());
    QVERIFY(run.in<QPushButton>(dialog, "UpdatePRMButton")->isVisible());
    // What the LCDs show is what Update writes.
    QCOMPARE(float(run.in<QLCDNumber>(dialog, "lcdT0")->value()), dialog.newT0());
    QCOMPARE(float(run.in<QLCDNumber>(dialog, "lcdS1")->value()), dialog.slope(0));
    QCOMPARE(float(run.in<QLCDNumber>(dialog, "lcdS2")->value()), dialog.slope(1));
    // The result group's layout settles through posted events after the click.
    for (const char *name : {"lcdT0", "lcdS1", "lcdS2"})
        QTRY_VERIFY2_WITH_TIMEOUT(run.in<QLCDNumber>(dialog, name)->height() >= 40, name, TestWait::kMs);
    run.in<QPushButton>(dialog, "UpdatePRMButton")->click();
    QCOMPARE(MessageBox::lastText(), QStringLiteral("Updating ATC Parameters in the PRM file was successful!"));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(float(run.prm("ATC.T0")), dialog.newT0());
    QCOMPARE(float(run.prm("ATC.Second0")), dialog.slope(0));
    QCOMPARE(float(run.prm("ATC.Second1")), dialog.slope(1));
    QCOMPARE(run.prm("ATC.First0"), 20.0);
    QCOMPARE(run.h.callCount(QStringLiteral("uploadPRMFile")), 1);
    QVERIFY(!ProvisionalValues::otherOn(run.h.device(), nullptr));
}

// The messages at the end of a run (the data file saved) stand over a bar that shows the whole
// run done.
void TestTempComp::theBarIsFullWhileTheEndOfARunIsShown()
{
    AtcRun run;
    TempCompStart dialog(&run.h);
    dialog.show();
    MessageBox::setInteractive(true);
    const auto silent = qScopeGuard([] { MessageBox::setInteractive(false); });
    QStringList shownOverBar;
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        shownOverBar << QStringLiteral("%1 %2").arg(run.in<QProgressBar>(dialog, "progressBar")->value()).arg(box->text());
        box->buttons().constFirst()->click();
    });
    reader.start(5);
    run.startHourRun(dialog);
    QVERIFY(run.runToEnd(dialog));
    QCOMPARE(shownOverBar.size(), 1);
    QVERIFY2(shownOverBar.constFirst().startsWith(QStringLiteral("100 The data are encrypted and saved in")),
             qPrintable(shownOverBar.constFirst()));
}

void TestTempComp::aFileThatCannotBeWrittenLosesNoData()
{
    AtcRun run;
    // A folder where the data file should go: the file cannot be written (as with a read-only
    // working folder, which root could still write to).
    const QString name = QDir::current().absoluteFilePath(QStringLiteral("ATC_Data_%1.csv").arg(kTrackerId));
    QVERIFY(QDir::current().mkdir(name));
    const QString other = QDir::current().absoluteFilePath(QStringLiteral("kept.csv"));
    {
        TempCompStart dialog(&run.h);
        dialog.show();
        FileDialog::setNextAnswer(other);
        run.startHourRun(dialog);
        QVERIFY(run.runToEnd(dialog));
        // The failure is told, another name is asked, and the records are saved there.
        const QList<MessageBox::Shown> shown = MessageBox::shown();
        QCOMPARE(shown.size(), 2);
        QVERIFY2(shown.first().text.startsWith(QStringLiteral("The records could not be saved as ") + name + QStringLiteral(": ")),
                 qPrintable(shown.first().text));
        QVERIFY(shown.first().text.endsWith(QStringLiteral("The records are kept: please choose another name.")));
        QCOMPARE(FileDialog::lastStartPath(), name);
        QCOMPARE(shown.last().text, QStringLiteral("The data are encrypted and saved in %1. For decrypting the file please "
                                                   "contact to the ORV application engineer.").arg(other));
        QCOMPARE(restoredDataFile(other).count("\r\n"), 3601);
        QCOMPARE(dialog.series().admTemperature.size(), 3600);
        QVERIFY(dialog.hasResults());
        QVERIFY(std::fabs(dialog.slope(0) - kWarmUpSlope) < 0.01 * kWarmUpSlope);

        // Update refused by the tracker: said so, the dialog stays with its results.
        run.in<QPushButton>(dialog, "ResultButton")->click();
        run.h.simulator().setPrmValue(QStringLiteral("ATC.Supported"), 0.0);
        run.in<QPushButton>(dialog, "UpdatePRMButton")->click();
        QCOMPARE(MessageBox::lastText(),
                 QStringLiteral("Unable to update ATC Parameters! This tracker does not support the operation. "
                                "The result was not written. Press Update PRM File to try again, or Cancel to "
                                "discard it."));
        QVERIFY(dialog.isVisible());

        // The PRM file cannot be written: said so with the library's reason, the dialog stays.
        run.h.simulator().setPrmValue(QStringLiteral("ATC.Supported"), 1.0);
        run.h.simulator().setStateDirectory(QStringLiteral("/dev/null/tracker"));
        const double t0InForce = run.prm("ATC.T0");
        const double slopeInForce = run.prm("ATC.Second0");
        run.in<QPushButton>(dialog, "UpdatePRMButton")->click();
        QVERIFY2(MessageBox::lastText().contains(QStringLiteral("could not be stored in the PRM file")),
                 qPrintable(MessageBox::lastText()));
        QVERIFY(dialog.isVisible());
        QVERIFY(dialog.hasResults());
        // The new coefficients, not stored, are not left in force either.
        QCOMPARE(run.prm("ATC.T0"), t0InForce);
        QCOMPARE(run.prm("ATC.Second0"), slopeInForce);
        QVERIFY(float(t0InForce) != dialog.newT0());
        // Closing without a stored result puts the tracker's own coefficients back.
        run.in<QPushButton>(dialog, "cancelButton")->click();
    }
    QCOMPARE(run.prm("ATC.T0"), 6.5);
    QCOMPARE(float(run.prm("ATC.Second0")), 0.25f);
}

void TestTempComp::aRefusedDataFileKeepsTheRecordsUntilSavedOrLetGo_data()
{
    QTest::addColumn<bool>("letGo");
    QTest::newRow("kept at the question, then saved under another name") << false;
    QTest::newRow("let go on purpose") << true;
}

// The working folder refuses the data file, as a read-only or a full disk does: the hour's records
// are offered under another name until they are saved, or until the user lets them go.
void TestTempComp::aRefusedDataFileKeepsTheRecordsUntilSavedOrLetGo()
{
    QFETCH(bool, letGo);
    AtcRun run;
    QTemporaryDir elsewhere;
    const QString working = QDir::currentPath();
    const QString name = QDir(working).absoluteFilePath(QStringLiteral("ATC_Data_%1.csv").arg(kTrackerId));
    const QString other = elsewhere.filePath(QStringLiteral("hour.csv"));
    const QFile::Permissions writable = QFile(working).permissions();
    QVERIFY(QFile::setPermissions(working, QFile::ReadOwner | QFile::ExeOwner));
    const auto restore = qScopeGuard([&] { QFile::setPermissions(working, writable); });
    TempCompStart dialog(&run.h);
    dialog.show();
    MessageBox::setNextAnswer(QMessageBox::Ok);   // the failure told
    FileDialog::setNextAnswer(QString());         // the name dialog cancelled
    MessageBox::setNextAnswer(letGo ? QMessageBox::Ok : QMessageBox::Cancel);
    if (!letGo)
        FileDialog::setNextAnswer(other);
    {
        const FilePermissionsBindRoot asUser;
        run.startHourRun(dialog);
        QVERIFY(run.runToEnd(dialog));
    }
    QStringList told;
    for (const MessageBox::Shown &box : MessageBox::shown())
        told << box.text;
    QCOMPARE(told.size(), letGo ? 2 : 3);
    QVERIFY2(told.first().startsWith(QStringLiteral("The records could not be saved as ") + name + QStringLiteral(": ")),
             qPrintable(told.first()));
    QCOMPARE(told.at(1), QStringLiteral("Records captured and not saved: 3600. Without a file name they are discarded.\n"
                                        "Discard them anyway?"));
    QVERIFY(!QFile::exists(name));
    if (letGo) {
        QVERIFY(!QFile::exists(other));
    } else {
        QCOMPARE(FileDialog::lastStartPath(), name);
        QVERIFY2(told.last().startsWith(QStringLiteral("The data are encrypted and saved in ") + other),
                 qPrintable(told.last()));
        QCOMPARE(restoredDataFile(other).count("\r\n"), 3601);
    }
    // Saved or let go, the results come from the run's records.
    QCOMPARE(dialog.series().difference.size(), 3600);
    QVERIFY(dialog.hasResults());
}

// The weather station taken away at about 11 % of an hour's run: the run waits for it and says so
// on its bar, then goes on once it is back. No record taken without it counts as a measured air
// temperature (without a station the tracker gives 20.0 degC).
void TestTempComp::aRunWaitsWhileNoWeatherStationIsAttached()
{
    AtcRun run;
    TempCompStart dialog(&run.h);
    dialog.show();
    QProgressBar *bar = run.in<QProgressBar>(dialog, "progressBar");
    QStringList shownWhileAway;
    run.atTick = [&](int tick) {
        if (tick == 400)
            run.h.simulator().setWeatherStation(false);
        if (tick > 402 && tick < 700)
            shownWhileAway << bar->text();
        if (tick == 700)
            run.h.simulator().setWeatherStation(true);
    };
    run.startHourRun(dialog);
    QVERIFY(run.runToEnd(dialog));
    shownWhileAway.removeDuplicates();
    QCOMPARE(shownWhileAway, QStringList{QStringLiteral("No weather station is attached: the run waits for it (11%)")});
    QCOMPARE(run.h.callCount(QStringLiteral("DisplayORVErrorMessage")), 0);
    QCOMPARE(dialog.finalRecordCount(), 3600u);
    QCOMPARE(bar->text(), QStringLiteral("100%"));
    // At most the record on its way and the one just in when the station went are left out.
    const int kept = dialog.series().airTemperature.size();
    QVERIFY2(kept >= 3598 && kept < 3600, qPrintable(QString::number(kept)));
    for (const QPointF &point : dialog.series().airTemperature)
        QVERIFY2(point.y() != 20.0, qPrintable(QString::number(point.x())));
    QVERIFY(dialog.hasResults());
}

// Without a weather station no run starts: the air temperatures of every record would be measured
// by nothing. The tracker's coefficients stay its own; attached, the run starts.
void TestTempComp::noRunStartsWithoutAWeatherStation()
{
    AtcRun run;
    run.h.simulator().setWeatherStation(false);
    TempCompStart dialog(&run.h);
    dialog.show();
    run.startHourRun(dialog);
    QVERIFY(!dialog.isRunning());
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::lastText(), QStringLiteral("No weather station is attached: the air temperatures of the run "
                                                    "would be measured by nothing. Attach the weather station and "
                                                    "start again."));
    QCOMPARE(run.in<QPushButton>(dialog, "StartDataCollectButton")->text(), QStringLiteral("Start Data Collection"));
    QVERIFY(run.in<QGroupBox>(dialog, "groupBox")->isEnabled());
    QCOMPARE(run.prm("ATC.T0"), 6.5);
    QVERIFY(!ProvisionalValues::otherOn(run.h.device(), nullptr));
    QCOMPARE(run.h.callCount(QStringLiteral("TrackerCapturingOperation")), 0);

    run.h.simulator().setWeatherStation(true);
    run.startHourRun(dialog);
    QVERIFY(dialog.isRunning());
}

void TestTempComp::stoppingAndClosingPutTheCoefficientsBack()
{
    AtcRun run;
    TempCompStart dialog(&run.h);
    dialog.show();
    run.in<QComboBox>(dialog, "AveragComboBox")->setCurrentIndex(1);
    QCOMPARE(dialog.averagingSeconds(), 2u);
    run.in<QComboBox>(dialog, "DurationComboBox")->setCurrentIndex(2);
    run.in<QComboBox>(dialog, "DurationComboBox")->setCurrentIndex(0);
    QCOMPARE(dialog.requestedCount(), 10800u);
    QCOMPARE(dialog.referenceIndex(), 3600u);
    auto *start = run.in<QPushButton>(dialog, "StartDataCollectButton");
    start->click();
    QVERIFY(dialog.isRunning());
    QCOMPARE(run.h.calls(QStringLiteral("TrackerCapturingOperation")).last().section(QLatin1Char('('), 1),
             QStringLiteral("2, buffer, 0x7ffffff, 10800, 2, false) -> 0"));
    QCOMPARE(run.prm("ATC.Second1"), 0.0);
    // The zeroed slopes are this run's own: no other write may store them meanwhile.
    const std::optional<ProvisionalValues::Standing> hold = ProvisionalValues::otherOn(run.h.device(), nullptr);
    QVERIFY(hold);
    QCOMPARE(hold->procedure, QStringLiteral("ADM Temperature Compensation"));
    // The tick asks for the next record only once the last one has arrived.
    QVERIFY(run.h.callCount(QStringLiteral("TrackerCommandTrigger")) == 1);
    QTRY_VERIFY_WITH_TIMEOUT(run.h.callCount(QStringLiteral("TrackerCommandTrigger")) > 2, TestWait::kMs);
    const int triggers = run.h.callCount(QStringLiteral("TrackerCommandTrigger"));
    QVERIFY(triggers <= run.h.callCount(QStringLiteral("TrackerFIFOinformation")));

    start->click();
    QVERIFY(!dialog.isRunning());
    QCOMPARE(start->text(), QStringLiteral("Start Data Collection"));
    QVERIFY(run.in<QGroupBox>(dialog, "groupBox")->isEnabled());
    QCOMPARE(run.prm("ATC.T0"), 6.5);
    QCOMPARE(float(run.prm("ATC.Second1")), 0.05f);
    QVERIFY(!ProvisionalValues::otherOn(run.h.device(), nullptr));
    QVERIFY(!run.in<QPushButton>(dialog, "ResultButton")->isEnabled());
    QCOMPARE(run.in<QProgressBar>(dialog, "progressBar")->value(), 0);
}

void TestTempComp::refusalsBeforeARun()
{
    AtcRun run;
    // Closing a dialog in which nothing was started changes nothing in the tracker.
    {
        TempCompStart dialog(&run.h);
        dialog.show();
        run.in<QPushButton>(dialog, "cancelButton")->click();
    }
    QCOMPARE(run.h.callCount(QStringLiteral("resetThermalCoef")), 0);

    // The target too far: Cancel closes without a run and puts the coefficients back.
    run.h.simulator().setTargetPosition(1200.0, 0.0, 0.0);
    {
        TempCompStart dialog(&run.h);
        dialog.show();
        MessageBox::setNextAnswer(QMessageBox::Cancel);
        run.in<QPushButton>(dialog, "StartDataCollectButton")->click();
        QCOMPARE(MessageBox::shown().last().title, QStringLiteral("ORV WARNING!"));
        QCOMPARE(MessageBox::lastText(), QStringLiteral("ADM distance is larger than 1 meter!"));
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.isRunning());
    }
    QCOMPARE(run.prm("ATC.T0"), 6.5);
    QCOMPARE(run.h.callCount(QStringLiteral("TrackerCapturingOperation")), 0);

    // Off the horizon: OK goes on regardless.
    run.h.simulator().setTargetPosition(750.0, 0.0, 20.0);
    {
        TempCompStart dialog(&run.h);
        dialog.show();
        MessageBox::clearShown();
        run.in<QPushButton>(dialog, "StartDataCollectButton")->click();
        QCOMPARE(MessageBox::lastText(), QStringLiteral("EL is out of range!"));
        QVERIFY(dialog.isRunning());
    }
    QCOMPARE(run.prm("ATC.T0"), 6.5);

    // A tracker without the compensation: "ORV Error!"; Cancel leaves the dialog idle.
    run.h.simulator().setTargetPosition(750.0, 0.0, 0.0);
    run.h.simulator().setPrmValue(QStringLiteral("ATC.Supported"), 0.0);
    TempCompStart dialog(&run.h);
    dialog.show();
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    run.in<QPushButton>(dialog, "StartDataCollectButton")->click();
    QCOMPARE(MessageBox::shown().last().title, QStringLiteral("ORV Error!"));
    QCOMPARE(MessageBox::lastText(), QStringLiteral("This Procedure is not Supported! Check .prm File Settings!"));
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.isRunning());
    QCOMPARE(run.in<QPushButton>(dialog, "StartDataCollectButton")->text(), QStringLiteral("Start Data Collection"));
    MessageBox::setNextAnswer(QMessageBox::Ok);
    run.in<QPushButton>(dialog, "StartDataCollectButton")->click();
    QVERIFY(!dialog.isVisible());
}

// The tracker refuses a parameter write, at the start of a run and at the update: each box says
// so with the tracker's own words, and neither blames the PRM file's settings.
void TestTempComp::aRefusedWriteIsToldAsTheTrackersRefusal()
{
    AtcRun run;
    const QString refused = QStringLiteral("The tracker refused the parameter write");
    TempCompStart dialog(&run.h);
    dialog.show();
    run.h.simulator().failNextWrite(ORV_ERR_WRITE_REFUSED);
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    run.startHourRun(dialog);
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().last().title, QStringLiteral("ORV Error!"));
    QVERIFY2(MessageBox::lastText().startsWith(QStringLiteral("The ATC parameters could not be set for the run: ")
                                               + refused),
             qPrintable(MessageBox::lastText()));
    QVERIFY(!dialog.isRunning());
    QCOMPARE(run.prm("ATC.T0"), 6.5);

    MessageBox::clearShown();
    run.startHourRun(dialog);
    QVERIFY(run.runToEnd(dialog));
    QVERIFY(dialog.hasResults());
    run.in<QPushButton>(dialog, "ResultButton")->click();
    MessageBox::clearShown();
    run.h.simulator().failNextWrite(ORV_ERR_WRITE_REFUSED);
    run.in<QPushButton>(dialog, "UpdatePRMButton")->click();
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY2(MessageBox::lastText().startsWith(QStringLiteral("Unable to update ATC Parameters! ") + refused),
             qPrintable(MessageBox::lastText()));
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.hasResults());
}

void TestTempComp::aPositionThatIsNoNumberIsWarnedOf()
{
    AtcRun run;
    run.h.simulator().setTargetPosition(std::numeric_limits<double>::quiet_NaN(), 0.0, 0.0);
    TempCompStart dialog(&run.h);
    dialog.show();
    MessageBox::clearShown();
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    run.in<QPushButton>(dialog, "StartDataCollectButton")->click();
    QVERIFY(!MessageBox::shown().isEmpty());
    QCOMPARE(MessageBox::shown().first().text, QStringLiteral("ADM distance is larger than 1 meter!"));
    QVERIFY(!dialog.isRunning());
    QCOMPARE(run.h.callCount(QStringLiteral("TrackerCapturingOperation")), 0);
}

void TestTempComp::closingARunningCollectionAsksFirst()
{
    AtcRun run;
    TempCompStart dialog(&run.h);
    dialog.show();
    run.startHourRun(dialog);
    QVERIFY(dialog.isRunning());

    // Escape while it runs: a question; Cancel keeps the run going.
    MessageBox::clearShown();
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    QTest::keyClick(&dialog, Qt::Key_Escape);
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("A data collection is running")));
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.isRunning());
    QCOMPARE(run.prm("ATC.T0"), 0.0);

    // The window's close button, answered Ok: the run stops and the coefficients go back.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    dialog.close();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(MessageBox::shown().size(), 2);
}

void TestTempComp::aConnectionEndsTheHoldOnlyWhereTheRunsValuesAreGone_data()
{
    QTest::addColumn<bool>("prmFile");
    QTest::newRow("the tracker reloads its PRM file") << true;
    QTest::newRow("the tracker has no PRM file") << false;
}

// The put-back refused (the tracker refuses the next parameter write) and given up: a new
// connection ends the hold where it finds the run's neutral compensation gone, and only there.
void TestTempComp::aConnectionEndsTheHoldOnlyWhereTheRunsValuesAreGone()
{
    QFETCH(bool, prmFile);
    AtcRun run;
    if (prmFile)
        QVERIFY(run.anotherWriteStores());
    QCOMPARE(QFile::exists(run.h.simulator().prmFilePath()), prmFile);
    const double ownT0 = run.prm("ATC.T0");
    QVERIFY(ownT0 != 0.0);
    auto dialog = std::make_unique<TempCompStart>(&run.h);
    dialog->show();
    run.startHourRun(*dialog);
    QCOMPARE(run.prm("ATC.T0"), 0.0);
    run.h.simulator().failNextWrite(ORV_ERR_TIMEOUT);
    MessageBox::setNextAnswer(QMessageBox::Ok);   // stop the running collection
    MessageBox::setNextAnswer(QMessageBox::Close);
    run.in<QPushButton>(*dialog, "cancelButton")->click();
    QVERIFY(!dialog->isVisible());
    dialog.reset();
    QVERIFY(ProvisionalValues::otherOn(run.h.device(), nullptr));

    QVERIFY(run.h.connectAndHome());
    const std::optional<ProvisionalValues::Standing> hold = ProvisionalValues::otherOn(run.h.device(), nullptr);
    QCOMPARE(bool(hold), !prmFile);
    if (prmFile) {
        QCOMPARE(run.prm("ATC.T0"), ownT0);
        QVERIFY(run.anotherWriteStores());
        return;
    }
    QCOMPARE(run.prm("ATC.T0"), 0.0);
    QVERIFY2(hold->valuesInForce.startsWith(QStringLiteral("T0 = 0, first slopes")), qPrintable(hold->valuesInForce));
    QVERIFY(!hold->procedureOpen);
    QVERIFY(!run.anotherWriteStores());
    QVERIFY(!QFile::exists(run.h.simulator().prmFilePath()));
}

void TestTempComp::aRefusedPutBackKeepsTheHold_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("Stop, then a new run") << "stop";
    QTest::newRow("Close, then Retry") << "retry";
    QTest::newRow("Close, then Close anyway") << "close";
}

// Until the tracker's own coefficients are confirmed back in force, no write may store the
// run's; the user can try again, and a new connection (the tracker reloads its PRM file) ends it.
void TestTempComp::aRefusedPutBackKeepsTheHold()
{
    QFETCH(QString, ending);
    AtcRun run;
    QVERIFY(run.anotherWriteStores());
    const float ownSlope = run.slopeInFile();
    QVERIFY(ownSlope != 0.0f);

    auto dialog = std::make_unique<TempCompStart>(&run.h);
    dialog->show();
    run.startHourRun(*dialog);
    QCOMPARE(run.prm("ATC.Second1"), 0.0);
    run.h.simulator().failNextCall(QStringLiteral("resetThermalCoef"), ORV_ERR_BEAM_BROKEN);
    MessageBox::clearShown();
    if (ending == QLatin1String("stop")) {
        run.in<QPushButton>(*dialog, "StartDataCollectButton")->click();
    } else {
        MessageBox::setNextAnswer(QMessageBox::Ok);   // stop the running collection
        MessageBox::setNextAnswer(ending == QLatin1String("retry") ? QMessageBox::Retry : QMessageBox::Close);
        run.in<QPushButton>(*dialog, "cancelButton")->click();
    }
    const QString told = MessageBox::lastText();
    QVERIFY2(told.contains(QStringLiteral("could not be put back: The laser beam is broken")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("second slopes 0 and 0 instead of its own")), qPrintable(told));
    QVERIFY(MessageBox::shown().last().overVisibleWindow);

    if (ending == QLatin1String("retry")) {
        // Retry tried again at once, and the window closed once they were back.
        QVERIFY(!dialog->isVisible());
    } else {
        QCOMPARE(run.prm("ATC.Second1"), 0.0);
        MessageBox::clearShown();
        QVERIFY(!run.anotherWriteStores());
        QCOMPARE(run.slopeInFile(), ownSlope);
    }
    if (ending == QLatin1String("stop")) {
        // A new run puts the tracker's own values back before it saves them again.
        run.in<QPushButton>(*dialog, "StartDataCollectButton")->click();
        QVERIFY(dialog->isRunning());
        run.in<QPushButton>(*dialog, "StartDataCollectButton")->click();
        QVERIFY(!dialog->isRunning());
    } else if (ending == QLatin1String("close")) {
        // Close keeps what it said: nothing tries again when the window goes.
        QVERIFY(told.contains(QStringLiteral("Close: the window closes and the tracker keeps what is in force")));
        QVERIFY(!dialog->isVisible());
        const int putBacks = run.h.callCount(QStringLiteral("resetThermalCoef"));
        dialog.reset();
        QCOMPARE(run.h.callCount(QStringLiteral("resetThermalCoef")), putBacks);
        QCOMPARE(run.prm("ATC.Second1"), 0.0);
        QVERIFY(!run.anotherWriteStores());
        QVERIFY2(MessageBox::lastText().contains(QStringLiteral("Disconnect and connect the tracker again")),
                 qPrintable(MessageBox::lastText()));
        QVERIFY(run.h.connectAndHome());
    }
    QCOMPARE(float(run.prm("ATC.Second1")), ownSlope);
    QVERIFY(run.anotherWriteStores());
    QCOMPARE(run.slopeInFile(), ownSlope);
}

void TestTempComp::theUsersOwnValuesAreNeverNamedAsTheWrongOnes_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("told");   // empty: no box, the coefficients are back
    QTest::newRow("a read-back refused once") << "read" << 1 << QString();
    QTest::newRow("every read refused") << "read" << 2
                                        << "Which values the tracker runs on could not be read (its own are T0 = ";
    QTest::newRow("a write answered but not made")
        << "ignore" << 1
        << "The tracker reports other values than those written back. The tracker runs on T0 = 0, first slopes 20";
}

// Stop puts the coefficients back and reads them back: what the box says of them is what the
// tracker reports, never the user's own values as the ones in the way.
void TestTempComp::theUsersOwnValuesAreNeverNamedAsTheWrongOnes()
{
    QFETCH(QString, fault);
    QFETCH(int, times);
    QFETCH(QString, told);
    AtcRun run;
    QVERIFY(run.anotherWriteStores());
    const auto number = [&](const char *key) { return QString::number(double(float(run.prm(key))), 'g', 7); };
    const QString own = QStringLiteral("T0 = %1, first slopes %2 and %3, second slopes %4 and %5")
                            .arg(number("ATC.T0"), number("ATC.First0"), number("ATC.First1"), number("ATC.Second0"),
                                 number("ATC.Second1"));
    TempCompStart dialog(&run.h);
    dialog.show();
    run.startHourRun(dialog);
    if (fault == QLatin1String("read"))
        run.h.simulator().failNextCall(QStringLiteral("getNewThermalCompValues"), ORV_ERR_BEAM_BROKEN, times);
    else
        run.h.simulator().ignoreNextCall(QStringLiteral("resetThermalCoef"), times);
    MessageBox::clearShown();
    run.in<QPushButton>(dialog, "StartDataCollectButton")->click();
    QVERIFY(!dialog.isRunning());

    if (told.isEmpty()) {
        QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::lastText()));
        QVERIFY(run.anotherWriteStores());
        return;
    }
    const QString text = MessageBox::lastText();
    QVERIFY2(text.contains(told), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("its own ") + own) || text.contains(QStringLiteral("its own are ") + own),
             qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("runs on ") + own), qPrintable(text));
    QVERIFY(!run.anotherWriteStores());
}

// T0 is the ADM temperature of the last record of the first hour's set (record 999), less the mean
// air temperature. Without noise the warming ADM tells each record from its neighbours by some
// 0.0027 degC, five times the tolerance: a T0 taken one record early or late fails.
void TestTempComp::t0ComesFromTheLastRecordOfTheFirstSet()
{
    AtcRun run;
    run.h.simulator().setNoiseEnabled(false);
    TempCompStart dialog(&run.h);
    dialog.show();
    run.startHourRun(dialog);
    QVERIFY(run.runToEnd(dialog));
    QVERIFY(dialog.hasResults());

    const auto recordT0 = [&](int record) {
        double air = 0.0;
        for (int k = 0; k < 3600; ++k)
            air += double(float(orv::SimulatorControl::airTemperatureC(run.startedAtMs + 1000 * k)));
        const float sensor = float(orv::SimulatorControl::admSensorVolts(run.startedAtMs + 1000 * record));
        return double(20.0f * sensor) - air / 3600;
    };
    constexpr double tolerance = 0.0005;
    QVERIFY(std::fabs(recordT0(998) - recordT0(999)) > 5 * tolerance);
    QVERIFY(std::fabs(recordT0(1000) - recordT0(999)) > 5 * tolerance);
    QVERIFY2(std::fabs(dialog.newT0() - recordT0(999)) < tolerance,
             qPrintable(QStringLiteral("%1 %2").arg(dialog.newT0()).arg(recordT0(999))));
}

// The tracker refuses a trigger while the beam is off the target: the run does not start, says
// why, and leaves the tracker's own coefficients in force.
void TestTempComp::aRunWithoutTheBeamStopsAtItsFirstTrigger()
{
    AtcRun run;
    run.h.simulator().breakBeam();
    TempCompStart dialog(&run.h);
    dialog.show();
    run.startHourRun(dialog);
    QVERIFY(!dialog.isRunning());
    const QStringList told = run.h.calls(QStringLiteral("DisplayORVErrorMessage"));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QString::number(ORV_ERR_BEAM_BROKEN)), qPrintable(told.first()));
    QCOMPARE(run.in<QPushButton>(dialog, "StartDataCollectButton")->text(), QStringLiteral("Start Data Collection"));
    QVERIFY(run.in<QGroupBox>(dialog, "groupBox")->isEnabled());
    QVERIFY(!run.in<QPushButton>(dialog, "ResultButton")->isEnabled());
    QCOMPARE(run.prm("ATC.T0"), 6.5);
    QVERIFY(!ProvisionalValues::otherOn(run.h.device(), nullptr));
}

// Thirty ticks without the beam in the middle of an hour's run: the run waits for the beam, says
// so on its bar, and then goes on to its end with every record it asked for.
void TestTempComp::aBeamOffTheTargetForAWhilePausesTheRun()
{
    AtcRun run;
    TempCompStart dialog(&run.h);
    dialog.show();
    QProgressBar *bar = run.in<QProgressBar>(dialog, "progressBar");
    QString shownWhileOff;
    run.beamOffAtTick = [&](int tick) {
        if (tick == 520)
            shownWhileOff = bar->text();
        return tick >= 500 && tick < 530;
    };
    run.startHourRun(dialog);
    QVERIFY(run.runToEnd(dialog));
    QVERIFY2(shownWhileOff.contains(QStringLiteral("beam is off")), qPrintable(shownWhileOff));
    QCOMPARE(run.h.callCount(QStringLiteral("DisplayORVErrorMessage")), 0);
    QCOMPARE(dialog.finalRecordCount(), 3600u);
    QVERIFY(dialog.hasResults());
    QVERIFY(!bar->text().contains(QStringLiteral("beam")));
}

// A record whose averaging saw the beam leave the target holds no distance: it stays in the data
// file (its error columns say so) but not in the fit, whose first set still ends at record 1000.
void TestTempComp::recordsWithoutADistanceStayOutOfTheFit()
{
    AtcRun run;
    TempCompStart dialog(&run.h);
    dialog.show();
    run.loseBeamAtTick = [](int tick) { return tick == 500 || tick == 2000; };   // records 499 and 1999
    run.startHourRun(dialog);
    QVERIFY(run.runToEnd(dialog));
    QCOMPARE(dialog.finalRecordCount(), 3600u);
    QCOMPARE(dialog.series().difference.size(), 3598);
    QCOMPARE(dialog.series().admTemperature.size(), 3598);
    QList<double> indices;
    for (const QPointF &point : dialog.series().difference)
        indices << point.x();
    for (double record : {499.0, 1999.0})
        QVERIFY2(!indices.contains(record), qPrintable(QString::number(record)));
    for (double record : {498.0, 500.0, 999.0, 1000.0, 1998.0, 2000.0})
        QVERIFY2(indices.contains(record), qPrintable(QString::number(record)));
    // The first set is still the records before record 1000, less the one without a distance.
    QCOMPARE(dialog.series().firstFit.size(), 999);
    QCOMPARE(dialog.series().secondFit.size(), 2599);
    QVERIFY(dialog.hasResults());
    const QByteArray plain = restoredDataFile(QDir::current().filePath(QStringLiteral("ATC_Data_%1.csv").arg(kTrackerId)));
    QCOMPARE(plain.count("\n"), 3601);
    QCOMPARE(plain.count(",True,True,"), 2);
}

// With the beam leaving the target during every record, nothing is left to fit: no result, no
// update, and the dialog says why.
void TestTempComp::tooFewRecordsWithADistanceOfferNoUpdate()
{
    AtcRun run;
    TempCompStart dialog(&run.h);
    dialog.show();
    run.loseBeamAtTick = [](int) { return true; };
    run.startHourRun(dialog);
    QVERIFY(run.runToEnd(dialog));
    QCOMPARE(dialog.finalRecordCount(), 3600u);
    QVERIFY(dialog.series().difference.isEmpty());
    QVERIFY(!dialog.hasResults());
    QVERIFY(!run.in<QPushButton>(dialog, "ResultButton")->isEnabled());
    QVERIFY(!run.in<QPushButton>(dialog, "UpdatePRMButton")->isVisible());
    QVERIFY2(MessageBox::lastText().startsWith(QStringLiteral("Only 0 of the 3600 records of this run hold a distance")),
             qPrintable(MessageBox::lastText()));
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("nothing can be written to the tracker")));
    QCOMPARE(dialog.updatePrm(), int(ORV_ERR_INVALID_ARGUMENT));
    QCOMPARE(run.h.callCount(QStringLiteral("uploadPRMFile")), 0);
    QCOMPARE(run.prm("ATC.T0"), 0.0);   // the run's neutral values, until the window goes
}

// Cancel asks whether to close the running collection; the run goes on under the question. When
// it ends meanwhile the question goes before the end of the run is told, the window stays with
// the results, nothing runs any more and nothing more is asked of the operator.
void TestTempComp::aQuestionAboutARunThatEndedIsWithdrawn()
{
    AtcRun run;
    TempCompStart dialog(&run.h);
    dialog.show();
    OperatorStep::Kind lastAsked = OperatorStep::Kind::HoldStill;
    OperatorStep::setListener([&](const OperatorStep &step) { lastAsked = step.kind; });
    MessageBox::setInteractive(true);
    const auto restore = qScopeGuard([] {
        MessageBox::setInteractive(false);
        OperatorStep::setListener({});
    });
    QPointer<QMessageBox> question;
    QStringList told;   // each other box, and whether the question was still up under it
    QTimer reader;
    QObject::connect(&reader, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || box == question)
            return;
        if (box->text().startsWith(QStringLiteral("A data collection is running"))) {
            question = box;   // left unanswered
            return;
        }
        told << QStringLiteral("%1 %2").arg(question && question->isVisible() ? "over the question:" : "alone:", box->text());
        box->buttons().constFirst()->click();
        if (question && question->isVisible() && !dialog.isRunning())
            question->close();   // no test hangs on a question left behind
    });
    reader.start(5);
    run.startHourRun(dialog);
    QVERIFY(dialog.isRunning());
    run.in<QPushButton>(dialog, "cancelButton")->click();   // returns once the question has gone

    QVERIFY(question.isNull() || !question->isVisible());
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().startsWith(QStringLiteral("alone: The data are encrypted and saved in")), qPrintable(told.first()));
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.isRunning());
    QVERIFY(dialog.hasResults());
    QCOMPARE(dialog.finalRecordCount(), 3600u);
    QCOMPARE(run.in<QPushButton>(dialog, "StartDataCollectButton")->text(), QStringLiteral("Start Data Collection"));
    QVERIFY(run.in<QGroupBox>(dialog, "groupBox")->isEnabled());
    QVERIFY(lastAsked == OperatorStep::Kind::AllTaken);

    // A new run asks for the SMR in front of the tracker again.
    run.in<QPushButton>(dialog, "StartDataCollectButton")->click();
    QVERIFY(dialog.isRunning());
    QVERIFY(lastAsked == OperatorStep::Kind::ThermalStation);
}

void TestTempComp::launcherRunsTheDialogModally()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    bool seen = false;
    bool trayDisabled = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TempCompStart *>(QApplication::activeModalWidget());
        seen = dialog && dialog->isModal() && dialog->windowTitle() == QStringLiteral("ADM Temperature Compensation");
        trayDisabled = !h.trayMenu()->isEnabled();
        if (QWidget *modal = QApplication::activeModalWidget())
            modal->close();
    });
    h.child<QAction>("actionTemperature_Comp")->trigger();
    QVERIFY(seen);
    QVERIFY(trayDisabled);
    QVERIFY(h.trayMenu()->isEnabled());
}

QTEST_MAIN(TestTempComp)
#include "tst_tempcomp.moc"
