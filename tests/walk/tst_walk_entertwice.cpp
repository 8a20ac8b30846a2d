// Enter pressed twice in one go where the first Enter closes a window or opens the next one: the
// save dialogs (a name typed, then Enter twice) and a result page that opens another window. The
// first Enter does what it asks; the second, 50 or 80 ms later, reaches the window beneath or
// after (as a window manager gives it the keyboard) and does nothing there: no capture started,
// no page skipped, no second dialog.

#include "FocusKeys.h"
#include "LiveSensors.h"
#include "WalkSession.h"
#include "WindowSystemInput.h"

#include <FileDialog.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWizard>

#include <cmath>
#include <memory>

namespace {

// The time a user takes to see what a window shows before pressing anything in it.
void look()
{
    WalkSession::waitFor([] { return false; }, QApplication::styleHints()->mouseDoubleClickInterval() + 100);
}

// A press given from the event loop: the press may run a dialog of its own, which the test
// answers from there.
void clickLater(QAbstractButton *button)
{
    QTimer::singleShot(0, button, [button] { windowSystem::click(button); });
}

// What the second Enter did: whether it reached another window than the first, and which.
struct SecondEnter
{
    bool sent = false;
    bool elsewhere = false;
    QString where;
};

SecondEnter secondOf(const focusKeys::TwicePress &twice)
{
    SecondEnter second;
    second.sent = twice.secondSent();
    second.elsewhere = twice.secondElsewhere();
    second.where = twice.secondWindowClass();
    return second;
}

using SaveTypist = focusKeys::SaveDialogTypist;

// One save dialog, and the second Enter reached the window that had the keyboard after it.
bool savedOnceWithTheSecondEnterBeneath(const SaveTypist &typist)
{
    const SecondEnter second = secondOf(typist.twice());
    return second.sent && second.elsewhere && typist.dialogs() == 1;
}

bool saveDialogShown()
{
    return SaveTypist::saveDialogShown();
}

QStringList filesIn(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files);
}

} // namespace

class WalkEnterTwice : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { FileDialog::setInteractive(false); }

    void captureDataSaveStartsNoCapture_data();
    void captureDataSaveStartsNoCapture();
    void dataPageSaveActsOnceBeneath_data();
    void dataPageSaveActsOnceBeneath();
    void reportSaveOpensNoSecondReport_data();
    void reportSaveOpensNoSecondReport();
    void onePointQvcResultLeavesTheFrontBackIntroduction_data();
    void onePointQvcResultLeavesTheFrontBackIntroduction();

private:
    static void addApartRows()
    {
        QTest::addColumn<int>("apartMs");
        QTest::newRow("50 ms apart") << 50;
        QTest::newRow("80 ms apart") << 80;
    }
};

// NV > Dynamic Data > Capture Data: Start, Stop after a thousand records, the name typed in the save
// dialog and Enter twice: the records are saved once, and the capture window under the dialog
// starts no capture.
void WalkEnterTwice::captureDataSaveStartsNoCapture_data()
{
    addApartRows();
}

void WalkEnterTwice::captureDataSaveStartsNoCapture()
{
    QFETCH(int, apartMs);
    WalkSession session("60", WalkSession::Mode::Service);
    QVERIFY(session.start());
    FileDialog::setInteractive(true);   // the real save dialog, answered by the user
    focusKeys::KeyboardBackOnClose windowManager(session.window());
    const LiveSensors sensors(session);
    QVERIFY(sensors.window());
    std::unique_ptr<SaveTypist> typist;
    bool started = false;   // a capture was started under the dialog
    QStringList saved;
    int outcome = 0;
    const auto watch = walk::whenWindowShows(
        "dynamicDataCapt",
        [&](QWidget *capture) {
            WALK(walk::type(capture, "lineEditPoints", QStringLiteral("100000")));
            auto *start = capture->findChild<QPushButton *>(QStringLiteral("pushBtnStart"));
            auto *stop = capture->findChild<QPushButton *>(QStringLiteral("pushBtnStop"));
            auto *progress = capture->findChild<QProgressBar *>(QStringLiteral("progressBar"));
            WALK(start && stop && progress);
            typist = std::make_unique<SaveTypist>(session.workingFolder() + QStringLiteral("/capture.txt"), apartMs);
            windowSystem::click(start);
            WALK(WalkSession::waitFor([progress] { return progress->value() >= 1; }));
            clickLater(stop);
            WALK(WalkSession::waitFor([&] { return typist->dialogs() == 1 && !saveDialogShown(); }));
            look();
            started = stop->isEnabled() || !start->isEnabled();
            saved = filesIn(session.workingFolder(), QStringLiteral("*.txt"));
            if (stop->isEnabled()) {   // the capture that should not run, ended and its records put aside
                FileDialog::setNextAnswer(session.workingFolder() + QStringLiteral("/unasked.log"));
                windowSystem::click(stop);
            }
            static_cast<QDialog *>(capture)->reject();
            return true;
        },
        &outcome);
    clickLater(sensors.window()->findChild<QAbstractButton *>(QStringLiteral("pushBtn_captureData")));
    QVERIFY(WalkSession::waitFor([&outcome] { return outcome != 0; }, 2 * TestWait::kMs));
    QCOMPARE(outcome, 1);
    QVERIFY(typist);
    QVERIFY2(savedOnceWithTheSecondEnterBeneath(*typist), qPrintable(secondOf(typist->twice()).where));
    QVERIFY2(!started, "a capture was started");
    QCOMPARE(saved, QStringList{QStringLiteral("capture.txt")});
}

// A data page's Save: the name typed and Enter twice saves once; the window beneath (the main
// window once the wizard has closed) does nothing with the second.
void WalkEnterTwice::dataPageSaveActsOnceBeneath_data()
{
    addApartRows();
}

void WalkEnterTwice::dataPageSaveActsOnceBeneath()
{
    QFETCH(int, apartMs);
    WalkSession session("600");
    QVERIFY(session.start());
    FileDialog::setInteractive(true);   // the real save dialog, answered by the user
    focusKeys::KeyboardBackOnClose windowManager(session.window());
    std::unique_ptr<SaveTypist> typist;
    int outcome = 0;
    const auto watch = walk::whenWizardShows(
        [&](QWizard *wizard) {
            WALK(walk::type(wizard->currentPage(), "samplePts", QStringLiteral("3")));
            WALK(walk::type(wizard->currentPage(), "avgPeriod", QStringLiteral("1")));
            WALK(walk::next(wizard));
            WALK(WalkSession::waitFor([wizard] {
                return walk::fieldText(wizard, "lineEdit") == QStringLiteral("Static data collection complete");
            }));
            typist = std::make_unique<SaveTypist>(session.workingFolder() + QStringLiteral("/static.csv"), apartMs);
            look();
            windowSystem::click(wizard->button(QWizard::FinishButton));   // Save
            return WalkSession::waitFor([wizard] { return !wizard->isVisible(); });
        },
        &outcome);
    QVERIFY(session.runProcedure("actionStatic_Measurement", outcome));
    look();
    QVERIFY(typist);
    QVERIFY2(savedOnceWithTheSecondEnterBeneath(*typist), qPrintable(secondOf(typist->twice()).where));
    QCOMPARE(filesIn(session.workingFolder(), QStringLiteral("*.csv")), QStringList{QStringLiteral("static.csv")});
    // Nothing opened over the main window.
    QCOMPARE(QApplication::activeWindow(), session.window());
}

// The report's Save: the PDF written once; the main window under the report opens no second one.
void WalkEnterTwice::reportSaveOpensNoSecondReport_data()
{
    addApartRows();
}

void WalkEnterTwice::reportSaveOpensNoSecondReport()
{
    QFETCH(int, apartMs);
    WalkSession session("60");
    QVERIFY(session.start());
    FileDialog::setInteractive(true);   // the real save dialog, answered by the user
    focusKeys::KeyboardBackOnClose windowManager(session.window());
    int reports = 0;
    std::unique_ptr<SaveTypist> typist;
    int outcome = 0;
    const auto watch = walk::whenWindowShows(
        "newreport",
        [&](QWidget *shown) {
            ++reports;
            auto *report = static_cast<QWizard *>(shown);
            typist = std::make_unique<SaveTypist>(session.workingFolder() + QStringLiteral("/report.pdf"), apartMs);
            look();
            windowSystem::click(report->button(QWizard::FinishButton));   // Save
            return WalkSession::waitFor([report] { return !report->isVisible(); });
        },
        &outcome);
    auto *reportButton = session.window()->findChild<QAbstractButton *>(QStringLiteral("push_report"));
    QVERIFY(reportButton);
    clickLater(reportButton);
    QVERIFY(WalkSession::waitFor([&outcome] { return outcome != 0; }, 2 * TestWait::kMs));
    QCOMPARE(outcome, 1);
    look();
    QVERIFY(typist);
    QVERIFY2(savedOnceWithTheSecondEnterBeneath(*typist), qPrintable(secondOf(typist->twice()).where));
    QCOMPARE(filesIn(session.workingFolder(), QStringLiteral("*.pdf")), QStringList{QStringLiteral("report.pdf")});
    QVERIFY(!walk::waitForWindow("newreport", 300));
}

// The one-point QVC's result page, Enter twice: the update is written, and the front-back check
// that follows opens on its introduction, not on the page after it.
void WalkEnterTwice::onePointQvcResultLeavesTheFrontBackIntroduction_data()
{
    addApartRows();
}

void WalkEnterTwice::onePointQvcResultLeavesTheFrontBackIntroduction()
{
    QFETCH(int, apartMs);
    WalkSession session("60");
    QVERIFY(session.start());
    focusKeys::KeyboardBackOnClose windowManager(session.window());
    focusKeys::TwicePress twice(Qt::Key_Return, apartMs);
    int onePoint = 0;
    int frontBack = 0;
    int frontBackPage = -1;
    std::unique_ptr<QObject> frontBackWatch;
    const auto watch = walk::whenWizardShows(
        [&](QWizard *wizard) {
            WALK(walk::next(wizard));   // the introduction
            const int measuring = wizard->currentId();
            walk::pick(wizard, QWizard::CustomButton2, 1);   // Measure
            WALK(WalkSession::waitFor([wizard, measuring] { return wizard->currentId() != measuring; }));
            frontBackWatch = walk::whenWindowShows(
                "FbCheck",
                [&](QWidget *shown) {
                    auto *check = static_cast<QWizard *>(shown);
                    look();
                    frontBackPage = check->currentId();
                    check->reject();
                    return true;
                },
                &frontBack);
            look();
            twice.press();
            return WalkSession::waitFor([wizard] { return !wizard->isVisible(); });
        },
        &onePoint);
    QVERIFY(session.runProcedure("actionOne_Point_QVC", onePoint));
    QVERIFY(WalkSession::waitFor([&frontBack] { return frontBack != 0; }));
    const SecondEnter second = secondOf(twice);
    QVERIFY(second.sent);
    QVERIFY2(second.elsewhere, qPrintable(second.where));
    QVERIFY(std::isfinite(session.prmValue(QStringLiteral("QVC.Param3"))));   // the update was written
    QCOMPARE(frontBackPage, 0);
}

QTEST_MAIN(WalkEnterTwice)
#include "tst_walk_entertwice.moc"
