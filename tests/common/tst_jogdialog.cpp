/*
 * Drives a jog dialog through its own widgets and checks what comes out at a simulated tracker:
 * the logged calls, the main window's current task, the wait window, the status bar and the
 * message boxes. Qt Test runs init() and cleanup() around every test function and every data row,
 * so each starts with a fresh, homed tracker and a fresh dialog. The tests reach widgets by object
 * name, enter text key by key, press a button and then read the harness.
 */
#include "DialogTestSupport.h"
#include "MessageBox.h"
#include "QJogDlg.h"
#include "TestWait.h"
#include "WaitDlg.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStatusBar>
#include <QtTest>

class JogDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sliderSetsStep_data();
    void sliderSetsStep();
    void modeButtonsResetAngles();
    void absoluteJogSendsTypedAngles();
    void incrementalJogSendsTypedSteps();
    void failingJogShowsLibraryTextInStatusBar();
    void targetSearchSendsDistanceAndRadius();
    void targetSearchRefusedWhileTaskRuns();
    void unusableInputNeverReachesTracker_data();
    void unusableInputNeverReachesTracker();
    void distanceAndRadiusStayInRange();

private:
    // A missing name or a wrong widget type ends the whole run through qFatal, as QVERIFY cannot
    // return from a function that yields a pointer.
    template <typename T>
    T *child(const char *name)
    {
        T *widget = m_dialog->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    void type(const char *spinBox, const QString &text);

    // Declared before the dialog and so destroyed after it: the dialog is constructed with this
    // harness's window.
    std::unique_ptr<MainWindowHarness> m_tracker;
    std::unique_ptr<QJogDlg> m_dialog;
};

void JogDialogTest::init()
{
    m_tracker = std::make_unique<MainWindowHarness>();
    QVERIFY(m_tracker->connectAndHome());
    // Drops the calls of connecting and homing; those the dialog makes, from its constructor on,
    // stay in the log.
    m_tracker->simulator().clearCallLog();
    m_dialog = std::make_unique<QJogDlg>(m_tracker->window());
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get(), TestWait::kMs));
    MessageBox::clearShown();
}

void JogDialogTest::cleanup()
{
    m_dialog.reset();
    m_tracker.reset();
}

// Sends real key events, so the box passes through the same unfinished texts as under a user's
// hands. An empty text just leaves the box cleared. No Enter or Tab follows.
void JogDialogTest::type(const char *spinBox, const QString &text)
{
    auto *box = child<QDoubleSpinBox>(spinBox);
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// The step is ten to the power of the slider value: -4 gives 0.0001, 0 gives 1 and 2 gives 100,
// shown with four decimals.
void JogDialogTest::sliderSetsStep_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<double>("step");
    QTest::newRow("finest") << -4 << "0.0001" << 0.0001;
    QTest::newRow("one degree") << 0 << "1.0000" << 1.0;
    QTest::newRow("coarsest") << 2 << "100.0000" << 100.0;
}

void JogDialogTest::sliderSetsStep()
{
    QFETCH(int, value);
    QFETCH(QString, shown);
    QFETCH(double, step);
    auto *slider = child<QSlider>("horizontalSlider");
    // The slider already stands at -4, so the "finest" row changes nothing and checks the steps
    // the dialog starts with.
    QCOMPARE(slider->value(), -4);
    QCOMPARE(child<QLineEdit>("lineEdit")->text(), QString("0.0001"));

    slider->setValue(value);
    QCOMPARE(child<QLineEdit>("lineEdit")->text(), shown);
    QCOMPARE(child<QDoubleSpinBox>("azAngle")->singleStep(), step);
    QCOMPARE(child<QDoubleSpinBox>("elAngle")->singleStep(), step);
}

void JogDialogTest::modeButtonsResetAngles()
{
    QTest::mouseClick(child<QRadioButton>("radioButton_2"), Qt::LeftButton);
    QCOMPARE(child<QDoubleSpinBox>("azAngle")->text(), QString("0.0010"));
    QCOMPARE(child<QDoubleSpinBox>("elAngle")->text(), QString("0.0010"));
    QTest::mouseClick(child<QRadioButton>("radioButton"), Qt::LeftButton);
    QCOMPARE(child<QDoubleSpinBox>("azAngle")->text(), QString("0.0000"));
    QCOMPARE(child<QDoubleSpinBox>("elAngle")->text(), QString("0.0000"));
}

void JogDialogTest::absoluteJogSendsTypedAngles()
{
    type("azAngle", "45.5");
    type("elAngle", "-10.25");
    QTest::mouseClick(child<QPushButton>("jogButton"), Qt::LeftButton);

    // Comparing the whole list also proves that the click made just one JogTo call.
    QCOMPARE(DialogTestSupport::calls(*m_tracker, "JogTo"), QStringList{"JogTo(45.5, -10.25) -> 0"});
    QVERIFY(DialogTestSupport::calls(*m_tracker, "JogBy").isEmpty());
    // The click returns while the move is still under way; the task and the wait window end only
    // once the simulator is run on.
    QCOMPARE(m_tracker->window()->currentTask(), int(ORV_TASK_JOG_TO));
    QVERIFY(m_tracker->waitWindow()->isVisible());

    QVERIFY(DialogTestSupport::runUntil(*m_tracker, [this] { return m_tracker->window()->currentTask() == 0; }));
    QVERIFY(!m_tracker->waitWindow()->isVisible());
}

void JogDialogTest::incrementalJogSendsTypedSteps()
{
    // The mode comes first: switching it resets both angle boxes and would wipe typed steps.
    QTest::mouseClick(child<QRadioButton>("radioButton_2"), Qt::LeftButton);
    type("azAngle", "1.5");
    type("elAngle", "-0.0625");
    QTest::mouseClick(child<QPushButton>("jogButton"), Qt::LeftButton);

    QCOMPARE(DialogTestSupport::calls(*m_tracker, "JogBy"), QStringList{"JogBy(1.5, -0.0625) -> 0"});
    QVERIFY(DialogTestSupport::calls(*m_tracker, "JogTo").isEmpty());
    QCOMPARE(m_tracker->window()->currentTask(), int(ORV_TASK_JOG_BY));
}

void JogDialogTest::failingJogShowsLibraryTextInStatusBar()
{
    type("elAngle", "85");   // above what the head can reach
    QTest::mouseClick(child<QPushButton>("jogButton"), Qt::LeftButton);

    QCOMPARE(m_dialog->lastResult(), int(ORV_ERR_ANGLE_RANGE));
    std::array<unsigned short, CORVDevice::ORV_TEXT_BUFFER_SIZE> text{};
    // The expected text is taken from the device itself, so the test does not depend on its
    // wording.
    m_tracker->window()->device()->getORVErrorMessage(text.data(), ORV_ERR_ANGLE_RANGE);
    QCOMPARE(m_tracker->window()->mainStatusBar()->currentMessage(), QString::fromUtf16(text.data()));
    QCOMPARE(m_tracker->window()->currentTask(), 0);
    QVERIFY(!m_tracker->waitWindow()->isVisible());
    QVERIFY(MessageBox::shown().isEmpty());
}

void JogDialogTest::targetSearchSendsDistanceAndRadius()
{
    type("estDistance", "7.5");
    type("estRadius", "150");
    QTest::mouseClick(child<QPushButton>("pushButton"), Qt::LeftButton);

    // Only 7.5 and 150 are typed here; the exact match pins the third argument, 40, as well.
    QCOMPARE(DialogTestSupport::calls(*m_tracker, "TargetSearch"), QStringList{"TargetSearch(7.5, 150, 40) -> 0"});
    QCOMPARE(m_tracker->window()->currentTask(), int(ORV_TASK_TARGET_SEARCH));
    QVERIFY(m_tracker->waitWindow()->isVisible());
}

void JogDialogTest::targetSearchRefusedWhileTaskRuns()
{
    QTest::mouseClick(child<QRadioButton>("radioButton_2"), Qt::LeftButton);
    // Starts a jog with the 0.0010 steps the mode switch put in. The simulator is not run on
    // before the next click, so the jog is still active then.
    QTest::mouseClick(child<QPushButton>("jogButton"), Qt::LeftButton);
    QCOMPARE(m_dialog->lastResult(), 0);

    QTest::mouseClick(child<QPushButton>("pushButton"), Qt::LeftButton);
    QCOMPARE(m_dialog->lastResult(), int(ORV_ERR_TASK_RUNNING));
    QCOMPARE(MessageBox::shown().size(), 1);   // the library's own message
    QCOMPARE(m_tracker->window()->currentTask(), int(ORV_TASK_JOG_BY));
}

void JogDialogTest::unusableInputNeverReachesTracker_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    // A lone sign or point is something a spin box accepts during typing, though it is no number
    // yet.
    QTest::newRow("azimuth left as a sign") << "azAngle" << "-" << "jogButton";
    QTest::newRow("elevation emptied") << "elAngle" << "" << "jogButton";
    QTest::newRow("distance emptied") << "estDistance" << "" << "pushButton";
    QTest::newRow("radius left as a point") << "estRadius" << "." << "pushButton";
}

void JogDialogTest::unusableInputNeverReachesTracker()
{
    QFETCH(QString, box);
    QFETCH(QString, text);
    QFETCH(QString, button);
    type(qPrintable(box), text);
    // A mouse click could move the focus to the button, and a spin box that loses focus replaces
    // unfinished text with a valid value.
    child<QPushButton>(qPrintable(button))->click();   // Enter or a shortcut: the box keeps its text

    QVERIFY(DialogTestSupport::calls(*m_tracker, "JogTo").isEmpty());
    QVERIFY(DialogTestSupport::calls(*m_tracker, "JogBy").isEmpty());
    QVERIFY(DialogTestSupport::calls(*m_tracker, "TargetSearch").isEmpty());
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(m_tracker->window()->currentTask(), 0);
}

// setValue() clamps to the box's limits: 0.2 becomes 1.0, 20000 becomes 9999.99 and 0.5 becomes
// 1.0.
void JogDialogTest::distanceAndRadiusStayInRange()
{
    auto *distance = child<QDoubleSpinBox>("estDistance");
    auto *radius = child<QDoubleSpinBox>("estRadius");
    QCOMPARE(distance->value(), 5.0);
    QCOMPARE(radius->value(), 200.0);
    distance->setValue(0.2);
    radius->setValue(20000.0);
    QCOMPARE(distance->value(), 1.0);
    QCOMPARE(radius->value(), 9999.99);
    radius->setValue(0.5);
    QCOMPARE(radius->value(), 1.0);
}

QTEST_MAIN(JogDialogTest)
#include "tst_jogdialog.moc"
