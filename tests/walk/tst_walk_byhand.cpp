// What the user does by hand in the "Simulated tracker" window while a procedure runs, with the
// mouse and keyboard only: the operator switched off and the SMR placed where the page asks,
// trigger pulses sent, the beam broken and restored, a PRM upload failed, an error given to the
// tracker. The window answers beside every procedure, and the procedures take what it does.

#include "CoordinateDisplay.h"
#include "WalkSession.h"

#include <FileDialog.h>
#include <MessageBox.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QTest>
#include <QWizard>

#include <cmath>

namespace {

const QString kNestKey = QStringLiteral("BirdBath.Distance0");

bool pageAsks(QWidget *simulator, const QString &step)
{
    return WalkSession::waitFor(
        [&] { return walk::lineOf(simulator, "askedStepLabel") == QStringLiteral("The page asks: ") + step; });
}

// The user unticks "Follow the procedure": from now on the SMR moves only by the user's hand.
bool stopFollowing(QWidget *simulator)
{
    auto *follow = simulator->findChild<QCheckBox *>(QStringLiteral("followProcedureCheck"));
    WALK(follow && follow->isChecked());
    walk::press(simulator, "followProcedureCheck");
    return !follow->isChecked();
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

// The full QVC. By hand, each point is placed with "Place where the page asks", and on point B
// the beam is broken and brought back before the point is taken: the page says the beam is
// lost, and takes the point once it is back. Else the operator places the points.
bool walkQvc(QWizard *wizard, QWidget *simulator, bool byHand, QString *verdict)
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
    *verdict = walk::pageText(wizard);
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
    } sends[] = {{3, 3}, {2, 5}};
    for (const auto &send : sends) {
        walk::typeInto(simulator, "ttlPulseCountSpin", QString::number(send.pulses));
        walk::press(simulator, "sendTtlPulsesButton");
        WALK(WalkSession::waitFor([&] { return walk::fieldText(wizard, "lineEdit") == QString::number(send.taken); }));
    }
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
    WALK(WalkSession::waitFor([&] { return walk::fieldText(wizard, "lineEdit") == QStringLiteral("1"); }, 60000));
    walk::press(simulator, "breakBeamButton");
    WALK(WalkSession::waitFor([live] { return live->lastState() == 0; }));
    walk::press(simulator, "restoreBeamButton");
    WALK(WalkSession::waitFor([live] { return live->lastState() == 2; }));
    WALK(WalkSession::waitFor(
        [&] { return walk::fieldText(wizard, "lineEdit") == QStringLiteral("Static data collection complete"); }, 90000));
    FileDialog::setNextAnswer(saveAs);
    return walk::closeWith(wizard, wizard->button(QWizard::FinishButton));   // Save
}

// The birdbath calibration on the conventional route, the operator placing the SMR, up to its
// result page, with Apply ticked for the 1.5" size.
bool walkBirdbathToResult(QWizard *wizard)
{
    auto *size = wizard->currentPage()->findChild<QCheckBox *>(QStringLiteral("checkBox_oneHalfSMR"));
    WALK(size);
    if (!size->isChecked())
        walk::tick(size);
    WALK(walk::next(wizard));
    WALK(walk::next(wizard));   // the set-up picture
    enum { Align = QWizard::CustomButton1, Outside = QWizard::CustomButton2, Inside = QWizard::CustomButton3 };
    const struct
    {
        int pick;
        int times;
    } steps[] = {{Align, 2}, {Outside, 6}, {0, 0}, {Align, 2}, {Inside, 6}};
    for (const auto &step : steps) {
        bool on = step.pick == 0 && walk::next(wizard);
        for (int attempt = 0; !on && attempt < 3; ++attempt) {
            walk::pick(wizard, step.pick, step.times);   // a series may be refused and taken again
            on = walk::next(wizard, TestWait::kMs / 3);
        }
        WALK(on);
    }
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

} // namespace

class WalkByHand : public QObject
{
    Q_OBJECT

private slots:
    void qvcPointsPlacedByHandAndABeamBreakOnAPointPage()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        QWidget *simulator = session.openSimulatorWindow();
        QVERIFY(simulator);
        QVERIFY(stopFollowing(simulator));
        QString verdict;
        QVERIFY(runQvc(session, simulator, true, &verdict));
        QVERIFY2(verdict.contains(QStringLiteral("The QVC is good")), qPrintable(verdict));
        for (int parameter = 0; parameter < 6; ++parameter)
            QVERIFY(std::isfinite(session.prmValue(QStringLiteral("QVC.Param%1").arg(parameter))));
        QCOMPARE(walk::lineOf(simulator, "askedStepLabel"), QStringLiteral("The page asks for nothing."));
    }

    void ttlPulsesSentFromTheWindow()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        QWidget *simulator = session.openSimulatorWindow();
        QVERIFY(simulator);
        QVERIFY(stopFollowing(simulator));
        const QString saveAs = session.workingFolder() + QStringLiteral("/ttl.csv");
        int outcome = 0;
        const auto watch = walk::whenWizardShows(
            [&](QWizard *wizard) { return walkTtlByHand(wizard, simulator, saveAs); }, &outcome);
        QVERIFY(session.runProcedure("actionTTL_On", outcome));
        QCOMPARE(walk::rowsOf(saveAs).size(), 1 + 5);   // the header, then one row a pulse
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
        QVERIFY(session.runProcedure("actionStatic_Measurement", outcome, 120000));
        QCOMPARE(walk::rowsOf(saveAs).size(), 1 + 3);   // the header, a row a point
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
