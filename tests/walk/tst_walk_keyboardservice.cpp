// The service and tool windows a user finishes, by keyboard alone: the window opened by its
// shortcut where it has one, else from the menu bar by keys (Alt, the arrows, Enter), then
// Tab, typing, Space and Enter on whatever has the focus, and Escape to close. The program puts
// the focus; the walk never moves it. Each walk checks the end: what the tracker was sent, the
// file written, the window closed.

#include "BoxesAnsweredByEnter.h"
#include "FocusKeys.h"
#include "LoopbackFtpServer.h"
#include "TextWidget.h"
#include "WalkSession.h"

#include <AdminCredentials.h>
#include <FileDialog.h>
#include <MessageBox.h>
#include <PRMRecoveryDlg.h>
#include <ProcedureMask.h>
#include <ProgramKey.h>
#include <RegistryKey.h>
#include <UserAccount.h>

#include <orvinterface/CORVDevice.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cmath>

namespace {

using focusKeys::describe;
using focusKeys::press;
using focusKeys::typeOver;

template <typename T = QWidget>
T *named(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning("walk: no %s in %s", name, window->metaObject()->className());
    return found;
}

// Waits until the window has the keyboard, as one that opens takes it.
bool takesTheKeyboard(QWidget *window)
{
    if (WalkSession::waitFor([window] { return focusKeys::keyboardWindow() == window; }))
        return true;
    qWarning("walk: %s did not take the keyboard; it is on %s", window->metaObject()->className(),
             qPrintable(describe(focusKeys::focus())));
    return false;
}

bool tabTo(QWidget *widget)
{
    return widget && focusKeys::tabTo(widget, qPrintable(describe(widget)));
}

bool tabAndType(QWidget *field, const QString &text)
{
    return tabTo(field) && typeOver(text);
}

bool anyContains(const QStringList &texts, const QString &text)
{
    return std::any_of(texts.begin(), texts.end(), [&text](const QString &one) { return one.contains(text); });
}

bool answeredSaying(const BoxesAnsweredByEnter &boxes, const QString &text)
{
    if (anyContains(boxes.answered, text))
        return true;
    qWarning("walk: no box saying \"%s\" was answered; answered: %s", qPrintable(text),
             qPrintable(boxes.answered.join(QStringLiteral(" | "))));
    return false;
}

// Notes whether the tracker has run a task since it was made (the task may end between two looks
// of a user).
class TaskSeen : public QObject
{
public:
    explicit TaskSeen(WalkSession &session)
    {
        connect(&m_look, &QTimer::timeout, this, [this, &session] { m_seen = m_seen || session.window()->currentTask() != 0; });
        m_look.start(5);
    }
    bool seen() const { return m_seen; }

private:
    QTimer m_look;
    bool m_seen = false;
};

// A modal window of the program walked by drive once it shows and has the keyboard.
std::unique_ptr<QObject> whenItShows(const char *className, std::function<bool(QWidget *)> drive, int *outcome)
{
    return walk::whenWindowShows(
        className, [drive](QWidget *window) { return takesTheKeyboard(window) && drive(window); }, outcome);
}

bool finished(const int &outcome)
{
    return WalkSession::waitFor([&outcome] { return outcome != 0; }, 2 * TestWait::kMs) && outcome == 1;
}

} // namespace

class WalkKeyboardService : public QObject
{
    Q_OBJECT

private slots:
    void init() { MessageBox::clearShown(); }
    void cleanup() { FileDialog::setInteractive(false); }

    // NV > Laser Alignment: the tracker switched to idle, the motor power switched and the Vx offset
    // stepped up, each reached by Tab; Escape closes the window.
    void laserAlignment()
    {
        WalkSession session("60", WalkSession::Mode::Service);
        QVERIFY(session.start());
        focusKeys::KeyboardBackOnClose windowManager(session.window());
        QVERIFY(session.chooseByMenuKeys("actionLaseralign"));   // no shortcut: Alt and the arrows
        QWidget *dialog = walk::waitForWindow("laseraligndlg");
        QVERIFY(dialog);
        const auto closeAtEnd = qScopeGuard([open = QPointer<QWidget>(dialog)] {
            if (open)
                open->close();
        });
        QVERIFY(takesTheKeyboard(dialog));
        auto *power = named<QAbstractButton>(dialog, "powerButton");
        auto *plus = named<QAbstractButton>(dialog, "vxoffplusButton");
        auto *offset = named<QLineEdit>(dialog, "xoffsetLineEdit");
        QVERIFY(power && plus && offset);
        auto *idle = named<QAbstractButton>(dialog, "idleButton");
        QVERIFY(idle);
        QVERIFY(tabTo(idle));
        QVERIFY(press(Qt::Key_Space));
        QVERIFY(WalkSession::waitFor([&] {
            REALTIME_INFO info;
            return session.window()->device()->getRTData(info) == ORV_OK && info.operationMode == ORV_MODE_IDLE;
        }));
        const QString powerBefore = power->text();
        QVERIFY(tabTo(power));
        QVERIFY(press(Qt::Key_Space));
        QVERIFY2(WalkSession::waitFor([&] { return power->text() != powerBefore; }), qPrintable(power->text()));
        const double before = offset->text().toDouble();
        QVERIFY(tabTo(plus));
        QVERIFY(press(Qt::Key_Space));
        QVERIFY2(WalkSession::waitFor([&] { return std::abs(offset->text().toDouble() - (before + 0.1)) < 1e-4; }),
                 qPrintable(QStringLiteral("%1 then %2").arg(before).arg(offset->text())));
        const QPointer<QWidget> open = dialog;   // closed, the window deletes itself
        QVERIFY(press(Qt::Key_Escape));
        QVERIFY(WalkSession::waitFor([&] { return !open || !open->isVisible(); }));
        QVERIFY(MessageBox::shown().isEmpty());
    }

    // Ctrl+M: a birdbath home chosen in the list with the arrow keys, Go Home reached by Tab and
    // pressed; the tracker homes; Escape closes the window.
    void homeManagerGoesHome()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        focusKeys::KeyboardBackOnClose windowManager(session.window());
        QVERIFY(focusKeys::key(Qt::Key_M, Qt::ControlModifier));
        QWidget *dialog = walk::waitForWindow("homeManager");
        QVERIFY(dialog);
        QVERIFY(takesTheKeyboard(dialog));
        auto *list = named<QTreeView>(dialog, "homeList");
        auto *goHome = named<QAbstractButton>(dialog, "homeButton");
        QVERIFY(list && goHome);
        QVERIFY(tabTo(list));
        // Down to the first home under the birdbath homes.
        for (int down = 0; down < 4 && !list->currentIndex().parent().isValid(); ++down)
            QVERIFY(press(Qt::Key_Down));
        QVERIFY(list->currentIndex().parent().isValid());
        QVERIFY2(tabTo(goHome), "Go Home is not offered for the home chosen by keyboard");
        const TaskSeen home(session);
        QVERIFY(press(Qt::Key_Space));
        QVERIFY(WalkSession::waitFor([&] { return home.seen(); }));
        QVERIFY(session.waitUntilIdle());
        QVERIFY(takesTheKeyboard(dialog));
        QVERIFY(press(Qt::Key_Escape));
        QVERIFY(WalkSession::waitFor([&] { return !dialog->isVisible(); }));
        QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::lastText()));
    }

    // View > Configuration (its Ctrl+C is Connect's too): the error band typed, Enter is OK.
    void settingsChangedAndOk()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        int outcome = 0;
        const auto watch = whenItShows("configuration", [](QWidget *dialog) {
            auto *band = named(dialog, "lineEditErrorBand");
            WALK(band);
            WALK(tabAndType(band, QStringLiteral("0.02")));
            WALK(press(Qt::Key_Return));
            return WalkSession::waitFor([dialog] { return !dialog->isVisible(); });
        }, &outcome);
        QVERIFY(session.chooseByMenuKeys("action_Configuration"));
        QVERIFY(finished(outcome));
        QCOMPARE(session.window()->stabilityThreshold(), 0.02f);
    }

    // Settings > Language: the length unit chosen with the arrow keys, Enter is OK; the read-outs
    // show inches.
    void unitsChangedAndOk()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        const double before = session.window()->lengthFactor();
        int outcome = 0;
        const auto watch = whenItShows("configuration", [](QWidget *dialog) {
            auto *length = named(dialog, "comboBox");
            WALK(length);
            WALK(tabTo(length));
            WALK(press(Qt::Key_Down));   // Inch
            WALK(press(Qt::Key_Return));
            return WalkSession::waitFor([dialog] { return !dialog->isVisible(); });
        }, &outcome);
        QVERIFY(session.chooseByMenuKeys("actionLanguageSettings"));   // no shortcut: Alt and the arrows
        QVERIFY(finished(outcome));
        QVERIFY2(std::abs(session.window()->lengthFactor() - 1.0 / 25.4) < 1e-9,
                 qPrintable(QStringLiteral("%1 then %2").arg(before).arg(session.window()->lengthFactor())));
    }

    // F1 (About the tracker) and F2 (About the software): the box opens with the keyboard and
    // Enter closes it.
    void aboutBoxes_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<QByteArray>("window");
        QTest::newRow("F1") << int(Qt::Key_F1) << QByteArray("AboutDlg");
        QTest::newRow("F2") << int(Qt::Key_F2) << QByteArray("aboutPlim");
    }

    void aboutBoxes()
    {
        QFETCH(int, key);
        QFETCH(QByteArray, window);
        WalkSession session("60");
        QVERIFY(session.start());
        int outcome = 0;
        const auto watch = whenItShows(window.constData(), [](QWidget *dialog) {
            WALK(press(Qt::Key_Return));
            return WalkSession::waitFor([dialog] { return !dialog->isVisible(); });
        }, &outcome);
        QVERIFY(QTest::qWaitForWindowActive(session.window(), TestWait::kMs));
        QVERIFY(focusKeys::key(Qt::Key(key)));
        QVERIFY(finished(outcome));
    }

    // NV > PID Calibration: the proportional gain typed, Update reached by Tab and pressed; the
    // tracker's PRM holds it; Escape closes the window.
    void pidCalibration()
    {
        WalkSession session("60", WalkSession::Mode::Service);
        QVERIFY(session.start());
        int outcome = 0;
        const auto watch = whenItShows("pidcalidlg", [](QWidget *dialog) {
            auto *gain = named(dialog, "proportionalLineEdit");
            auto *update = named<QAbstractButton>(dialog, "updateButton");
            WALK(gain && update);
            WALK(tabAndType(gain, QStringLiteral("321")));
            WALK(tabTo(update));
            WALK(press(Qt::Key_Space));
            WALK(press(Qt::Key_Escape));
            return WalkSession::waitFor([dialog] { return !dialog->isVisible(); });
        }, &outcome);
        QVERIFY(session.chooseByMenuKeys("actionPID_Calibration"));
        QVERIFY(finished(outcome));
        QCOMPARE(session.prmValue(QStringLiteral("Servo3.P")), 321.0);
        QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::lastText()));
    }

    // Users > Administrator > Login (the Users menu is hidden): the name, Tab, the password, Enter.
    void administratorLogin()
    {
        WalkSession session("60");
        QVERIFY(AdminCredentials::store(QStringLiteral("keeper"), QStringLiteral("s3cret")));   // set earlier
        QVERIFY(session.start());
        int outcome = 0;
        const auto watch = whenItShows("loginDlg", [](QWidget *dialog) {
            auto *name = named(dialog, "txtUsername");
            auto *password = named(dialog, "txtPassword");
            WALK(name && password);
            WALK(tabAndType(name, QStringLiteral("keeper")));
            WALK(tabAndType(password, QStringLiteral("s3cret")));
            WALK(press(Qt::Key_Return));
            return WalkSession::waitFor([dialog] { return !dialog->isVisible(); });
        }, &outcome);
        QVERIFY(session.trigger("actionLogin"));
        QVERIFY(finished(outcome));
        QVERIFY2(session.window()->isAdministrator(), qPrintable(MessageBox::lastText()));
    }

    // Users > Administrator > Custom Selection (the Users menu is hidden), as the machine's
    // administrator: a procedure ticked for the normal user by Tab and Space, Enter is OK.
    void customSelection()
    {
        WalkSession session("60");
        UserAccount::overrideBuiltInAdministrator(true);
        const auto asBefore = qScopeGuard([] { UserAccount::overrideBuiltInAdministrator(std::nullopt); });
        QVERIFY(session.start());
        int outcome = 0;
        const auto watch = whenItShows("customAdminSelection", [](QWidget *dialog) {
            auto *adm = named<QAbstractButton>(dialog, "chkADMCalib");
            WALK(adm && !adm->isChecked());
            WALK(tabTo(adm));
            WALK(press(Qt::Key_Space));
            WALK(adm->isChecked());
            WALK(press(Qt::Key_Return));
            return WalkSession::waitFor([dialog] { return !dialog->isVisible(); });
        }, &outcome);
        QVERIFY(session.trigger("actionCustom_Selection"));
        QVERIFY(finished(outcome));
        QVERIFY(ProcedureMask::stored() & ProcedureMask::AdmCalibration);
    }

    // Calibration > Virtual Level: the level is measured; a box is answered by Enter.
    void virtualLevel()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        focusKeys::KeyboardBackOnClose windowManager(session.window());
        BoxesAnsweredByEnter boxes;
        QVERIFY(session.chooseByMenuKeys("actionVirtual_Level"));   // no shortcut: Alt and the arrows
        // The level frame measured is kept for the next run.
        QVERIFY(WalkSession::waitFor([] {
            return RegistryKey(QString::fromLatin1(programRegistryKey)).value(QStringLiteral("Level_XX")).isValid();
        }));
        QVERIFY(boxes.unanswered.isEmpty());
        QVERIFY(takesTheKeyboard(session.window()));
    }

    // Calibration > Probe Calibration without a probe: the tracker's refusal, answered by Enter.
    void probeCalibration()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        focusKeys::KeyboardBackOnClose windowManager(session.window());
        BoxesAnsweredByEnter boxes;
        QVERIFY(session.chooseByMenuKeys("actionKivoProbe_Calibration"));
        QVERIFY(WalkSession::waitFor([&] { return !boxes.answered.isEmpty() || !boxes.unanswered.isEmpty(); }));
        QVERIFY(boxes.unanswered.isEmpty());
        QVERIFY(answeredSaying(boxes, QStringLiteral("needs an accessory that is not attached")));
        QVERIFY(takesTheKeyboard(session.window()));
    }

    // NV > Encoder Calibration: a read head chosen by the arrow keys, Calibrate by Space, Escape.
    void encoderCalibration()
    {
        WalkSession session("60", WalkSession::Mode::Service);
        QVERIFY(session.start());
        int outcome = 0;
        const auto watch = whenItShows("nv_encoder_calib", [](QWidget *dialog) {
            auto *calibrate = named<QAbstractButton>(dialog, "calButton");
            WALK(calibrate);
            WALK(tabTo(calibrate));
            WALK(press(Qt::Key_Space));
            WALK(press(Qt::Key_Escape));
            return WalkSession::waitFor([dialog] { return !dialog->isVisible(); });
        }, &outcome);
        QVERIFY(session.chooseByMenuKeys("actionEncoder_Calib"));
        QVERIFY(finished(outcome));
        QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::lastText()));
    }

    // The firmware data logging (no menu entry opens it: the main window's slot does): the
    // averaged real-time data ticked, its points and period typed, START; a few points in, STOP,
    // and the file named in the real save dialog.
    void dataLogging()
    {
        constexpr int kPoints = 3;
        WalkSession session("60", WalkSession::Mode::Service);
        QVERIFY(session.start());
        focusKeys::KeyboardBackOnClose windowManager(session.window());
        FileDialog::setInteractive(true);
        const QString file = session.workingFolder() + QStringLiteral("/averaged.csv");
        int outcome = 0;
        const auto watch = whenItShows("DataLoggingClass", [&](QWidget *dialog) {
            auto *averaged = named<QAbstractButton>(dialog, "chkRTAverageData");
            auto *start = named<QAbstractButton>(dialog, "okButton");
            WALK(averaged && start);
            WALK(tabTo(averaged));
            WALK(press(Qt::Key_Space));
            WALK(averaged->isChecked());
            WALK(tabAndType(named(dialog, "txtTotalPts"), QStringLiteral("1000")));
            WALK(tabAndType(named(dialog, "txtAveragePts"), QStringLiteral("1")));
            WALK(tabTo(start));
            WALK(press(Qt::Key_Space));   // START
            // A few points in, STOP (where CANCEL was) and the records are offered for saving.
            auto *collected = named<TextWidget>(dialog, "pointWidget");
            auto *stop = named<QAbstractButton>(dialog, "cancelButton");
            WALK(collected && stop);
            WALK(WalkSession::waitFor([&] { return collected->text().toInt() >= kPoints; }, 2 * TestWait::kMs));
            WALK(stop->text() == QStringLiteral("STOP"));
            WALK(tabTo(stop));
            focusKeys::SaveDialogTypist typist(file);
            WALK(press(Qt::Key_Space));
            WALK(WalkSession::waitFor([&] { return typist.typed() && !dialog->isVisible(); }));
            return typist.dialogs() == 1;
        }, &outcome);
        QVERIFY(QMetaObject::invokeMethod(session.window(), "rawDataLogging"));
        QVERIFY(finished(outcome));
        const QStringList rows = walk::rowsOf(file);
        QVERIFY2(rows.size() >= 1 + kPoints, qPrintable(rows.join(QLatin1Char('\n'))));
        QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::lastText()));
    }

    // The servo auto-tuning (no menu entry opens it: the main window's slot does): Start on the
    // loop shown first; the question at its end answered by Enter; Save and Exit. The tuned gains
    // are in the tracker's PRM.
    void pidAutoTuning()
    {
        WalkSession session("60", WalkSession::Mode::Service);
        QVERIFY(session.start());
        focusKeys::KeyboardBackOnClose windowManager(session.window());
        BoxesAnsweredByEnter boxes;
        int outcome = 0;
        const auto watch = whenItShows("PID_tuning", [&](QWidget *dialog) {
            auto *start = named<QAbstractButton>(dialog, "updateButton");
            auto *saveAndExit = named<QAbstractButton>(dialog, "saveExitButton");
            WALK(start && saveAndExit);
            WALK(tabTo(start));
            WALK(press(Qt::Key_Space));
            const bool asked = WalkSession::waitFor(
                [&] { return anyContains(boxes.answered, QStringLiteral("update the parameters")); }, 2 * TestWait::kMs);
            WALK(asked || answeredSaying(boxes, QStringLiteral("update the parameters")));
            WALK(takesTheKeyboard(dialog));
            WALK(tabTo(saveAndExit));
            WALK(press(Qt::Key_Space));
            return WalkSession::waitFor([dialog] { return !dialog->isVisible(); });
        }, &outcome);
        QVERIFY(QMetaObject::invokeMethod(session.window(), "startPIDTuning"));
        QVERIFY(finished(outcome));
        QVERIFY(boxes.unanswered.isEmpty());
        // The tuned gains kept: a fresh simulated tracker's servo loop needs more damping than its
        // factory derivative gain gives.
        constexpr double kFactoryServoDerivative = 5000.0;
        QVERIFY2(session.prmValue(QStringLiteral("Servo1.D")) > kFactoryServoDerivative, qPrintable(session.prmText()));
        QVERIFY(session.trackerLog().contains(QStringLiteral("PID Tuning done at: ")));
    }

    // F3 while disconnected: the two notes answered by Enter, the file chosen in the real open
    // dialog by keyboard, the serial number and address typed, Reset by Enter, the confirmation
    // and the transfer's outcome answered by Enter; the file is on the tracker.
    void prmRecovery()
    {
        LoopbackFtpServer server;
        QVERIFY2(server.start(QStringLiteral("store"), QStringLiteral("root"), QStringLiteral("tarnish")),
                 qPrintable(server.error()));
        QTemporaryDir files;
        const QString prm = files.filePath(QStringLiteral("305.prm"));
        {
            QFile file(prm);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write("[ADM]\nSlope=1.0e-6\n") > 0);
        }
        WalkSession session("60");
        QVERIFY(session.start());
        session.window()->disconnectTracker();
        QVERIFY(WalkSession::waitFor([&] { return !session.window()->isConnected(); }));
        focusKeys::KeyboardBackOnClose windowManager(session.window());
        FileDialog::setInteractive(true);
        BoxesAnsweredByEnter boxes;
        int outcome = 0;
        const auto watch = whenItShows("PRMRecoveryDlg", [&](QWidget *dialog) {
            static_cast<PRMRecoveryDlg *>(dialog)->setFtpPort(server.port());
            auto *browse = named<QAbstractButton>(dialog, "pushButtonBrowse");
            auto *file = named<QLineEdit>(dialog, "lineRecoveryFile");
            WALK(browse && file);
            focusKeys::SaveDialogTypist typist(prm);   // the open dialog, answered alike
            WALK(tabTo(browse));
            WALK(press(Qt::Key_Space));
            WALK(WalkSession::waitFor([&] { return file->text() == prm; }));
            WALK(takesTheKeyboard(dialog));
            WALK(tabAndType(named(dialog, "lineSerialNum"), QStringLiteral("305")));
            const char *bytes[] = {"byte3", "byte2", "byte1", "byte0"};
            const char *address[] = {"127", "0", "0", "1"};
            for (int i = 0; i < 4; ++i)
                WALK(tabAndType(named(dialog, bytes[i]), QString::fromLatin1(address[i])));
            WALK(press(Qt::Key_Return));   // Reset
            WALK(WalkSession::waitFor([dialog] { return !dialog->isVisible(); }, 2 * TestWait::kMs));
            return typist.dialogs() == 1;
        }, &outcome);
        QVERIFY(QTest::qWaitForWindowActive(session.window(), TestWait::kMs));
        QVERIFY(focusKeys::key(Qt::Key_F3));
        QVERIFY(finished(outcome));
        QVERIFY(boxes.unanswered.isEmpty());
        QVERIFY(answeredSaying(boxes, QStringLiteral("Successfully rolled back to factory settings!")));
        QCOMPARE(server.storedFile(QStringLiteral("305.prm")), QByteArray("[ADM]\nSlope=1.0e-6\n"));
    }
};

QTEST_MAIN(WalkKeyboardService)
#include "tst_walk_keyboardservice.moc"
