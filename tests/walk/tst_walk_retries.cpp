// Every procedure that writes calibration values into the tracker's PRM file, walked to its write
// button as a user walks it; the tracker refuses the next PRM upload. The error shows, saying that
// the result was not written and which button tries again, and the procedure stays open with
// nothing written; the tracker log says so. Then the user either presses the write button again
// (the values reach the PRM file, and the log says they are stored) or cancels (the PRM file stays
// as it was).

#include "WalkSession.h"

#include <MessageBox.h>
#include <TextWidget.h>
#include <orvinterface/ORVErrors.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QWizard>

#include <functional>

namespace {

// A procedure: how it opens, how the user reaches its write button, and its buttons there.
struct Procedure
{
    const char *action;
    const char *windowClass;   // the window the action opens ("QWizard" for a wizard)
    QByteArray speed;
    WalkSession::Mode mode;
    std::function<bool(QWidget *)> reachWrite;
    std::function<QAbstractButton *(QWidget *)> writeButton;
    std::function<QAbstractButton *(QWidget *)> cancelButton;
    // The procedure as the tracker log names it and its box's advice; none for a tool that tells
    // the tracker's message alone.
    const char *logName = nullptr;
    const char *advice = nullptr;
    bool staysOpen = false;   // a tool that stays open once it has written
};

const QString kUploadRefused = QStringLiteral("The parameter file could not be written to the tracker.");

QString errorSince(int boxesBefore)
{
    const QList<MessageBox::Shown> boxes = MessageBox::shown();
    for (int i = boxesBefore; i < boxes.size(); ++i) {
        if (boxes.at(i).icon == QMessageBox::Critical || boxes.at(i).icon == QMessageBox::Warning)
            return boxes.at(i).text;
    }
    return QString();
}

// The tracker log's lines that say whether the procedure's values were stored.
QStringList storedLines(const WalkSession &session, const char *logName)
{
    const QString head = QLatin1String(logName) + QStringLiteral(": ");
    QStringList lines;
    for (const QString &line : session.trackerLog().split(QLatin1Char('\n'))) {
        if (line.startsWith(head) && line.contains(QStringLiteral("stored in the PRM file")))
            lines << line.trimmed();
    }
    return lines;
}

QAbstractButton *wizardButton(QWidget *window, QWizard::WizardButton which)
{
    return static_cast<QWizard *>(window)->button(which);
}

template <typename T>
T *named(QWidget *window, const char *name)
{
    return window->findChild<T *>(QString::fromLatin1(name));
}

bool nextUntil(QWizard *wizard, int pickButton, int picks)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        walk::pick(wizard, pickButton, picks);
        if (walk::next(wizard, TestWait::kMs / 3))
            return true;
    }
    return false;
}

// Conventional route with the 1.5" SMR, Apply ticked for the size out of tolerance.
bool birdbathToResult(QWidget *window)
{
    auto *wizard = static_cast<QWizard *>(window);
    auto *size = named<QCheckBox>(wizard, "checkBox_oneHalfSMR");
    WALK(size && size->isChecked());
    WALK(walk::next(wizard));
    WALK(walk::next(wizard));
    WALK(nextUntil(wizard, QWizard::CustomButton1, 2));
    WALK(nextUntil(wizard, QWizard::CustomButton2, 6));
    WALK(walk::next(wizard));
    WALK(nextUntil(wizard, QWizard::CustomButton1, 2));
    WALK(nextUntil(wizard, QWizard::CustomButton3, 6));
    auto *apply = named<QCheckBox>(wizard->currentPage(), "checkBox_oneHalfSMR");
    WALK(apply && apply->isEnabled());
    if (!apply->isChecked())
        walk::tick(apply);
    return apply->isChecked();
}

bool fullQvcToResult(QWidget *window)
{
    auto *wizard = static_cast<QWizard *>(window);
    wizard->resize(760, 560);
    WALK(walk::next(wizard));
    for (int position = 0; position < 4; ++position) {
        const int page = wizard->currentId();
        walk::pick(wizard, QWizard::CustomButton1, 1);
        WALK(WalkSession::waitFor([wizard, page] { return wizard->currentId() != page; }));
    }
    return true;
}

bool onePointQvcToResult(QWidget *window)
{
    auto *wizard = static_cast<QWizard *>(window);
    WALK(walk::next(wizard));
    const int page = wizard->currentId();
    walk::pick(wizard, QWizard::CustomButton2, 1);
    return WalkSession::waitFor([wizard, page] { return wizard->currentId() != page; });
}

bool admCalibrationToResult(QWidget *window)
{
    auto *wizard = static_cast<QWizard *>(window);
    WALK(walk::startAutomaticAdmCalibration(wizard, 4));
    const int measuring = wizard->currentId();
    WALK(WalkSession::waitFor([wizard, measuring] { return wizard->currentId() != measuring; }));
    // The coefficients show once the SMR is back in the birdbath and the line is fitted.
    auto *slope = named<TextWidget>(wizard, "coefA");
    WALK(slope);
    return WalkSession::waitFor([slope] { return !slope->text().isEmpty(); });
}

// A one-hour run; its results shown, Update PRM File is offered.
bool thermalRunToResult(QWidget *dialog)
{
    auto *duration = named<QComboBox>(dialog, "DurationComboBox");
    auto *start = named<QPushButton>(dialog, "StartDataCollectButton");
    auto *results = named<QPushButton>(dialog, "ResultButton");
    WALK(duration && start && results);
    duration->setFocus();
    QTest::keyClick(duration, Qt::Key_End);
    WALK(walk::waitForOperator());   // the operator carries the SMR in front of the tracker
    walk::click(start);
    WALK(WalkSession::waitFor([results] { return results->isEnabled(); }, 2 * TestWait::kMs));
    walk::click(results);
    return named<QPushButton>(dialog, "UpdatePRMButton")->isVisible();
}

bool pidValueTyped(QWidget *dialog)
{
    return walk::type(dialog, "proportionalLineEdit", QStringLiteral("321"));
}

QList<Procedure> procedures()
{
    const auto wizardFinish = [](QWidget *w) { return wizardButton(w, QWizard::FinishButton); };
    const auto wizardCancel = [](QWidget *w) { return wizardButton(w, QWizard::CancelButton); };
    const auto customOne = [](QWidget *w) { return wizardButton(w, QWizard::CustomButton1); };
    const auto dialogButton = [](const char *name) {
        return [name](QWidget *w) { return static_cast<QAbstractButton *>(named<QPushButton>(w, name)); };
    };
    const char *finishUpdate =
        "The result was not written. Press Finish/Update to try again, or Cancel to discard it.";
    return {
        {"actionBirdbath", "QWizard", "60", WalkSession::Mode::User, birdbathToResult, wizardFinish, wizardCancel,
         "Birdbath Calibration", "The result was not written. Press Finish to try again, or Cancel to discard it."},
        // Its result page labels Finish "Cancel" and shows no Cancel button of its own.
        {"action_Qvc", "QWizard", "60", WalkSession::Mode::User, fullQvcToResult, customOne, wizardFinish, "Full QVC",
         finishUpdate},
        {"actionOne_Point_QVC", "QWizard", "60", WalkSession::Mode::User, onePointQvcToResult, customOne, wizardFinish,
         "One Point QVC", finishUpdate},
        {"action_ADMLinear", "QWizard", "600", WalkSession::Mode::User, admCalibrationToResult, wizardFinish,
         wizardCancel, "ADM Calibration", finishUpdate},
        {"actionTemperature_Comp", "TempCompStart", "600", WalkSession::Mode::User, thermalRunToResult,
         dialogButton("UpdatePRMButton"), dialogButton("cancelButton"), "ADM Temperature Compensation",
         "The result was not written. Press Update PRM File to try again, or Cancel to discard it."},
        {"actionPID_Calibration", "pidcalidlg", "60", WalkSession::Mode::Service, pidValueTyped,
         dialogButton("updateButton"),
         [](QWidget *w) {
             static_cast<QDialog *>(w)->reject();
             return static_cast<QAbstractButton *>(nullptr);
         },
         nullptr, nullptr, true},
    };
}

} // namespace

// The table runs long: its rows come in three groups that the test list runs one by one.
class WalkRetries : public QObject
{
    Q_OBJECT

    static void rows(int first, int last)
    {
        QTest::addColumn<int>("procedure");
        QTest::addColumn<bool>("tryAgain");
        const char *const names[] = {"birdbath", "full QVC", "one-point QVC", "ADM calibration",
                                     "temperature compensation", "PID calibration"};
        for (int i = first; i <= last; ++i) {
            QTest::newRow(qPrintable(QStringLiteral("%1, tried again").arg(QLatin1String(names[i])))) << i << true;
            QTest::newRow(qPrintable(QStringLiteral("%1, cancelled").arg(QLatin1String(names[i])))) << i << false;
        }
    }

    static void tryAgainOrCancel();

private slots:
    void init() { MessageBox::clearShown(); }

    void geometricProcedures_data() { rows(0, 2); }
    void geometricProcedures() { tryAgainOrCancel(); }
    void admProcedures_data() { rows(3, 4); }
    void admProcedures() { tryAgainOrCancel(); }
    void serviceTools_data() { rows(5, 5); }
    void serviceTools() { tryAgainOrCancel(); }
};

void WalkRetries::tryAgainOrCancel()
{
    QFETCH(int, procedure);
    QFETCH(bool, tryAgain);
    const Procedure p = procedures().at(procedure);
    WalkSession session(p.speed, p.mode);
    QVERIFY(session.start());
    const QString prmBefore = session.prmText();
    // The user at the shop floor keeps the "Simulated tracker" window open beside the procedure
    // and makes the next PRM upload fail from it right before pressing the write button.
    QWidget *simulator = session.openSimulatorWindow();
    QVERIFY(simulator);
    // A written one-point QVC leads on to the front-back check: the user closes it.
    int frontBack = 0;
    const auto closeFrontBack = walk::whenWindowShows("FbCheck", [](QWidget *check) { return check->close(); },
                                                      &frontBack);
    QString refused;
    QString told;
    QStringList loggedAtRefusal;
    int outcome = 0;
    const auto watch = walk::whenWindowShows(
        p.windowClass,
        [&](QWidget *window) {
            WALK(p.reachWrite(window));
            walk::press(simulator, "failNextUploadButton");
            const int boxes = MessageBox::shown().size();
            QAbstractButton *write = p.writeButton(window);
            WALK(write && write->isVisible() && write->isEnabled());
            walk::click(write);
            WALK(WalkSession::waitFor([boxes] { return !errorSince(boxes).isEmpty(); }));
            WALK(window->isVisible());
            refused = session.prmText();
            told = errorSince(boxes);
            if (p.logName)
                loggedAtRefusal = storedLines(session, p.logName);
            // The write is offered again.
            WALK(WalkSession::waitFor([write] { return write->isVisible() && write->isEnabled(); }));
            if (tryAgain) {
                walk::click(write);
                WALK(WalkSession::waitFor([&] { return session.prmText() != prmBefore; }));
                if (!p.staysOpen)
                    return true;
            }
            if (QAbstractButton *cancel = p.cancelButton(window)) {
                WALK(cancel->isVisible() && cancel->isEnabled());
                walk::click(cancel);
            }
            return true;
        },
        &outcome);
    QVERIFY(session.runProcedure(p.action, outcome, 3 * TestWait::kMs));
    QCOMPARE(refused, prmBefore);
    // One box with the tracker's cause and what to do; the log says the values were not stored,
    // and why.
    QVERIFY2(told.contains(kUploadRefused), qPrintable(told));
    if (p.advice) {
        QVERIFY2(told.endsWith(QLatin1String(p.advice)), qPrintable(told));
        QCOMPARE(loggedAtRefusal.size(), 1);
        QVERIFY2(loggedAtRefusal.first().startsWith(QLatin1String(p.logName)
                                                    + QStringLiteral(": not stored in the PRM file: "))
                     && loggedAtRefusal.first().endsWith(kUploadRefused),
                 qPrintable(loggedAtRefusal.first()));
        const QStringList afterwards = storedLines(session, p.logName);
        QCOMPARE(afterwards.mid(0, 1), loggedAtRefusal);
        const QString stored = QLatin1String(p.logName) + QStringLiteral(": stored in the PRM file.");
        QCOMPARE(afterwards.mid(1), tryAgain ? QStringList{stored} : QStringList());
    }
    QVERIFY(WalkSession::waitFor([&] { return !walk::waitForWindow(p.windowClass, 1); }));
    QVERIFY(session.waitUntilIdle());
    if (tryAgain)
        QVERIFY(session.prmText() != prmBefore);
    else
        QCOMPARE(session.prmText(), prmBefore);
}

QTEST_MAIN(WalkRetries)
#include "tst_walk_retries.moc"
