// One press, one point, on the birdbath pages that take points: a double-click, two clicks a
// moment apart or Enter pressed twice on the page's Pick takes one point. On the alignment pages
// the second target is never read where the first was picked.

#include "BirdbathRun.h"

#include "MessageBox.h"
#include "PressGestures.h"
#include "OperatorStep.h"
#include "TestWait.h"
#include "TextWidget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QGuiApplication>
#include <QStyleHints>
#include <QScopeGuard>
#include <QtTest>

namespace {

// The points the page says it has taken: each counted Pick asks the operator to go on, or tells
// that the page has all it asked for.
class PointsTaken
{
public:
    PointsTaken()
    {
        OperatorStep::setListener([this](const OperatorStep &step) {
            if (step.kind == OperatorStep::Kind::PointTaken || step.kind == OperatorStep::Kind::AllTaken)
                ++count;
        });
    }
    ~PointsTaken() { OperatorStep::setListener({}); }
    PointsTaken(const PointsTaken &) = delete;
    PointsTaken &operator=(const PointsTaken &) = delete;

    int count = 0;
};

// The custom buttons the current page shows, as the user sees them.
QList<QAbstractButton *> pageButtons(QWizard *wizard)
{
    QList<QAbstractButton *> shown;
    for (QWizard::WizardButton which : {QWizard::CustomButton1, QWizard::CustomButton2, QWizard::CustomButton3}) {
        QAbstractButton *button = wizard->button(which);
        if (button && button->isVisible())
            shown << button;
    }
    return shown;
}

// Lets the pages' polls run for so many of their intervals, or until they stop (a page that has
// every point it asks for stops polling).
void settle(BirdbathRun &run, int intervals)
{
    const int until = run.procedureTicks + intervals;
    run.runUntil([&] { return run.procedureTicks >= until; }, 2000);
}

int verifications(BirdbathRun &run)
{
    return run.trackerLog().count(QStringLiteral("Divergence Verified"));
}

// The outside alignment page with Target 1 picked by a click on Pick, which keeps the focus: it
// waits for the SMR at Target 2, where it is not yet. The click lies a double-click interval and
// more behind.
void waitForTheSecondTarget(BirdbathRun &run)
{
    run.open();
    run.choose(false, {0});
    QVERIFY(run.homed());
    run.place(BirdbathRun::outside1, BirdbathRun::outside2);
    run.letPagesTick(20);
    QVERIFY(QTest::qWaitForWindowActive(run.wizard.get(), TestWait::kMs));
    PointsTaken taken;
    QAbstractButton *pick = run.wizard->button(QWizard::CustomButton1);
    QTest::mouseClick(pick, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), pick);
    settle(run, 20);
    QCOMPARE(taken.count, 1);
    auto *prompt2 = run.wizard->currentPage()->findChild<TextWidget *>(QStringLiteral("trk2Val"));
    QCOMPARE(prompt2->text(), QStringLiteral("Pick"));
    pressGestures::pauseBeforeTheNextPress();
}

// Tab pressed until the focus is on the button, as a user reaches it with the keyboard.
bool tabTo(QWidget *button)
{
    for (int presses = 0; presses < 20 && QApplication::focusWidget() != button; ++presses)
        QTest::keyClick(button->window()->windowHandle(), Qt::Key_Tab);
    return QApplication::focusWidget() == button;
}

} // namespace

using pressGestures::Gesture;

class TestBirdbathOnePress : public QObject
{
    Q_OBJECT

private slots:
    void init() { MessageBox::setRecording(true), MessageBox::clearShown(); }
    void cleanup() { MessageBox::setRecording(false); }

    void onePressTakesOnePoint_data();
    void onePressTakesOnePoint();
    void theSecondTargetIsTakenOnceTheSmrHasMoved();
    void aTabbedToButtonTakesItsKeyWhileThePageWaitsForANewPlace_data();
    void aTabbedToButtonTakesItsKeyWhileThePageWaitsForANewPlace();
    void keysReachOtherPagesAndWindowsOnceThePageIsLeft_data();
    void keysReachOtherPagesAndWindowsOnceThePageIsLeft();
};

void TestBirdbathOnePress::onePressTakesOnePoint_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<Gesture>("gesture");
    const QList<QPair<const char *, Gesture>> gestures = {{"double-click", Gesture::DoubleClick},
                                                          {"clicks 80 ms apart", Gesture::ClicksApart80},
                                                          {"clicks 200 ms apart", Gesture::ClicksApart200},
                                                          {"Enter twice", Gesture::EnterTwice}};
    for (const char *page : {"outside alignment", "inside alignment", "scale-bar alignment", "outside distance",
                             "inside distance", "scale bar"}) {
        for (const auto &gesture : gestures) {
            // A page whose Pick carries the SMR on to the other target (the scripted operator)
            // is taken again once it is there: clicks apart are two deliberate picks there,
            // as the procedure's clock runs while the test waits.
            const bool alignment = QByteArray(page).endsWith("alignment");
            if (!alignment && (gesture.second == Gesture::ClicksApart80 || gesture.second == Gesture::ClicksApart200))
                continue;
            QTest::addRow("%s, %s", page, gesture.first) << QString::fromLatin1(page) << gesture.second;
        }
    }
}

void TestBirdbathOnePress::onePressTakesOnePoint()
{
    QFETCH(QString, page);
    QFETCH(Gesture, gesture);
    BirdbathRun run;
    run.open();
    BirdbathRun::Sighting first = BirdbathRun::outside1, second = BirdbathRun::outside2;
    if (page == QLatin1String("outside alignment")) {
        run.choose(false, {0});
    } else if (page == QLatin1String("inside alignment")) {
        run.conventionalToInsideAlign({0});
        first = BirdbathRun::inside1, second = BirdbathRun::inside2;
    } else if (page == QLatin1String("scale-bar alignment")) {
        run.scaleBarToAlign({0});
        first = BirdbathRun::bar1, second = BirdbathRun::bar2;
    } else if (page == QLatin1String("outside distance")) {
        run.conventionalToOutsideMeasure({0});
    } else if (page == QLatin1String("inside distance")) {
        run.conventionalToInsideMeasure({0});
        first = BirdbathRun::inside1, second = BirdbathRun::inside2;
    } else {
        run.scaleBarToMeasure({0});
        first = BirdbathRun::bar1, second = BirdbathRun::bar2;
    }
    QVERIFY(run.homed());
    const QList<QAbstractButton *> buttons = pageButtons(run.wizard.get());
    QCOMPARE(buttons.size(), 1);
    QAbstractButton *pick = buttons.first();
    QVERIFY(run.runUntil([&] { return pick->isEnabled(); }));
    run.place(first, second);
    run.letPagesTick(20);
    QVERIFY(QTest::qWaitForWindowActive(run.wizard.get(), TestWait::kMs));
    // The route's last Pick was a moment ago: a key pressed this soon after it would count as
    // its second press. The user comes to the new page's Pick later than that.
    QTest::qWait(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    const int pageId = run.wizard->currentId();

    const int verifiedBefore = verifications(run);
    PointsTaken taken;
    pressGestures::perform(gesture, pick);
    settle(run, 60);   // the record of a triggered Pick is in

    QCOMPARE(taken.count, 1);
    QCOMPARE(run.wizard->currentId(), pageId);
    QVERIFY(run.wizard->isVisible());
    QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::lastText()));
    QCOMPARE(verifications(run), verifiedBefore);
}

// Pick on Target 1, Pick again without moving the SMR: nothing is taken; once the SMR rests on
// Target 2 the page takes it there, and the pair passes.
void TestBirdbathOnePress::theSecondTargetIsTakenOnceTheSmrHasMoved()
{
    BirdbathRun run;
    run.open();
    run.choose(false, {0});
    QVERIFY(run.homed());
    run.place(BirdbathRun::outside1, BirdbathRun::outside2);
    run.letPagesTick(20);
    PointsTaken taken;
    run.click(QWizard::CustomButton1);
    settle(run, 20);
    run.click(QWizard::CustomButton1);
    settle(run, 20);
    QCOMPARE(taken.count, 1);
    auto *page = run.wizard->currentPage();
    QCOMPARE(page->findChild<TextWidget *>(QStringLiteral("trk2Val"))->text(), QStringLiteral("Pick"));

    run.place(BirdbathRun::outside2, BirdbathRun::outside1);
    run.letPagesTick(20);
    run.click(QWizard::CustomButton1);
    QCOMPARE(taken.count, 2);
    QCOMPARE(page->findChild<TextWidget *>(QStringLiteral("trk2Val"))->text(), QStringLiteral("Done"));
    QVERIFY(run.trackerLog().contains(QStringLiteral("Divergence Verified ---> TRUE")));
}

void TestBirdbathOnePress::aTabbedToButtonTakesItsKeyWhileThePageWaitsForANewPlace_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Cancel, Space") << int(QWizard::CancelButton) << Qt::Key_Space;
    QTest::newRow("Cancel, Enter") << int(QWizard::CancelButton) << Qt::Key_Return;
    QTest::newRow("Back, Space") << int(QWizard::BackButton) << Qt::Key_Space;
    QTest::newRow("Back, Enter") << int(QWizard::BackButton) << Qt::Key_Return;
}

// While the alignment page waits for the SMR at Target 2, Cancel and Back reached with Tab take
// Space and Enter: Cancel closes the wizard, Back goes to the page before; Pick still takes no
// key there.
void TestBirdbathOnePress::aTabbedToButtonTakesItsKeyWhileThePageWaitsForANewPlace()
{
    QFETCH(int, button);
    QFETCH(Qt::Key, key);
    BirdbathRun run;
    waitForTheSecondTarget(run);
    QWizard *wizard = run.wizard.get();

    PointsTaken taken;
    QTest::keyClick(wizard->windowHandle(), key);
    settle(run, 20);
    QCOMPARE(taken.count, 0);
    QCOMPARE(wizard->currentId(), int(birdbathwzd::OutsideAlignPage));

    QVERIFY(tabTo(wizard->button(QWizard::WizardButton(button))));
    QTest::keyClick(wizard->windowHandle(), key);
    if (button == QWizard::CancelButton) {
        QTRY_VERIFY_WITH_TIMEOUT(!wizard->isVisible(), TestWait::kMs);
        QCOMPARE(wizard->result(), int(QDialog::Rejected));
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(wizard->currentId(), int(birdbathwzd::SetupIntroPage), TestWait::kMs);
    }
    QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::lastText()));
}

void TestBirdbathOnePress::keysReachOtherPagesAndWindowsOnceThePageIsLeft_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Enter") << Qt::Key_Return;
}

// Left with Back while it waits for Target 2, the alignment page holds no key of the page the
// wizard shows then, nor of another window: Next takes the key, a button of another window too.
void TestBirdbathOnePress::keysReachOtherPagesAndWindowsOnceThePageIsLeft()
{
    QFETCH(Qt::Key, key);
    BirdbathRun run;
    waitForTheSecondTarget(run);
    QWizard *wizard = run.wizard.get();
    run.click(QWizard::BackButton);
    QCOMPARE(wizard->currentId(), int(birdbathwzd::SetupIntroPage));

    QDialog other;
    auto *otherButton = new QPushButton(QStringLiteral("Go on"), &other);
    int otherClicks = 0;
    connect(otherButton, &QPushButton::clicked, [&] { ++otherClicks; });
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other, TestWait::kMs));
    otherButton->setFocus(Qt::TabFocusReason);
    QTest::keyClick(other.windowHandle(), key);
    QCOMPARE(otherClicks, 1);

    wizard->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(wizard, TestWait::kMs));
    QVERIFY(tabTo(wizard->button(QWizard::NextButton)));
    QTest::keyClick(wizard->windowHandle(), key);
    QTRY_COMPARE_WITH_TIMEOUT(wizard->currentId(), int(birdbathwzd::OutsideAlignPage), TestWait::kMs);
    QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::lastText()));
}

QTEST_MAIN(TestBirdbathOnePress)
#include "tst_birdbathonepress.moc"
