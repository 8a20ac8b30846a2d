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

// What a user may still do beside the open wizard: look, hide, leave. Every other action of the
// window (procedures, tools, and whatever changes the tracker, the connection or the user mode)
// waits for the wizard, also one added later.
const QStringList onlyShowing = {
    QStringLiteral("action_About"),       QStringLiteral("actionAbout_Software"), QStringLiteral("actionBasic"),
    QStringLiteral("action_SwitchCooridinates"), QStringLiteral("actionH_ide"), QStringLiteral("action_Show"),
    QStringLiteral("action_Exit"),        QStringLiteral("actionHelp"),           QStringLiteral("action_Report"),
    QStringLiteral("actionAbort_Task"),   QStringLiteral("actionPlimcal_Logo"),   QStringLiteral("action_Plimcal_Logo")};

QList<QAction *> launchers(MainWindowHarness &h)
{
    QList<QAction *> found;
    for (QAction *action : h.window()->findChildren<QAction *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!action->menu() && !onlyShowing.contains(action->objectName()))
            found << action;
    }
    return found;
}

QMap<QString, bool> enabledStates(MainWindowHarness &h)
{
    QMap<QString, bool> states;
    for (QAction *action : launchers(h))
        states.insert(action->objectName(), action->isEnabled());
    states.insert(QStringLiteral("push_ADM"), h.child<QPushButton>("push_ADM")->isEnabled());
    states.insert(QStringLiteral("push_QVC"), h.child<QPushButton>("push_QVC")->isEnabled());
    return states;
}

bool cancelAndClose(MainWindowHarness &h, ALCWizard *wizard)
{
    wizard->button(QWizard::CancelButton)->click();
    for (int i = 0; i < 20 && wizard->isVisible(); ++i)
        h.advance();
    return !wizard->isVisible();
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
        for (const char *name : {"action_AccSearch", "action_Virtual_Level", "actionFront_Back_Sight_Check",
                                 "actionLanguageSettings", "action_ADMLinear", "actionHome_Manager"})
            QVERIFY2(before.contains(QLatin1String(name)), name);

        ALCWizard *wizard = openCalibration(h);
        QVERIFY(wizard);
        QVERIFY(wizard->inCalibrationMode());
        for (QAction *action : launchers(h))
            QVERIFY2(!action->isEnabled(), qPrintable(action->objectName()));
        QVERIFY(!h.child<QPushButton>("push_ADM")->isEnabled());
        QVERIFY(!h.child<QPushButton>("push_QVC")->isEnabled());
        for (const char *name : {"action_About", "actionAbout_Software", "actionBasic", "action_SwitchCooridinates",
                                 "actionH_ide", "action_Exit"})
            QVERIFY2(h.child<QAction>(name)->isEnabled(), name);
        QVERIFY(h.child<QPushButton>("push_report")->isEnabled());

        // Cancel re-homes and closes the wizard: every launcher is as it was.
        QVERIFY(cancelAndClose(h, wizard));
        QCOMPARE(enabledStates(h), before);
    }

    // What the window does to an action while the wizard is open (the end of a connection gives
    // the Connect action back, a disconnection takes the procedures away, an entry is shown)
    // comes into force only when the wizard has closed.
    void aChangeMeanwhileWaitsForTheClose()
    {
        MainWindowHarness h;
        QVERIFY(h.connectAndHome());
        QAction *connect = h.child<QAction>("action_Connect");
        QAction *home = h.child<QAction>("action_Home");
        QAction *shown = h.child<QAction>("actionTTL_On");
        shown->setVisible(false);
        ALCWizard *wizard = openCalibration(h);
        QVERIFY(wizard);

        connect->setEnabled(true);
        home->setEnabled(false);
        shown->setVisible(true);
        QVERIFY(!connect->isEnabled());
        QVERIFY(!home->isEnabled());
        QVERIFY(!shown->isEnabled());

        QVERIFY(cancelAndClose(h, wizard));
        QVERIFY(connect->isEnabled());
        QVERIFY(!home->isEnabled());
        QVERIFY(shown->isEnabled());
    }

    // The birdbath asked while the calibration's home runs waits for the same home; that home
    // opens the calibration, and the birdbath is then refused with the reason.
    void aProcedureResumedByTheSameHomeIsRefused()
    {
        MainWindowHarness h;
        QVERIFY(h.connectAndHome());
        MessageBox::clearShown();

        h.child<QAction>("action_ADMLinear")->trigger();
        QCOMPARE(h.window()->currentTask(), int(ORV_TASK_HOME));
        h.child<QAction>("actionBirdbath")->trigger();
        QCOMPARE(h.openedUntilHomed(), QStringList{QStringLiteral("ALCWizard")});
        QCOMPARE(MessageBox::lastText(),
                 QStringLiteral("The ADM Calibration is open. Finish or cancel it before you start another procedure."));
    }
};

QTEST_MAIN(tst_AdmWizardOpen)
#include "tst_admwizardopen.moc"
