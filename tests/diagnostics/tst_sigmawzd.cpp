// The sigma measurement wizard over the simulated tracker: its inputs, a scripted run and the
// file it writes, the automatic trigger, and a start, trigger or stop that fails.

#include "DataRun.h"
#include "SigmaDataFile.h"
#include "WizardDriver.h"
#include "sigmaIntro.h"
#include "sigmaMeasure.h"
#include "sigmaWzd.h"
#include "StableTargetLoop.h"

#include <FileDialog.h>
#include <MessageBox.h>
#include <SoundCue.h>
#include <TextWidget.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// Where the target is set down after each result. The first result is still taken at the position
// after homing, so result 1 lies at x = 1500 and result 2 at y = 2500.
const char *const scenario = "xyz 1500 0 0\n"
                             "xyz 0 2500 100\n"
                             "xyz -1200 -900 400 noise=0.02\n";

} // namespace

// Each test gets a new simulated tracker that follows the scenario above, with noise switched on.
// Results come either from the Trigger button or from the target coming to rest, and both ways end
// in the results of the measuring page, which Finish writes to the file.
class TestSigmaWzd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void inputs_data();
    void inputs();
    void scriptedRunWritesEveryResultInOrder();
    void automaticTriggerWhenTheTargetComesToRest();
    void failedStartLeavesTheWizardUsable();
    void failedTriggerOffersTheButtonAgain();
    void resultsAreWrittenWhenStoppingFails();
    void saveWithoutResultsWarns();
    void resultsInInches();
    void cancelledDialogKeepsTheResults();
    void failedWriteKeepsTheResultsForAnotherTry();
    void cancelDiscardsAndShowsAFailedStop();

private:
    void openAndEnter(const QString &band, const QString &period);
    void pressTriggerAndWaitForResult();
    // Looks the button up in the current wizard, so it may be called only after openAndEnter() has
    // built one.
    QAbstractButton *triggerButton() const { return wizard->button(QWizard::CustomButton1); }

    // Declared before the wizard because it owns the host the wizard works with; cleanup() takes
    // them down in the opposite order.
    std::unique_ptr<DataRun> run;
    FakeProcedureHost *host = nullptr;
    std::unique_ptr<sigmaWzd> wizard;
};

void TestSigmaWzd::init()
{
    run = std::make_unique<DataRun>();
    host = &run->host;
    host->simulator().setNoiseEnabled(true);
    // The scenario is in place before the tracker connects and homes, and a line the simulator
    // cannot load stops the test here.
    QVERIFY(host->simulator().loadScenario(QString::fromLatin1(scenario)));
    QVERIFY(host->connectAndHome());
    SoundCue::clearRequested();
    // Messages and cues are collected statically, and several tests count them from zero.
    MessageBox::clearShown();
}

void TestSigmaWzd::cleanup()
{
    wizard.reset();
    run.reset();
    host = nullptr;
}

void TestSigmaWzd::openAndEnter(const QString &band, const QString &period)
{
    wizard = std::make_unique<sigmaWzd>(host);
    wizard->show();
    QVERIFY(!triggerButton()->isVisible());
    // A null string leaves the field at its default, while an empty one is typed and clears it.
    // The rows "defaults" and "empty period" depend on this difference.
    if (!band.isNull())
        WizardDriver::type(*wizard, "sigmaBand", band);
    if (!period.isNull())
        WizardDriver::type(*wizard, "avgPeriod", period);
    WizardDriver::press(*wizard, QWizard::NextButton);
}

// Takes one result by hand. The button must be locked while the measurement runs and free again
// once its result has arrived.
void TestSigmaWzd::pressTriggerAndWaitForResult()
{
    const unsigned before = wizard->measurePage()->resultCount();
    WizardDriver::press(*wizard, QWizard::CustomButton1);
    QVERIFY(!triggerButton()->isEnabled());
    // Waits for any change of the count. The comparison after it then demands exactly one more, so
    // a double result fails too.
    QVERIFY(run->ticksUntil([&] { return wizard->measurePage()->resultCount() != before; }, 400));
    QCOMPARE(wizard->measurePage()->resultCount(), before + 1);
    QVERIFY(triggerButton()->isEnabled());
}

void TestSigmaWzd::inputs_data()
{
    QTest::addColumn<QString>("band");
    QTest::addColumn<QString>("period");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("startCall");   // what the first trigger hands to the tracker
    // The period is typed in seconds and handed on in milliseconds, so 10 becomes 10000. The band
    // is not checked: 9 goes through as it is and letters become 0. Only whole periods from 1 to
    // 10 are accepted.
    QTest::newRow("defaults") << QString() << QString() << true << "startSigmaMeasure(1000, 3, false)";
    QTest::newRow("10 s") << "2" << "10" << true << "startSigmaMeasure(10000, 2, false)";
    QTest::newRow("band 9 is handed on") << "9" << "1" << true << "startSigmaMeasure(1000, 9, false)";
    QTest::newRow("band in letters reads 0") << "abc" << "1" << true << "startSigmaMeasure(1000, 0, false)";
    QTest::newRow("0 s") << "3" << "0" << false << "";
    QTest::newRow("11 s") << "3" << "11" << false << "";
    QTest::newRow("1.5 s") << "3" << "1.5" << false << "";
    QTest::newRow("empty period") << "3" << "" << false << "";
}

void TestSigmaWzd::inputs()
{
    QFETCH(QString, band);
    QFETCH(QString, period);
    QFETCH(bool, accepted);
    QFETCH(QString, startCall);
    openAndEnter(band, period);
    QCOMPARE(wizard->currentId(), accepted ? 1 : 0);
    if (!accepted) {
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::shown().first().icon, QMessageBox::Information);
        QCOMPARE(MessageBox::lastText(), QStringLiteral("The input value should be between 1 to 10 second."));
        // The wizard is still on the introduction, so there is no trigger to press.
        return;
    }
    QCOMPARE(triggerButton()->text(), QStringLiteral("Trigger"));
    QVERIFY(!wizard->button(QWizard::BackButton)->isVisible());
    // Emptied so that the first entry is the call made by this press.
    host->simulator().clearCallLog();
    WizardDriver::press(*wizard, QWizard::CustomButton1);
    // Only the beginning is compared, as a log entry also carries the result of the call.
    QVERIFY(host->simulator().callLog().first().startsWith(startCall));
}

void TestSigmaWzd::scriptedRunWritesEveryResultInOrder()
{
    openAndEnter(QString(), QString());
    QCOMPARE(wizard->measurePage()->watermarkName(), QStringLiteral(":/rsc/image/sigmaMeasure.PNG"));
    for (int i = 0; i < 3; ++i)
        pressTriggerAndWaitForResult();
    sigmaMeasure *page = wizard->measurePage();
    QCOMPARE(page->findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text(), QStringLiteral("3"));
    QCOMPARE(page->findChild<QLabel *>(QStringLiteral("lbl_rms"))->text(), QStringLiteral("RMS Error(mm)"));
    const QString rms = page->findChild<TextWidget *>(QStringLiteral("rms_error"))->text();
    // The field shows the newest result, with four decimals and at least six characters wide.
    QCOMPARE(rms, QStringLiteral("%1").arg(page->results().back().rmsError, 6, 'f', 4));
    QCOMPARE(SoundCue::requested().count(QStringLiteral("ORV_Sound/Triggered.wav")), 3);
    // The second result was taken where the operator set the target down after the first.
    QVERIFY(qAbs(page->results().at(1).x - 1500.0) < 0.05);
    QVERIFY(qAbs(page->results().at(2).y - 2500.0) < 0.05);
    // Noise makes the errors vary, so the third may be somewhat larger than the first: a first
    // error of 0.010 allows anything below 0.013.
    QVERIFY(page->results().at(2).rmsError < page->results().at(0).rmsError * 1.1 + 0.002);

    const QString path = host->workingFolder() + QStringLiteral("/sigma.csv");
    FileDialog::setNextAnswer(path);
    // Saving sigma results leaves the last path alone, so this value must still be there
    // afterwards.
    host->lastPathValue = QStringLiteral("kept");
    WizardDriver::press(*wizard, QWizard::FinishButton);
    QVERIFY(!wizard->isVisible());
    QCOMPARE(host->lastPath(), QStringLiteral("kept"));
    const QByteArray written = WizardDriver::readFile(path);
    QCOMPARE(written, DataRun::golden(QFINDTESTDATA("golden/sigma_3_results.csv"), written));
    QCOMPARE(SoundCue::requested().last(), QStringLiteral("ORV_Sound/Connected.wav"));
}

// The answers from the host play the target: 1 is at rest and 2 is settling. A measurement may
// start by itself only on the change from settling to rest.
void TestSigmaWzd::automaticTriggerWhenTheTargetComesToRest()
{
    openAndEnter(QString(), QString());
    host->simulator().clearCallLog();
    host->stabilityAnswer = 1;   // at rest from the start: not taken
    // Even a rest longer than pathClearTicks must not trigger as long as no settling came before
    // it.
    run->runTicks(StableTargetLoop::pathClearTicks + 5);
    QVERIFY(!wizard->measurePage()->measurementStarted());
    QCOMPARE(wizard->measurePage()->watermarkName(), QStringLiteral(":/rsc/image/sigmaNextPos.png"));
    host->stabilityAnswer = 2;   // settling
    run->runTicks(1);
    QCOMPARE(wizard->measurePage()->watermarkName(), QStringLiteral(":/rsc/image/sigmaTargetWait.png"));
    host->stabilityAnswer = 1;   // at rest again: taken
    run->runTicks(1);
    QVERIFY(wizard->measurePage()->measurementStarted());
    QVERIFY(!triggerButton()->isEnabled());
    QCOMPARE(wizard->measurePage()->watermarkName(), QStringLiteral(":/rsc/image/sigmaMeasure.PNG"));
    QVERIFY(run->ticksUntil([this] { return wizard->measurePage()->resultCount() != 0; }, 25));
    QCOMPARE(wizard->measurePage()->resultCount(), 1u);
    QVERIFY(triggerButton()->isEnabled());
    // One start and one trigger command: the same rest was not taken twice while the result was
    // awaited.
    const QStringList log = host->simulator().callLog().filter(QRegularExpression("^(startSigma|TrackerCommand)"));
    QCOMPARE(log.size(), 2);
}

void TestSigmaWzd::failedStartLeavesTheWizardUsable()
{
    openAndEnter(QString(), QString());
    // Fails once only. The page must not count itself as started after that, or the next press
    // would send a trigger without a start.
    host->simulator().failNextCall(QStringLiteral("startSigmaMeasure"), ORV_ERR_TIMEOUT);
    WizardDriver::press(*wizard, QWizard::CustomButton1);
    QCOMPARE(run->deviceMessages.size(), 1);
    QVERIFY(!wizard->measurePage()->measurementStarted());
    QVERIFY(triggerButton()->isEnabled());
    pressTriggerAndWaitForResult();   // the start is tried again
}

void TestSigmaWzd::failedTriggerOffersTheButtonAgain()
{
    openAndEnter(QString(), QString());
    // The first result makes sure that the measurement is running, so the next press only has to
    // send a trigger.
    pressTriggerAndWaitForResult();
    host->simulator().breakBeam();
    WizardDriver::press(*wizard, QWizard::CustomButton1);
    QCOMPARE(run->deviceMessages.size(), 1);
    QVERIFY(run->deviceMessages.first().contains(QStringLiteral("beam is broken")));
    QVERIFY(triggerButton()->isEnabled());
    // The log has not been cleared since init(), so the failed trigger did not lead to a second
    // start.
    QCOMPARE(host->simulator().callLog().filter(QStringLiteral("startSigmaMeasure")).size(), 1);
}

void TestSigmaWzd::resultsAreWrittenWhenStoppingFails()
{
    openAndEnter(QString(), QString());
    pressTriggerAndWaitForResult();
    pressTriggerAndWaitForResult();
    // Copied before Finish, so the file is compared with what was there before the failed stop.
    const std::deque<sigmaRecord> taken = wizard->measurePage()->results();
    host->simulator().failNextCall(QStringLiteral("stopMeasure"), ORV_ERR_TIMEOUT);
    const QString path = host->workingFolder() + QStringLiteral("/kept.csv");
    FileDialog::setNextAnswer(path);
    WizardDriver::press(*wizard, QWizard::FinishButton);
    // The failed stop is reported once but does not hold back the file.
    QCOMPARE(run->deviceMessages.size(), 1);
    QCOMPARE(WizardDriver::readFile(path), SigmaDataFile::text(QStringLiteral("mm"), taken));
}

void TestSigmaWzd::resultsInInches()
{
    // Unit and factor are set before the wizard is built, so that labels, results and file all use
    // inches.
    host->lengthUnitValue = 1;
    host->lengthFactorValue = 1.0 / 25.4;
    openAndEnter(QString(), QString());
    pressTriggerAndWaitForResult();
    const sigmaRecord first = wizard->measurePage()->results().front();
    // The start position, x = -166.15 mm, divided by 25.4 is about -6.541 inches.
    QVERIFY(qAbs(first.x - -166.15 / 25.4) < 0.01);
    QCOMPARE(wizard->measurePage()->findChild<QLabel *>(QStringLiteral("lbl_avg"))->text(),
             QStringLiteral("Average Error(inch)"));
    const QString path = host->workingFolder() + QStringLiteral("/inch.csv");
    FileDialog::setNextAnswer(path);
    WizardDriver::press(*wizard, QWizard::FinishButton);
    const QList<QByteArray> lines = WizardDriver::readFile(path).split('\n');
    QCOMPARE(lines.first(), QByteArray("X(inch),Y(inch),Z(inch),Avg_Error(inch),Max_Error(inch),RMS_Error(inch)"));
    // The x column is 15 characters wide with six decimals, so -6.541339 stands behind six blanks.
    QCOMPARE(lines.at(1).left(15), QStringLiteral("%1").arg(first.x, 15, 'f', 6).toLatin1());
}

void TestSigmaWzd::saveWithoutResultsWarns()
{
    openAndEnter(QString(), QString());
    host->lastPathValue = QStringLiteral("kept");
    WizardDriver::press(*wizard, QWizard::FinishButton);
    QVERIFY(!wizard->isVisible());
    // Without results Finish warns instead of asking for a file name, and still closes the wizard.
    QCOMPARE(MessageBox::lastText(), QStringLiteral("No Sigma Measurement Data Collected."));
    QCOMPARE(MessageBox::shown().first().icon, QMessageBox::Warning);
    QCOMPARE(SoundCue::requested(), QStringList{QStringLiteral("ORV_Sound/Connected.wav")});
}

void TestSigmaWzd::cancelledDialogKeepsTheResults()
{
    openAndEnter(QString(), QString());
    pressTriggerAndWaitForResult();
    FileDialog::setNextAnswer(QString());
    // Set together with the dialog's answer, since Finish asks both questions in one press.
    MessageBox::setNextAnswer(QMessageBox::Cancel);   // not discarded
    WizardDriver::press(*wizard, QWizard::FinishButton);
    QVERIFY(wizard->isVisible());
    QCOMPARE(wizard->measurePage()->results().size(), std::size_t(1));
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("Records captured and not saved: 1.")));
    QCOMPARE(QDir(host->workingFolder()).entryList(QStringList{"*.csv"}), QStringList());
}

void TestSigmaWzd::failedWriteKeepsTheResultsForAnotherTry()
{
    openAndEnter(QString(), QString());
    pressTriggerAndWaitForResult();
    const std::deque<sigmaRecord> taken = wizard->measurePage()->results();
    // /dev/full is a device and not a folder, so no file can be created below it.
    FileDialog::setNextAnswer(QStringLiteral("/dev/full/sigma.csv"));
    WizardDriver::press(*wizard, QWizard::FinishButton);
    QVERIFY(wizard->isVisible());
    QVERIFY(MessageBox::shown().first().text.contains(QStringLiteral("could not be saved as /dev/full/sigma.csv")));
    pressTriggerAndWaitForResult();   // the page is still live: the measurement starts again
    QCOMPARE(wizard->measurePage()->results().size(), std::size_t(2));

    const QString path = host->workingFolder() + QStringLiteral("/sigma.csv");
    FileDialog::setNextAnswer(path);
    WizardDriver::press(*wizard, QWizard::FinishButton);
    QVERIFY(!wizard->isVisible());
    // Three line ends: the column header and one for each result, the one kept from before the
    // failed write and the one taken after it.
    QCOMPARE(WizardDriver::readFile(path).count('\n'), 3);
}

void TestSigmaWzd::cancelDiscardsAndShowsAFailedStop()
{
    openAndEnter(QString(), QString());
    pressTriggerAndWaitForResult();
    host->simulator().failNextCall(QStringLiteral("stopMeasure"), ORV_ERR_TIMEOUT);
    // Agrees to the loss of the result, so the wizard has to close even though the stop fails.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    WizardDriver::press(*wizard, QWizard::CancelButton);
    QVERIFY(!wizard->isVisible());
    QVERIFY(MessageBox::shown().first().text.startsWith(QStringLiteral("Records collected and not saved: 1.")));
    // The results are dropped on this path, unlike after a declined question.
    QVERIFY(wizard->measurePage()->results().empty());
    QCOMPARE(run->deviceMessages.size(), 1);
    QCOMPARE(SoundCue::requested().last(), QStringLiteral("ORV_Sound/Connected.wav"));
}

// Supplies main() with an application object for the widgets. The .moc file is included below
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestSigmaWzd)
#include "tst_sigmawzd.moc"
