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
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>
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

// The parameters as the messages name them.
QString ownText(const Params &params)
{
    return QStringLiteral("B = %1 mm, A = %2, third parameter %3, birdbath offset %4 mm")
        .arg(double(params[0]), 0, 'g', 7)
        .arg(double(params[1]), 0, 'g', 7)
        .arg(double(params[2]), 0, 'g', 7)
        .arg(double(params[3]), 0, 'g', 7);
}

// Puts the tracker's calibration into its PRM file, so that the file tells the user's values from
// the zeroed ones.
void storeTheCalibration(AdmRun &run)
{
    QVERIFY(anotherWriteStores(run));
    QVERIFY(paramsInFile(run)[1] != 0.0f);
}

// The calibration's put-back refused and given up with Close: the wizard closes and the hold stays
// on the tracker.
void leaveTheHoldByClose(AdmRun &run)
{
    QVERIFY(run.openWizard());
    run.h.simulator().failNextCall(QStringLiteral("updateAdmUserParam"), ORV_ERR_BEAM_BROKEN);
    MessageBox::setNextAnswer(QMessageBox::Close);
    run.clickWizardButton(QWizard::CancelButton);
    QVERIFY(!run.wizard()->isVisible());
    QVERIFY(holdStands(run));
}

} // namespace

class TestAdmCalibrationHold : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyEndingReleasesTheHold_data();
    void everyEndingReleasesTheHold();
    void aRefusedPutBackAsksRetryOrClose_data();
    void aRefusedPutBackAsksRetryOrClose();
    void closeLeavesTheHoldUntilTheTrackerIsConnectedAgain();
    void theUsersOwnValuesAreNeverNamedAsTheWrongOnes_data();
    void theUsersOwnValuesAreNeverNamedAsTheWrongOnes();
    void aBoxThatEndsTheCalibrationStandsOverAVisibleWindow_data();
    void aBoxThatEndsTheCalibrationStandsOverAVisibleWindow();
    void exitWithParametersNotPutBackSaysSo();
    void aFreshTrackerWaitsForTheHoldToEnd();
    void aFreshTrackerEndsAHoldLeftByAClosedCalibration();
    void aFreshTrackerAfterAPutBackKeepsItsFactoryValues();
    void aConnectionThatReloadsNothingKeepsTheHold();
    void aConnectionWhoseReadIsRefusedSaysSo_data();
    void aConnectionWhoseReadIsRefusedSaysSo();
    void aFreshTrackerIsRefusedAtTheRetryOrCloseQuestion();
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

void TestAdmCalibrationHold::aRefusedPutBackAsksRetryOrClose_data()
{
    QTest::addColumn<QString>("refused");
    QTest::newRow("the parameters") << "updateAdmUserParam";
    QTest::newRow("a switch") << "setADMCalibrationSwitch";
}

// The box names what the tracker runs on and its own values, and Retry does what it says.
void TestAdmCalibrationHold::aRefusedPutBackAsksRetryOrClose()
{
    QFETCH(QString, refused);
    AdmRun run;
    storeTheCalibration(run);
    const Params own = paramsInForce(run);
    QVERIFY(run.openWizard());
    run.h.window()->show();
    run.startMeasuring(3, false);
    run.advanceUntil([] { return false; }, 20);   // the page's first task ends

    run.h.simulator().failNextCall(refused, ORV_ERR_BEAM_BROKEN);
    MessageBox::clearShown();
    MessageBox::setNextAnswer(QMessageBox::Retry);
    run.clickWizardButton(QWizard::CancelButton);

    QCOMPARE(MessageBox::shown().size(), 1);
    const MessageBox::Shown box = MessageBox::shown().first();
    QVERIFY(box.overVisibleWindow);
    QVERIFY2(box.text.contains(QStringLiteral("could not be put back: The laser beam is broken")), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("runs on B = 0 mm, A = 0")), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("instead of its own %1").arg(ownText(own))), qPrintable(box.text));
    QVERIFY2(box.text.contains(QStringLiteral("Retry to try again, or Close")), qPrintable(box.text));

    // Retry put them back: the home closes the wizard, the hold ends, the file keeps the user's values.
    QVERIFY(run.advanceUntil([&] { return !run.wizard()->isVisible(); }));
    QCOMPARE(paramsInForce(run), own);
    QVERIFY(!run.h.simulator().admCalibrationSwitch());
    QVERIFY(!holdStands(run));
    QVERIFY(anotherWriteStores(run));
    QCOMPARE(paramsInFile(run), own);
}

// A tracker that keeps refusing: Close is the way out. Nothing tries again, no other write or
// procedure goes on the values left in force, and the advice (connect again) can be followed.
void TestAdmCalibrationHold::closeLeavesTheHoldUntilTheTrackerIsConnectedAgain()
{
    AdmRun run;
    storeTheCalibration(run);
    const Params own = paramsInForce(run);
    QVERIFY(run.openWizard());
    const int homesBefore = run.h.callCount(QStringLiteral("Home"));
    run.h.simulator().failNextCall(QStringLiteral("updateAdmUserParam"), ORV_ERR_BEAM_BROKEN, 1000);
    MessageBox::setNextAnswer(QMessageBox::Retry);
    MessageBox::setNextAnswer(QMessageBox::Close);
    MessageBox::clearShown();
    run.clickWizardButton(QWizard::CancelButton);
    run.advanceUntil([] { return false; }, 20);

    QCOMPARE(MessageBox::shown().size(), 2);
    QVERIFY(!run.wizard()->isVisible());
    QCOMPARE(run.h.callCount(QStringLiteral("Home")), homesBefore);
    QCOMPARE(run.param(1), 0.0f);
    QVERIFY(holdStands(run));
    const int putBacks = run.h.callCount(QStringLiteral("updateAdmUserParam"));

    MessageBox::clearShown();
    QVERIFY(!anotherWriteStores(run));
    QVERIFY2(MessageBox::lastText().contains(QStringLiteral("Disconnect and connect the tracker again")),
             qPrintable(MessageBox::lastText()));
    QCOMPARE(paramsInFile(run), own);
    MessageBox::clearShown();
    run.h.child<QAction>("action_ADMLinear")->trigger();
    QVERIFY2(MessageBox::lastText().contains(QStringLiteral("still runs on what the ADM Calibration could not put "
                                                            "back (B = 0 mm, A = 0")),
             qPrintable(MessageBox::lastText()));
    QVERIFY(!run.wizard()->isVisible());
    QCOMPARE(run.h.callCount(QStringLiteral("updateAdmUserParam")), putBacks);

    auto *connection = run.h.child<QAction>("action_Connect");
    QVERIFY(connection->isEnabled());
    run.h.simulator().failNextCall(QStringLiteral("updateAdmUserParam"), 0);
    run.h.pressDisconnect();
    QVERIFY(run.h.connectAndHome());
    QCOMPARE(paramsInForce(run), own);
    QVERIFY(!holdStands(run));
    QVERIFY(anotherWriteStores(run));
    QCOMPARE(paramsInFile(run), own);
    QVERIFY(run.openWizard());
}

void TestAdmCalibrationHold::theUsersOwnValuesAreNeverNamedAsTheWrongOnes_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("told");   // empty: no box, the wizard closes
    QTest::addColumn<bool>("holdStays");
    QTest::newRow("a read-back refused once") << "read" << 1 << QString() << false;
    QTest::newRow("every read refused") << "read" << 2
                                        << "Which values the tracker runs on could not be read (its own are %1)"
                                        << true;
    QTest::newRow("a write answered but not made")
        << "ignore" << 1 << "The tracker reports other values than those written back. The tracker runs on B = 0 mm"
        << true;
    // Back in force, but not wholly put back: the question and the hold come from the same outcome,
    // and the box names the call that was refused.
    QTest::newRow("their instance refused")
        << "instanceABCfromPrm" << 1
        << "The ADM parameters are back in force, but the tracker refused to take the ADM parameters into its ADM "
           "instance: The laser beam is broken"
        << true;

}

void TestAdmCalibrationHold::theUsersOwnValuesAreNeverNamedAsTheWrongOnes()
{
    QFETCH(QString, fault);
    QFETCH(int, times);
    QFETCH(QString, told);
    QFETCH(bool, holdStays);
    AdmRun run;
    storeTheCalibration(run);
    const Params own = paramsInForce(run);
    QVERIFY(run.openWizard());
    if (fault == QLatin1String("read"))
        run.h.simulator().failNextCall(QStringLiteral("getAdmUserParam"), ORV_ERR_BEAM_BROKEN, times);
    else if (fault == QLatin1String("ignore"))
        run.h.simulator().ignoreNextCall(QStringLiteral("updateAdmUserParam"), times);
    else
        run.h.simulator().failNextCall(fault, ORV_ERR_BEAM_BROKEN, times);
    MessageBox::clearShown();
    MessageBox::setNextAnswer(QMessageBox::Close);
    run.clickWizardButton(QWizard::CancelButton);
    run.advanceUntil([&] { return !run.wizard()->isVisible(); });

    QVERIFY(!run.wizard()->isVisible());
    QCOMPARE(holdStands(run), holdStays);
    if (told.isEmpty()) {
        QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::lastText()));
        QCOMPARE(paramsInForce(run), own);
        return;
    }
    QCOMPARE(MessageBox::shown().size(), 1);
    const QString text = MessageBox::lastText();
    QVERIFY2(text.contains(told.arg(ownText(own))), qPrintable(text));
    QVERIFY2(!text.contains(QStringLiteral("runs on %1").arg(ownText(own))), qPrintable(text));
    MessageBox::clearShown();
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QVERIFY(run.h.window()->close());
    const bool exitTellsOfValues = MessageBox::lastText().contains(QStringLiteral("could not put back"));
    QCOMPARE(exitTellsOfValues, holdStays);
    QVERIFY2(!MessageBox::lastText().contains(ownText(own)), qPrintable(MessageBox::lastText()));
}

// The endings that close the wizard and then say why: the box stands over the main window, not
// over the wizard that has gone (it would open behind the main window and block it unseen).
void TestAdmCalibrationHold::aBoxThatEndsTheCalibrationStandsOverAVisibleWindow_data()
{
    QTest::addColumn<QString>("ending");
    QTest::newRow("parameters unread") << "unread";
    QTest::newRow("calibration mode refused") << "mode";
    QTest::newRow("another tracker") << "tracker";
}

void TestAdmCalibrationHold::aBoxThatEndsTheCalibrationStandsOverAVisibleWindow()
{
    QFETCH(QString, ending);
    AdmRun run;
    run.h.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(run.h.window()));
    if (ending == QLatin1String("unread"))
        run.h.simulator().failNextCall(QStringLiteral("getAdmUserParam"), ORV_ERR_BEAM_BROKEN);
    else if (ending == QLatin1String("mode"))
        run.h.simulator().failNextCall(QStringLiteral("setADMCalibFlag"), ORV_ERR_BEAM_BROKEN);
    MessageBox::clearShown();
    run.h.child<QAction>("action_ADMLinear")->trigger();
    if (ending == QLatin1String("tracker")) {
        QVERIFY(run.advanceUntil([&] { return run.wizard() && run.wizard()->isVisible(); }));
        run.h.pressDisconnect();
        run.h.simulator().setTrackerId(AdmRun::kTrackerId + 1);
        QVERIFY(run.h.connectAndHome());
        MessageBox::clearShown();
        run.clickWizardButton(QWizard::CancelButton);
    }
    QVERIFY(run.advanceUntil([&] { return !MessageBox::shown().isEmpty(); }));
    QVERIFY(!run.wizard()->isVisible());
    const MessageBox::Shown box = MessageBox::shown().last();
    QVERIFY2(box.text.contains(QStringLiteral("closed")) || box.text.contains(QStringLiteral("has ended")),
             qPrintable(box.text));
    QVERIFY(box.overVisibleWindow);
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
    QVERIFY2(told.contains(QStringLiteral("could not put back, until it restarts")), qPrintable(told));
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

// The fresh tracker's factory values replace what a closed calibration left in force: nothing is
// left to hold, and the fresh tracker's writes go through.
void TestAdmCalibrationHold::aFreshTrackerEndsAHoldLeftByAClosedCalibration()
{
    AdmRun run;
    storeTheCalibration(run);
    leaveTheHoldByClose(run);
    if (QTest::currentTestFailed())
        return;

    auto *fresh = run.h.window()->simulatorWindow()->findChild<QPushButton *>(QStringLiteral("freshTrackerButton"));
    QVERIFY(fresh);
    MessageBox::clearShown();
    MessageBox::setNextAnswer(QMessageBox::Yes);
    fresh->click();
    QVERIFY(!QFile::exists(run.h.simulator().prmFilePath()));
    QVERIFY(!holdStands(run));
    QVERIFY(anotherWriteStores(run));
}

// The first Cancel put the tracker's own parameters back, but its home failed: the wizard stays
// open with nothing left to put back. A fresh tracker made then keeps its factory values through
// the second Cancel, and a later write stores those, not the old tracker's calibration.
void TestAdmCalibrationHold::aFreshTrackerAfterAPutBackKeepsItsFactoryValues()
{
    AdmRun run;
    run.h.simulator().setPrmValue(QStringLiteral("ADM.UserParam0"), 0.028197246);
    run.h.simulator().setPrmValue(QStringLiteral("ADM.UserParam1"), 2.4926134e-05);
    storeTheCalibration(run);
    const Params own = paramsInForce(run);
    QVERIFY(run.openWizard());
    SimulatorWindow *simWindow = run.h.window()->simulatorWindow();
    simWindow->findChild<QPushButton *>(QStringLiteral("failNextTaskButton"))->click();
    MessageBox::clearShown();
    run.clickWizardButton(QWizard::CancelButton);
    run.advanceUntil([] { return false; }, 20);   // the home that would close the wizard fails
    QVERIFY(run.wizard()->isVisible());
    QCOMPARE(paramsInForce(run), own);
    QVERIFY(!holdStands(run));

    MessageBox::clearShown();
    MessageBox::setNextAnswer(QMessageBox::Yes);
    simWindow->findChild<QPushButton *>(QStringLiteral("freshTrackerButton"))->click();
    QVERIFY(!QFile::exists(run.h.simulator().prmFilePath()));
    const Params factory = paramsInForce(run);
    QVERIFY(factory != own);

    run.clickWizardButton(QWizard::CancelButton);
    QVERIFY(run.advanceUntil([&] { return !run.wizard()->isVisible(); }));
    QCOMPARE(paramsInForce(run), factory);
    QVERIFY(anotherWriteStores(run));
    QCOMPARE(paramsInFile(run), factory);
}

// Without a PRM file a connection reloads nothing: the zeroed correction stays in force, and so
// does the hold, and the user is told what the tracker runs on. The put-back is refused by hand,
// through the Simulated tracker window.
void TestAdmCalibrationHold::aConnectionThatReloadsNothingKeepsTheHold()
{
    AdmRun run;
    QVERIFY(!QFile::exists(run.h.simulator().prmFilePath()));
    QVERIFY(run.openWizard());
    SimulatorWindow *simWindow = run.h.window()->simulatorWindow();
    simWindow->findChild<QPushButton *>(QStringLiteral("failNextWriteButton"))->click();
    MessageBox::clearShown();
    MessageBox::setNextAnswer(QMessageBox::Close);
    run.clickWizardButton(QWizard::CancelButton);
    QVERIFY(!run.wizard()->isVisible());
    QVERIFY2(MessageBox::lastText().contains(QStringLiteral("could not be put back: The tracker refused the parameter "
                                                            "write")),
             qPrintable(MessageBox::lastText()));
    QCOMPARE(run.param(1), 0.0f);
    QVERIFY(holdStands(run));

    MessageBox::clearShown();
    run.h.pressDisconnect();
    QVERIFY(run.h.connectAndHome());
    QCOMPARE(run.param(0), 0.0f);
    QCOMPARE(run.param(1), 0.0f);
    QVERIFY(holdStands(run));
    QStringList told;
    for (const MessageBox::Shown &box : MessageBox::shown())
        told << box.text;
    const QString advice = QStringLiteral("Connecting again did not bring back the values of its PRM file: put its "
                                          "PRM file back and connect it again");
    QVERIFY2(told.filter(advice).filter(QStringLiteral("ADM Calibration: B = 0 mm, A = 0")).size() == 1,
             qPrintable(told.join(QLatin1String("\n---\n"))));

    // Every refusal from now on advises what can still end the hold, not another connection alone.
    MessageBox::clearShown();
    QVERIFY(!anotherWriteStores(run));
    QVERIFY(!QFile::exists(run.h.simulator().prmFilePath()));
    for (const char *procedure : {"action_ADMLinear", "actionTemperature_Comp"}) {
        run.h.child<QAction>(procedure)->trigger();
        QVERIFY2(MessageBox::lastText().contains(QStringLiteral("still runs on what the ADM Calibration could not "
                                                                "put back (B = 0 mm, A = 0")),
                 qPrintable(MessageBox::lastText()));
    }
    QCOMPARE(MessageBox::shown().size(), 3);
    for (const MessageBox::Shown &box : MessageBox::shown()) {
        QVERIFY2(box.text.contains(advice), qPrintable(box.text));
        QVERIFY2(!box.text.contains(QStringLiteral("it reloads its PRM file")), qPrintable(box.text));
    }
    QVERIFY(!run.wizard()->isVisible());

    // The fresh tracker's factory values end it.
    MessageBox::setNextAnswer(QMessageBox::Yes);
    simWindow->findChild<QPushButton *>(QStringLiteral("freshTrackerButton"))->click();
    QVERIFY(!holdStands(run));
    QVERIFY(run.param(1) != 0.0f);
    QVERIFY(anotherWriteStores(run));
}

void TestAdmCalibrationHold::aConnectionWhoseReadIsRefusedSaysSo_data()
{
    QTest::addColumn<int>("refusals");   // reads of the values in force refused after the connection
    QTest::newRow("refused once: read again") << 1;
    QTest::newRow("refused again") << 2;
}

// The hold left by a closed calibration, the PRM file there: a connection whose reads of the values
// in force are refused. One refusal is read again, as after a put-back, and the reloaded values
// end the hold; where the read stays refused the box names the refused read, not a missing file.
void TestAdmCalibrationHold::aConnectionWhoseReadIsRefusedSaysSo()
{
    QFETCH(int, refusals);
    AdmRun run;
    storeTheCalibration(run);
    const Params own = paramsInForce(run);
    leaveTheHoldByClose(run);
    if (QTest::currentTestFailed())
        return;

    run.h.pressDisconnect();
    SimulatorWindow *simWindow = run.h.window()->simulatorWindow();
    simWindow->findChild<QPushButton *>(QStringLiteral("failNextReadButton"))->click();
    if (refusals > 1)
        run.h.simulator().failNextCall(QStringLiteral("getAdmUserParam"), ORV_ERR_TIMEOUT, refusals - 1);
    MessageBox::clearShown();
    QVERIFY(run.h.connectAndHome());
    QCOMPARE(paramsInForce(run), own);
    QStringList told;
    for (const MessageBox::Shown &box : MessageBox::shown())
        told << box.text;
    const QString all = told.join(QLatin1String("\n---\n"));
    QVERIFY2(!all.contains(QStringLiteral("did not bring back")) && !all.contains(QStringLiteral("once its PRM file")),
             qPrintable(all));

    if (refusals == 1) {
        QVERIFY2(told.isEmpty(), qPrintable(all));
        QVERIFY(!holdStands(run));
        QVERIFY(run.openWizard());
        return;
    }
    QVERIFY(holdStands(run));
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QStringLiteral("After connecting, the values the tracker runs on could not be read: "
                                                  "The tracker did not answer in time.")),
             qPrintable(all));
    QVERIFY2(told.first().contains(QStringLiteral("\nADM Calibration\n")), qPrintable(all));
    MessageBox::clearShown();
    run.h.child<QAction>("action_ADMLinear")->trigger();
    QVERIFY2(MessageBox::lastText().contains(QStringLiteral("Disconnect and connect the tracker again (Operations > "
                                                            "Disconnect, then Connect): the values in force are read "
                                                            "again.")),
             qPrintable(MessageBox::lastText()));

    // As advised: the next connection reads them, and they are the tracker's own.
    run.h.pressDisconnect();
    QVERIFY(run.h.connectAndHome());
    QVERIFY(!holdStands(run));
    QVERIFY(run.openWizard());
}

// While a refused put-back asks Retry or Close with the calibration's wizard open, the user asks
// the Simulated tracker window for a fresh tracker: refused, the calibration named, nothing removed.
void TestAdmCalibrationHold::aFreshTrackerIsRefusedAtTheRetryOrCloseQuestion()
{
    AdmRun run;
    storeTheCalibration(run);
    QVERIFY(run.openWizard());
    run.h.window()->show();
    auto *fresh = run.h.window()->simulatorWindow()->findChild<QPushButton *>(QStringLiteral("freshTrackerButton"));
    QVERIFY(fresh);
    run.h.simulator().failNextCall(QStringLiteral("updateAdmUserParam"), ORV_ERR_BEAM_BROKEN);
    MessageBox::clearShown();
    MessageBox::setInteractive(true);
    const auto silent = qScopeGuard([] { MessageBox::setInteractive(false); });

    QString question;
    QString refusal;
    bool fileKept = false;
    QTimer atTheQuestion;
    QObject::connect(&atTheQuestion, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !question.isEmpty())
            return;
        question = box->text();
        // Should the fresh tracker be asked for, it gets its Yes.
        MessageBox::setNextAnswer(QMessageBox::Yes);
        fresh->click();
        refusal = MessageBox::lastText();
        fileKept = QFile::exists(run.h.simulator().prmFilePath());
        MessageBox::clearAnswers();
        box->button(QMessageBox::Close)->click();
    });
    atTheQuestion.start(5);
    run.clickWizardButton(QWizard::CancelButton);
    QVERIFY(run.advanceUntil([&] { return !run.wizard()->isVisible(); }));
    atTheQuestion.stop();

    QVERIFY2(question.contains(QStringLiteral("Retry to try again, or Close")), qPrintable(question));
    QVERIFY2(refusal.contains(QStringLiteral("the ADM Calibration could not put the tracker's own values back yet")),
             qPrintable(refusal));
    QVERIFY(fileKept);
    QVERIFY(holdStands(run));
    QCOMPARE(run.param(1), 0.0f);
}

QTEST_MAIN(TestAdmCalibrationHold)
#include "tst_admcalibrationhold.moc"
