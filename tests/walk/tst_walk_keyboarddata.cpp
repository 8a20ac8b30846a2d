// Data taken and saved by keyboard alone: keys go to whatever has the focus, as the window system
// delivers them; the test never moves the focus. Each ask (Next, Start, Save, the name of the
// file) is answered by Enter or Space on what the program gave the focus, or by typing there.

#include "KeyboardSteps.h"
#include "LiveSensors.h"
#include "WalkSession.h"

#include <FileDialog.h>

#include <QAbstractButton>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <QWizard>

namespace {

using namespace keyboardSteps;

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
    WALK(enterPressesSave(wizard->button(QWizard::FinishButton)));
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
    void staticDataTakenAndSaved()
    {
        KeyboardSession user("600");
        QVERIFY(user.start());
        const QString file = user.file(QStringLiteral("static.csv"));
        const int outcome = byShortcut(user.session(), "Ctrl+Shift+G",   // Take Static Measurement
                                       [&](QWizard *wizard) { return walkStaticData(wizard, file); });
        QCOMPARE(outcome, 1);
        const QStringList rows = walk::rowsOf(file);
        QVERIFY2(rows.size() == 1 + 4, qPrintable(rows.join(QLatin1Char('\n'))));   // the header, a row a point
    }

    // Three points taken by Enter, one at a time as the page asks, then saved by Enter.
    void staticDataPointsTakenByEnter()
    {
        constexpr int kPoints = 3;
        KeyboardSession user("600");
        QVERIFY(user.start());
        QWidget *simulator = user.session().openSimulatorWindow();
        QVERIFY(simulator);
        QVERIFY(walk::stopFollowing(simulator));
        const QString file = user.file(QStringLiteral("static.csv"));
        int outcome = 0;
        const auto watch = walk::whenWizardShows(
            [&](QWizard *wizard) { return walkStaticDataByEnter(wizard, kPoints, file); }, &outcome);
        QVERIFY(user.session().runProcedure("actionStatic_Measurement", outcome));
        QCOMPARE(outcome, 1);
        const QStringList rows = walk::rowsOf(file);
        QVERIFY2(rows.size() == 1 + kPoints, qPrintable(rows.join(QLatin1Char('\n'))));
    }

    // NV > Dynamic Data from the menu bar by keys, then in the sensors' window Capture Data; the
    // capture's points typed,
    // Start, and once all have come the data log named in the save dialog that follows.
    void serviceCaptureTakenAndSaved()
    {
        constexpr int kRecords = 30;
        KeyboardSession user("60", WalkSession::Mode::Service);
        QVERIFY(user.start());
        const LiveSensors live(user.session(), LiveSensors::Opened::ByMenuKeys);
        QWidget *sensors = live.window();
        QVERIFY(sensors);
        QVERIFY(QTest::qWaitForWindowActive(sensors, TestWait::kMs));
        auto *captureData = sensors->findChild<QAbstractButton *>(QStringLiteral("pushBtn_captureData"));
        QVERIFY(captureData);
        const QString file = user.file(QStringLiteral("capture.txt"));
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
