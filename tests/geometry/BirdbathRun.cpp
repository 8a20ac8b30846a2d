/*
 * Walks the birdbath wizard along its conventional and scale-bar routes by pressing its buttons
 * and moving a simulated target. The route methods are nested: conventionalToResult calls
 * conventionalToInsideMeasure, that one conventionalToInsideAlign, and so on back to choose, so
 * each expects a wizard just opened with open. Between clicks they wait through runUntil, which
 * advances the host and handles events, while the procedure clock's observer moves the simulator
 * on by each interval. A failed QVERIFY marks the test as failed but returns from the helper it
 * stands in, not from the callers.
 */
#include "BirdbathRun.h"

#include "LogFile.h"
#include "ProcedureClock.h"
#include "bbresultwzd.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFile>
#include <QRadioButton>
#include <QTextEdit>
#include <QtTest>

// Outside: both targets in one line from the tracker, 2000 mm apart. Inside: the tracker
// between two targets 2000 mm apart. The scale bar: its ends seen 90 degrees apart.
const BirdbathRun::Sighting BirdbathRun::outside1 = {10.0, 2.0, 1500.0};
// Same direction as outside1, so the separation is 3500 - 1500 = 2000 mm.
const BirdbathRun::Sighting BirdbathRun::outside2 = {10.0, 2.0, 3500.0};
const BirdbathRun::Sighting BirdbathRun::inside1 = {20.0, 0.0, 800.0};
// Azimuth -160 is 20 - 180, opposite to inside1 at the same level, so the separation is 800 + 1200
// = 2000 mm.
const BirdbathRun::Sighting BirdbathRun::inside2 = {-160.0, 0.0, 1200.0};
const BirdbathRun::Sighting BirdbathRun::bar1 = {-40.0, 1.0, 2100.0};
const BirdbathRun::Sighting BirdbathRun::bar2 = {50.0, -1.0, 2400.0};

BirdbathRun::BirdbathRun()
{
    // Installed before the tracker connects, so that messages from connecting and homing are
    // collected too.
    previousHook = orv::setMessageHook(
        [this](orv::MessageSeverity, const QString &, const QString &text) { deviceMessages << text; });
    if (!host.connectAndHome())
        qFatal("The simulated tracker did not connect and home");
    LogFile::open("40123.log");
    ProcedureClock::setManual(true);
    // The count is what letPagesTick waits on; the advance keeps the simulator's time in step with
    // the procedures' time.
    ProcedureClock::setObserver([this](int nominalMs) {
        ++procedureTicks;
        host.simulator().advanceClock(nominalMs);
    });
}

BirdbathRun::~BirdbathRun()
{
    // The wizard goes first, while the clock, the log and the message hook are still in place. The
    // observer and the hook both hold this object, so they have to be detached before it ends.
    wizard.reset();
    ProcedureClock::setObserver({});
    ProcedureClock::setManual(false);
    LogFile::release();
    orv::setMessageHook(previousHook);
}

void BirdbathRun::open()
{
    wizard = std::make_unique<birdbathwzd>(&host);
    wizard->show();
}

void BirdbathRun::close()
{
    host.device()->AbortTask();   // as the opener does once the wizard has returned
    wizard.reset();
    homed();
}

// The limit counts steps, not real time: the default 4000 steps advance the host by 4000 x 10 =
// 40000. The predicate is tested before the first step and again for the return value, so it must
// have no side effects.
bool BirdbathRun::runUntil(const std::function<bool()> &done, int steps)
{
    for (int step = 0; step < steps && !done(); ++step) {
        host.advance(10);
        QCoreApplication::processEvents();
    }
    return done();
}

// Takes task 0 as the sign that the tracker has nothing left to do; false when the steps run out
// first.
bool BirdbathRun::homed()
{
    return runUntil([this] { return host.device()->getCurrentTask() == 0; });
}

void BirdbathRun::click(QWizard::WizardButton which)
{
    QAbstractButton *button = wizard->button(which);
    // Clicking a disabled button does nothing in Qt, so without this check a step could be skipped
    // unnoticed. The message is the number of the button.
    QVERIFY2(button && button->isVisible() && button->isEnabled(), qPrintable(QString::number(int(which))));
    button->click();
}

bool BirdbathRun::next()
{
    // The page id decides the result, so a Next that the page refuses gives false and does not by
    // itself fail the test.
    const int before = wizard->currentId();
    click(QWizard::NextButton);
    return wizard->currentId() != before;
}

void BirdbathRun::place(const Sighting &first, const Sighting &second)
{
    host.simulator().placeScaleBar(first.azimuth, first.elevation, first.distance, second.azimuth, second.elevation,
                                   second.distance);
}

void BirdbathRun::choose(bool scaleBar, std::initializer_list<int> sizes)
{
    // The position in this table is the size number that callers pass: {0, 2} ticks the first and
    // third boxes and clears the second.
    const char *boxes[3] = {"checkBox_oneHalfSMR", "checkBox_halfSMR", "checkBox_sevenEightSMR"};
    for (int index = 0; index < 3; ++index) {
        auto *box = wizard->findChild<QCheckBox *>(QString::fromLatin1(boxes[index]));
        const bool wanted = std::find(sizes.begin(), sizes.end(), index) != sizes.end();
        // Clicking only where the state differs makes the outcome independent of the boxes ticked
        // at the start.
        if (box->isChecked() != wanted)
            box->click();
    }
    wizard->findChild<QRadioButton *>(scaleBar ? QStringLiteral("radScalebar") : QStringLiteral("radConventional"))->click();
    QVERIFY2(next(), qPrintable(deviceMessages.join(QLatin1Char('|')) + host.simulator().callLog().mid(host.simulator().callLog().size() - 5).join(QLatin1Char('|'))));
    // The tracker must be idle before the page is compared and the second Next is pressed.
    QVERIFY(homed());
    QCOMPARE(wizard->currentId(), scaleBar ? int(birdbathwzd::ScaleBarCommentsPage) : int(birdbathwzd::SetupIntroPage));
    QVERIFY(next());
}

void BirdbathRun::align(const Sighting &first, const Sighting &second)
{
    QVERIFY(homed());
    place(first, second);
    letPagesTick(20);
    click(QWizard::CustomButton1);
    // The target rests on the first position given to place, so swapping the arguments moves it to
    // the second sighting for the second Pick.
    place(second, first);
    letPagesTick(20);
    click(QWizard::CustomButton1);
}

// The pages' timers fire whenever the event loop is idle (the procedures' clock runs manually).
// Waits until the procedures have seen the given number of their intervals pass.
void BirdbathRun::letPagesTick(int intervals)
{
    // The count is never reset, so the goal is relative: at 130, asking for 20 waits for 150. More
    // than one interval may pass in a step, hence the comparison with >=.
    const int until = procedureTicks + intervals;
    QVERIFY(runUntil([&] { return procedureTicks >= until; }));
}

void BirdbathRun::capturePicks(QWizard::WizardButton pick, const Sighting &first, const Sighting &second, int picks)
{
    QVERIFY(homed());
    QVERIFY(runUntil([&] { return wizard->button(pick)->isEnabled(); }));
    place(first, second);
    for (int i = 0; i < picks; ++i) {
        // Read before the click, which may itself move the scenario on. Waiting for the change
        // keeps the next Pick from coming before the target has been carried over; six picks thus
        // give three on each target.
        const int step = host.simulator().scenarioStep();
        click(pick);
        QVERIFY(runUntil([&] { return host.simulator().scenarioStep() != step; }));
    }
}

void BirdbathRun::measureEverySize(QWizard::WizardButton pick, const Sighting &first, const Sighting &second,
                                  int picks, size_t sizes, const std::function<void()> &afterSeries)
{
    for (size_t n = 0; n < sizes; ++n) {
        // Places the target anew for each size, so every series begins on the first sighting.
        capturePicks(pick, first, second, picks);
        if (afterSeries)
            afterSeries();
        QVERIFY(runUntil([&] { return wizard->button(QWizard::NextButton)->isEnabled(); }));
        // The result is not used here: after the last size the routes compare the page id
        // themselves.
        next();
    }
}

void BirdbathRun::conventionalToOutsideMeasure(std::initializer_list<int> sizes)
{
    choose(false, sizes);
    QCOMPARE(wizard->currentId(), int(birdbathwzd::OutsideAlignPage));
    align(outside1, outside2);
    QVERIFY(next());
}

void BirdbathRun::conventionalToInsideAlign(std::initializer_list<int> sizes)
{
    conventionalToOutsideMeasure(sizes);
    measureEverySize(QWizard::CustomButton2, outside1, outside2, 6, sizes.size());
    QCOMPARE(wizard->currentId(), int(birdbathwzd::InsideCommentsPage));
    QVERIFY(next());
    QCOMPARE(wizard->currentId(), int(birdbathwzd::InsideAlignPage));
}

void BirdbathRun::conventionalToInsideMeasure(std::initializer_list<int> sizes)
{
    conventionalToInsideAlign(sizes);
    align(inside1, inside2);
    QVERIFY(next());
}

void BirdbathRun::conventionalToResult(std::initializer_list<int> sizes)
{
    conventionalToInsideMeasure(sizes);
    measureEverySize(QWizard::CustomButton3, inside1, inside2, 6, sizes.size());
    QCOMPARE(wizard->currentId(), int(birdbathwzd::ResultPage));
}

void BirdbathRun::scaleBarToAlign(std::initializer_list<int> sizes, double *typedLength)
{
    choose(true, sizes);
    QCOMPARE(wizard->currentId(), int(birdbathwzd::ScaleBarLengthPage));
    // The simulator returns the distance between the two ends, and this is typed as the bar's
    // length with six decimals. The caller receives the value before that rounding.
    const double length = host.simulator().placeScaleBar(bar1.azimuth, bar1.elevation, bar1.distance, bar2.azimuth,
                                                         bar2.elevation, bar2.distance);
    if (typedLength)
        *typedLength = length;
    QTest::keyClicks(wizard->findChild<QTextEdit *>(QStringLiteral("inputDist")), QString::number(length, 'f', 6));
    QVERIFY(next());
    QCOMPARE(wizard->currentId(), int(birdbathwzd::ScaleBarAlignPage));
}

void BirdbathRun::scaleBarToMeasure(std::initializer_list<int> sizes, double *typedLength)
{
    scaleBarToAlign(sizes, typedLength);
    align(bar1, bar2);
    QVERIFY(next());
}

void BirdbathRun::scaleBarToResult(std::initializer_list<int> sizes, double *typedLength)
{
    scaleBarToMeasure(sizes, typedLength);
    // Two picks for each size, one at each end of the bar, against six on the distance pages.
    measureEverySize(QWizard::CustomButton3, bar1, bar2, 2, sizes.size());
    QCOMPARE(wizard->currentId(), int(birdbathwzd::ResultPage));
}

void BirdbathRun::tickApply(int size)
{
    const char *boxes[3] = {"checkBox_oneHalfSMR", "checkBox_halfSMR", "checkBox_sevenEightSMR"};
    // Searched under the result page, because the page where the sizes are chosen has boxes of the
    // same names.
    auto *box = wizard->resultPage()->findChild<QCheckBox *>(QString::fromLatin1(boxes[size]));
    QVERIFY(box && box->isEnabled());
    if (!box->isChecked())
        box->click();
}

bool BirdbathRun::finish()
{
    click(QWizard::FinishButton);
    return wizard->result() == QDialog::Accepted && !wizard->isVisible();
}

QString BirdbathRun::trackerLog() const
{
    // Text still held in the stream's buffer would be missing from the file read below.
    if (QTextStream *stream = LogFile::stream())
        stream->flush();
    QFile file(LogFile::fileName());
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}
