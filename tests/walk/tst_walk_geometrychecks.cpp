// The one-point QVC and the front-back sight check it leads to, as a user walks them: the
// operator takes the SMR beyond 2 m, the beam deviations land in the PRM file, and both checks
// leave their blocks in the tracker log.

#include "PressGestures.h"
#include "ScreenGrey.h"
#include "WalkSession.h"
#include "WindowSystemInput.h"

#include <MessageBox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QMessageBox>
#include <QStatusBar>
#include <QTest>
#include <QWizard>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Measures on the current page and waits until the page has moved on by itself.
bool measureAndWait(QWizard *wizard)
{
    const int page = wizard->currentId();
    walk::pick(wizard, QWizard::CustomButton2, 1);
    return WalkSession::waitFor([wizard, page] { return wizard->currentId() != page; });
}

// The distance column of a line of the front-back check's log block (NaN when none).
double distanceColumn(const QString &block, const char *line)
{
    for (const QString &row : block.split(QLatin1Char('\n'))) {
        const QStringList columns = row.split(QLatin1Char('\t'));
        if (columns.size() == 4 && columns.first() == QLatin1String(line)) {
            bool ok = false;
            const double value = columns.last().trimmed().toDouble(&ok);
            return ok ? value : std::nan("");
        }
    }
    return std::nan("");
}

bool walkFrontBack(QWizard *wizard)
{
    WALK(walk::next(wizard));                          // the introduction
    WALK(measureAndWait(wizard));
    return walk::closeWith(wizard, wizard->button(QWizard::FinishButton));
}

bool walkOnePointQvc(QWizard *wizard)
{
    WALK(walk::next(wizard));                          // the introduction
    WALK(measureAndWait(wizard));
    return walk::closeWith(wizard, wizard->button(QWizard::CustomButton1));   // Finish/Update
}

// "Fail the next task" in the Simulated tracker window with the SMR where the page asks and the
// beam holding, then Measure: the result page names the failure that happened.
bool walkFailedFrontBack(QWizard *wizard, QWidget *simulator, QString *said)
{
    WALK(walk::next(wizard));                          // the introduction
    WALK(walk::waitForOperator());
    walk::press(simulator, "failNextTaskButton");
    WALK(measureAndWait(wizard));
    *said = walk::fieldText(wizard, "prompt");
    return walk::closeWith(wizard, wizard->button(QWizard::FinishButton));
}

// Measure once it is offered, then "Break the beam" while the tracker turns over; true once the
// page has moved on without a result.
bool measureThenBreakTheBeam(QWizard *wizard, QWidget *simulator)
{
    QAbstractButton *measure = wizard->button(QWizard::CustomButton2);
    WALK(WalkSession::waitFor([measure] { return measure->isVisible() && measure->isEnabled(); }));
    const int page = wizard->currentId();
    walk::click(measure);
    walk::press(simulator, "breakBeamButton");
    return WalkSession::waitFor([wizard, page] { return wizard->currentId() != page; });
}

// "Follow the procedure" off, the SMR placed where the page asks, Measure, then "Break the beam"
// while the tracker turns over: the check has no result, and the page says why.
bool walkBeamBrokenOnePointQvc(QWizard *wizard, QWidget *simulator, QString *said)
{
    auto *follow = simulator->findChild<QCheckBox *>(QStringLiteral("followProcedureCheck"));
    WALK(follow && follow->isChecked());
    walk::press(simulator, "followProcedureCheck");
    WALK(!follow->isChecked());
    WALK(walk::next(wizard));                          // the introduction
    walk::press(simulator, "placeAskedButton");
    WALK(measureThenBreakTheBeam(wizard, simulator));
    *said = walk::fieldText(wizard, "prompt") + QLatin1Char('|') + walk::fieldText(wizard, "diffAZ");
    return walk::closeWith(wizard, wizard->button(QWizard::FinishButton));   // labelled "Cancel"
}

// The one-point QVC by the keyboard: Enter for Next, Measure, then Enter where the focus is on
// the result page, whose Finish button reads "Cancel".
bool walkOnePointQvcByEnter(QWizard *wizard, QString *cancelText)
{
    const int intro = wizard->currentId();
    windowSystem::key(wizard, Qt::Key_Return);
    WALK(wizard->currentId() != intro);
    WALK(measureAndWait(wizard));
    *cancelText = wizard->button(QWizard::FinishButton)->text();
    pressGestures::pauseBeforeTheNextPress();
    windowSystem::key(wizard, Qt::Key_Return);
    return WalkSession::waitFor([wizard] { return !wizard->isVisible(); });
}

struct ResultAfterTheHome
{
    QString statusSaid;
    bool updateEnabled = true;
    bool updateLooksLikeCancel = true;   // drawn as dark as the Cancel that acts
};

// The same lost beam with the operator following the procedure; once the home that follows the
// failed check has ended: what the status bar says of it, and how the page offers Finish/Update.
bool walkOnePointQvcUntilHomed(QWizard *wizard, QWidget *simulator, QStatusBar *status, ResultAfterTheHome *seen)
{
    WALK(walk::next(wizard));                          // the introduction
    WALK(walk::waitForOperator());
    WALK(measureThenBreakTheBeam(wizard, simulator));
    WALK(WalkSession::waitFor([status] { return status->currentMessage().contains(QStringLiteral("successfully")); }));
    seen->statusSaid = status->currentMessage();
    QAbstractButton *update = wizard->button(QWizard::CustomButton1);
    QAbstractButton *cancel = wizard->button(QWizard::FinishButton);
    WALK(update->isVisible() && cancel->isVisible() && cancel->isEnabled());
    seen->updateEnabled = update->isEnabled();
    seen->updateLooksLikeCancel = ScreenGrey::darkest(update) < ScreenGrey::darkest(cancel) + 60;
    return walk::closeWith(wizard, cancel);
}

// The first box that shows for real, answered (from inside its own wait) by Enter where the
// keyboard is; its text in `said`.
std::unique_ptr<QObject> enterOnTheBox(QString *said, int *outcome)
{
    return walk::whenWindowShows(
        "QMessageBox",
        [said](QWidget *box) {
            *said = static_cast<QMessageBox *>(box)->text();
            WALK(WalkSession::waitFor([box] { return QApplication::activeWindow() == box; }));
            pressGestures::pauseBeforeTheNextPress();
            return walk::key(Qt::Key_Return);
        },
        outcome);
}

// On the result page: Measure again, "Break the beam" in the Simulated tracker window while the
// tracker turns over, Enter on the box that says so. Once the home that follows has ended, the
// result page has the keyboard again, on Finish/Report: Enter ends the check.
bool beamLostFromTheResultPage(QWizard *wizard, QWidget *simulator, WalkSession &session, QString *said,
                               QString *keyboardAfterwards)
{
    WALK(walk::next(wizard));                          // the introduction
    WALK(measureAndWait(wizard));
    const int result = wizard->currentId();
    QAbstractButton *measure = wizard->button(QWizard::CustomButton2);
    WALK(WalkSession::waitFor([measure] { return measure->isVisible() && measure->isEnabled(); }));
    walk::click(measure);
    WALK(WalkSession::waitFor([wizard, result] { return wizard->currentId() != result; }));
    // The box shows for real, as the user sees it, for this break of the beam only.
    MessageBox::setInteractive(true);
    int boxAnswered = 0;
    const auto boxWatch = enterOnTheBox(said, &boxAnswered);
    walk::press(simulator, "breakBeamButton");
    const bool answered = WalkSession::waitFor([&boxAnswered] { return boxAnswered != 0; });
    MessageBox::setInteractive(false);
    WALK(answered && boxAnswered == 1);
    WALK(WalkSession::waitFor([wizard, result] { return wizard->currentId() == result; }));
    WALK(session.waitUntilIdle());
    *keyboardAfterwards = walk::describeFocus();
    WALK(walk::answer(wizard->button(QWizard::FinishButton)));
    return WalkSession::waitFor([wizard] { return !wizard->isVisible(); });
}

} // namespace

class WalkGeometryChecks : public QObject
{
    Q_OBJECT

private slots:
    void onePointQvcThenFrontBack()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        int onePoint = 0;
        int frontBack = 0;
        std::unique_ptr<QObject> frontBackWatch;
        const auto watch = walk::whenWizardShows(
            [&](QWizard *wizard) {
                const bool walked = walkOnePointQvc(wizard);
                // After the update the program opens the front-back check by itself.
                if (walked)
                    frontBackWatch = walk::whenWizardShows(walkFrontBack, &frontBack);
                return walked;
            },
            &onePoint);
        QVERIFY(session.runProcedure("actionOne_Point_QVC", onePoint));
        QVERIFY(WalkSession::waitFor([&frontBack] { return frontBack != 0; }));
        QCOMPARE(frontBack, 1);
        QVERIFY(std::isfinite(session.prmValue(QStringLiteral("QVC.Param3"))));
        const QString log = session.trackerLog();
        QVERIFY(log.contains(QStringLiteral("Result of One Point QVC at: ")));
        QVERIFY(log.contains(QStringLiteral("FrontBack Sight Check at: ")));
        // The distances the tracker measured in front and in back sight, whatever the clock
        // speed: one target, so they differ by far less than a millimetre.
        const QString block = log.mid(log.lastIndexOf(QStringLiteral("FrontBack Sight Check at: ")));
        const double front = distanceColumn(block, "FrontSight");
        const double back = distanceColumn(block, "BackSight");
        const double difference = distanceColumn(block, "Difference");
        QVERIFY2(front > 2000.0 && std::fabs(back - front) < 1.0 && std::fabs(difference) < 1.0, qPrintable(block));
    }

    void onePointQvcWithoutAResultLogsNone()
    {
        // A clock slow enough that the beam breaks while the tracker is in back sight.
        WalkSession session("5");
        QVERIFY(session.start());
        QWidget *simulator = session.openSimulatorWindow();
        QVERIFY(simulator);
        int outcome = 0;
        QString said;
        const auto watch = walk::whenWizardShows(
            [&](QWizard *wizard) { return walkBeamBrokenOnePointQvc(wizard, simulator, &said); }, &outcome);
        QVERIFY(session.runProcedure("actionOne_Point_QVC", outcome));
        QVERIFY2(said.contains(QStringLiteral("lost the beam")) && said.contains(QStringLiteral("Invalid value")),
                 qPrintable(said));
        const QString log = session.trackerLog();
        QVERIFY2(!log.contains(QStringLiteral("Result of One Point QVC")), qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("Beam Deviation")), qPrintable(log));
    }

    void enterOnTheOnePointQvcResultWritesIt()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        int onePoint = 0;
        int frontBack = 0;
        QString cancelText;
        std::unique_ptr<QObject> frontBackWatch;
        const auto watch = walk::whenWizardShows(
            [&](QWizard *wizard) {
                const bool walked = walkOnePointQvcByEnter(wizard, &cancelText);
                if (walked)
                    frontBackWatch = walk::whenWizardShows(walkFrontBack, &frontBack);
                return walked;
            },
            &onePoint);
        QVERIFY(session.waitUntilIdle());
        windowSystem::key(session.window(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY(WalkSession::waitFor([&onePoint] { return onePoint != 0; }, 2 * TestWait::kMs));
        QCOMPARE(onePoint, 1);
        QCOMPARE(cancelText, QStringLiteral("Cancel"));
        // The result was written, and the front-back check that shows it followed.
        QVERIFY(std::isfinite(session.prmValue(QStringLiteral("QVC.Param3"))));
        QVERIFY(WalkSession::waitFor([&frontBack] { return frontBack != 0; }));
    }

    void onePointQvcAfterALostBeamOffersNoUpdateAndNamesTheHome()
    {
        WalkSession session("5");
        ResultAfterTheHome seen;
        QVERIFY(walk::walkBesideTheWindow(session, "actionOne_Point_QVC", [&](QWizard *wizard, QWidget *simulator) {
            return walkOnePointQvcUntilHomed(wizard, simulator, session.window()->statusBar(), &seen);
        }));
        QVERIFY(!seen.updateEnabled);
        QVERIFY(!seen.updateLooksLikeCancel);
        QCOMPARE(seen.statusSaid, QStringLiteral("Home: Job finished successfully."));
    }

    // The box a user answers by Enter, the home after it: the result page then has the keyboard.
    void frontBackResultKeepsTheKeyboardAfterTheBeamLostBox()
    {
        WalkSession session("5");
        QString said;
        QString keyboard;
        QVERIFY(walk::walkBesideTheWindow(session, "actionFront_Back_Sight_Check",
                                          [&](QWizard *wizard, QWidget *simulator) {
                                              return beamLostFromTheResultPage(wizard, simulator, session, &said,
                                                                               &keyboard);
                                          }));
        QVERIFY2(said.contains(QStringLiteral("beam")), qPrintable(said));
        QVERIFY2(keyboard.contains(QStringLiteral("Finish/Report")), qPrintable(keyboard));
    }

    void frontBackNamesTheFailedTask()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        QWidget *simulator = session.openSimulatorWindow();
        QVERIFY(simulator);
        int outcome = 0;
        QString said;
        const auto watch = walk::whenWizardShows(
            [&](QWizard *wizard) { return walkFailedFrontBack(wizard, simulator, &said); }, &outcome);
        QVERIFY(session.runProcedure("actionFront_Back_Sight_Check", outcome));
        QVERIFY2(said.contains(QStringLiteral("could not complete the check")), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("no SMR")), qPrintable(said));
    }
};

QTEST_MAIN(WalkGeometryChecks)
#include "tst_walk_geometrychecks.moc"
