// The full QVC wizard driven as a user does, over the simulated tracker's QVC task.

#include "GeoCheckRun.h"
#include "ImageItem.h"
#include "PressGestures.h"
#include "QvcPointPage.h"
#include "QvcPosD.h"
#include "QvcResult.h"
#include "QvcWizard.h"
#include "OperatorStep.h"
#include "WindowSystemInput.h"
#include "memFile.h"

#include <orvinterface/CDevController.h>
#include <orvinterface/ORVMessageHook.h>

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QScopeGuard>
#include <QTextEdit>
#include <QtTest>

#include <cmath>

namespace {

// A target position, with its fields in the order placeTarget() takes them; the distance is in
// millimetres.
struct Place
{
    double azimuth, elevation, distance;
};

// Points A to D in the order the wizard asks for them, so an index is also the number of points
// taken before it. The first two differ in distance at level height, the last two lie high and low
// at the same distance. Each must fall inside its page's window, or takePoint() never sees Pick
// offered.
const Place kPoints[4] = {{10.0, 0.0, 800.0}, {10.0, 0.0, 3500.0}, {10.0, 55.0, 2000.0}, {10.0, -55.0, 2000.0}};
// Element i is injected as geometric error i and expected back in QVC.Param i. The six differ in
// size and two are negative, so swapped entries or a lost sign would show.
const double kInjected[6] = {0.004, 0.03, -0.02, 0.0025, -0.002, 0.05};

// Null when the current page is not a point page, as on the result page, so callers that may have
// moved past point D have to check it.
QvcPointPage *pointPage(QvcWizard &wizard)
{
    return qobject_cast<QvcPointPage *>(wizard.currentPage());
}

// Puts the target at the current point, waits for Pick and presses it; true once the wizard
// shows the next page.
bool takePoint(GeoCheckRun &run, QvcWizard &wizard, const Place &place)
{
    // Read before the press, because a finished point changes the current page.
    const int id = wizard.currentId();
    run.placeTarget(place.azimuth, place.elevation, place.distance);
    QvcPointPage *page = pointPage(wizard);
    // The null check has to come first, since the lambda uses the page each time it is asked.
    if (!page || !run.runUntil([&] { return page->pickOffered(); }))
        return false;
    // CustomButton1 is Pick on the point pages; on the result page the same button writes the
    // update.
    GeoCheckRun::click(wizard, QWizard::CustomButton1);
    // Pending right after the press means that the page accepted it and the tracker is still
    // measuring. Without this, a press that did nothing would be noticed only when the wait for
    // the next page fails.
    if (!page->pickPending())
        return false;
    // The ids of the point pages and the result page follow each other, so id + 1 leads from A to
    // B and, after D, to the result.
    return run.runUntil([&] { return wizard.currentId() == id + 1; });
}

bool startAndOpen(GeoCheckRun &run, QvcWizard &wizard)
{
    // The test starts the QVC task itself, before the wizard opens, and 0 means that the tracker
    // took the command. The point pages need this task: without one, QVCPick() is refused.
    if (CDevController(run.host.device()).startQVC(2) != 0)
        return false;
    wizard.show();
    GeoCheckRun::click(wizard, QWizard::NextButton);
    return wizard.currentId() == QvcWizard::PosAPageId;
}

// Opens the check in a wizard large enough for its pictures and takes the points before `point`.
bool openAtPoint(GeoCheckRun &run, QvcWizard &wizard, int point)
{
    // The size is set before the wizard is first shown, so the pages are laid out with it from the
    // start.
    wizard.resize(760, 560);
    if (!startAndOpen(run, wizard))
        return false;
    for (int i = 0; i < point; ++i) {
        if (!takePoint(run, wizard, kPoints[i]))
            return false;
    }
    return true;
}

QString verdictText(QvcWizard &wizard)
{
    return wizard.findChild<QTextEdit *>(QStringLiteral("resultMsg"))->toPlainText();
}

// The picture beside the result: a tick only for a good QVC.
bool resultPictureIs(QvcWizard &wizard, const char *picture)
{
    // The expected picture takes the same way through a pixmap as the shown one, so the two images
    // do not differ merely in format.
    return wizard.resultPage->pixmap(QWizard::WatermarkPixmap).toImage()
           == QPixmap(QString::fromLatin1(picture)).toImage();
}

const char *const kGoodPicture = ":/rsc/image/QVC_Data_Collect_Finish.png";
const char *const kNotGoodPicture = ":/rsc/image/QVC_Data_Collect_Error.png";

} // namespace

// Each test has its own GeoCheckRun, declared before the wizard so that the wizard, which points
// to its host, is destroyed first. Where a task result is forced to fail, that is done after
// homing, so that the QVC and not the home uses it up.
class TestFullQvc : public QObject
{
    Q_OBJECT

private slots:
    void injectedErrorFailsThenItsUpdatePasses();
    void pickIsOfferedOnlyInsideThePointWindow();
    void abortOnAPointPageAbortsTheTask();
    void failedTaskCannotBeWritten();
    void failedUpdateStaysOpenForAnotherTry();
    void unreadableResultIsShownAndCannotBeWritten();
    void imageItemSpansItsPicture();
    void resultsReadBeforePointDIsShownAreKept();
    void beamBreakOnAPointPageSaysHowToGoOn();
    void beamBrokenBeforePickShowsTheRedBox_data();
    void beamBrokenBeforePickShowsTheRedBox();
    void beamLostWhileAPointIsMeasuredCountsNothing_data();
    void beamLostWhileAPointIsMeasuredCountsNothing();
    void enterOnTheResultPageWritesTheUpdate();
};

void TestFullQvc::injectedErrorFailsThenItsUpdatePasses()
{
    GeoCheckRun run;
    for (int i = 0; i < 6; ++i)
        run.host.simulator().setGeometricError(i, kInjected[i]);
    QVERIFY(run.host.connectAndHome());
    {
        // The inner scope destroys this wizard before the second one opens on the same host, so
        // only one of them follows the tracker at a time.
        QvcWizard wizard(&run.host);
        QVERIFY(startAndOpen(run, wizard));
        for (int i = 0; i < 4; ++i) {
            QVERIFY2(takePoint(run, wizard, kPoints[i]), qPrintable(QStringLiteral("point %1").arg(i)));
            // A page moves on only once its own point is measured.
            QCOMPARE(run.host.simulator().qvcPointsTaken(), i + 1);
        }
        QCOMPARE(wizard.currentId(), int(QvcWizard::ResultPageId));
        QCOMPARE(wizard.resultPage->verdict, QvcJudgement::OutOfTolerance);
        QVERIFY(verdictText(wizard).startsWith(QStringLiteral("Some parameters are out of tolerance.")));
        QVERIFY(resultPictureIs(wizard, kNotGoodPicture));
        QVERIFY(run.host.reportBuffer()->text.contains(QStringLiteral("<tr><th>T-V Distance(mm)</th><td> 0.050000</td></tr>")));

        // Marks the end of the call log before the press, so that aborts and homes from connecting
        // or measuring are left out of what follows.
        const int beforeFinish = run.host.simulator().callLog().size();
        GeoCheckRun::click(wizard, QWizard::CustomButton1);
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
        QVERIFY(run.host.reportBuffer()->text.contains(QStringLiteral("PRM file was updated with full QVC result")));
        // The home of Finish is not aborted by the wizard's own end: the tracker ends homed.
        run.host.endLeftoverTask();
        const QStringList afterFinish = QStringList(run.host.simulator().callLog().mid(beforeFinish));
        const int home = afterFinish.indexOf(QStringLiteral("Home(0) -> 0"));
        const QRegularExpression abort(QStringLiteral("^AbortTask"));
        // The home must have started, and the last abort, if there was one, must lie before it.
        // With no abort lastIndexOf() gives -1, which passes as well.
        QVERIFY2(home >= 0 && afterFinish.lastIndexOf(abort) < home, qPrintable(afterFinish.join(QLatin1Char('|'))));
        QVERIFY(run.host.advanceUntil([&] { return run.host.device()->getCurrentTask() == 0; }));
        const QStringList afterHome = QStringList(run.host.simulator().callLog().mid(beforeFinish));
        // Both lists begin at the same entry, so an equal last index means that no abort was added
        // while the home ran to its end.
        QCOMPARE(afterHome.lastIndexOf(abort), afterFinish.lastIndexOf(abort));
    }
    // The parameters in the tracker now hold the injected errors themselves, index for index; the
    // tolerance allows for the values having passed through float.
    for (int i = 0; i < 6; ++i)
        QVERIFY(std::fabs(run.host.simulator().prmValue(QStringLiteral("QVC.Param%1").arg(i)) - kInjected[i]) < 1e-6);

    run.host.homeWithMode(0);
    // Waits until the home has ended, so that the next QVC does not start while another task is
    // running.
    QVERIFY(run.host.advanceUntil([&] { return run.host.currentTaskValue == 0; }));
    QvcWizard again(&run.host);
    QVERIFY(startAndOpen(run, again));
    for (const Place &place : kPoints)
        QVERIFY(takePoint(run, again, place));
    // The simulator still has the same geometric errors; the verdict changes because the stored
    // parameters now make up for them.
    QCOMPARE(again.resultPage->verdict, QvcJudgement::Good);
    QVERIFY(verdictText(again).startsWith(QStringLiteral("The QVC is good.")));
    QVERIFY(resultPictureIs(again, kGoodPicture));
}

void TestFullQvc::pickIsOfferedOnlyInsideThePointWindow()
{
    GeoCheckRun run;
    run.host.simulator().setNoiseEnabled(false);   // the cases sit on the window's bounds
    QVERIFY(run.host.connectAndHome());
    QvcWizard wizard(&run.host);
    QVERIFY(startAndOpen(run, wizard));
    QvcPointPage *a = pointPage(wizard);
    struct Case
    {
        Place place;
        bool offered;
        const char *picture;
    };
    // At 800 mm the elevations 0.7 and -0.7 are outside and 0.5 is inside. The arrow shows which
    // way the target has to move: at 0.7 it is too high, so the arrow points down, and at -0.7 it
    // points up. A wrong distance gives the red box even at elevation 0.
    const Case cases[] = {
        {{0.0, 0.0, 1000.0}, false, ":/rsc/image/QVC_BOXRED.PNG"},    // 1000 mm is outside
        {{0.0, 0.7, 800.0}, false, ":/rsc/image/QVC_ARROWDOWN.PNG"},
        {{0.0, -0.7, 800.0}, false, ":/rsc/image/QVC_ARROWUP.PNG"},
        {{0.0, 0.5, 800.0}, true, ":/rsc/image/QVC_BOXGREEN.PNG"},    // the bound is inside
    };
    for (const Case &c : cases) {
        run.placeTarget(c.place.azimuth, c.place.elevation, c.place.distance);
        const std::int64_t from = run.host.simulator().clockMs();
        // Waits a fixed time instead of waiting for the expected state: "not offered" may still
        // hold from the case before, and the page needs time to read the new position first.
        QVERIFY(run.runUntil([&] { return run.host.simulator().clockMs() - from >= 300; }));
        QCOMPARE(a->pickOffered(), c.offered);
        QCOMPARE(a->pictureName(), QString::fromLatin1(c.picture));
    }
    // The last case left the target in place with Pick offered, so Pick can now disappear only
    // because of the beam.
    run.host.simulator().breakBeam();
    QVERIFY(run.runUntil([&] { return !a->pickOffered(); }));
    QCOMPARE(run.host.simulator().qvcPointsTaken(), 0);
}

void TestFullQvc::abortOnAPointPageAbortsTheTask()
{
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    QvcWizard wizard(&run.host);
    QVERIFY(startAndOpen(run, wizard));
    QVERIFY(takePoint(run, wizard, kPoints[0]));
    QCOMPARE(wizard.currentId(), int(QvcWizard::PosBPageId));
    QVERIFY(GeoCheckRun::shown(wizard, QWizard::BackButton));
    // The Back button serves as Abort on the point pages: it closes the wizard as rejected instead
    // of returning to the page before.
    GeoCheckRun::click(wizard, QWizard::BackButton);
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
    QVERIFY(!wizard.isVisible());
    QVERIFY(run.calls(QStringLiteral("AbortTask")) >= 1);
    // Gives the simulated tracker time to carry out the abort before its state is read.
    run.host.advance(100);
    QCOMPARE(run.host.simulator().runningTask(), 0);
    // With no QVC running the tracker refuses a pick, which confirms from the tracker's side that
    // the task is gone.
    QCOMPARE(CDevController(run.host.device()).QVCPick(), int(ORV_ERR_TASK_FAILED));
}

void TestFullQvc::failedTaskCannotBeWritten()
{
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    QvcWizard wizard(&run.host);
    run.host.simulator().forceNextTaskResult(false, ORV_ERR_TASK_FAILED);   // the QVC task ends failed
    QVERIFY(startAndOpen(run, wizard));
    // The forced failure shows only at the end of the task, so all four points can still be taken.
    for (int i = 0; i < 4; ++i)
        QVERIFY(takePoint(run, wizard, kPoints[i]));
    QCOMPARE(wizard.currentId(), int(QvcWizard::ResultPageId));
    QCOMPARE(wizard.resultPage->verdict, QvcJudgement::RepeatabilityError);
    QVERIFY(!wizard.resultPage->resultAvailable());
    // Nothing can be applied: Finish/Update is not offered, and the advice does not ask for it.
    QVERIFY(!GeoCheckRun::enabled(wizard, QWizard::CustomButton1));
    QVERIFY(!GeoCheckRun::shown(wizard, QWizard::CustomButton1));
    QVERIFY(GeoCheckRun::shown(wizard, QWizard::FinishButton));
    QVERIFY(!verdictText(wizard).contains(QStringLiteral("Apply")));
    QVERIFY(verdictText(wizard).contains(QStringLiteral("nothing can be applied")));
    QVERIFY(resultPictureIs(wizard, kNotGoodPicture));
    QVERIFY(!run.host.reportBuffer()->text.contains(QStringLiteral("Apply QVC Result")));
    // The button is hidden, so the slot is called directly: it has to refuse by itself and send
    // nothing to the tracker.
    wizard.resultPage->on_CustomBtn_clicked(QWizard::CustomButton1);
    QCOMPARE(run.calls(QStringLiteral("updateQVC")), 0);
    QCOMPARE(run.calls(QStringLiteral("getQVCTolerance")), 0);
    QVERIFY(run.host.reportBuffer()->text.contains(QStringLiteral("Target repeatability error!")));
    // No value came from the tracker: the table says so instead of showing zeros.
    QVERIFY(!run.host.reportBuffer()->text.contains(QStringLiteral("0.000000")));
    // One cell for each of the six results.
    QCOMPARE(run.host.reportBuffer()->text.count(QStringLiteral("<td>not measured</td>")), 6);
}

void TestFullQvc::failedUpdateStaysOpenForAnotherTry()
{
    GeoCheckRun run;
    run.host.simulator().setGeometricError(5, 0.05);
    QVERIFY(run.host.connectAndHome());
    QvcWizard wizard(&run.host);
    QVERIFY(startAndOpen(run, wizard));
    for (const Place &place : kPoints)
        QVERIFY(takePoint(run, wizard, place));
    // Set after the last point and just before the press, so that the upload of this update is the
    // one that fails. The next try then goes through.
    run.host.simulator().failNextPrmUpload(ORV_ERR_PRM_WRITE);
    GeoCheckRun::click(wizard, QWizard::CustomButton1);
    QVERIFY(wizard.isVisible());
    QVERIFY(GeoCheckRun::enabled(wizard, QWizard::CustomButton1));
    QVERIFY(std::fabs(run.host.simulator().prmValue(QStringLiteral("QVC.Param5"))) < 1e-9);
    QVERIFY(!run.host.reportBuffer()->text.contains(QStringLiteral("PRM file was updated")));

    GeoCheckRun::click(wizard, QWizard::CustomButton1);
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QVERIFY(std::fabs(run.host.simulator().prmValue(QStringLiteral("QVC.Param5")) - 0.05) < 1e-6);
    QCOMPARE(run.host.reportBuffer()->text.count(QStringLiteral("PRM file was updated with full QVC result")), 1);

    // Write, take back, write: each call carries the six results and the eight further values.
    const QStringList updates = run.host.simulator().callLog().filter(QStringLiteral("updateQVC("));
    // The failed upload comes after the values were applied, so they are applied again with the
    // opposite sign before the next try. Left in place, they would be added twice: 0.05 + 0.05 =
    // 0.10 instead of 0.05.
    QCOMPARE(updates.size(), 3);
    // Takes the text between the first pair of brackets and splits it: "updateQVC(1, 2) -> 0"
    // gives "1" and "2".
    auto values = [](const QString &call) {
        const int open = call.indexOf(QLatin1Char('('));
        return call.mid(open + 1, call.indexOf(QLatin1Char(')')) - open - 1).split(QStringLiteral(", "));
    };
    const QStringList written = values(updates.at(0));
    const QStringList undone = values(updates.at(1));
    QCOMPARE(written.size(), 14);
    QCOMPARE(undone.size(), 14);
    for (int i = 0; i < 6; ++i)
        QCOMPARE(undone.at(i).toDouble(), -written.at(i).toDouble());
    QCOMPARE(undone.mid(6), written.mid(6));
    QVERIFY(updates.at(1).endsWith(QStringLiteral("-> 0")));
}

void TestFullQvc::unreadableResultIsShownAndCannotBeWritten()
{
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    QvcWizard wizard(&run.host);
    QVERIFY(startAndOpen(run, wizard));
    // Set once the points are about to begin; the result is read after the fourth point, and that
    // read fails although the task itself succeeds.
    run.host.simulator().failNextQvcResultRead(ORV_ERR_TIMEOUT);
    QStringList shown;
    struct HookGuard
    {
        // Holds the hook that was installed before and puts it back in the destructor, so it is
        // restored even when a QVERIFY leaves the test early. The hook writes to shown by
        // reference, so the guard is declared after it and destroyed first.
        orv::MessageHook previous;
        ~HookGuard() { orv::setMessageHook(previous); }
    } guard{orv::setMessageHook([&](orv::MessageSeverity, const QString &, const QString &text) { shown << text; })};
    for (const Place &place : kPoints)
        QVERIFY(takePoint(run, wizard, place));
    QCOMPARE(shown.size(), 1);   // the device library's message for the failed read
    QVERIFY(!wizard.resultPage->resultAvailable());
    // The same verdict as for a failed task: without values there is nothing to compare with the
    // tolerances.
    QCOMPARE(wizard.resultPage->verdict, QvcJudgement::RepeatabilityError);
    QVERIFY(!GeoCheckRun::enabled(wizard, QWizard::CustomButton1));
    QCOMPARE(run.calls(QStringLiteral("updateQVC")), 0);
    QVERIFY(!run.host.reportBuffer()->text.contains(QStringLiteral("0.000000")));
    QCOMPARE(run.host.reportBuffer()->text.count(QStringLiteral("<td>not measured</td>")), 6);
}

void TestFullQvc::imageItemSpansItsPicture()
{
    ImageItem empty{QImage()};
    QVERIFY(empty.rect().isEmpty());
    ImageItem item{QImage(QStringLiteral(":/rsc/image/QVC_BOXGREEN.PNG"))};
    // A picture that failed to load would be 0 by 0 and match an empty rect, so the size check
    // needs this first.
    QVERIFY(!item.image().isNull());
    QCOMPARE(item.rect(), QRectF(0, 0, item.image().width(), item.image().height()));
    // The rect has to follow the new picture, not keep the size of the one given at construction.
    item.setImage(QImage(QStringLiteral(":/rsc/image/QVC_ARROWUP.PNG")));
    QCOMPARE(item.rect(), QRectF(0, 0, item.image().width(), item.image().height()));
}

void TestFullQvc::resultsReadBeforePointDIsShownAreKept()
{
    GeoCheckRun run;
    run.host.simulator().setGeometricError(5, 0.05);
    QVERIFY(run.host.connectAndHome());
    QvcWizard wizard(&run.host);
    wizard.show();
    // The tracker's QVC task ends while the wizard has not shown point D yet.
    CDevController controller(run.host.device());
    QCOMPARE(controller.startQVC(2), 0);
    for (int i = 0; i < 4; ++i) {
        run.placeTarget(kPoints[i].azimuth, kPoints[i].elevation, kPoints[i].distance);
        QCOMPARE(controller.QVCPick(), 0);
        // The target may move to the next place only once this point is counted, or the tracker
        // would lose it in the middle of the measurement.
        QVERIFY(run.host.advanceUntil([&] { return run.host.simulator().qvcPointsTaken() == i + 1; }));
    }
    // The test does not read the result itself, so this one read comes from the program's side,
    // while the page for point D is still hidden.
    QVERIFY(run.host.advanceUntil([&] { return run.calls(QStringLiteral("getQVCResult")) == 1; }));

    // Shows the page directly, without the wizard's own navigation, to prove that showing it does
    // not clear results that arrived earlier.
    wizard.posDPage->setVisible(true);
    bool ok = false;
    // Both arrays start at zero, so results that were lost would be seen as 0 instead of 0.05.
    float results[6] = {};
    float further[8] = {};
    wizard.posDPage->qvcResult(ok, results, further);
    QVERIFY(ok);
    QVERIFY(std::fabs(results[5] - 0.05f) < 1e-6f);   // what the tracker gave, not zeros
}

void TestFullQvc::beamBreakOnAPointPageSaysHowToGoOn()
{
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    QvcWizard wizard(&run.host);
    QVERIFY(startAndOpen(run, wizard));
    QVERIFY(takePoint(run, wizard, kPoints[0]));
    run.placeTarget(kPoints[1].azimuth, kPoints[1].elevation, kPoints[1].distance);
    QVERIFY(run.runUntil([&] { return pointPage(wizard)->pickOffered(); }));
    auto *message = pointPage(wizard)->findChild<QLabel *>(QStringLiteral("beamLost"));
    QVERIFY(message);
    // Hidden while the target is tracked, so its appearance below is caused by the break.
    QVERIFY(!message->isVisible());

    run.host.simulator().breakBeam();
    QVERIFY(run.runUntil([&] { return message->isVisible(); }));
    QVERIFY(message->text().contains(QStringLiteral("lost the beam")));
    // Before a pick both ways are open: bring the beam back and press Pick, or Abort. Once a point
    // is lost while being measured only Abort remains, as
    // beamLostWhileAPointIsMeasuredCountsNothing() checks.
    QVERIFY(message->text().contains(QStringLiteral("Pick")));
    QVERIFY(message->text().contains(QStringLiteral("Abort")));
    QVERIFY(!pointPage(wizard)->pickOffered());
    // The way out that the message names is there.
    QVERIFY(GeoCheckRun::shown(wizard, QWizard::BackButton));
    QVERIFY(GeoCheckRun::enabled(wizard, QWizard::BackButton));
    GeoCheckRun::click(wizard, QWizard::BackButton);
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
}

// The target in place, then the beam broken before Pick: the picture beside "The tracker lost the
// beam" is the red box at every point, never the green one that says the target is in place.
void TestFullQvc::beamBrokenBeforePickShowsTheRedBox_data()
{
    // The value is the index into kPoints and also the number of points that openAtPoint() takes
    // first.
    QTest::addColumn<int>("point");
    QTest::newRow("point B") << 1;
    QTest::newRow("point C") << 2;
    QTest::newRow("point D") << 3;
}

void TestFullQvc::beamBrokenBeforePickShowsTheRedBox()
{
    QFETCH(int, point);
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    QvcWizard wizard(&run.host);
    QVERIFY(openAtPoint(run, wizard, point));
    QvcPointPage *page = pointPage(wizard);
    const auto *view = page->findChild<QGraphicsView *>(QStringLiteral("view"));
    QVERIFY(view && view->scene());
    // Reads the picture from the scene itself instead of asking pictureName(), so the test sees
    // what is really drawn. With no picture in the scene it returns a null image, which matches
    // neither box.
    const auto shownPicture = [view] {
        for (QGraphicsItem *item : view->scene()->items()) {
            if (const auto *picture = dynamic_cast<ImageItem *>(item))
                return picture->image();
        }
        return QImage();
    };
    const QImage green(QStringLiteral(":/rsc/image/QVC_BOXGREEN.PNG"));
    run.placeTarget(kPoints[point].azimuth, kPoints[point].elevation, kPoints[point].distance);
    QVERIFY(run.runUntil([&] { return page->pickOffered(); }));
    // Green has to be on screen first; otherwise the red box at the end could have been there all
    // along.
    QCOMPARE(shownPicture(), green);

    run.host.simulator().breakBeam();
    auto *message = page->findChild<QLabel *>(QStringLiteral("beamLost"));
    QVERIFY(run.runUntil([&] { return message->isVisible() && !page->pickOffered(); }));
    const std::int64_t from = run.host.simulator().clockMs();
    // Another second of simulated time, so that a later update of the page would have the chance
    // to bring the green box back.
    QVERIFY(run.runUntil([&] { return run.host.simulator().clockMs() - from >= 1000; }));
    QVERIFY(message->isVisible());
    QCOMPARE(shownPicture(), QImage(QStringLiteral(":/rsc/image/QVC_BOXRED.PNG")));
}

// Pick, then the beam breaks while the tracker measures the point: the point is not counted,
// the page stays, offers no Pick (the tracker cannot take the point again in this check) and
// says that Abort is the way on. Table over a point the tracker asks for and the last point.
void TestFullQvc::beamLostWhileAPointIsMeasuredCountsNothing_data()
{
    QTest::addColumn<int>("point");
    QTest::newRow("point A") << 0;
    QTest::newRow("point D") << 3;
}

void TestFullQvc::beamLostWhileAPointIsMeasuredCountsNothing()
{
    QFETCH(int, point);
    GeoCheckRun run;
    QVERIFY(run.host.connectAndHome());
    QvcWizard wizard(&run.host);
    QVERIFY(openAtPoint(run, wizard, point));
    const int id = wizard.currentId();
    QvcPointPage *page = pointPage(wizard);
    run.placeTarget(kPoints[point].azimuth, kPoints[point].elevation, kPoints[point].distance);
    QVERIFY(run.runUntil([&] { return page->pickOffered(); }));
    // Starts with a kind other than the expected AllTaken, so the check at the end passes only if
    // the listener was really called with it.
    OperatorStep::Kind lastAsked = OperatorStep::Kind::HoldStill;
    OperatorStep::setListener([&lastAsked](const OperatorStep &step) { lastAsked = step.kind; });
    // The listener is shared by the whole program and refers to a local variable. The guard
    // removes it even when a QVERIFY returns early, and runs before lastAsked goes out of scope.
    const auto noListener = qScopeGuard([] { OperatorStep::setListener({}); });
    GeoCheckRun::click(wizard, QWizard::CustomButton1);
    QVERIFY(page->pickPending());
    // The break comes 300 ms after the accepted press, while the tracker is still measuring; a
    // break before the press would be the other case, in which Pick can be offered again.
    run.host.simulator().scheduleBeamBreak(300);
    QVERIFY(run.runUntil([&] { return page->pointSpoilt(); }));
    // Long after the tracker has ended the point (and, at D, the whole task).
    const std::int64_t from = run.host.simulator().clockMs();
    QVERIFY(run.runUntil([&] { return run.host.simulator().clockMs() - from >= 5000; }));
    QCOMPARE(wizard.currentId(), id);
    QVERIFY(!page->pickOffered());
    QVERIFY(!GeoCheckRun::enabled(wizard, QWizard::NextButton));
    auto *message = page->findChild<QLabel *>(QStringLiteral("beamLost"));
    QVERIFY(message && message->isVisible());
    QVERIFY(message->text().contains(QStringLiteral("Abort")));
    QVERIFY(!message->text().contains(QStringLiteral("again with Pick")));
    // The picture and the operator agree: the point is lost, nothing is measured or asked for.
    QCOMPARE(page->pictureName(), QStringLiteral(":/rsc/image/QVC_Point_Lost.PNG"));
    QCOMPARE(page->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(lastAsked, OperatorStep::Kind::AllTaken);
    // The beam back: still nothing to pick on this page.
    run.host.simulator().restoreBeam();
    run.placeTarget(kPoints[point].azimuth, kPoints[point].elevation, kPoints[point].distance);
    // Counts from the same start as the 5000 ms above, so the page gets up to about 1000 ms more
    // with the beam back and the target in place.
    QVERIFY(run.runUntil([&] { return run.host.simulator().clockMs() - from >= 6000; }));
    QVERIFY(!page->pickOffered());
    QCOMPARE(wizard.currentId(), id);
    QCOMPARE(run.calls(QStringLiteral("updateQVC")), 0);
    GeoCheckRun::click(wizard, QWizard::BackButton);
    QCOMPARE(wizard.result(), int(QDialog::Rejected));
}

// The result page's Finish is labelled "Cancel": Enter, where the focus is, writes the update.
void TestFullQvc::enterOnTheResultPageWritesTheUpdate()
{
    GeoCheckRun run;
    // One error is enough here: the test needs a value to write, not a full set.
    run.host.simulator().setGeometricError(0, kInjected[0]);
    QVERIFY(run.host.connectAndHome());
    QvcWizard wizard(&run.host);
    QVERIFY(startAndOpen(run, wizard));
    for (const Place &place : kPoints)
        QVERIFY(takePoint(run, wizard, place));
    QCOMPARE(wizard.button(QWizard::FinishButton)->text(), QStringLiteral("Cancel"));

    pressGestures::pauseBeforeTheNextPress();
    // The key goes to the wizard's window and not to a chosen button, so the focus decides what it
    // triggers.
    windowSystem::key(&wizard, Qt::Key_Return);
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    // Finish would close the wizard as accepted too, so the result code alone cannot tell the two
    // buttons apart; the call to the tracker and the stored parameter can.
    QCOMPARE(run.calls(QStringLiteral("updateQVC")), 1);
    QVERIFY(run.host.reportBuffer()->text.contains(QStringLiteral("PRM file was updated with full QVC result")));
    QVERIFY(std::fabs(run.host.simulator().prmValue(QStringLiteral("QVC.Param0")) - kInjected[0]) < 1e-6);
}

// As the widgets need a QApplication, this macro creates one and then runs the slots. The include
// below is needed because the Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(TestFullQvc)
#include "tst_fullqvc.moc"
