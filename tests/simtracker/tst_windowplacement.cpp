// Where the "Simulated tracker" window opens beside the main window: never over the main
// window's read-outs when the screen leaves a place for it, and below its title, menus and tool
// bar where the screen leaves it its height there.
#include "WindowPlacement.h"

#include <QtTest>

namespace {

// The main window's title, menus and tool bar: 30 + 25 + 56 px across its top.
constexpr int kBarsHeight = 111;

} // namespace

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void opensWhereItCoversNoReadout_data();
    void opensWhereItCoversNoReadout();
};

void TestWindowPlacement::opensWhereItCoversNoReadout_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("mainWindow");
    QTest::addColumn<int>("readoutsLeft");   // the read-outs fill the main window right of its dock
    QTest::addColumn<QRect>("expected");
    QTest::addColumn<bool>("clearOfBars");

    // The main window at three quarters of the screen, centred, its dock 205 px wide: no room
    // beside it, the window stands over the dock, narrower if need be, below the bars.
    QTest::newRow("1600x1000") << QRect(0, 0, 1600, 1000) << QRect(200, 125, 1200, 750) << 405
                               << QRect(0, 244, 397, 590) << true;
    QTest::newRow("1600x900") << QRect(0, 0, 1600, 900) << QRect(200, 112, 1200, 675) << 405
                              << QRect(0, 231, 397, 590) << true;
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << QRect(240, 135, 1440, 810) << 445
                               << QRect(0, 254, 400, 590) << true;
    QTest::newRow("1920x1200") << QRect(0, 0, 1920, 1200) << QRect(240, 150, 1440, 900) << 445
                               << QRect(0, 269, 400, 590) << true;
    // Below the bars the screen leaves less than the window's height: it stands over them.
    QTest::newRow("1280x800") << QRect(0, 0, 1280, 800) << QRect(160, 100, 960, 600) << 365
                              << QRect(0, 100, 357, 590) << false;
    QTest::newRow("screen lower than the window") << QRect(0, 0, 1600, 500) << QRect(200, 60, 1200, 400) << 405
                                                  << QRect(0, 0, 397, 500) << false;
    // Room beside the main window: to its right, else to its left.
    QTest::newRow("room on the right") << QRect(0, 0, 2560, 1440) << QRect(0, 0, 1920, 1080) << 205
                                       << QRect(1928, 0, 400, 590) << true;
    QTest::newRow("room on the left") << QRect(0, 0, 2560, 1440) << QRect(600, 40, 1920, 1080) << 805
                                      << QRect(192, 40, 400, 590) << true;
    // A strip to the right of the main window, too narrow for the whole window.
    QTest::newRow("strip on the right") << QRect(0, 0, 1600, 1000) << QRect(0, 125, 1200, 750) << 205
                                        << QRect(1208, 125, 392, 590) << true;
    // A second screen to the left of the first.
    QTest::newRow("screen left of the first") << QRect(-1600, 0, 1600, 1000) << QRect(-1400, 125, 1200, 750)
                                              << -1195 << QRect(-1600, 244, 397, 590) << true;
    // Too little room anywhere: at the screen's right edge, whole and on screen.
    QTest::newRow("no room") << QRect(0, 0, 1024, 768) << QRect(128, 96, 861, 600) << 333
                             << QRect(624, 96, 400, 590) << false;
}

void TestWindowPlacement::opensWhereItCoversNoReadout()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, mainWindow);
    QFETCH(int, readoutsLeft);
    QFETCH(QRect, expected);
    QFETCH(bool, clearOfBars);
    const bool roomSomewhere = QByteArray(QTest::currentDataTag()) != "no room";
    const QRect readouts(QPoint(readoutsLeft, mainWindow.top()), mainWindow.bottomRight());
    const QRect bars(mainWindow.topLeft(), QSize(mainWindow.width(), kBarsHeight));
    const QRect placed =
        WindowPlacement::beside(screen, {mainWindow, bars, readouts}, QSize(400, 590), QSize(349, 590));
    QCOMPARE(placed, expected);
    QVERIFY(screen.contains(placed));
    QCOMPARE(placed.intersects(readouts), !roomSomewhere);
    QCOMPARE(placed.intersects(bars), !clearOfBars);
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
