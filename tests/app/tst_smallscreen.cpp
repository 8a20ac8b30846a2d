// The program's windows on a small screen, at a Qt scale: each opens inside the screen's available
// area wherever it fits, the main window's status bar is never under its dock, and a window kept
// open beside the main window comes back from the task bar when its entry or a refusal names it.
//
// The test screen is 800x600; the program runs scaled (QT_SCALE_FACTOR, set before the
// application is made) at 1.25 by default, a 640x480 screen to the windows, or at the scale given
// as the first argument, "scale=0.78125" for a 1024x768 one.
#include "MainWindowHarness.h"
#include "ModalDriver.h"
#include "OfferedActions.h"
#include "ShownWindow.h"
#include "WindowSystemInput.h"

#include <MessageBox.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWizard>

#include <cstring>

namespace {

// Where the window stands on its screen's available area, frame included: inside wherever its
// smallest size fits; where it does not, at the area's top or left edge and as small as it can be.
// Empty when that holds, else what does not.
QString misplacement(const QWidget *window)
{
    const QRect area = window->screen()->availableGeometry();
    const QRect outer = window->frameGeometry();
    const QSize frame = outer.size() - window->size();
    const QSize smallest = window->minimumSize() + frame;
    QString wrong;
    const auto edge = [&](const char *along, int areaStart, int areaLength, int start, int length, int least) {
        const bool fits = least <= areaLength;
        const bool placed = fits ? start >= areaStart && start + length <= areaStart + areaLength
                                 : start == areaStart && length == least;
        if (!placed)
            wrong += QStringLiteral("%1 %2..%3 on %4..%5 (at least %6); ")
                         .arg(QLatin1String(along))
                         .arg(start)
                         .arg(start + length)
                         .arg(areaStart)
                         .arg(areaStart + areaLength)
                         .arg(least);
    };
    edge("across", area.left(), area.width(), outer.left(), outer.width(), smallest.width());
    edge("down", area.top(), area.height(), outer.top(), outer.height(), smallest.height());
    if (!wrong.isEmpty())
        wrong.prepend(QString::fromLatin1(window->metaObject()->className()) + QStringLiteral(": "));
    return wrong;
}

// The dock ends above the status bar, which lies inside the window: its first words show.
QString statusBarCovered(QMainWindow *window)
{
    const QRect dock = window->findChild<QDockWidget *>()->geometry();
    const QRect bar = window->statusBar()->geometry();
    if (dock.bottom() < bar.top() && bar.bottom() < window->height())
        return QString();
    return QStringLiteral("dock %1..%2, status bar %3..%4, window %5 high")
        .arg(dock.top())
        .arg(dock.bottom())
        .arg(bar.top())
        .arg(bar.bottom())
        .arg(window->height());
}

// Every window of the program that shows from now on, looked at once it is on the screen (from
// inside its exec where it is modal) and closed again, so that nothing waits on it.
class OpenedWindows : public QObject
{
public:
    OpenedWindows()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->isVisible())
                m_before << window;
        }
        connect(&m_poll, &QTimer::timeout, this, &OpenedWindows::look);
        m_poll.start(5);
    }

    QStringList classes;
    QStringList misplaced;

    void look()
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (m_before.contains(window) || !window->isVisible() || window->windowType() == Qt::Popup
                || window->windowType() == Qt::ToolTip)
                continue;
            if (!window->windowHandle() || !window->windowHandle()->isExposed())
                continue;
            QCoreApplication::processEvents();   // a wizard lays out its first page as it shows
            classes << QString::fromLatin1(window->metaObject()->className());
            const QString wrong = misplacement(window);
            if (!wrong.isEmpty())
                misplaced << wrong;
            window->close();
        }
    }

private:
    QWidgetList m_before;
    QTimer m_poll;
};

// What the window offers and does not open a window of the program with: ending or hiding the
// program, a connection, a task, the read-outs' frame, nothing; the probe tools of the device
// library, whose own windows the simulated tracker does not show; the PRM recovery, refused
// while a tracker is connected (tst_prmrecoverywindow opens it).
const QStringList opensNothing = {"action_Exit",         "actionH_ide",   "action_Show",
                                  "action_Connect",      "action_Home",   "actionAbort_Task",
                                  "action_SwitchCooridinates", "actionData_Logging", "actionVirtual_Level",
                                  "actionWireless_lumoProbe_Strength", "actionKivoProbe_Calibration",
                                  "actionProbe_Scanning", "actionPRM_Recovery"};

} // namespace

class tst_SmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void mainWindowLiesInsideItsStatusBarUncovered();
    void everyWindowOpensInside_data();
    void everyWindowOpensInside();
    void birdbathAlignmentPageLiesInside();
    void minimisedKeptWindowComesBackOnItsEntry_data();
    void minimisedKeptWindowComesBackOnItsEntry();
    void refusalBringsBackTheMinimisedWindowItNames();
    void refusalBringsBackTheCaptureItNames();

private:
    // In service mode (every entry offered), connected and homed, the main window shown.
    static bool start(MainWindowHarness &h);
};

void tst_SmallScreen::init()
{
    MessageBox::clearShown();
}

bool tst_SmallScreen::start(MainWindowHarness &h)
{
    if (!OfferedActions::turnServiceModeOn() || !h.connectAndHome())
        return false;
    h.window()->show();
    h.window()->activateWindow();
    return QTest::qWaitForWindowActive(h.window(), TestWait::kMs);
}

// Before a tracker is connected and once its read-outs show (the window grows for them).
void tst_SmallScreen::mainWindowLiesInsideItsStatusBarUncovered()
{
    MainWindowHarness h;
    MainWindow *window = h.window();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window, TestWait::kMs));
    QVERIFY2(misplacement(window).isEmpty(), qPrintable(misplacement(window)));
    QVERIFY2(statusBarCovered(window).isEmpty(), qPrintable(statusBarCovered(window)));

    QVERIFY(h.connectAndHome());
    QTRY_VERIFY2(misplacement(window).isEmpty(), qPrintable(misplacement(window)));
    QVERIFY2(statusBarCovered(window).isEmpty(), qPrintable(statusBarCovered(window)));
}

void tst_SmallScreen::everyWindowOpensInside_data()
{
    QTest::addColumn<QString>("launcher");
    MainWindowHarness h;
    QVERIFY(start(h));
    for (const QString &name : OfferedActions::of(h)) {
        if (!opensNothing.contains(name))
            QTest::newRow(qPrintable(name)) << name;
    }
}

// Each procedure's first page, each tool and dialog the main window offers, as it opens (once the
// home it asks for first is done).
void tst_SmallScreen::everyWindowOpensInside()
{
    QFETCH(QString, launcher);
    MainWindowHarness h;
    QVERIFY(start(h));
    OpenedWindows opened;
    OfferedActions::press(h, launcher);
    for (int step = 0; step < 40 && opened.classes.isEmpty(); ++step) {
        h.advance(100);
        QTest::qWait(5);
    }
    QVERIFY2(!opened.classes.isEmpty(), "nothing opened");
    QVERIFY2(opened.misplaced.isEmpty(), qPrintable(opened.misplaced.join(QLatin1Char('\n'))));
}

// The birdbath calibration's alignment page (Ctrl+B, Next twice) is larger than its first: the
// wizard grows for it and stays inside, its Pick and buttons on the screen wherever it fits.
void tst_SmallScreen::birdbathAlignmentPageLiesInside()
{
    MainWindowHarness h;
    QVERIFY(start(h));
    QString misplaced = QStringLiteral("not reached");
    QString pageTitle;
    QTimer drive;
    connect(&drive, &QTimer::timeout, [&] {
        auto *wizard = qobject_cast<QWizard *>(QApplication::activeModalWidget());
        if (!wizard)
            return;
        drive.stop();
        for (int page = 0; page < 2; ++page) {
            windowSystem::click(wizard->button(QWizard::NextButton));
            QCoreApplication::processEvents();
        }
        pageTitle = wizard->currentPage()->title();
        misplaced = misplacement(wizard);
        wizard->reject();
    });
    drive.start(5);
    windowSystem::key(h.window(), Qt::Key_B, Qt::ControlModifier);
    for (int step = 0; step < 40 && drive.isActive(); ++step) {
        h.advance(100);
        QTest::qWait(5);
    }
    QVERIFY2(pageTitle.contains(QStringLiteral("Alignment")), qPrintable(pageTitle));
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced));
}

void tst_SmallScreen::minimisedKeptWindowComesBackOnItsEntry_data()
{
    QTest::addColumn<QString>("entry");    // an action, or the status bar's entry
    QTest::addColumn<QString>("window");   // the class of the window it opens
    QTest::newRow("laser alignment") << "actionLaseralign" << "laseraligndlg";
    QTest::newRow("dynamic data") << "actionDynamic_Data" << "dynamicDataDlg";
    QTest::newRow("home manager") << "actionHome_Manager" << "homeManager";
    QTest::newRow("simulated tracker") << "simulatedTrackerLabel" << "SimulatorWindow";
}

// Minimised (a window manager's task bar, where Alt+Tab may skip it), the window comes back when
// its entry is chosen again: restored, in front, with the keyboard.
void tst_SmallScreen::minimisedKeptWindowComesBackOnItsEntry()
{
    QFETCH(QString, entry);
    QFETCH(QString, window);
    MainWindowHarness h;
    QVERIFY(start(h));
    const auto choose = [&] {
        if (auto *action = h.window()->findChild<QAction *>(entry))
            action->trigger();
        else
            windowSystem::click(h.child<QWidget>(qPrintable(entry)));
    };
    choose();
    const QPointer<QWidget> kept = shownWindow(qPrintable(window));
    QVERIFY(kept);
    QVERIFY(QTest::qWaitForWindowExposed(kept, TestWait::kMs));

    kept->showMinimized();
    h.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window(), TestWait::kMs));
    QVERIFY(kept->isMinimized());
    choose();
    QVERIFY(kept);
    QVERIFY(!kept->isMinimized());
    QVERIFY(kept->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(kept->isActiveWindow(), TestWait::kMs);
    kept->close();
}

// A procedure asked for while the laser alignment is open and minimised is refused by a box that
// names it: the window comes back, so that the user sees what to close.
void tst_SmallScreen::refusalBringsBackTheMinimisedWindowItNames()
{
    MainWindowHarness h;
    QVERIFY(start(h));
    h.child<QAction>("actionLaseralign")->trigger();
    const QPointer<QWidget> alignment = shownWindow("laseraligndlg");
    QVERIFY(alignment);
    QVERIFY(QTest::qWaitForWindowExposed(alignment, TestWait::kMs));
    alignment->showMinimized();
    h.window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(h.window(), TestWait::kMs));

    h.child<QAction>("actionStatic_Measurement")->trigger();
    QVERIFY2(MessageBox::lastText().startsWith(QStringLiteral("The Laser Alignment window is open")),
             qPrintable(MessageBox::lastText()));
    QVERIFY(alignment);
    QVERIFY(!alignment->isMinimized());
    QTRY_VERIFY_WITH_TIMEOUT(alignment->isActiveWindow(), TestWait::kMs);
    alignment->close();
}

// A procedure asked for while the Dynamic Data window, minimised, captures: the refusal names
// the capture in that window, which comes back with its capture window in front, that one with
// the keyboard (it is modal over the other).
void tst_SmallScreen::refusalBringsBackTheCaptureItNames()
{
    MainWindowHarness h;
    QVERIFY(start(h));
    h.child<QAction>("actionDynamic_Data")->trigger();
    const QPointer<QWidget> sensors = shownWindow("dynamicDataDlg");
    QVERIFY(sensors);
    QVERIFY(QTest::qWaitForWindowExposed(sensors, TestWait::kMs));

    QString told;
    bool sensorsBack = false;
    bool captureHasTheKeyboard = false;
    const auto modal = onNextModal([&](QWidget *capture) {
        auto *points = capture->findChild<QLineEdit *>(QStringLiteral("lineEditPoints"));
        auto *rate = capture->findChild<QComboBox *>(QStringLiteral("comboBoxRate"));
        auto *taken = capture->findChild<QProgressBar *>(QStringLiteral("progressBar"));
        if (!points || !rate || !taken)
            return;
        points->selectAll();
        QTest::keyClicks(points, QStringLiteral("3000"));
        rate->setCurrentIndex(rate->findText(QStringLiteral("10")));
        windowSystem::click(capture->findChild<QPushButton *>(QStringLiteral("pushBtnStart")));
        for (int step = 0; step < 200 && taken->value() < 1; ++step) {
            h.advance(50);
            QTest::qWait(10);
        }
        sensors->showMinimized();
        h.window()->activateWindow();
        if (!QTest::qWaitForWindowActive(h.window(), TestWait::kMs))
            return;
        h.child<QAction>("actionStatic_Measurement")->trigger();
        told = MessageBox::lastText();
        sensorsBack = sensors && !sensors->isMinimized() && sensors->isVisible();
        captureHasTheKeyboard = QTest::qWaitFor([capture] { return capture->isActiveWindow(); }, TestWait::kMs);
        for (int attempt = 0; attempt < 2 && capture->isVisible(); ++attempt) {   // the capture given up
            MessageBox::setNextAnswer(QMessageBox::Ok);
            static_cast<QDialog *>(capture)->reject();
        }
        MessageBox::clearAnswers();
    });
    windowSystem::click(sensors->findChild<QPushButton *>(QStringLiteral("pushBtn_captureData")));

    QVERIFY2(told.startsWith(QStringLiteral("A data capture is running in the Dynamic Data window")), qPrintable(told));
    QVERIFY(sensorsBack);
    QVERIFY(captureHasTheKeyboard);
    if (sensors)
        sensors->close();
}

int main(int argc, char *argv[])
{
    // The scale as a user's desktop sets it, before the application reads it.
    QByteArray scale("1.25");
    std::vector<char *> arguments(argv, argv + argc);
    if (arguments.size() > 1 && std::strncmp(arguments[1], "scale=", 6) == 0) {
        scale = QByteArray(arguments[1] + 6);
        arguments.erase(arguments.begin() + 1);
    }
    qputenv("QT_SCALE_FACTOR", scale);
    int count = int(arguments.size());
    QApplication app(count, arguments.data());
    tst_SmallScreen test;
    return QTest::qExec(&test, count, arguments.data());
}

#include "tst_smallscreen.moc"
