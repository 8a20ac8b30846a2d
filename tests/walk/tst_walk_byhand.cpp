// What the user does by hand in the "Simulated tracker" window while a procedure runs, with the
// mouse and keyboard only: the operator switched off and the SMR placed where the page asks,
// the SMR taken off the asked place and put back, trigger pulses sent, the beam broken and
// restored, a PRM upload failed, an error given to the tracker. The window answers beside every
// procedure, and the procedures take what it does. Once a page asks nothing more, the window
// says so and the operator leaves the SMR where it is.

#include "CoordinateDisplay.h"
#include "SimulatedOperator.h"
#include "TextWidget.h"
#include "WalkSession.h"
#include "WindowSystemInput.h"

#include <FileDialog.h>
#include <MessageBox.h>
#include <UserAccount.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <QWizard>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

namespace {

const QString kNestKey = QStringLiteral("BirdBath.Distance0");

bool pageAsks(QWidget *simulator, const QString &step)
{
    return WalkSession::waitFor(
        [&] { return walk::lineOf(simulator, "askedStepLabel") == QStringLiteral("The page asks: ") + step; });
}

const QString kAsksNothing = QStringLiteral("The page asks for nothing.");

// The window's line on the target says it rests there, the beam holding it.
bool targetRests(QWidget *simulator, const QString &where, int timeoutMs = TestWait::kMs)
{
    const QString line = QStringLiteral("The target rests %1. The beam holds it.").arg(where);
    return WalkSession::waitFor([&] { return walk::lineOf(simulator, "targetStateLabel") == line; }, timeoutMs);
}

bool beamLostShown(QWizard *wizard)
{
    auto *lost = wizard->currentPage()->findChild<QLabel *>(QStringLiteral("beamLost"));
    return lost && lost->isVisible();
}

bool pickOffered(QWizard *wizard)
{
    QAbstractButton *pick = wizard->button(QWizard::CustomButton1);
    return pick->isVisible() && pick->isEnabled();
}

// The full QVC up to its result. By hand, each point is placed with "Place where the page asks",
// and on point B the beam is broken and brought back before the point is taken: the page says
// the beam is lost, and takes the point once it is back. Else the operator places the points.
bool walkQvcToResult(QWizard *wizard, QWidget *simulator, bool byHand)
{
    wizard->resize(760, 560);   // the point pages draw their readings only with some room
    WALK(walk::next(wizard));
    for (int position = 0; position < 4; ++position) {
        const int page = wizard->currentId();
        if (byHand) {
            WALK(pageAsks(simulator, QStringLiteral("SMR to QVC position %1").arg(QChar(QLatin1Char('A').unicode() + position))));
            walk::press(simulator, "placeAskedButton");
        }
        if (byHand && position == 1) {
            WALK(WalkSession::waitFor([wizard] { return pickOffered(wizard); }));
            walk::press(simulator, "breakBeamButton");
            WALK(WalkSession::waitFor([wizard] { return beamLostShown(wizard) && !pickOffered(wizard); }));
            walk::press(simulator, "restoreBeamButton");
            WALK(WalkSession::waitFor([wizard] { return !beamLostShown(wizard); }));
        }
        WALK(WalkSession::waitFor([wizard] { return pickOffered(wizard); }));
        walk::click(wizard->button(QWizard::CustomButton1));   // Pick
        WALK(WalkSession::waitFor([wizard, page] { return wizard->currentId() != page; }));
    }
    return true;
}

// The full QVC, its update written.
bool walkQvc(QWizard *wizard, QWidget *simulator, bool byHand, QString *verdict)
{
    WALK(walkQvcToResult(wizard, simulator, byHand));
    *verdict = walk::pageText(wizard);
    return walk::closeWith(wizard, wizard->button(QWizard::CustomButton1));   // Finish/Update
}

// On point B, where the operator put the SMR, the user moves it to 2500 mm: too near, the page
// offers no Pick. "Place where the page asks" puts it back on B, the operator following or not.
bool moveOffPointB(QWizard *wizard, QWidget *simulator, bool following)
{
    const QString atB = QStringLiteral("at azimuth 0.000 deg, elevation 0.000 deg, 3500.0 mm");
    WALK(targetRests(simulator, atB));
    if (!following)
        WALK(walk::stopFollowing(simulator));
    walk::typeInto(simulator, "distanceEdit", QStringLiteral("2500"));
    walk::press(simulator, "placeTargetButton");
    if (!following) {
        WALK(targetRests(simulator, QStringLiteral("at azimuth 0.000 deg, elevation 0.000 deg, 2500.0 mm")));
        WALK(WalkSession::waitFor([wizard] { return !pickOffered(wizard); }));
    }
    walk::press(simulator, "placeAskedButton");
    return targetRests(simulator, atB);
}

// The full QVC, the operator placing A and B; from B on, the SMR as moveOffPointB leaves it to
// the operator (following) or to the user's "Place where the page asks".
bool walkQvcMovingOffB(QWizard *wizard, QWidget *simulator, bool following)
{
    wizard->resize(760, 560);   // the point pages draw their readings only with some room
    WALK(walk::next(wizard));
    for (int position = 0; position < 4; ++position) {
        const int page = wizard->currentId();
        WALK(pageAsks(simulator, QStringLiteral("SMR to QVC position %1").arg(QChar(QLatin1Char('A').unicode() + position))));
        if (position == 1)
            WALK(moveOffPointB(wizard, simulator, following));
        else if (position > 1 && !following)
            walk::press(simulator, "placeAskedButton");
        WALK(WalkSession::waitFor([wizard] { return pickOffered(wizard); }));
        walk::click(wizard->button(QWizard::CustomButton1));   // Pick
        WALK(WalkSession::waitFor([wizard, page] { return wizard->currentId() != page; }));
    }
    return walk::closeWith(wizard, wizard->button(QWizard::CustomButton1));   // Finish/Update
}

bool runQvc(WalkSession &session, QWidget *simulator, bool byHand, QString *verdict)
{
    int outcome = 0;
    const auto watch = walk::whenWizardShows(
        [&](QWizard *wizard) { return walkQvc(wizard, simulator, byHand, verdict); }, &outcome);
    return session.runProcedure("action_Qvc", outcome);
}

// TTL data: the page waits for the pulses; the user sends them from the window, 3 and then 2.
bool walkTtlByHand(QWizard *wizard, QWidget *simulator, const QString &saveAs)
{
    WALK(walk::type(wizard->currentPage(), "inputPoints", QStringLiteral("5")));
    WALK(walk::next(wizard));
    walk::click(wizard->button(QWizard::CustomButton1));   // Start
    WALK(pageAsks(simulator, QStringLiteral("Send 5 trigger pulses")));
    const struct
    {
        int pulses;
        int taken;   // records the page counts afterwards
        const char *status;
    } sends[] = {{1, 1, "1 pulse sent, 1 record taken."},
                 {2, 3, "2 pulses sent, 2 records taken."},
                 {2, 5, "2 pulses sent, 2 records taken."}};
    for (const auto &send : sends) {
        walk::typeInto(simulator, "ttlPulseCountSpin", QString::number(send.pulses));
        walk::press(simulator, "sendTtlPulsesButton");
        WALK(walk::lineOf(simulator, "simulatorStatus") == QLatin1String(send.status));
        WALK(WalkSession::waitFor([&] { return walk::fieldText(wizard, "lineEdit") == QString::number(send.taken); }));
    }
    // Every pulse is in: nothing more is asked.
    WALK(WalkSession::waitFor([&] { return walk::lineOf(simulator, "askedStepLabel") == kAsksNothing; }));
    FileDialog::setNextAnswer(saveAs);
    return walk::closeWith(wizard, wizard->button(QWizard::FinishButton));   // Save
}

// Static data while the operator brings the SMR to rest point after point: after the first point
// the user breaks the beam (the page's live reading turns to "not tracking") and restores it;
// the collection goes on to its last point and is saved.
bool walkStaticWithBeamBreak(QWizard *wizard, QWidget *simulator, const QString &saveAs)
{
    WALK(walk::type(wizard->currentPage(), "samplePts", QStringLiteral("3")));
    WALK(walk::type(wizard->currentPage(), "avgPeriod", QStringLiteral("1")));
    WALK(walk::next(wizard));
    auto *live = wizard->currentPage()->findChild<CoordinateDisplay *>(QStringLiteral("rt_value"));
    WALK(live);
    WALK(WalkSession::waitFor([&] { return walk::fieldText(wizard, "lineEdit") == QStringLiteral("1"); }));
    walk::press(simulator, "breakBeamButton");
    WALK(WalkSession::waitFor([live] { return live->lastState() == 0; }));
    walk::press(simulator, "restoreBeamButton");
    WALK(WalkSession::waitFor([live] { return live->lastState() == 2; }));
    WALK(WalkSession::waitFor(
        [&] { return walk::fieldText(wizard, "lineEdit") == QStringLiteral("Static data collection complete"); }));
    // With the last point taken the operator is asked nothing more and leaves the SMR there.
    WALK(walk::lineOf(simulator, "askedStepLabel") == kAsksNothing);
    FileDialog::setNextAnswer(saveAs);
    return walk::closeWith(wizard, wizard->button(QWizard::FinishButton));   // Save
}

// Static data with the operator off: the ask line says what the automatic point waits for (the
// SMR moved to the next position and held still there, until its distance scatters less than the
// error band); no point comes while it rests where it is, and once the user places it where the
// page asks the point is taken.
bool walkStaticOperatorOff(QWizard *wizard, QWidget *simulator, const QString &saveAs)
{
    WALK(walk::stopFollowing(simulator));
    WALK(walk::type(wizard->currentPage(), "samplePts", QStringLiteral("1")));
    WALK(walk::type(wizard->currentPage(), "avgPeriod", QStringLiteral("1")));
    WALK(walk::next(wizard));
    WALK(pageAsks(simulator, QStringLiteral("SMR to the next position, then hold it still until its distance "
                                            "scatters less than the error band, 0.005 mm")));
    WALK(walk::fieldText(wizard, "lineEdit") == QStringLiteral("0"));
    walk::press(simulator, "placeAskedButton");
    WALK(WalkSession::waitFor(
        [&] { return walk::fieldText(wizard, "lineEdit") == QStringLiteral("Static data collection complete"); }));
    WALK(walk::lineOf(simulator, "askedStepLabel") == kAsksNothing);
    FileDialog::setNextAnswer(saveAs);
    return walk::closeWith(wizard, wizard->button(QWizard::FinishButton));   // Save
}

// The tracker's error that a home found no SMR in the nest has been shown.
bool noTargetInNestShown()
{
    const QList<MessageBox::Shown> shown = MessageBox::shown();
    return std::any_of(shown.begin(), shown.end(), [](const MessageBox::Shown &box) {
        return box.text.startsWith(QStringLiteral("The home found no target in the birdbath nest."));
    });
}

// On outside target 2 the user breaks the beam: the page re-homes the tracker. Following, the
// operator puts the SMR into the nest for the home and brings it back to target 2 once the head
// is still. Not following, nobody does: the home finds no SMR in the nest and says so, the SMR
// stays on target 2 until the user puts it into the nest and presses the page's Home, that home
// succeeds, and "Place where the page asks" brings it back to target 2; the operator then
// follows again.
bool rehomeOnOutsideTarget2(QWizard *wizard, QWidget *simulator, bool following)
{
    const QString atTarget2 = QStringLiteral("at azimuth 30.000 deg, elevation 0.000 deg, 3000.0 mm");
    WALK(pageAsks(simulator, QStringLiteral("SMR onto outside target 2")));
    WALK(targetRests(simulator, atTarget2));
    if (!following)
        WALK(walk::stopFollowing(simulator));
    MessageBox::clearShown();
    walk::press(simulator, "breakBeamButton");
    if (!following) {
        WALK(WalkSession::waitFor(noTargetInNestShown));
        const QString brokenOnTarget2 = QStringLiteral("The target rests %1. The beam is broken.").arg(atTarget2);
        WALK(WalkSession::waitFor([&] { return walk::lineOf(simulator, "targetStateLabel") == brokenOnTarget2; }));
        walk::press(simulator, "placeInNestButton");
        auto *home = wizard->currentPage()->findChild<QAbstractButton *>(QStringLiteral("homeAgainButton"));
        WALK(home && WalkSession::waitFor([home] { return home->isVisible() && home->isEnabled(); }));
        windowSystem::click(home);
        WALK(targetRests(simulator, QStringLiteral("in the 1.5\" nest")));
        WALK(WalkSession::waitFor([home] { return !home->isVisible(); }));
        walk::press(simulator, "placeAskedButton");
    }
    WALK(targetRests(simulator, atTarget2));
    if (!following)
        walk::press(simulator, "followProcedureCheck");
    return true;
}

enum BirdbathPick {
    NoPick = 0,
    AlignPick = QWizard::CustomButton1,
    OutsidePick = QWizard::CustomButton2,
    InsidePick = QWizard::CustomButton3,
};

// A birdbath page's series: that many picks, or none (Next alone).
struct BirdbathStep
{
    BirdbathPick pick;
    int times;
};

// From the set-up picture on; the scale-bar route from its alignment on.
const BirdbathStep kConventionalSteps[] = {{NoPick, 0}, {AlignPick, 2}, {OutsidePick, 6},
                                           {NoPick, 0}, {AlignPick, 2}, {InsidePick, 6}};
const BirdbathStep kScaleBarSteps[] = {{AlignPick, 2}, {InsidePick, 2}};

// The series picked until the page says the size is done; a refused series starts over with Next.
bool pickUntilDone(QWizard *wizard, int pick, int times)
{
    const auto done = [wizard] { return walk::fieldText(wizard, "trk2Val").endsWith(QLatin1String("Done")); };
    QAbstractButton *next = wizard->button(QWizard::NextButton);
    for (int attempt = 0; attempt < 3 && !done(); ++attempt) {
        walk::pick(wizard, pick, times);
        WALK(WalkSession::waitFor([next] { return next->isEnabled(); }));
        if (!done())
            walk::click(next);
    }
    return done();
}

// The birdbath pages step by step, the operator placing the SMR, each series picked until the page
// lets the user on; on the page of the pick doneOn (if any), only until its size is done.
// onOutsideTarget2, if given, runs once the first point of the outside distance is taken.
template <size_t count>
bool walkBirdbathSteps(QWizard *wizard, const BirdbathStep (&steps)[count], BirdbathPick doneOn,
                       const std::function<bool()> &onOutsideTarget2 = {})
{
    for (const BirdbathStep &step : steps) {
        if (step.pick == OutsidePick && onOutsideTarget2) {
            walk::pick(wizard, OutsidePick, 1);
            WALK(onOutsideTarget2());
        }
        if (doneOn != NoPick && step.pick == doneOn)
            return pickUntilDone(wizard, step.pick, step.times);
        bool on = step.pick == NoPick && walk::next(wizard);
        for (int attempt = 0; !on && attempt < 3; ++attempt) {
            // A series may be refused and taken again. After a re-home the page may ask for its
            // series to start over (Next) instead of a pick: the wait for Pick is shorter there.
            walk::pick(wizard, step.pick, step.times, onOutsideTarget2 ? TestWait::kMs / 6 : TestWait::kMs);
            on = walk::next(wizard, TestWait::kMs / 3);
        }
        WALK(on);
    }
    return doneOn == NoPick;
}

// The birdbath calibration on the conventional route, the operator placing the SMR, up to its
// result page, with Apply ticked for the 1.5" size; onOutsideTarget2, if given, runs once the
// first point of the outside distance is taken.
bool walkBirdbathToResult(QWizard *wizard, const std::function<bool()> &onOutsideTarget2 = {})
{
    WALK(walk::chooseOneAndHalfInch(wizard, false));
    WALK(walkBirdbathSteps(wizard, kConventionalSteps, NoPick, onOutsideTarget2));
    auto *apply = wizard->currentPage()->findChild<QCheckBox *>(QStringLiteral("checkBox_oneHalfSMR"));
    WALK(apply && apply->isEnabled());
    if (!apply->isChecked())
        walk::tick(apply);
    return apply->isChecked();
}

// The upload fails once, made to from the window right before Finish: the wizard stays with
// nothing written and the fault used; the second Finish writes.
bool finishAfterAFailedUpload(WalkSession &session, QWizard *wizard, QWidget *simulator, const QString &before)
{
    walk::press(simulator, "failNextUploadButton");
    WALK(walk::lineOf(simulator, "faultStateLabel") == QStringLiteral("The next PRM upload will fail."));
    QAbstractButton *finish = wizard->button(QWizard::FinishButton);
    walk::click(finish);
    WALK(WalkSession::waitFor(
        [&] { return walk::lineOf(simulator, "faultStateLabel") == QStringLiteral("No fault is waiting."); }));
    WALK(wizard->isVisible());
    WALK(session.prmText() == before);
    return walk::closeWith(wizard, finish);
}

// The operator acts within one reaction of an ask or of the tracker's head coming to rest, and
// looks as often whether the SMR is still where the page asks: over this many of its reactions a
// resting operator has had every chance to move the SMR.
constexpr int kRestingMs = 8 * SimulatedOperator::reactionMs;
// The window's line on the target follows the tracker at the window's own pace: the line that
// has held this long tells where the SMR rests.
constexpr int kSteadyLineMs = 2 * SimulatedOperator::reactionMs;

// Once the tracker is idle, the window's line on the target when it has held still.
bool targetAtRest(WalkSession &session, QWidget *simulator, QString *line)
{
    WALK(session.waitUntilIdle());
    *line = walk::lineOf(simulator, "targetStateLabel");
    QElapsedTimer held;
    held.start();
    return WalkSession::waitFor([&] {
        const QString now = walk::lineOf(simulator, "targetStateLabel");
        if (now != *line) {
            *line = now;
            held.restart();
        }
        return line->startsWith(QStringLiteral("The target rests")) && held.elapsed() >= kSteadyLineMs;
    });
}

// The window says the page asks for nothing, and the SMR, once at rest, stays where it is though
// the operator follows the procedure.
bool operatorRests(WalkSession &session, QWidget *simulator)
{
    const auto asksNothing = [simulator] { return walk::lineOf(simulator, "askedStepLabel") == kAsksNothing; };
    WALK(asksNothing());
    auto *follow = simulator->findChild<QCheckBox *>(QStringLiteral("followProcedureCheck"));
    WALK(follow && follow->isChecked());
    QString rest;
    WALK(targetAtRest(session, simulator, &rest));
    WALK(!WalkSession::waitFor(
        [&] { return !asksNothing() || walk::lineOf(simulator, "targetStateLabel") != rest; }, kRestingMs));
    return true;
}

bool toOutsideDistanceDone(QWizard *wizard)
{
    return walk::chooseOneAndHalfInch(wizard, false) && walkBirdbathSteps(wizard, kConventionalSteps, OutsidePick);
}

bool toInsideDistanceDone(QWizard *wizard)
{
    return walk::chooseOneAndHalfInch(wizard, false) && walkBirdbathSteps(wizard, kConventionalSteps, InsidePick);
}

bool toScaleBarDone(QWizard *wizard)
{
    WALK(walk::chooseOneAndHalfInch(wizard, true));
    WALK(walk::next(wizard));   // the scale-bar comments
    WALK(walk::type(wizard->currentPage(), "inputDist", QString::number(SimulatedOperator::scaleBarLengthMm)));
    WALK(walk::next(wizard));
    return walkBirdbathSteps(wizard, kScaleBarSteps, InsidePick);
}

bool toQvcResult(QWizard *wizard)
{
    return walkQvcToResult(wizard, nullptr, false);
}

bool toOnePointQvcResult(QWizard *wizard)
{
    WALK(walk::next(wizard));   // the introduction
    const int page = wizard->currentId();
    walk::pick(wizard, QWizard::CustomButton2, 1);   // the point beyond 2 m
    return WalkSession::waitFor([wizard, page] { return wizard->currentId() != page; });
}

// Three automatic points; the result page has fitted its line.
bool toAdmCalibrationResult(QWizard *wizard)
{
    WALK(walk::startAutomaticAdmCalibration(wizard, 3));
    return WalkSession::waitFor([wizard] {
        auto *slope = wizard->currentPage()->findChild<TextWidget *>(QStringLiteral("coefA"));
        return slope && !slope->text().isEmpty();
    });
}

// Automatic points; the user ends the run after the second.
bool toAdmVerificationResult(QWizard *wizard)
{
    auto *automatic = wizard->currentPage()->findChild<QRadioButton *>(QStringLiteral("stablePt"));
    WALK(automatic);
    walk::tick(automatic);
    WALK(walk::next(wizard));
    const QRegularExpression twoOrMore(QStringLiteral("Measured Points ([2-9]|\\d{2,})$"));
    WALK(WalkSession::waitFor([&] { return twoOrMore.match(wizard->currentPage()->title()).hasMatch(); }));
    return walk::next(wizard);
}

// A page that has every point it asks for, or shows a procedure's result: the procedure of the
// action walked to it, and the button that then closes its wizard.
struct AsksNothingCase
{
    const char *name;
    const char *action;
    bool (*walkTo)(QWizard *);
    QWizard::WizardButton close;
    bool scaleBar;   // offered to the machine's administrator
};

const AsksNothingCase kAsksNothingCases[] = {
    {"birdbath outside distance, every size done", "actionBirdbath", toOutsideDistanceDone, QWizard::CancelButton, false},
    {"birdbath inside distance, every size done", "actionBirdbath", toInsideDistanceDone, QWizard::CancelButton, false},
    {"birdbath scale bar, every size done", "actionBirdbath", toScaleBarDone, QWizard::CancelButton, true},
    {"full QVC result", "action_Qvc", toQvcResult, QWizard::FinishButton, false},
    {"one-point QVC result", "actionOne_Point_QVC", toOnePointQvcResult, QWizard::FinishButton, false},
    {"ADM calibration result", "action_ADMLinear", toAdmCalibrationResult, QWizard::FinishButton, false},
    {"ADM verification result", "actionADM_Verification", toAdmVerificationResult, QWizard::FinishButton, false},
};

// The operator following the procedure, or switched off by the user.
void followingOrNot()
{
    QTest::addColumn<bool>("following");
    QTest::newRow("following") << true;
    QTest::newRow("not following") << false;
}

} // namespace

class WalkByHand : public QObject
{
    Q_OBJECT

private slots:
    // Once a page has every point it asks for, or shows the procedure's result, the window says
    // the page asks for nothing, and the operator, following the procedure, leaves the SMR where
    // it is.
    void operatorRestsOnceThePageAsksNothing_data()
    {
        QTest::addColumn<int>("index");
        for (size_t index = 0; index < std::size(kAsksNothingCases); ++index)
            QTest::newRow(kAsksNothingCases[index].name) << int(index);
    }

    void operatorRestsOnceThePageAsksNothing()
    {
        QFETCH(int, index);
        const AsksNothingCase &page = kAsksNothingCases[index];
        if (page.scaleBar)
            UserAccount::overrideBuiltInAdministrator(true);
        const auto restore = qScopeGuard([] { UserAccount::overrideBuiltInAdministrator(std::nullopt); });
        WalkSession session("60");
        QVERIFY(walk::walkBesideTheWindow(session, page.action, [&](QWizard *wizard, QWidget *simulator) {
            return page.walkTo(wizard) && operatorRests(session, simulator)
                   && walk::closeWith(wizard, wizard->button(page.close));
        }));
    }

    void qvcPointsPlacedByHandAndABeamBreakOnAPointPage()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        QWidget *simulator = session.openSimulatorWindow();
        QVERIFY(simulator);
        QVERIFY(walk::stopFollowing(simulator));
        QString verdict;
        QVERIFY(runQvc(session, simulator, true, &verdict));
        QVERIFY2(verdict.contains(QStringLiteral("The QVC is good")), qPrintable(verdict));
        for (int parameter = 0; parameter < 6; ++parameter)
            QVERIFY(std::isfinite(session.prmValue(QStringLiteral("QVC.Param%1").arg(parameter))));
        QCOMPARE(walk::lineOf(simulator, "askedStepLabel"), QStringLiteral("The page asks for nothing."));
    }

    void placeAskedPutsTheSmrBackOnQvcPointB_data() { followingOrNot(); }

    void placeAskedPutsTheSmrBackOnQvcPointB()
    {
        QFETCH(bool, following);
        WalkSession session("60");
        QVERIFY(walk::walkBesideTheWindow(session, "action_Qvc", [following](QWizard *wizard, QWidget *simulator) {
            return walkQvcMovingOffB(wizard, simulator, following);
        }));
        QVERIFY(std::isfinite(session.prmValue(QStringLiteral("QVC.Param0"))));
    }

    void smrBackOnOutsideTarget2AfterTheRehome_data() { followingOrNot(); }

    void smrBackOnOutsideTarget2AfterTheRehome()
    {
        QFETCH(bool, following);
        WalkSession session("60");
        QVERIFY(walk::walkBesideTheWindow(session, "actionBirdbath", [following](QWizard *wizard, QWidget *simulator) {
            return walkBirdbathToResult(wizard, [&] { return rehomeOnOutsideTarget2(wizard, simulator, following); })
                   && walk::closeWith(wizard, wizard->button(QWizard::FinishButton));
        }));
        const double calibrated = session.prmValue(kNestKey);
        QVERIFY2(std::fabs(calibrated - 210.0) < 0.003, qPrintable(QString::number(calibrated, 'f', 6)));
    }

    void ttlPulsesSentFromTheWindow()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        QWidget *simulator = session.openSimulatorWindow();
        QVERIFY(simulator);
        QVERIFY(walk::stopFollowing(simulator));
        const QString saveAs = session.workingFolder() + QStringLiteral("/ttl.csv");
        int outcome = 0;
        const auto watch = walk::whenWizardShows(
            [&](QWizard *wizard) { return walkTtlByHand(wizard, simulator, saveAs); }, &outcome);
        QVERIFY(session.runProcedure("actionTTL_On", outcome));
        QCOMPARE(walk::rowsOf(saveAs).size(), 1 + 5);   // the header, then one row a pulse
        // What the window said of the pulses went with the procedure.
        QCOMPARE(walk::lineOf(simulator, "simulatorStatus"), QString());
    }

    void staticDataGoesOnAfterTheBeamIsRestored()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        QWidget *simulator = session.openSimulatorWindow();
        QVERIFY(simulator);
        const QString saveAs = session.workingFolder() + QStringLiteral("/static.csv");
        int outcome = 0;
        const auto watch = walk::whenWizardShows(
            [&](QWizard *wizard) { return walkStaticWithBeamBreak(wizard, simulator, saveAs); }, &outcome);
        QVERIFY(session.runProcedure("actionStatic_Measurement", outcome));
        QCOMPARE(walk::rowsOf(saveAs).size(), 1 + 3);   // the header, a row a point
    }

    void staticDataAsksForTheNextPositionWithTheOperatorOff()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        QWidget *simulator = session.openSimulatorWindow();
        QVERIFY(simulator);
        const QString saveAs = session.workingFolder() + QStringLiteral("/static.csv");
        int outcome = 0;
        const auto watch = walk::whenWizardShows(
            [&](QWizard *wizard) { return walkStaticOperatorOff(wizard, simulator, saveAs); }, &outcome);
        QVERIFY(session.runProcedure("actionStatic_Measurement", outcome));
        QCOMPARE(walk::rowsOf(saveAs).size(), 1 + 1);   // the header, the point
    }

    // After the birdbath calibration, an error given on the Tracker errors tab leaves the
    // calibrated birdbath distance alone: the next QVC's upload writes it as calibrated.
    void failedUploadBeforeBirdbathFinishThenErrorsThatKeepTheCalibration()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        QWidget *simulator = session.openSimulatorWindow();
        QVERIFY(simulator);
        const QString before = session.prmText();
        int outcome = 0;
        const auto watch = walk::whenWizardShows(
            [&](QWizard *wizard) {
                return walkBirdbathToResult(wizard) && finishAfterAFailedUpload(session, wizard, simulator, before);
            },
            &outcome);
        QVERIFY(session.runProcedure("actionBirdbath", outcome));
        const double calibrated = session.prmValue(kNestKey);
        QVERIFY2(std::fabs(calibrated - 210.0) < 0.003, qPrintable(QString::number(calibrated, 'f', 6)));
        bool reported = false;   // the failed upload, as the device library says it
        for (const MessageBox::Shown &shown : MessageBox::shown())
            reported = reported || shown.text.contains(QStringLiteral("could not be written"));
        QVERIFY(reported);

        walk::typeInto(simulator, "squarenessEdit", QStringLiteral("0.002"));
        walk::press(simulator, "applyErrorsButton");
        QCOMPARE(walk::lineOf(simulator, "simulatorStatus"), QStringLiteral("The tracker's errors are set."));
        QString verdict;
        QVERIFY(runQvc(session, simulator, false, &verdict));
        QVERIFY(std::isfinite(session.prmValue(QStringLiteral("QVC.Param0"))));
        QCOMPARE(session.prmValue(kNestKey), calibrated);
    }
};

QTEST_MAIN(WalkByHand)
#include "tst_walk_byhand.moc"
