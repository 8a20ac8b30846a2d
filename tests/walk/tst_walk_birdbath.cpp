// The birdbath calibration as a user walks it, on both routes: the operator puts the SMR where
// the pages ask, the correction lands in the tracker's PRM file, and a second run finds the
// birdbath within tolerance.

#include "WalkSession.h"
#include "WindowSystemInput.h"

#include <MessageBox.h>
#include <UserAccount.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <QTextEdit>
#include <QWizard>

#include <cmath>

namespace {

// The 1.5" nest's true distance; a fresh simulated tracker believes it 0.012 mm longer.
constexpr double kNestMm = 210.0;
const QString kNestKey = QStringLiteral("BirdBath.Distance0");

enum Pick { AlignPick = QWizard::CustomButton1, OutsidePick = QWizard::CustomButton2, InsidePick = QWizard::CustomButton3 };

bool chooseOneAndHalfInch(QWizard *wizard, bool scaleBar)
{
    auto *size = wizard->currentPage()->findChild<QCheckBox *>(QStringLiteral("checkBox_oneHalfSMR"));
    WALK(size);
    if (!size->isChecked())
        walk::tick(size);
    WALK(size->isChecked());
    if (scaleBar) {
        auto *route = wizard->currentPage()->findChild<QRadioButton *>(QStringLiteral("radScalebar"));
        WALK(route && route->isEnabled());
        walk::tick(route);
    }
    return walk::next(wizard);
}

// Picks until the page lets the user on; a series may be refused and taken again.
bool pickThrough(QWizard *wizard, int pickButton, int picks)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        walk::pick(wizard, pickButton, picks);
        if (walk::next(wizard, TestWait::kMs / 3))
            return true;
    }
    return false;
}

// Apply starts ticked for the size, out of tolerance as it is: Finish corrects the nest.
bool finish(QWizard *wizard)
{
    auto *apply = wizard->currentPage()->findChild<QCheckBox *>(QStringLiteral("checkBox_oneHalfSMR"));
    WALK(apply && apply->isEnabled() && apply->isChecked());
    return walk::closeWith(wizard, wizard->button(QWizard::FinishButton));
}

bool walkConventional(QWizard *wizard, QString *verdict)
{
    WALK(chooseOneAndHalfInch(wizard, false));
    WALK(walk::next(wizard));                          // the set-up picture
    WALK(pickThrough(wizard, AlignPick, 2));           // outside alignment
    WALK(pickThrough(wizard, OutsidePick, 6));         // outside distance
    WALK(walk::next(wizard));                          // inside comments
    WALK(pickThrough(wizard, AlignPick, 2));           // inside alignment
    WALK(pickThrough(wizard, InsidePick, 6));          // inside distance
    *verdict = walk::pageText(wizard);
    return finish(wizard);
}

bool walkScaleBar(QWizard *wizard, QString *verdict)
{
    WALK(chooseOneAndHalfInch(wizard, true));
    WALK(walk::next(wizard));                          // the scale-bar comments
    auto *length = wizard->currentPage()->findChild<QTextEdit *>(QStringLiteral("inputDist"));
    WALK(length);
    length->setFocus();
    QTest::keyClicks(length, QStringLiteral("1000"));   // the bar's length as its certificate says
    WALK(walk::next(wizard));
    WALK(pickThrough(wizard, AlignPick, 2));           // the bar's two ends, far enough apart
    WALK(pickThrough(wizard, InsidePick, 2));          // the bar measured
    *verdict = walk::pageText(wizard);
    return finish(wizard);
}

// On the outside alignment: Target 1 picked, the operator at Target 2 now holds the SMR there
// (no longer following the page, so nothing brings the beam back unasked), "Break the beam" and
// Pick. The page takes no point and says why. Its home finds no SMR in the nest; once the SMR is
// put there and homed, the operator follows the page again, brings the SMR to Target 2, and the
// pick is taken.
bool walkBeamBrokenAtTheAlignmentPick(QWizard *wizard, QWidget *simulator, QString *refusal)
{
    WALK(chooseOneAndHalfInch(wizard, false));
    WALK(walk::next(wizard));                          // the set-up picture
    // Target 1; on a busy machine the tracker may not yet follow the SMR the operator has just
    // put there, and the Pick is refused: it is picked again, as a user does.
    MessageBox::clearShown();
    for (int attempt = 0; attempt < 5 && walk::fieldText(wizard, "trk2Val") != QStringLiteral("Pick"); ++attempt)
        walk::pick(wizard, AlignPick, 1);
    if (walk::fieldText(wizard, "trk2Val") != QStringLiteral("Pick"))
        qWarning("Target 1 not taken; the page said: %s", qPrintable(MessageBox::lastText()));
    WALK(walk::fieldText(wizard, "trk2Val") == QStringLiteral("Pick"));
    WALK(walk::waitForOperator());                     // the SMR at Target 2
    WALK(walk::stopFollowing(simulator));
    MessageBox::clearShown();
    walk::press(simulator, "breakBeamButton");
    walk::click(wizard->button(QWizard::WizardButton(AlignPick)));
    *refusal = MessageBox::lastText();
    WALK(walk::fieldText(wizard, "trk2Val") == QStringLiteral("Pick"));

    auto *note = wizard->currentPage()->findChild<QWidget *>(QStringLiteral("nestWaitNote"));
    WALK(note);
    WALK(WalkSession::waitFor([note] { return note->isVisible(); }));
    walk::press(simulator, "placeInNestButton");
    windowSystem::click(note->findChild<QAbstractButton *>(QStringLiteral("homeAgainButton")));
    WALK(WalkSession::waitFor([note] { return !note->isVisible(); }));
    walk::press(simulator, "followProcedureCheck");
    // Once the beam holds the target again, Target 2 is taken; on a busy machine the operator may
    // still be bringing it back at the first Pick, which then is refused as well.
    for (int attempt = 0; attempt < 5 && walk::fieldText(wizard, "trk2Val") != QStringLiteral("Done"); ++attempt)
        walk::pick(wizard, AlignPick, 1);
    WALK(walk::fieldText(wizard, "trk2Val") == QStringLiteral("Done"));
    return walk::closeWith(wizard, wizard->button(QWizard::CancelButton));
}

// On the outside distance page: Target 1 picked with the mouse, Target 2 by Enter (the focus on
// Pick since the click). While the page waits for the SMR at the other place, the focus is on the
// page, not on Back; once the page asks again, Enter takes the next point there.
bool walkDistancePickedByEnter(QWizard *wizard, QStringList *focusWhileWaiting)
{
    WALK(chooseOneAndHalfInch(wizard, false));
    WALK(walk::next(wizard));                          // the set-up picture
    WALK(pickThrough(wizard, AlignPick, 2));           // outside alignment
    const int distancePage = wizard->currentId();
    QAbstractButton *pick = wizard->button(QWizard::WizardButton(OutsidePick));
    walk::pick(wizard, OutsidePick, 1);                // Target 1, clicked
    WALK(WalkSession::waitFor([wizard] { return walk::fieldText(wizard, "trk2Val").startsWith(QStringLiteral("Pick 1")); }));
    // Target 2 and Target 1 again by Enter: each taken point shows the next pick's prompt.
    const struct
    {
        const char *prompt;
        const char *shows;
    } picks[] = {{"trk1Val", "Pick 2"}, {"trk2Val", "Pick 2"}};
    for (const auto &next : picks) {
        WALK(walk::waitForOperator());
        WALK(walk::answer(pick));                      // Enter on Pick
        WALK(WalkSession::waitFor([&] { return !pick->isEnabled() || wizard->currentId() != distancePage; }));
        *focusWhileWaiting << walk::describeFocus();
        WALK(wizard->currentId() == distancePage);
        WALK(WalkSession::waitFor([&] {
            return walk::fieldText(wizard, next.prompt).startsWith(QLatin1String(next.shows));
        }));
    }
    WALK(wizard->currentId() == distancePage);
    return walk::closeWith(wizard, wizard->button(QWizard::CancelButton));
}

// On the outside alignment page, by Tab alone from where the focus is (at most 14 presses): the
// focus reaches Pick, past the REALTIME INFO table, and Enter there takes Target 1.
bool tabToTheAlignmentPick(QWizard *wizard, QStringList *focusPath)
{
    WALK(chooseOneAndHalfInch(wizard, false));
    WALK(walk::next(wizard));                          // the set-up picture
    QAbstractButton *pick = wizard->button(QWizard::WizardButton(AlignPick));
    WALK(WalkSession::waitFor([pick] { return pick->isVisible() && pick->isEnabled(); }));
    WALK(WalkSession::waitFor([wizard] { return QApplication::activeWindow() == wizard; }));
    for (int tab = 0; tab < 14 && QApplication::focusWidget() != pick; ++tab) {
        *focusPath << walk::describeFocus();
        walk::key(Qt::Key_Tab);
    }
    *focusPath << walk::describeFocus();
    WALK(QApplication::focusWidget() == pick);
    WALK(walk::waitForOperator());
    WALK(walk::answer(pick));
    WALK(WalkSession::waitFor([wizard] { return walk::fieldText(wizard, "trk2Val") == QStringLiteral("Pick"); }));
    return walk::closeWith(wizard, wizard->button(QWizard::CancelButton));
}

} // namespace

class WalkBirdbath : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { UserAccount::overrideBuiltInAdministrator(std::nullopt); }

    void bothRoutes_data()
    {
        QTest::addColumn<bool>("scaleBar");
        QTest::newRow("conventional") << false;
        QTest::newRow("scale bar") << true;
    }

    void bothRoutes()
    {
        QFETCH(bool, scaleBar);
        // The scale-bar route is offered to the machine's administrator.
        UserAccount::overrideBuiltInAdministrator(scaleBar);
        WalkSession session("60");
        QVERIFY(session.start());
        for (int run = 0; run < 2; ++run) {
            int outcome = 0;
            QString verdict;
            const auto watch = walk::whenWizardShows(
                [&](QWizard *wizard) {
                    return scaleBar ? walkScaleBar(wizard, &verdict) : walkConventional(wizard, &verdict);
                },
                &outcome);
            QVERIFY2(session.runProcedure("actionBirdbath", outcome), qPrintable(QStringLiteral("run %1").arg(run)));
            const double nest = session.prmValue(kNestKey);
            QVERIFY2(std::fabs(nest - kNestMm) < 0.003, qPrintable(QStringLiteral("run %1: %2").arg(run).arg(nest, 0, 'f', 6)));
            if (run == 1)
                QVERIFY2(verdict.contains(QStringLiteral("result is within tolerance")), qPrintable(verdict));
        }
        QVERIFY(session.trackerLog().contains(QStringLiteral("Birdbath Calibration started at: ")));
    }

    void alignmentPickReachedByTab()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        int outcome = 0;
        QStringList focusPath;
        const auto watch =
            walk::whenWizardShows([&](QWizard *wizard) { return tabToTheAlignmentPick(wizard, &focusPath); }, &outcome);
        QVERIFY2(session.runProcedure("actionBirdbath", outcome), qPrintable(focusPath.join(QStringLiteral(" | "))));
        for (const QString &focus : qAsConst(focusPath))
            QVERIFY2(!focus.contains(QStringLiteral("QTableWidget")), qPrintable(focusPath.join(QStringLiteral(" | "))));
    }

    void distancePagePickedByEnterStaysThere()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        int outcome = 0;
        QStringList focusWhileWaiting;
        const auto watch = walk::whenWizardShows(
            [&](QWizard *wizard) { return walkDistancePickedByEnter(wizard, &focusWhileWaiting); }, &outcome);
        QVERIFY(session.runProcedure("actionBirdbath", outcome));
        for (const QString &focus : qAsConst(focusWhileWaiting))
            QVERIFY2(!focus.contains(QStringLiteral("Back")) && !focus.contains(QStringLiteral("Cancel")), qPrintable(focus));
    }

    void beamBrokenAtAnAlignmentPickTakesNoPoint()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        QWidget *simulator = session.openSimulatorWindow();
        QVERIFY(simulator);
        int outcome = 0;
        QString refusal;
        const auto watch = walk::whenWizardShows(
            [&](QWizard *wizard) { return walkBeamBrokenAtTheAlignmentPick(wizard, simulator, &refusal); }, &outcome);
        QVERIFY(session.runProcedure("actionBirdbath", outcome));
        QVERIFY2(refusal.contains(QStringLiteral("No point was taken")), qPrintable(refusal));
        // Only the pair with a valid Target 2 was judged.
        QCOMPARE(session.trackerLog().count(QStringLiteral("Divergence Verified ---> ")), 1);
    }
};

QTEST_MAIN(WalkBirdbath)
#include "tst_walk_birdbath.moc"
