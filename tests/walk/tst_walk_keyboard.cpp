// The procedures walked by keyboard alone: the shortcut typed in the main window, then Tab, Space
// and Enter on whatever has the focus, each when the page asks. The program puts the focus where
// the page asks; the walk never moves it. The simulated operator places the SMR.

#include "KeyboardPages.h"
#include "WalkSession.h"

#include <MessageBox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QWizard>

#include <cmath>
#include <memory>

namespace {

enum Pick { AlignPick = QWizard::CustomButton1, OutsidePick = QWizard::CustomButton2, InsidePick = QWizard::CustomButton3 };

// The 1.5" nest's true distance; a fresh simulated tracker believes it 0.012 mm longer.
constexpr double kNestMm = 210.0;

// The birdbath's method page: the 1.5" size ticked (Tab to it, Space) where it is not, on the
// conventional route chosen from the start, and Enter.
bool chooseOneAndHalfInch(QWizard *wizard)
{
    auto *size = wizard->currentPage()->findChild<QCheckBox *>(QStringLiteral("checkBox_oneHalfSMR"));
    auto *conventional = wizard->currentPage()->findChild<QRadioButton *>(QStringLiteral("radConventional"));
    WALK(size && conventional && conventional->isChecked());
    if (!size->isChecked()) {
        WALK(walk::tabTo(size));
        WALK(walk::key(Qt::Key_Space));
    }
    WALK(size->isChecked());
    return walk::enterOnTheChoices(wizard);
}

bool birdbath(QWizard *wizard)
{
    WALK(chooseOneAndHalfInch(wizard));
    WALK(walk::nextByEnter(wizard));                   // the set-up picture
    WALK(walk::pickPage(wizard, AlignPick));           // outside alignment
    WALK(walk::pickPage(wizard, OutsidePick));         // outside distance
    WALK(walk::nextByEnter(wizard));                   // inside comments
    WALK(walk::pickPage(wizard, AlignPick));           // inside alignment
    WALK(walk::pickPage(wizard, InsidePick));          // inside distance
    auto *apply = wizard->currentPage()->findChild<QCheckBox *>(QStringLiteral("checkBox_oneHalfSMR"));
    WALK(apply && apply->isChecked());
    WALK(walk::answer(wizard->button(QWizard::FinishButton)));
    return WalkSession::waitFor([wizard] { return !wizard->isVisible(); });
}

// The full QVC: Space on each point's Pick where the focus is once the operator holds the SMR
// there (the page moves on by itself), Enter on Finish/Update.
bool fullQvc(QWizard *wizard)
{
    wizard->resize(760, 560);   // the point pages draw their readings only when they have room
    WALK(walk::nextByEnter(wizard));                   // the introduction
    QAbstractButton *pick = wizard->button(QWizard::CustomButton1);
    for (int position = 0; position < 4; ++position) {
        const int page = wizard->currentId();
        // A Pick before the tracker is ready for the point takes nothing: the user presses again.
        for (int press = 0; press < 3 && wizard->currentId() == page; ++press) {
            walk::waitForOperator();
            WALK(walk::answer(pick, Qt::Key_Space));
            WalkSession::waitFor([wizard, page] { return wizard->currentId() != page; });
        }
        WALK(wizard->currentId() != page);
    }
    WALK(walk::answer(wizard->button(QWizard::CustomButton1)));   // Finish/Update
    return WalkSession::waitFor([wizard] { return !wizard->isVisible(); });
}

int measuredPoints(QWizard *wizard)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Measured Points (\\d+)")).match(wizard->currentPage()->title());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The ADM verification: the wizard opens with the keyboard on its first choice (once the home it
// starts has ended), automatic points: Space chooses them, Enter for Next; Enter on Next once three points are in, Enter on
// Finish/Report.
bool admVerification(WalkSession &session, QWizard *wizard, QString *result)
{
    auto *automatic = wizard->currentPage()->findChild<QRadioButton *>(QStringLiteral("stablePt"));
    WALK(automatic);
    WALK(session.waitUntilIdle());   // the wizard homes the tracker as it opens: the user waits for it
    if (!WalkSession::waitFor([automatic] { return QApplication::focusWidget() == automatic; }))
        qWarning("walk: the focus is on %s", qPrintable(walk::describeFocus()));
    WALK(QApplication::focusWidget() == automatic);
    WALK(walk::key(Qt::Key_Space));
    WALK(automatic->isChecked());
    WALK(walk::enterOnTheChoices(wizard));
    WALK(WalkSession::waitFor([wizard] { return measuredPoints(wizard) >= 3; }));
    WALK(walk::nextByEnter(wizard));
    *result = walk::pageText(wizard);
    WALK(walk::answer(wizard->button(QWizard::FinishButton)));
    return WalkSession::waitFor([wizard] { return !wizard->isVisible(); });
}

bool frontBack(QWizard *wizard)
{
    WALK(walk::nextByEnter(wizard));                   // the introduction
    WALK(walk::measureByEnter(wizard));
    WALK(walk::answer(wizard->button(QWizard::FinishButton)));   // Finish/Report
    return WalkSession::waitFor([wizard] { return !wizard->isVisible(); });
}

bool onePointQvc(QWizard *wizard)
{
    WALK(walk::nextByEnter(wizard));                   // the introduction
    WALK(walk::measureByEnter(wizard));
    WALK(walk::answer(wizard->button(QWizard::CustomButton1)));  // Finish/Update, one Enter
    return WalkSession::waitFor([wizard] { return !wizard->isVisible(); });
}

} // namespace

class WalkKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void birdbathConventional()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        int outcome = 0;
        const auto watch = walk::whenWizardShows(birdbath, &outcome);
        QVERIFY(session.runProcedureByShortcut("actionBirdbath", outcome));
        const double nest = session.prmValue(QStringLiteral("BirdBath.Distance0"));
        QVERIFY2(std::fabs(nest - kNestMm) < 0.003, qPrintable(QString::number(nest, 'f', 6)));
    }

    void fullQvc()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        int outcome = 0;
        const auto watch = walk::whenWizardShows(::fullQvc, &outcome);
        QVERIFY(session.runProcedureByShortcut("action_Qvc", outcome));
        QVERIFY(std::isfinite(session.prmValue(QStringLiteral("QVC.Param0"))));
    }

    // Ctrl+P; the front-back check that follows the update opens with the keyboard too.
    void onePointQvcThenFrontBack()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        int onePoint = 0;
        int frontBackOutcome = 0;
        std::unique_ptr<QObject> frontBackWatch;
        const auto watch = walk::whenWizardShows(
            [&](QWizard *wizard) {
                const bool walked = onePointQvc(wizard);
                if (walked)
                    frontBackWatch = walk::whenWizardShows(frontBack, &frontBackOutcome);
                return walked;
            },
            &onePoint);
        QVERIFY(session.runProcedureByShortcut("actionOne_Point_QVC", onePoint));
        QVERIFY(WalkSession::waitFor([&frontBackOutcome] { return frontBackOutcome != 0; }, 2 * TestWait::kMs));
        QCOMPARE(frontBackOutcome, 1);
        QVERIFY(std::isfinite(session.prmValue(QStringLiteral("QVC.Param3"))));
        QVERIFY(session.trackerLog().contains(QStringLiteral("FrontBack Sight Check at: ")));
    }

    // Ctrl+V in the main window: the wizard, kept open beside it, takes the keyboard.
    void admVerification()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        int outcome = 0;
        QString result;
        const auto watch =
            walk::whenWizardShows([&](QWizard *wizard) { return ::admVerification(session, wizard, &result); }, &outcome);
        QVERIFY(session.runProcedureByShortcut("actionADM_Verification", outcome));
        QVERIFY2(result.contains(QStringLiteral("points are collected")), qPrintable(result));
        QVERIFY(session.trackerLog().contains(QStringLiteral("ADM Verification at: ")));
    }
};

QTEST_MAIN(WalkKeyboard)
#include "tst_walk_keyboard.moc"
