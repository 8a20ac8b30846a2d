/*
 * Checks the wait window's layout, its animation and its abort by mouse. Most tests start a task
 * on a fresh dialog, send it events directly and read the resulting state back through its
 * accessors. The animation is stepped by hand-made timer events, which makes the count of steps
 * exact. Whether the dialog animates depends on two things together: a started task and a visible
 * window.
 */
#include "WaitDlg.h"

#include <QDial>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTimerEvent>
#include <QtTest>

class tst_WaitDlg : public QObject
{
    Q_OBJECT

private slots:
    void startsHiddenWithCapitalisedText();
    void layoutIsTextPlusDialCentred();
    void dialTurnsAndTextBlinks();
    void hoverOffersAbortAndRestoresText();
    void clickOnTextAbortsOnce();
    void releaseOnDialDoesNothing();
    void hiddenWindowDoesNotAnimate();

private:
    // sendEvent() handles the event before it returns, so the new dial value can be checked at
    // once. The id 0 belongs to no running timer; the dialog has to take a step whatever the id.
    static void tick(WaitDlg &dialog)
    {
        QTimerEvent event(0);
        QCoreApplication::sendEvent(&dialog, &event);
    }
};

void tst_WaitDlg::startsHiddenWithCapitalisedText()
{
    WaitDlg dialog(nullptr);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.text(), QStringLiteral("Please Wait..."));
    QCOMPARE(dialog.objectName(), QStringLiteral("WaitDlgClass"));
    QCOMPARE(dialog.windowModality(), Qt::WindowModal);
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
}

void tst_WaitDlg::layoutIsTextPlusDialCentred()
{
    WaitDlg dialog(nullptr);
    dialog.show();
    dialog.start(100, QStringLiteral("Updating PRM file"));
    const QFontMetrics metrics(dialog.font());
    const int textWidth = metrics.horizontalAdvance(QStringLiteral("Updating PRM file"));
    // Since height() is ascent plus descent, this comes to twice the ascent.
    const int textHeight = metrics.ascent() + metrics.height() - metrics.descent();
    // With a text 120 pixels wide the window is 170 wide and the dial begins at 125, which leaves
    // 45 pixels for the dial and its margin.
    QCOMPARE(dialog.width(), textWidth + 50);
    QCOMPARE(dialog.height(), qMax(textHeight, 40));
    const QRect desktop = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(dialog.x(), (desktop.width() - dialog.width()) / 2);
    QCOMPARE(dialog.y(), (desktop.height() - dialog.height()) / 2);
    QCOMPARE(dialog.dial()->x(), textWidth + 5);
    QVERIFY(dialog.isVisible());
    QVERIFY(dialog.isAnimating());
}

void tst_WaitDlg::dialTurnsAndTextBlinks()
{
    WaitDlg dialog(nullptr);
    // The dialog is never shown in this test, so no timer of its own adds steps to those sent by
    // tick().
    dialog.start(100);
    QCOMPARE(dialog.text(), QStringLiteral("Please wait..."));
    QVERIFY(dialog.isBlinkRed());
    for (int n = 0; n < 8; ++n)
        tick(dialog);
    // The first tick leaves the dial at 0, so the value is one behind the number of ticks: 7 after
    // 8.
    QCOMPARE(dialog.dial()->value(), 7);
    QVERIFY(dialog.isBlinkRed());
    tick(dialog);   // the 9th tick changes the colour
    QVERIFY(!dialog.isBlinkRed());
    // These 90 ticks bring the total to 99, and the dial to 98, its last value before it wraps.
    for (int n = 9; n < 99; ++n)
        tick(dialog);
    QCOMPARE(dialog.dial()->value(), 98);
    tick(dialog);   // one turn is 99 ticks: back to the start
    QCOMPARE(dialog.dial()->value(), 0);
}

void tst_WaitDlg::hoverOffersAbortAndRestoresText()
{
    WaitDlg dialog(nullptr);
    dialog.show();
    dialog.start(100, QStringLiteral("Homing"));
    const QPoint onText = dialog.textArea().center();
    QMouseEvent moveOn(QEvent::MouseMove, onText, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &moveOn);
    QCOMPARE(dialog.text(), QStringLiteral("Press to abort"));
    QVERIFY(dialog.isHovered());

    // Two pixels from the right edge is beyond the text, in the part kept for the dial.
    const QPoint offText(dialog.width() - 2, dialog.height() / 2);
    QMouseEvent moveOff(QEvent::MouseMove, offText, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &moveOff);
    // The task's own text must survive the abort hint, so the dialog has to keep it apart from
    // what it displays.
    QCOMPARE(dialog.text(), QStringLiteral("Homing"));
    QVERIFY(!dialog.isHovered());
}

void tst_WaitDlg::clickOnTextAbortsOnce()
{
    WaitDlg dialog(nullptr);
    dialog.show();
    dialog.start(100);
    QSignalSpy aborted(&dialog, &WaitDlg::taskAbort);
    // A click is a press and a release, and the two together may emit the signal only once.
    QTest::mouseClick(&dialog, Qt::LeftButton, Qt::NoModifier, QPoint(5, dialog.textArea().height() / 2));
    QCOMPARE(aborted.count(), 1);
    QVERIFY(!dialog.isVisible());
    QVERIFY(!dialog.isAnimating());
}

void tst_WaitDlg::releaseOnDialDoesNothing()
{
    WaitDlg dialog(nullptr);
    dialog.show();
    dialog.start(100);
    QSignalSpy aborted(&dialog, &WaitDlg::taskAbort);
    const QPoint onDial = dialog.dial()->geometry().center();
    // Sent to the dialog and not to the dial, so it is the dialog's own check of the position that
    // must ignore it.
    QMouseEvent release(QEvent::MouseButtonRelease, onDial, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&dialog, &release);
    QCOMPARE(aborted.count(), 0);
    QVERIFY(dialog.isVisible());
}

// The window is built once and hidden between tasks: no timer turns its dial while nobody sees it.
void tst_WaitDlg::hiddenWindowDoesNotAnimate()
{
    WaitDlg dialog(nullptr);
    QVERIFY(!dialog.isAnimating());
    // Starting while hidden only arms the animation; show() sets it going, and hide() pauses it
    // without ending the task.
    dialog.start(100);
    QVERIFY(!dialog.isAnimating());
    dialog.show();
    QVERIFY(dialog.isAnimating());
    dialog.hide();
    QVERIFY(!dialog.isAnimating());
    dialog.show();
    QVERIFY(dialog.isAnimating());

    // After stop() the task is over, so showing the window again must not revive the animation.
    dialog.stop();
    dialog.hide();
    dialog.show();
    QVERIFY(!dialog.isAnimating());
}

QTEST_MAIN(tst_WaitDlg)
#include "tst_waitdlg.moc"
