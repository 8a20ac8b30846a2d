// The ADM calibration's zeroed correction is its run's own: while it is in force no other write
// may store it, and the hold on it ends only once the tracker's own parameters are confirmed back
// in force (or the tracker has reloaded them from its PRM file).

#include "ALCWizard.h"
#include "AdmRun.h"
#include "GlobalData.h"
#include "PrmWriteBack.h"
#include "ProvisionalValues.h"
#include "SimulatorWindow.h"

#include <MessageBox.h>
#include <orvinterface/CDevController.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QtTest>

namespace {

using Params = std::array<float, 4>;

Params paramsInForce(AdmRun &run)
{
    return {run.param(0), run.param(1), run.param(2), run.param(3)};
}

// The ADM user parameters as the tracker's PRM file holds them.
Params paramsInFile(AdmRun &run)
{
    Params params{};
    QFile file(run.h.simulator().prmFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return params;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < 4; ++i) {
        const QString key = QStringLiteral("ADM.UserParam%1 = ").arg(i);
        for (const QString &line : lines) {
            if (line.startsWith(key))
                params[std::size_t(i)] = line.mid(key.size()).toFloat();
        }
    }
    return params;
}

// A write of another procedure: it stores what is in force.
bool anotherWriteStores(AdmRun &run)
{
    return PrmWriteBack(run.h.window()).run({});
}

bool holdStands(AdmRun &run)
{
    return !ProvisionalValues::standingOn(run.h.window()->device()).isEmpty();
}

// Puts the tracker's calibration into its PRM file, so that the file tells the user's values from
// the zeroed ones.
void storeTheCalibration(AdmRun &run)
{
    QVERIFY(anotherWriteStores(run));
    QVERIFY(paramsInFile(run)[1] != 0.0f);
}

} // namespace

class TestAdmCalibrationHold : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyEndingReleasesTheHold_data();
    void everyEndingReleasesTheHold();
    void aRefusedPutBackKeepsTheHoldUntilCancelSucceeds_data();
    void aRefusedPutBackKeepsTheHoldUntilCancelSucceeds();
    void aNewConnectionEndsAHoldThatCouldNotBePutBack();
    void exitWithParametersNotPutBackSaysSo();
    void aFreshTrackerWaitsForTheHoldToEnd();
};

void TestAdmCalibrationHold::init()
{
    GlobalData::calibrationSet.targetCount = 5;
    MessageBox::clearAnswers();
}

void TestAdmCalibrationHold::everyEndingReleasesTheHold_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("Cancel") << "cancel";
    QTest::newRow("Finish") << "finish";
    QTest::newRow("another tracker connected") << "tracker";
    QTest::newRow("program closed") << "exit";
}

void TestAdmCalibrationHold::everyEndingReleasesTheHold()
{
    QFETCH(QString, ending);
    AdmRun run;
    QVERIFY(run.openWizard());
    QVERIFY(holdStands(run));
    QVERIFY(!anotherWriteStores(run));
    MessageBox::clearShown();

    if (ending == QLatin1String("cancel")) {
        run.clickWizardButton(QWizard::CancelButton);
        QVERIFY(run.advanceUntil([&] { return !run.wizard()->isVisible(); }));
    } else if (ending == QLatin1String("finish")) {
        run.startMeasuring(3, true);
        QVERIFY(run.runUntilPage(ALCWizard::ResultPageId));
        QVERIFY(run.runUntilFitted());
        run.clickWizardButton(QWizard::FinishButton);
        QVERIFY(!run.wizard()->isVisible());
    } else if (ending == QLatin1String("tracker")) {
        run.h.pressDisconnect();
        run.h.simulator().setTrackerId(AdmRun::kTrackerId + 1);
        QVERIFY(run.h.connectAndHome());
        run.clickWizardButton(QWizard::CancelButton);
        QVERIFY(run.advanceUntil([&] { return !run.wizard()->isVisible(); }));
    } else {
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QVERIFY(run.h.window()->close());
        QVERIFY(!MessageBox::lastText().contains(QStringLiteral("could not be put back")));
    }
    QVERIFY(!holdStands(run));
    if (ending != QLatin1String("exit"))
        QVERIFY(anotherWriteStores(run));
}

void TestAdmCalibrationHold::aRefusedPutBackKeepsTheHoldUntilCancelSucceeds_data()
{
    QTest::addColumn<QString>("refused");
    QTest::newRow("the parameters") << "updateAdmUserParam";
    QTest::newRow("their instance") << "instanceABCfromPrm";
    QTest::newRow("a switch") << "setADMCalibrationSwitch";
    QTest::newRow("the read-back") << "getAdmUserParam";
}

void TestAdmCalibrationHold::aRefusedPutBackKeepsTheHoldUntilCancelSucceeds()
{
    QFETCH(QString, refused);
    AdmRun run;
    storeTheCalibration(run);
    const Params own = paramsInForce(run);
    QVERIFY(run.openWizard());
    run.startMeasuring(3, false);
    const int homesBefore = run.h.callCount(QStringLiteral("Home"));

    run.h.simulator().failNextCall(refused, ORV_ERR_BEAM_BROKEN);
    MessageBox::clearShown();
    run.clickWizardButton(QWizard::CancelButton);
    run.advanceUntil([] { return false; }, 20);

    // The wizard stays, says why and what the tracker runs on; nothing homes or closes it.
    QVERIFY(run.wizard()->isVisible());
    QCOMPARE(run.h.callCount(QStringLiteral("Home")), homesBefore);
    const QString told = MessageBox::lastText();
    QVERIFY2(told.contains(QStringLiteral("could not be put back")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("The laser beam is broken")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("instead of its own B = %1 mm").arg(double(own[0]), 0, 'g', 7)), qPrintable(told));
    QVERIFY(run.wizard()->provisionalValues().held());

    // No other write stores what is in force meanwhile.
    MessageBox::clearShown();
    QVERIFY(!anotherWriteStores(run));
    QVERIFY2(MessageBox::lastText().contains(QStringLiteral("could not put the tracker's own values back")),
             qPrintable(MessageBox::lastText()));
    QCOMPARE(paramsInFile(run), own);

    // Cancel again: the parameters go back, the home closes the wizard, the hold ends.
    run.clickWizardButton(QWizard::CancelButton);
    QVERIFY(run.advanceUntil([&] { return !run.wizard()->isVisible(); }));
    QCOMPARE(paramsInForce(run), own);
    QVERIFY(!run.h.simulator().admCalibrationSwitch());
    QVERIFY(!holdStands(run));
    QVERIFY(anotherWriteStores(run));
    QCOMPARE(paramsInFile(run), own);
}

// The tracker reloads its PRM file on a new connection: what a failed put-back left in force is
// gone, and with it the reason to hold other writes back.
void TestAdmCalibrationHold::aNewConnectionEndsAHoldThatCouldNotBePutBack()
{
    AdmRun run;
    storeTheCalibration(run);
    const Params own = paramsInForce(run);
    QVERIFY(run.openWizard());
    run.h.simulator().failNextCall(QStringLiteral("updateAdmUserParam"), ORV_ERR_BEAM_BROKEN);
    run.clickWizardButton(QWizard::CancelButton);
    QVERIFY(run.wizard()->isVisible());
    QCOMPARE(run.param(1), 0.0f);

    run.h.pressDisconnect();
    QVERIFY(run.h.connectAndHome());
    QCOMPARE(paramsInForce(run), own);
    QVERIFY(!holdStands(run));
    QVERIFY(anotherWriteStores(run));
    QCOMPARE(paramsInFile(run), own);

    run.clickWizardButton(QWizard::CancelButton);
    QVERIFY(run.advanceUntil([&] { return !run.wizard()->isVisible(); }));
    QCOMPARE(paramsInForce(run), own);
}

void TestAdmCalibrationHold::exitWithParametersNotPutBackSaysSo()
{
    AdmRun run;
    storeTheCalibration(run);
    const Params own = paramsInForce(run);
    QVERIFY(run.openWizard());
    run.h.simulator().failNextCall(QStringLiteral("updateAdmUserParam"), ORV_ERR_BEAM_BROKEN);
    MessageBox::clearShown();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QVERIFY(run.h.window()->close());

    const QString told = MessageBox::lastText();
    QVERIFY2(told.contains(QStringLiteral("runs on them until it restarts")), qPrintable(told));
    QVERIFY2(told.contains(QStringLiteral("ADM Calibration: B = 0 mm, A = 0")), qPrintable(told));
    QCOMPARE(run.param(1), 0.0f);
    QCOMPARE(paramsInFile(run), own);
}

void TestAdmCalibrationHold::aFreshTrackerWaitsForTheHoldToEnd()
{
    AdmRun run;
    storeTheCalibration(run);
    QVERIFY(run.openWizard());
    SimulatorWindow *simWindow = run.h.window()->simulatorWindow();
    auto *fresh = simWindow->findChild<QPushButton *>(QStringLiteral("freshTrackerButton"));
    QVERIFY(fresh);
    QVERIFY(QFile::exists(run.h.simulator().prmFilePath()));

    MessageBox::clearShown();
    MessageBox::setNextAnswer(QMessageBox::Yes);
    fresh->click();
    QVERIFY2(MessageBox::lastText().contains(QStringLiteral("Finish or cancel the ADM Calibration first")),
             qPrintable(MessageBox::lastText()));
    QVERIFY(QFile::exists(run.h.simulator().prmFilePath()));
    MessageBox::clearAnswers();

    run.clickWizardButton(QWizard::CancelButton);
    QVERIFY(run.advanceUntil([&] { return !run.wizard()->isVisible(); }));
    MessageBox::setNextAnswer(QMessageBox::Yes);
    fresh->click();
    QVERIFY(!QFile::exists(run.h.simulator().prmFilePath()));
}

QTEST_MAIN(TestAdmCalibrationHold)
#include "tst_admcalibrationhold.moc"
