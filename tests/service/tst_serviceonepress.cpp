// One press, one start, on the service tools: the capture's Start double-clicked or pressed twice
// with Enter starts one capture, and the second press stops nothing.

#include "FakeProcedureHost.h"
#include "NamedChild.h"
#include "PressGestures.h"
#include "TestWait.h"
#include "TrackerHold.h"
#include "dynamicDataCapt.h"

#include <MessageBox.h>

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using pressGestures::Gesture;

class TestServiceOnePress : public QObject
{
    Q_OBJECT

private slots:
    void captureStartsOnce_data();
    void captureStartsOnce();
};

void TestServiceOnePress::captureStartsOnce_data()
{
    pressGestures::addRows({Gesture::DoubleClick, Gesture::EnterTwice});
}

void TestServiceOnePress::captureStartsOnce()
{
    QFETCH(Gesture, gesture);
    FakeProcedureHost host;
    QVERIFY(host.connectAndHome());
    MessageBox::setRecording(true);
    MessageBox::clearShown();
    // Declared before the capture window, which is given it, so that it is destroyed after that
    // window.
    TrackerHold hold;
    dynamicDataCapt capture(&host, hold);
    capture.show();
    // Key presses need an active window with focus, so the Enter gesture has to wait for this.
    QVERIFY(QTest::qWaitForWindowActive(&capture, TestWait::kMs));
    // So many points keep the capture running until the checks below, which expect it still to be
    // capturing.
    namedChild<QLineEdit>(&capture, "lineEditPoints")->setText(QStringLiteral("100000"));
    // Drops the calls made while connecting and homing, so that only those caused by the gesture
    // are counted.
    host.simulator().clearCallLog();

    pressGestures::perform(gesture, namedChild<QPushButton>(&capture, "pushBtnStart"));
    // Gives events still queued by the second press time to act before the log is read.
    QTest::qWait(50);

    QCOMPARE(host.simulator().callLog().filter(QStringLiteral("TrackerCapturingOperation")).size(), 1);
    QVERIFY(host.simulator().callLog().filter(QStringLiteral("stopMeasure")).isEmpty());
    QVERIFY(capture.capturing());
    QVERIFY(capture.isVisible());
    QVERIFY2(MessageBox::shown().isEmpty(), qPrintable(MessageBox::lastText()));
    MessageBox::setRecording(false);
}

QTEST_MAIN(TestServiceOnePress)
#include "tst_serviceonepress.moc"
