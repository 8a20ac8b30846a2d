// While a modeless ADM wizard is open the tracker runs with the ADM correction as that run needs
// it (the calibration zeroes it): nothing else may start beside it.
#include "ALCWizard.h"
#include "MainWindowHarness.h"
#include "SimulatorCalls.h"

#include <MessageBox.h>

#include <QAction>
#include <QPushButton>
#include <QTest>
#include <QWizard>

namespace {

// What a user may still do beside the open wizard: look, hide, leave.
const char *const onlyShowing[] = {"action_About", "actionAbout_Software", "actionBasic", "action_SwitchCooridinates",
                                   "actionH_ide", "action_Exit"};

// Procedures, tools and whatever changes the tracker, the connection or the user mode.
const char *const launchers[] = {
    "action_ADMLinear",      "actionADM_Verification", "actionADM_Verify",      "actionTemperature_Comp",
    "actionBirdbath",        "action_Qvc",             "action_OnePointQVC",    "actionOne_Point_QVC",
    "actionOnePointFBCheck", "actionStatic_Measurement", "actionDiagnostic_Data", "actionTTL_On",
    "actionDynamic",         "action_Diagnosis",       "actionPID_Calibration", "actionEncoder_Calib",
    "actionLaseralign",      "actionDynamic_Data",     "actionRtdata",          "actionPRM_Recovery",
    "action_Home",           "action_Jog",             "action_Connect",        "action_Configuration",
    "action_NormalUser",     "actionLogin",            "actionVirtual_Level",   "actionHome_Manager"};

QMap<QString, bool> enabledStates(MainWindowHarness &h)
{
    QMap<QString, bool> states;
    for (const char *name : launchers)
        states.insert(QLatin1String(name), h.child<QAction>(name)->isEnabled());
    states.insert(QStringLiteral("push_ADM"), h.child<QPushButton>("push_ADM")->isEnabled());
    states.insert(QStringLiteral("push_QVC"), h.child<QPushButton>("push_QVC")->isEnabled());
    return states;
}

// Opens the ADM calibration as the user does: its action, then the home it starts first.
ALCWizard *openCalibration(MainWindowHarness &h)
{
    h.child<QAction>("action_ADMLinear")->trigger();
    if (!h.runUntilHomed())
        return nullptr;
    auto *wizard = h.window()->findChild<ALCWizard *>();
    return wizard && wizard->isVisible() ? wizard : nullptr;
}

} // namespace

class tst_AdmWizardOpen : public QObject
{
    Q_OBJECT

private slots:
    void init() { MessageBox::clearShown(); }

    void everyOtherLauncherWaitsForTheOpenCalibration()
    {
        MainWindowHarness h;
        QVERIFY(h.connectAndHome());
        const QMap<QString, bool> before = enabledStates(h);
        QVERIFY(before.value(QStringLiteral("action_Qvc")));
        QVERIFY(before.value(QStringLiteral("push_ADM")));

        ALCWizard *wizard = openCalibration(h);
        QVERIFY(wizard);
        QVERIFY(wizard->inCalibrationMode());
        for (const char *name : launchers)
            QVERIFY2(!h.child<QAction>(name)->isEnabled(), name);
        QVERIFY(!h.child<QPushButton>("push_ADM")->isEnabled());
        QVERIFY(!h.child<QPushButton>("push_QVC")->isEnabled());
        for (const char *name : onlyShowing)
            QVERIFY2(h.child<QAction>(name)->isEnabled(), name);
        QVERIFY(h.child<QPushButton>("push_report")->isEnabled());

        // Cancel re-homes and closes the wizard: every launcher is as it was.
        wizard->button(QWizard::CancelButton)->click();
        for (int i = 0; i < 20 && wizard->isVisible(); ++i)
            h.advance();
        QVERIFY(!wizard->isVisible());
        QCOMPARE(enabledStates(h), before);
    }

    // An action the window enables while the wizard is open (the end of a connection gives the
    // Connect action back) comes into force only when the wizard has closed.
    void anActionEnabledMeanwhileWaitsForTheClose()
    {
        MainWindowHarness h;
        QVERIFY(h.connectAndHome());
        ALCWizard *wizard = openCalibration(h);
        QVERIFY(wizard);
        QAction *connect = h.child<QAction>("action_Connect");
        connect->setEnabled(true);
        QVERIFY(!connect->isEnabled());

        wizard->button(QWizard::CancelButton)->click();
        for (int i = 0; i < 20 && wizard->isVisible(); ++i)
            h.advance();
        QVERIFY(!wizard->isVisible());
        QVERIFY(connect->isEnabled());
    }

    // A procedure whose home could not start still waits for the next home; the calibration's
    // home opens the calibration, and the waiting procedure is refused with the reason.
    void aProcedureResumedByTheSameHomeIsRefused()
    {
        MainWindowHarness h;
        QVERIFY(h.connectAndHome());
        h.window()->device()->PowerDisable();
        h.child<QAction>("actionBirdbath")->trigger();   // its home refused at once
        QCOMPARE(h.window()->currentTask(), 0);
        QCOMPARE(h.window()->device()->PowerEnable(), int(ORV_OK));
        MessageBox::clearShown();

        h.child<QAction>("action_ADMLinear")->trigger();
        QCOMPARE(h.openedUntilHomed(), QStringList{QStringLiteral("ALCWizard")});
        QCOMPARE(MessageBox::lastText(),
                 QStringLiteral("The ADM Calibration is open. Finish or cancel it before you start another procedure."));
    }
};

QTEST_MAIN(tst_AdmWizardOpen)
#include "tst_admwizardopen.moc"
