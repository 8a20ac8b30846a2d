// Enter pressed twice in one go where the first Enter closes a window or opens the next one: the
// save, open and folder dialogs (a name typed, then Enter twice), a result page that opens another
// window, and a box that ends a step over a window with a default button. The first Enter does
// what it asks; the second, 50 or 80 ms later, reaches the window beneath or after (as a window
// manager gives it the keyboard) and does nothing there: no capture or run started, no page
// skipped, no second dialog, no window's OK pressed.

#include "FocusKeys.h"
#include "LiveSensors.h"
#include "WalkSession.h"
#include "WindowSystemInput.h"

#include <FileDialog.h>
#include <MessageBox.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWizard>

#include <cmath>
#include <functional>
#include <memory>

namespace {

using SaveTypist = focusKeys::SaveDialogTypist;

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

QStringList filesIn(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files);
}

QMessageBox *boxShown()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

// The user at the program's message boxes: once one shows, after a look at it, presses Enter once,
// or twice in one go, the second apartMs later. Answered from the event loop, where the box waits.
class BoxAnswerer : public QObject
{
public:
    static constexpr int kOnce = -1;

    explicit BoxAnswerer(int apartMs = kOnce)
        : m_twice(Qt::Key_Return, apartMs)
        , m_once(apartMs == kOnce)
    {
        QObject::connect(&m_poll, &QTimer::timeout, this, [this] { act(); });
        m_poll.start(20);
    }

    int seen() const { return m_seen; }
    // Boxes the user still found standing when about to answer them.
    int answered() const { return m_answered; }
    const focusKeys::TwicePress &twice() const { return m_twice; }

private:
    void act()
    {
        QMessageBox *box = boxShown();
        if (!box || !box->isVisible() || box == m_last)
            return;
        m_last = box;
        ++m_seen;
        answerAfter(box, QApplication::styleHints()->mouseDoubleClickInterval() + 100);
    }

    // Once the box has the keyboard: a window system may give it a moment after it shows.
    void answerAfter(const QPointer<QMessageBox> &box, int ms)
    {
        QTimer::singleShot(ms, this, [this, box] {
            if (!box || !box->isVisible())
                return;
            if (focusKeys::keyboardWindow() != box) {
                answerAfter(box, 20);
                return;
            }
            ++m_answered;
            if (m_once)
                focusKeys::key(Qt::Key_Return);
            else
                m_twice.press();
        });
    }

    QTimer m_poll;
    QPointer<QMessageBox> m_last;
    int m_seen = 0;
    int m_answered = 0;
    focusKeys::TwicePress m_twice;
    bool m_once;
};

// One walk to a double press: the user's pair of Enters (in a dialog the typist answers, or at a
// page or box) and what the window beneath or after did with the second.
struct Walk
{
    WalkSession &session;
    int apartMs;
    std::unique_ptr<SaveTypist> typist;
    std::unique_ptr<focusKeys::TwicePress> twice;
    std::unique_ptr<BoxAnswerer> boxes;
    QStringList faults;

    QString inFolder(const QString &name) const { return session.workingFolder() + QLatin1Char('/') + name; }
    // The next file dialog gets this path typed and Enter twice.
    void answerTheDialogWith(const QString &path) { typist = std::make_unique<SaveTypist>(path, apartMs); }
    bool dialogAnswered() const { return typist->dialogs() == 1 && !SaveTypist::saveDialogShown(); }
    // The real boxes from now on, each answered by Enter once, or by Enter twice.
    void answerBoxesOnce()
    {
        MessageBox::setInteractive(true);
        boxes = std::make_unique<BoxAnswerer>();
    }
    void answerBoxesWithEnterTwice()
    {
        MessageBox::setInteractive(true);
        boxes = std::make_unique<BoxAnswerer>(apartMs);
    }
    // Enter twice to whatever has the keyboard now.
    void pressEnterTwice()
    {
        twice = std::make_unique<focusKeys::TwicePress>(Qt::Key_Return, apartMs);
        twice->press();
    }
    const focusKeys::TwicePress *pair() const
    {
        if (typist)
            return &typist->twice();
        if (twice)
            return twice.get();
        return boxes ? &boxes->twice() : nullptr;
    }
    void faultIf(bool happened, const QString &what)
    {
        if (happened)
            faults << what;
    }
    // Where a wizard closed: the main window has the keyboard again and nothing opened over it.
    void faultIfAnythingOverTheMainWindow()
    {
        faultIf(QApplication::activeWindow() != session.window(),
                QStringLiteral("another window has the keyboard: %1")
                    .arg(QApplication::activeWindow() ? QString::fromLatin1(QApplication::activeWindow()->metaObject()->className())
                                                      : QStringLiteral("none")));
        faultIf(walk::waitForWindow("QWizard", 0) != nullptr, QStringLiteral("a wizard opened"));
    }
};

// Runs drive on the first window of that class that the action opens; false when it stops.
bool openAndDrive(Walk &run, const char *action, const char *windowClass, const std::function<bool(QWidget *)> &drive)
{
    int outcome = 0;
    const auto watch = walk::whenWindowShows(windowClass, drive, &outcome);
    QTimer::singleShot(0, run.session.window(), [&run, action] { run.session.trigger(action); });
    return WalkSession::waitFor([&outcome] { return outcome != 0; }, 2 * TestWait::kMs) && outcome == 1;
}

// ---------------------------------------------------------------------------------------------
// The data wizards: their records collected, Save, the file's name typed and Enter twice. The
// wizard closes (after the box that tells where the file went, where one does) and the second
// Enter reaches the window beneath it, which does nothing with it.

constexpr int kPoints = 3;

bool typeInto(QWizard *wizard, const char *field, const QString &text)
{
    return walk::type(wizard->currentPage(), field, text);
}

bool startAndCount(QWizard *wizard, const char *countField)
{
    walk::click(wizard->button(QWizard::CustomButton1));   // Start
    return WalkSession::waitFor([&] { return walk::fieldText(wizard, countField) == QString::number(kPoints); });
}

bool collectStatic(QWizard *wizard)
{
    WALK(typeInto(wizard, "samplePts", QString::number(kPoints)));
    WALK(typeInto(wizard, "avgPeriod", QStringLiteral("1")));
    WALK(walk::next(wizard));
    return WalkSession::waitFor(
        [wizard] { return walk::fieldText(wizard, "lineEdit") == QStringLiteral("Static data collection complete"); });
}

bool collectTtl(QWizard *wizard)
{
    auto *points = wizard->currentPage()->findChild<QTextEdit *>(QStringLiteral("inputPoints"));
    WALK(points);
    points->selectAll();
    points->setFocus();
    QTest::keyClicks(points, QString::number(kPoints));
    WALK(walk::next(wizard));
    walk::click(wizard->button(QWizard::CustomButton1));   // Start
    return WalkSession::waitFor([wizard] { return walk::fieldText(wizard, "lineEdit").trimmed() == QString::number(kPoints); });
}

bool collectDynamic(QWizard *wizard)
{
    WALK(typeInto(wizard, "inputPoints", QString::number(kPoints)));
    WALK(typeInto(wizard, "inputPoints_2", QStringLiteral("100")));   // Hz
    WALK(walk::next(wizard));
    return startAndCount(wizard, "data_count");
}

bool collectDiagnostic(QWizard *wizard)
{
    WALK(typeInto(wizard, "inputPoints", QString::number(kPoints)));
    auto *rate = wizard->currentPage()->findChild<QComboBox *>(QStringLiteral("comboBox"));
    WALK(rate);
    rate->setFocus();
    QTest::keyClick(rate, Qt::Key_Down);   // the first rate after "Choose"
    WALK(walk::next(wizard));   // the data to record: all of them
    WALK(walk::next(wizard));
    return startAndCount(wizard, "data_count");
}

bool saveFromDataWizard(Walk &run, const char *action, const QString &fileName,
                        const std::function<bool(QWizard *)> &collect, bool boxFollows = false)
{
    int outcome = 0;
    const auto watch = walk::whenWizardShows(
        [&](QWizard *wizard) {
            WALK(collect(wizard));
            run.answerTheDialogWith(run.inFolder(fileName));
            if (boxFollows)
                run.answerBoxesOnce();
            look();
            clickLater(wizard->button(QWizard::FinishButton));   // Save
            return WalkSession::waitFor([wizard] { return !wizard->isVisible(); });
        },
        &outcome);
    WALK(run.session.runProcedure(action, outcome));
    look();
    const QString pattern = QStringLiteral("*.") + QFileInfo(fileName).suffix();
    run.faultIf(filesIn(run.session.workingFolder(), pattern) != QStringList{fileName},
                QStringLiteral("files saved: ") + filesIn(run.session.workingFolder(), pattern).join(QLatin1Char(' ')));
    run.faultIfAnythingOverTheMainWindow();
    // The box that tells where the file went stayed until the user answered it.
    if (boxFollows)
        run.faultIf(run.boxes->answered() != 1, QStringLiteral("the box over the wizard was closed by the second Enter"));
    return true;
}

bool staticDataSave(Walk &run)
{
    return saveFromDataWizard(run, "actionStatic_Measurement", QStringLiteral("static.csv"), collectStatic);
}

bool ttlDataSave(Walk &run)
{
    return saveFromDataWizard(run, "actionTTL_On", QStringLiteral("ttl.csv"), collectTtl);
}

bool dynamicDataSave(Walk &run)
{
    return saveFromDataWizard(run, "actionDynamic", QStringLiteral("dynamic.csv"), collectDynamic);
}

bool diagnosticDataSave(Walk &run)
{
    return saveFromDataWizard(run, "actionDiagnostic_Data", QStringLiteral("diagnostic.csv"), collectDiagnostic, true);
}

// ---------------------------------------------------------------------------------------------
// The capture window, which the second Enter must not have started, closed. A capture that
// should not run is ended first, its records put aside.
bool closeCaptureStartingNothing(Walk &run, QWidget *capture)
{
    auto *start = capture->findChild<QPushButton *>(QStringLiteral("pushBtnStart"));
    auto *stop = capture->findChild<QPushButton *>(QStringLiteral("pushBtnStop"));
    WALK(start && stop);
    run.faultIf(stop->isEnabled() || !start->isEnabled(), QStringLiteral("a capture was started"));
    if (stop->isEnabled()) {
        FileDialog::setNextAnswer(run.inFolder(QStringLiteral("unasked.log")));
        windowSystem::click(stop);
    }
    static_cast<QDialog *>(capture)->reject();
    return true;
}

// NV > Dynamic Data > Capture Data: Start, Stop once records come, the name typed in the save
// dialog and Enter twice: the records are saved once, and the capture window under the dialog
// starts no capture.
bool captureDataSave(Walk &run)
{
    const LiveSensors sensors(run.session);
    WALK(sensors.window());
    int outcome = 0;
    const auto watch = walk::whenWindowShows(
        "dynamicDataCapt",
        [&](QWidget *capture) {
            WALK(walk::type(capture, "lineEditPoints", QStringLiteral("100000")));
            auto *start = capture->findChild<QPushButton *>(QStringLiteral("pushBtnStart"));
            auto *stop = capture->findChild<QPushButton *>(QStringLiteral("pushBtnStop"));
            auto *progress = capture->findChild<QProgressBar *>(QStringLiteral("progressBar"));
            WALK(start && stop && progress);
            run.answerTheDialogWith(run.inFolder(QStringLiteral("capture.txt")));
            windowSystem::click(start);
            WALK(WalkSession::waitFor([progress] { return progress->value() >= 1; }));
            clickLater(stop);
            WALK(WalkSession::waitFor([&run] { return run.dialogAnswered(); }));
            look();
            run.faultIf(filesIn(run.session.workingFolder(), QStringLiteral("*.txt")) != QStringList{QStringLiteral("capture.txt")},
                        QStringLiteral("not saved once as capture.txt"));
            return closeCaptureStartingNothing(run, capture);
        },
        &outcome);
    clickLater(sensors.window()->findChild<QAbstractButton *>(QStringLiteral("pushBtn_captureData")));
    return WalkSession::waitFor([&outcome] { return outcome != 0; }, 2 * TestWait::kMs) && outcome == 1;
}

// The report's Save: the PDF written once; the main window under the report opens no second one.
bool reportSave(Walk &run)
{
    int reports = 0;
    int outcome = 0;
    const auto watch = walk::whenWindowShows(
        "newreport",
        [&](QWidget *shown) {
            ++reports;
            auto *report = static_cast<QWizard *>(shown);
            run.answerTheDialogWith(run.inFolder(QStringLiteral("report.pdf")));
            look();
            windowSystem::click(report->button(QWizard::FinishButton));   // Save
            return WalkSession::waitFor([report] { return !report->isVisible(); });
        },
        &outcome);
    auto *reportButton = run.session.window()->findChild<QAbstractButton *>(QStringLiteral("push_report"));
    WALK(reportButton);
    clickLater(reportButton);
    WALK(WalkSession::waitFor([&outcome] { return outcome != 0; }, 2 * TestWait::kMs) && outcome == 1);
    look();
    run.faultIf(filesIn(run.session.workingFolder(), QStringLiteral("*.pdf")) != QStringList{QStringLiteral("report.pdf")},
                QStringLiteral("not saved once as report.pdf"));
    run.faultIf(walk::waitForWindow("newreport", 300) != nullptr, QStringLiteral("a second report opened"));
    return true;
}

// ---------------------------------------------------------------------------------------------
// The open and folder dialogs over a window with an OK of its own.

// PRM Recovery (no tracker connected): Browse, the PRM file's path typed and Enter twice: the
// file is taken, and the recovery window's buttons beneath (Browse, OK) are not pressed.
bool prmRecoveryFile(Walk &run)
{
    const QString prm = run.inFolder(QStringLiteral("factory.prm"));
    QFile file(prm);
    WALK(file.open(QIODevice::WriteOnly) && file.write("[PRM]\n") > 0);
    file.close();
    auto *connection = run.session.window()->findChild<QAction *>(QStringLiteral("action_Connect"));
    WALK(connection);
    connection->trigger();   // Disconnect
    WALK(WalkSession::waitFor([&run] { return !run.session.window()->isConnected(); }));
    return openAndDrive(run, "actionPRM_Recovery", "PRMRecoveryDlg", [&](QWidget *recovery) {
        auto *browse = recovery->findChild<QPushButton *>(QStringLiteral("pushButtonBrowse"));
        auto *chosen = recovery->findChild<QLineEdit *>(QStringLiteral("lineRecoveryFile"));
        WALK(browse && chosen);
        MessageBox::clearShown();
        run.answerTheDialogWith(prm);
        look();
        clickLater(browse);
        WALK(WalkSession::waitFor([&run] { return run.dialogAnswered(); }));
        look();
        run.faultIf(chosen->text() != prm, QStringLiteral("the file was not taken: ") + chosen->text());
        run.faultIf(!MessageBox::shown().isEmpty(), QStringLiteral("a box was asked for: ") + MessageBox::lastText());
        run.faultIf(!recovery->isVisible(), QStringLiteral("the recovery window closed"));
        static_cast<QDialog *>(recovery)->reject();
        return true;
    });
}

// Settings > System, "Set Directory Path": the folder's path typed and Enter twice: the folder is
// chosen, and the settings window stays open (its OK, the default button, not pressed).
bool settingsFolder(Walk &run)
{
    const QString folder = run.inFolder(QStringLiteral("chosen"));
    WALK(QDir().mkpath(folder));
    return openAndDrive(run, "action_Configuration", "configuration", [&](QWidget *settings) {
        auto *choose = settings->findChild<QCheckBox *>(QStringLiteral("chkDirPath"));
        WALK(choose);
        run.answerTheDialogWith(folder);
        look();
        clickLater(choose);
        WALK(WalkSession::waitFor([&run] { return run.dialogAnswered(); }));
        look();
        run.faultIf(!choose->isChecked(), QStringLiteral("no folder chosen"));
        run.faultIf(!settings->isVisible(), QStringLiteral("the settings window was closed (its OK pressed)"));
        static_cast<QDialog *>(settings)->reject();
        return true;
    });
}

// ---------------------------------------------------------------------------------------------
// A page or box whose Enter opens or leaves another window.

// The one-point QVC's result page, Enter twice: the update is written, and the front-back check
// that follows opens on its introduction, not on the page after it.
bool onePointQvcResult(Walk &run)
{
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
            run.pressEnterTwice();
            return WalkSession::waitFor([wizard] { return !wizard->isVisible(); });
        },
        &onePoint);
    WALK(run.session.runProcedure("actionOne_Point_QVC", onePoint));
    WALK(WalkSession::waitFor([&frontBack] { return frontBack != 0; }));
    run.faultIf(!std::isfinite(run.session.prmValue(QStringLiteral("QVC.Param3"))), QStringLiteral("no update written"));
    run.faultIf(frontBackPage != 0, QStringLiteral("the front-back check opened on page %1").arg(frontBackPage));
    return true;
}

// The temperature compensation: a one-hour run, started as the user does; once it has ended,
// its closing boxes (and its save dialog, where the data file cannot be written in the working
// folder) are answered as `answer` sets up. The boxes that stood until the user answered them are
// `boxes`; no second run started and the window stays.
bool thermalRunEnding(Walk &run, int boxes, const std::function<void()> &answer)
{
    return openAndDrive(run, "actionTemperature_Comp", "TempCompStart", [&](QWidget *dialog) {
        auto *duration = dialog->findChild<QComboBox *>(QStringLiteral("DurationComboBox"));
        auto *start = dialog->findChild<QPushButton *>(QStringLiteral("StartDataCollectButton"));
        auto *progress = dialog->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        WALK(duration && start && progress);
        duration->setFocus();
        QTest::keyClick(duration, Qt::Key_End);   // "1 Hour", the shortest run
        WALK(walk::waitForOperator());
        walk::click(start);
        answer();
        WALK(WalkSession::waitFor([&run, boxes] { return run.boxes->seen() == boxes && !boxShown(); }, 2 * TestWait::kMs));
        look();
        run.faultIf(run.boxes->answered() != boxes, QStringLiteral("a box was closed by the second Enter"));
        run.faultIf(run.boxes->seen() != boxes, QStringLiteral("another box showed: ") + MessageBox::lastText());
        run.faultIf(progress->value() != 100, QStringLiteral("a second run started"));
        run.faultIf(!dialog->isVisible(), QStringLiteral("the window closed"));
        // Closed without a look: a run that should not be running is stopped by the close's question.
        MessageBox::setInteractive(false);
        if (progress->value() != 100)
            MessageBox::setNextAnswer(QMessageBox::Ok);
        static_cast<QDialog *>(dialog)->reject();
        return true;
    });
}

// The run ends with the box that tells where its data went, over the window whose Start took the
// run: Enter twice on the box answers it, and no second run starts.
bool thermalRunSavedBox(Walk &run)
{
    return thermalRunEnding(run, 1, [&run] { run.answerBoxesWithEnterTwice(); });
}

// The data file cannot be written in the working folder (a folder stands in its name's place):
// the box that says so, the save dialog, the name typed and Enter twice, and the box that tells
// where the data went stands until the user answers it.
bool thermalDataSavedElsewhere(Walk &run)
{
    const QStringList logs = filesIn(run.session.workingFolder(), QStringLiteral("*.log"));
    WALK(logs.size() == 1);   // the tracker log, named by the tracker's ID
    const QString trackerId = QFileInfo(logs.first()).completeBaseName();
    WALK(QDir().mkpath(run.inFolder(QStringLiteral("ATC_Data_%1.csv").arg(trackerId))));
    WALK(QDir().mkpath(run.inFolder(QStringLiteral("elsewhere"))));
    const QString saveAs = run.inFolder(QStringLiteral("elsewhere/atc.csv"));
    WALK(thermalRunEnding(run, 2, [&run, &saveAs] {
        run.answerBoxesOnce();
        run.answerTheDialogWith(saveAs);
    }));
    run.faultIf(!QFileInfo(saveAs).isFile(), QStringLiteral("the data were not saved elsewhere"));
    return true;
}

// The live sensors' Capture Data, tabbed to and Enter twice: the capture window opens, and its
// Start (or its default button) takes nothing from the second Enter.
bool liveSensorsCaptureData(Walk &run)
{
    const LiveSensors sensors(run.session);
    WALK(sensors.window());
    auto *captureData = sensors.window()->findChild<QAbstractButton *>(QStringLiteral("pushBtn_captureData"));
    WALK(captureData);
    WALK(WalkSession::waitFor([&sensors] { return focusKeys::keyboardWindow() == sensors.window(); }));
    WALK(walk::tabTo(captureData));
    MessageBox::clearShown();
    int outcome = 0;
    const auto watch = walk::whenWindowShows(
        "dynamicDataCapt",
        [&](QWidget *capture) {
            look();
            run.faultIf(!MessageBox::shown().isEmpty(), QStringLiteral("a box was asked for: ") + MessageBox::lastText());
            run.faultIf(!capture->isVisible(), QStringLiteral("the capture window closed"));
            return closeCaptureStartingNothing(run, capture);
        },
        &outcome);
    QTimer::singleShot(0, run.session.window(), [&run] { run.pressEnterTwice(); });
    return WalkSession::waitFor([&outcome] { return outcome != 0; }, 2 * TestWait::kMs) && outcome == 1;
}

// The birdbath calibration's result page comes with a box over it; Enter twice on the box answers
// it, and the page's Finish (its default button) is not pressed: nothing is written.
bool birdbathResultBox(Walk &run)
{
    enum { AlignPick = QWizard::CustomButton1, InsidePick = QWizard::CustomButton3 };
    QString prmBefore;
    int outcome = 0;
    const auto watch = walk::whenWizardShows(
        [&](QWizard *wizard) {
            WALK(walk::chooseOneAndHalfInch(wizard, true));   // the scale-bar route, the shortest
            WALK(walk::next(wizard));                          // the scale-bar comments
            WALK(walk::type(wizard->currentPage(), "inputDist", QStringLiteral("1000")));
            WALK(walk::next(wizard));
            walk::pick(wizard, AlignPick, 2);                  // the bar's two ends
            WALK(walk::next(wizard));
            // The bar measured; a series may be refused and taken again.
            QAbstractButton *next = wizard->button(QWizard::NextButton);
            for (int series = 0; series < 3 && !next->isEnabled(); ++series) {
                walk::pick(wizard, InsidePick, 2);
                WalkSession::waitFor([next] { return next->isEnabled(); }, TestWait::kMs / 3);
            }
            run.answerBoxesWithEnterTwice();
            prmBefore = run.session.prmText();
            const int measuring = wizard->currentId();
            walk::click(wizard->button(QWizard::NextButton));  // the result, and its box
            WALK(WalkSession::waitFor([&] { return run.boxes->answered() == 1 && !boxShown(); }));
            look();
            run.faultIf(!wizard->isVisible(), QStringLiteral("the wizard closed (its Finish pressed)"));
            run.faultIf(wizard->currentId() == measuring, QStringLiteral("the result page did not show"));
            run.faultIf(run.boxes->seen() != 1, QStringLiteral("another box showed: ") + MessageBox::lastText());
            MessageBox::setInteractive(false);
            wizard->reject();
            return true;
        },
        &outcome);
    WALK(run.session.runProcedure("actionBirdbath", outcome));
    run.faultIf(run.session.prmText() != prmBefore, QStringLiteral("the correction was written"));
    return true;
}

// ---------------------------------------------------------------------------------------------
// The rows: one a place, each at 50 and 80 ms.

struct Place
{
    const char *name;
    const char *clock;
    WalkSession::Mode mode;
    bool (*walk)(Walk &);
};

// The dialogs: a name typed and Enter twice. The data wizards' saves,
const Place kDataSaves[] = {
    {"static data save", "600", WalkSession::Mode::User, staticDataSave},
    {"TTL data save", "60", WalkSession::Mode::User, ttlDataSave},
    {"dynamic data save", "60", WalkSession::Mode::User, dynamicDataSave},
    {"diagnostic data save and its box", "60", WalkSession::Mode::User, diagnosticDataSave},
};

// and the other windows' save, open and folder dialogs.
const Place kOtherDialogs[] = {
    {"capture data save", "60", WalkSession::Mode::Service, captureDataSave},
    {"report PDF save", "60", WalkSession::Mode::User, reportSave},
    {"PRM recovery file", "60", WalkSession::Mode::Service, prmRecoveryFile},
    {"settings folder", "60", WalkSession::Mode::User, settingsFolder},
    {"thermal data saved elsewhere", "600", WalkSession::Mode::User, thermalDataSavedElsewhere},
};

// The pages and boxes whose Enter opens or leaves another window.
const Place kPagesAndBoxes[] = {
    {"one-point QVC result", "60", WalkSession::Mode::User, onePointQvcResult},
    {"thermal run's saved box", "600", WalkSession::Mode::User, thermalRunSavedBox},
    {"live sensors' Capture Data", "60", WalkSession::Mode::Service, liveSensorsCaptureData},
    {"birdbath result's box", "60", WalkSession::Mode::User, birdbathResultBox},
};

template <std::size_t N>
void addRows(const Place (&places)[N])
{
    QTest::addColumn<const Place *>("place");
    QTest::addColumn<int>("apartMs");
    for (const Place &place : places) {
        for (int apartMs : {50, 80})
            QTest::addRow("%s, %d ms apart", place.name, apartMs) << &place << apartMs;
    }
}

} // namespace

Q_DECLARE_METATYPE(const Place *)

class WalkEnterTwice : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        FileDialog::setInteractive(false);
        MessageBox::setInteractive(false);
    }

    void dataSaves_data() { addRows(kDataSaves); }
    void dataSaves() { secondEnterDoesNothingBeneath(); }
    void otherDialogs_data() { addRows(kOtherDialogs); }
    void otherDialogs() { secondEnterDoesNothingBeneath(); }
    void pagesAndBoxes_data() { addRows(kPagesAndBoxes); }
    void pagesAndBoxes() { secondEnterDoesNothingBeneath(); }

private:
    static void secondEnterDoesNothingBeneath();
};

void WalkEnterTwice::secondEnterDoesNothingBeneath()
{
    QFETCH(const Place *, place);
    QFETCH(int, apartMs);
    const Place &at = *place;
    WalkSession session(at.clock, at.mode);
    QVERIFY(session.start());
    FileDialog::setInteractive(true);   // the real dialogs, answered by the user
    focusKeys::KeyboardBackOnClose windowManager(session.window());
    Walk run{session, apartMs, nullptr, nullptr, nullptr, {}};
    QVERIFY(at.walk(run));
    const focusKeys::TwicePress *pair = run.pair();
    QVERIFY(pair);
    QVERIFY2(pair->secondSent(), "the second Enter found no window with the keyboard");
    QVERIFY2(pair->secondElsewhere(), "the second Enter reached the window of the first");
    if (run.typist)
        QCOMPARE(run.typist->dialogs(), 1);
    QVERIFY2(run.faults.isEmpty(),
             qPrintable(QStringLiteral("second Enter at %1: %2").arg(pair->secondWindowClass(), run.faults.join(QStringLiteral("; ")))));
}

QTEST_MAIN(WalkEnterTwice)
#include "tst_walk_entertwice.moc"
