// The full QVC as a user walks it: the operator carries the SMR to the positions A to D, the
// update lands in the tracker's PRM file, and a second run is good.

#include "WalkSession.h"

#include <MessageBox.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QWizard>

#include <cmath>

namespace {

bool walkQvc(QWizard *wizard, QString *verdict)
{
    // The user gives the window room: the point pages draw their readings only when it has some.
    wizard->resize(760, 560);
    WALK(walk::next(wizard));                          // the introduction
    for (int position = 0; position < 4; ++position) {
        const int page = wizard->currentId();
        walk::pick(wizard, QWizard::CustomButton1, 1);
        // The page moves on by itself once the tracker has measured the point.
        WALK(WalkSession::waitFor([wizard, page] { return wizard->currentId() != page; }));
    }
    *verdict = walk::pageText(wizard);
    return walk::closeWith(wizard, wizard->button(QWizard::CustomButton1));   // Finish/Update
}

// Pick at point A, then "Break the beam" at once, while the tracker measures the point: the page
// does not count the point, stays on A and leaves Abort as the way on, which ends the check.
bool walkBeamLostAtPointA(QWizard *wizard, QWidget *simulator, QString *said)
{
    wizard->resize(760, 560);
    WALK(walk::next(wizard));                          // the introduction
    const int pointA = wizard->currentId();
    walk::pick(wizard, QWizard::CustomButton1, 1);
    walk::press(simulator, "breakBeamButton");
    auto *lost = wizard->currentPage()->findChild<QLabel *>(QStringLiteral("beamLost"));
    WALK(lost);
    WALK(WalkSession::waitFor([lost] { return lost->isVisible() && lost->text().contains(QStringLiteral("cannot use it")); }));
    *said = lost->text();
    WALK(wizard->currentId() == pointA);
    WALK(!wizard->button(QWizard::CustomButton1)->isVisible());
    // The Simulated tracker window no longer asks for position A: the page can take nothing more.
    WALK(WalkSession::waitFor(
        [simulator] { return walk::lineOf(simulator, "askedStepLabel") == QStringLiteral("The page asks for nothing."); }));
    MessageBox::clearShown();
    return walk::closeWith(wizard, wizard->button(QWizard::BackButton));   // Abort
}

// Past the introduction, each point's Pick has the focus once the page offers it, also after the
// Pick of the point before: Space there takes the point, and the page moves on by itself.
bool pickBySpaceOnEveryPoint(QWizard *wizard, QStringList *focusAtPoints)
{
    wizard->resize(760, 560);
    WALK(walk::next(wizard));                          // the introduction
    QAbstractButton *pick = wizard->button(QWizard::CustomButton1);
    for (int position = 0; position < 4; ++position) {
        const int page = wizard->currentId();
        walk::waitForOperator();
        WALK(WalkSession::waitFor([pick] { return pick->isVisible() && pick->isEnabled(); }));
        *focusAtPoints << walk::describeFocus();
        // A Pick before the tracker is ready for the point takes nothing: the user presses again.
        for (int press = 0; press < 3 && wizard->currentId() == page; ++press) {
            WALK(walk::answer(pick, Qt::Key_Space));
            WalkSession::waitFor([wizard, page] { return wizard->currentId() != page; });
        }
        WALK(wizard->currentId() != page);
    }
    return walk::closeWith(wizard, wizard->button(QWizard::CustomButton1));   // Finish/Update
}

} // namespace

class WalkQvc : public QObject
{
    Q_OBJECT

private slots:
    void updateWrittenAndSecondRunGood()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        for (int run = 0; run < 2; ++run) {
            int outcome = 0;
            QString verdict;
            const auto watch = walk::whenWizardShows([&](QWizard *wizard) { return walkQvc(wizard, &verdict); }, &outcome);
            QVERIFY2(session.runProcedure("action_Qvc", outcome), qPrintable(QStringLiteral("run %1").arg(run)));
            QVERIFY2(verdict.contains(QStringLiteral("The QVC is good")), qPrintable(verdict));
            // The update is in the tracker's parameter file.
            for (int parameter = 0; parameter < 6; ++parameter)
                QVERIFY(std::isfinite(session.prmValue(QStringLiteral("QVC.Param%1").arg(parameter))));
        }
    }

    void pickHasTheFocusOnEveryPoint()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        int outcome = 0;
        QStringList focusAtPoints;
        const auto watch = walk::whenWizardShows(
            [&](QWizard *wizard) { return pickBySpaceOnEveryPoint(wizard, &focusAtPoints); }, &outcome);
        QVERIFY2(session.runProcedure("action_Qvc", outcome), qPrintable(focusAtPoints.join(QStringLiteral(" | "))));
    }

    void beamLostWhileAPointIsMeasuredLeavesOnlyAbort()
    {
        // A clock slow enough that the user's click lands while the tracker measures the point.
        WalkSession session("5");
        QVERIFY(session.start());
        QWidget *simulator = session.openSimulatorWindow();
        QVERIFY(simulator);
        int outcome = 0;
        QString said;
        const auto watch = walk::whenWizardShows(
            [&](QWizard *wizard) { return walkBeamLostAtPointA(wizard, simulator, &said); }, &outcome);
        QVERIFY(session.runProcedure("action_Qvc", outcome));
        QVERIFY2(said.contains(QStringLiteral("Abort")), qPrintable(said));
        QVERIFY2(!said.contains(QStringLiteral("again with Pick")), qPrintable(said));
        // The user's own Abort is answered with no error box.
        QVERIFY(session.waitUntilIdle());
        QStringList boxes;
        for (const MessageBox::Shown &box : MessageBox::shown())
            boxes << box.text;
        QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join(QLatin1Char('|'))));
    }
};

QTEST_MAIN(WalkQvc)
#include "tst_walk_qvc.moc"
