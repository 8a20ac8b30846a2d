// Data taken and saved by keyboard alone: keys go to whatever has the focus, as the window system
// delivers them; the test never moves the focus. Each ask (Next, Start, Save, the name of the
// file) is answered by Enter or Space on what the program gave the focus, or by typing there.

#include "FocusKeys.h"
#include "LiveSensors.h"
#include "PressGestures.h"
#include "WalkSession.h"

#include <FileDialog.h>

#include <QAbstractButton>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QWizard>

namespace {

QString describe(const QWidget *widget)
{
    if (!widget)
        return QStringLiteral("nothing");
    const auto *button = qobject_cast<const QAbstractButton *>(widget);
    return QStringLiteral("%1 \"%2\" in %3")
        .arg(QString::fromLatin1(widget->metaObject()->className()),
             button ? button->text() : widget->objectName(),
             QString::fromLatin1(widget->window()->metaObject()->className()));
}

// Waits until the focus is on what the test expects the page to ask for; says what had it instead.
bool focusComesTo(const std::function<bool(QWidget *)> &asked, const char *what)
{
    if (WalkSession::waitFor([&] { return focusKeys::focus() && asked(focusKeys::focus()); }))
        return true;
    qWarning("walk: the focus did not come to %s; it is on %s", what, qPrintable(describe(focusKeys::focus())));
    return false;
}

bool focusOn(QWidget *widget, const char *what)
{
    return focusComesTo([widget](QWidget *focus) { return focus == widget; }, what);
}

// A press meant as a press of its own: after a user's pause.
bool press(Qt::Key key)
{
    pressGestures::pauseBeforeTheNextPress();
    return focusKeys::key(key);
}

// Replaces what the field with the focus holds by the text.
bool typeOver(const QString &text)
{
    return focusKeys::key(Qt::Key_A, Qt::ControlModifier) && focusKeys::type(text);
}

// Tab, as a user tabs, until the focus is on the widget; false after a round without it.
bool tabTo(QWidget *widget, const char *what)
{
    for (int tab = 0; tab < 40; ++tab) {
        if (focusKeys::focus() == widget)
            return true;
        if (!focusKeys::key(Qt::Key_Tab))
            break;
    }
    qWarning("walk: Tab does not reach %s; the focus is on %s", what, qPrintable(describe(focusKeys::focus())));
    return false;
}

// The save dialog's answer: the path typed where the focus is, then Enter; true once it has gone.
bool saveAnswered(const focusKeys::SaveDialogTypist &typist)
{
    return WalkSession::waitFor([&typist] { return typist.typed() && !typist.saveDialogShown(); })
           && typist.dialogs() == 1;
}

// The static data's introduction: the number of points and the averaging period typed, Tab on
// to Next, Enter.
bool staticIntroduction(QWizard *wizard, int points)
{
    QWidget *samples = wizard->currentPage()->findChild<QWidget *>(QStringLiteral("samplePts"));
    QWidget *period = wizard->currentPage()->findChild<QWidget *>(QStringLiteral("avgPeriod"));
    WALK(samples && period);
    WALK(focusOn(samples, "the number of points"));
    WALK(typeOver(QString::number(points)));
    WALK(tabTo(period, "the averaging period"));
    WALK(typeOver(QStringLiteral("1")));
    // The fields take Enter as text: Tab leads on to Next.
    WALK(tabTo(wizard->button(QWizard::NextButton), "Next"));
    const int intro = wizard->currentId();
    WALK(press(Qt::Key_Return));   // Next
    return WalkSession::waitFor([wizard, intro] { return wizard->currentId() != intro; });
}

bool staticDataComplete(QWizard *wizard)
{
    return WalkSession::waitFor(
        [wizard] { return walk::fieldText(wizard, "lineEdit") == QStringLiteral("Static data collection complete"); });
}

bool walkStaticData(QWizard *wizard, const QString &path)
{
    WALK(staticIntroduction(wizard, 4));
    // Every point is an automatic one, taken when the operator has brought the SMR to rest.
    WALK(staticDataComplete(wizard));
    QAbstractButton *save = wizard->button(QWizard::FinishButton);
    // Enter presses Save where the focus is on it, or on no other button of the window.
    WALK(focusComesTo(
        [save](QWidget *focus) {
            return focus == save || (focus->window() == save->window() && !qobject_cast<QAbstractButton *>(focus));
        },
        "Save"));
    focusKeys::SaveDialogTypist typist(path);
    WALK(press(Qt::Key_Return));   // Save, the page's default
    WALK(saveAnswered(typist));
    return WalkSession::waitFor([wizard] { return !wizard->isVisible(); });
}

// Each point by Enter on Trigger while the page asks for one; once all are taken, Enter on Save.
// The SMR rests where it is: no point comes by itself.
bool walkStaticDataByEnter(QWizard *wizard, int points, const QString &path)
{
    WALK(staticIntroduction(wizard, points));
    QAbstractButton *trigger = wizard->button(QWizard::CustomButton1);
    QAbstractButton *save = wizard->button(QWizard::FinishButton);
    focusKeys::SaveDialogTypist typist(path);   // a save dialog before the last point is the fault
    for (int point = 1; point <= points; ++point) {
        WALK(walk::answer(trigger));
        const QString taken = QString::number(point);
        WALK(WalkSession::waitFor([&] {
            return typist.dialogs() > 0 || walk::fieldText(wizard, "lineEdit") == taken || point == points;
        }));
        WALK(typist.dialogs() == 0);
    }
    WALK(staticDataComplete(wizard));
    WALK(walk::answer(save));
    WALK(saveAnswered(typist));
    return WalkSession::waitFor([wizard] { return !wizard->isVisible(); });
}

// The capture window: the number of records typed, Start, and once all have come the data log
// named in the save dialog that follows; Escape closes the window.
bool walkCapture(QWidget *capture, int records, const QString &path)
{
    WALK(WalkSession::waitFor([capture] { return capture->isActiveWindow(); }));
    auto *points = capture->findChild<QLineEdit *>(QStringLiteral("lineEditPoints"));
    auto *start = capture->findChild<QAbstractButton *>(QStringLiteral("pushBtnStart"));
    WALK(points && start);
    WALK(tabTo(points, "the number of points"));
    WALK(typeOver(QString::number(records)));
    WALK(tabTo(start, "Start"));
    // Once every record has come, the data log is asked for.
    focusKeys::SaveDialogTypist typist(path);
    WALK(press(Qt::Key_Space));
    WALK(saveAnswered(typist));
    WALK(focusComesTo([capture](QWidget *focus) { return focus->window() == capture; }, "the capture window"));
    WALK(press(Qt::Key_Escape));
    return WalkSession::waitFor([capture] { return !capture->isVisible(); });
}

} // namespace

class WalkKeyboardData : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { FileDialog::setInteractive(false); }

    void staticDataTakenAndSaved()
    {
        WalkSession session("600");
        QVERIFY(session.start());
        FileDialog::setInteractive(true);   // the real save dialog, answered by the user
        focusKeys::KeyboardBackOnClose windowManager(session.window());
        const QString file = session.workingFolder() + QStringLiteral("/static.csv");
        int outcome = 0;
        const auto watch = walk::whenWizardShows(
            [&](QWizard *wizard) { return walkStaticData(wizard, file); }, &outcome);
        QVERIFY(QTest::qWaitForWindowActive(session.window(), TestWait::kMs));
        QVERIFY(focusKeys::key(Qt::Key_G, Qt::ControlModifier | Qt::ShiftModifier));   // Take Static Measurement
        QVERIFY(WalkSession::waitFor([&outcome] { return outcome != 0; }, 2 * TestWait::kMs));
        QCOMPARE(outcome, 1);
        const QStringList rows = walk::rowsOf(file);
        QVERIFY2(rows.size() == 1 + 4, qPrintable(rows.join(QLatin1Char('\n'))));   // the header, a row a point
    }

    // Three points taken by Enter, one at a time as the page asks, then saved by Enter.
    void staticDataPointsTakenByEnter()
    {
        constexpr int kPoints = 3;
        WalkSession session("600");
        QVERIFY(session.start());
        QWidget *simulator = session.openSimulatorWindow();
        QVERIFY(simulator);
        QVERIFY(walk::stopFollowing(simulator));
        FileDialog::setInteractive(true);   // the real save dialog, answered by the user
        focusKeys::KeyboardBackOnClose windowManager(session.window());
        const QString file = session.workingFolder() + QStringLiteral("/static.csv");
        int outcome = 0;
        const auto watch = walk::whenWizardShows(
            [&](QWizard *wizard) { return walkStaticDataByEnter(wizard, kPoints, file); }, &outcome);
        QVERIFY(session.runProcedure("actionStatic_Measurement", outcome));
        QCOMPARE(outcome, 1);
        const QStringList rows = walk::rowsOf(file);
        QVERIFY2(rows.size() == 1 + kPoints, qPrintable(rows.join(QLatin1Char('\n'))));
    }

    // NV > Dynamic Data, then in the sensors' window Capture Data; the capture's points typed,
    // Start, and once all have come the data log named in the save dialog that follows.
    void serviceCaptureTakenAndSaved()
    {
        constexpr int kRecords = 30;
        WalkSession session("60", WalkSession::Mode::Service);
        QVERIFY(session.start());
        FileDialog::setInteractive(true);   // the real save dialog, answered by the user
        focusKeys::KeyboardBackOnClose windowManager(session.window());
        const LiveSensors live(session);
        QWidget *sensors = live.window();
        QVERIFY(sensors);
        QVERIFY(QTest::qWaitForWindowActive(sensors, TestWait::kMs));
        auto *captureData = sensors->findChild<QAbstractButton *>(QStringLiteral("pushBtn_captureData"));
        QVERIFY(captureData);
        const QString file = session.workingFolder() + QStringLiteral("/capture.txt");
        int outcome = 0;
        const auto watch = walk::whenWindowShows(
            "dynamicDataCapt", [&](QWidget *capture) { return walkCapture(capture, kRecords, file); }, &outcome);
        QVERIFY(tabTo(captureData, "Capture Data"));
        QVERIFY(press(Qt::Key_Space));
        QVERIFY(WalkSession::waitFor([&outcome] { return outcome != 0; }, 2 * TestWait::kMs));
        QCOMPARE(outcome, 1);

        const QStringList rows = walk::rowsOf(file);
        QVERIFY2(rows.size() == 5 + 1 + kRecords && rows.first() == QStringLiteral("Pathmor Data Log"),
                 qPrintable(rows.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(WalkKeyboardData)
#include "tst_walk_keyboarddata.moc"
