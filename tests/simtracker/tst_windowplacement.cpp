// Where the "Simulated tracker" window opens beside the main window: never over the main
// window's read-outs when the screen leaves a place for it, and its frame never over the main
// window's title, menus and tool bar, shorter than it wants where the screen is too low.
#include "TestWait.h"
#include "WindowPlacement.h"

#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>
#include <QtTest>

Q_DECLARE_METATYPE(QMargins)

class TestWindowPlacement : public QObject
{
    Q_OBJECT

private slots:
    void opensWhereItCoversNoReadout_data();
    void opensWhereItCoversNoReadout();
    void barsTakeInAToolBarShownLater_data();
    void barsTakeInAToolBarShownLater();
};

void TestWindowPlacement::opensWhereItCoversNoReadout_data()
{
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QRect>("mainWindow");
    QTest::addColumn<int>("readoutsLeft");   // the read-outs fill the main window right of its dock
    QTest::addColumn<int>("barsHeight");     // its title, menus and tool bar across its top
    QTest::addColumn<QSize>("window");       // the size it wants inside its frame; it narrows by 51 px at the most
    QTest::addColumn<QMargins>("frame");
    QTest::addColumn<QRect>("expected");     // its frame

    const QMargins none;
    const QMargins framed(1, 20, 1, 5);
    // The main window at three quarters of the screen, centred, its dock 205 px wide: no room
    // beside it, the window stands over the dock, narrower if need be, below the bars.
    QTest::newRow("1600x1000") << QRect(0, 0, 1600, 1000) << QRect(200, 125, 1200, 750) << 405 << 111
                               << QSize(400, 590) << none << QRect(0, 244, 397, 590);
    QTest::newRow("1600x900") << QRect(0, 0, 1600, 900) << QRect(200, 112, 1200, 675) << 405 << 111
                              << QSize(400, 590) << none << QRect(0, 231, 397, 590);
    QTest::newRow("1920x1080") << QRect(0, 0, 1920, 1080) << QRect(240, 135, 1440, 810) << 445 << 111
                               << QSize(400, 590) << none << QRect(0, 254, 400, 590);
    QTest::newRow("1920x1200") << QRect(0, 0, 1920, 1200) << QRect(240, 150, 1440, 900) << 445 << 111
                               << QSize(400, 590) << none << QRect(0, 269, 400, 590);
    // As the program opens on these screens, its tool bar counted: without a window manager
    // (menus and tool bar 85 px), and with one (a title of 20 px above them, a frame 2 x 25 px).
    QTest::newRow("1600x900, program") << QRect(0, 0, 1600, 900) << QRect(200, 112, 1200, 675) << 405 << 85
                                       << QSize(400, 656) << none << QRect(0, 205, 397, 656);
    QTest::newRow("1600x1000, program") << QRect(0, 0, 1600, 1000) << QRect(200, 125, 1200, 750) << 405 << 85
                                        << QSize(400, 656) << none << QRect(0, 218, 397, 656);
    QTest::newRow("1920x1080, program") << QRect(0, 0, 1920, 1080) << QRect(240, 135, 1440, 810) << 445 << 85
                                        << QSize(400, 656) << none << QRect(0, 228, 400, 656);
    QTest::newRow("1600x1000, framed") << QRect(0, 0, 1600, 1000) << QRect(200, 125, 1202, 775) << 406 << 105
                                       << QSize(400, 656) << framed << QRect(0, 238, 398, 681);
    QTest::newRow("1920x1080, framed") << QRect(0, 0, 1920, 1080) << QRect(240, 135, 1442, 835) << 446 << 105
                                       << QSize(400, 656) << framed << QRect(0, 248, 402, 681);
    // Below the bars the screen leaves just its height, without the gap: it stands right below them.
    QTest::newRow("1600x900, framed") << QRect(0, 0, 1600, 900) << QRect(200, 112, 1202, 700) << 406 << 105
                                      << QSize(400, 656) << framed << QRect(0, 219, 398, 681);
    // Below the bars the screen leaves less than the window's height: a shorter window there.
    QTest::newRow("1280x800") << QRect(0, 0, 1280, 800) << QRect(160, 100, 960, 600) << 365 << 111
                              << QSize(400, 590) << none << QRect(0, 219, 357, 581);
    QTest::newRow("1280x800, program") << QRect(0, 0, 1280, 800) << QRect(160, 100, 960, 600) << 365 << 85
                                       << QSize(400, 656) << none << QRect(0, 193, 357, 607);
    QTest::newRow("1280x800, framed") << QRect(0, 0, 1280, 800) << QRect(160, 100, 962, 625) << 366 << 105
                                      << QSize(400, 656) << framed << QRect(0, 213, 358, 587);
    QTest::newRow("screen lower than the window") << QRect(0, 0, 1600, 500) << QRect(200, 60, 1200, 400) << 405
                                                  << 111 << QSize(400, 590) << none << QRect(0, 179, 397, 321);
    // A main window moved down the screen: above it, where the screen leaves more room.
    QTest::newRow("main window low") << QRect(0, 0, 1600, 1000) << QRect(200, 500, 1200, 500) << 405 << 111
                                     << QSize(400, 590) << none << QRect(0, 0, 397, 492);
    // The same on a second screen below the first.
    QTest::newRow("main window low, screen below the first")
        << QRect(0, 1000, 1600, 1000) << QRect(200, 1500, 1200, 500) << 405 << 111 << QSize(400, 590) << none
        << QRect(0, 1000, 397, 492);
    // Room beside the main window: to its right, else to its left.
    QTest::newRow("room on the right") << QRect(0, 0, 2560, 1440) << QRect(0, 0, 1920, 1080) << 205 << 111
                                       << QSize(400, 590) << none << QRect(1928, 0, 400, 590);
    QTest::newRow("room on the left") << QRect(0, 0, 2560, 1440) << QRect(600, 40, 1920, 1080) << 805 << 111
                                      << QSize(400, 590) << none << QRect(192, 40, 400, 590);
    QTest::newRow("room on the right, framed") << QRect(0, 0, 2560, 1440) << QRect(0, 0, 1922, 1105) << 206
                                               << 105 << QSize(400, 656) << framed
                                               << QRect(1930, 0, 402, 681);
    // A strip to the right of the main window, too narrow for the whole window.
    QTest::newRow("strip on the right") << QRect(0, 0, 1600, 1000) << QRect(0, 125, 1200, 750) << 205 << 111
                                        << QSize(400, 590) << none << QRect(1208, 125, 392, 590);
    // A second screen to the left of the first.
    QTest::newRow("screen left of the first") << QRect(-1600, 0, 1600, 1000) << QRect(-1400, 125, 1200, 750)
                                              << -1195 << 111 << QSize(400, 590) << none
                                              << QRect(-1600, 244, 397, 590);
    // Too little room anywhere: at the screen's right edge, whole, on screen and below the bars.
    QTest::newRow("no room") << QRect(0, 0, 1024, 768) << QRect(128, 96, 861, 600) << 333 << 111
                             << QSize(400, 590) << none << QRect(624, 215, 400, 553);
    // The main window maximised: the strip over its dock is narrower than the window can be.
    QTest::newRow("no room, main window maximised") << QRect(0, 0, 1280, 800) << QRect(0, 0, 1280, 800) << 205
                                                    << 111 << QSize(400, 590) << none << QRect(880, 119, 400, 590);
}

void TestWindowPlacement::opensWhereItCoversNoReadout()
{
    QFETCH(QRect, screen);
    QFETCH(QRect, mainWindow);
    QFETCH(int, readoutsLeft);
    QFETCH(int, barsHeight);
    QFETCH(QSize, window);
    QFETCH(QMargins, frame);
    QFETCH(QRect, expected);
    const bool roomSomewhere = !QByteArray(QTest::currentDataTag()).startsWith("no room");
    const QRect readouts(QPoint(readoutsLeft, mainWindow.top()), mainWindow.bottomRight());
    const QRect bars(mainWindow.topLeft(), QSize(mainWindow.width(), barsHeight));
    const QRect placed = WindowPlacement::beside(screen, {mainWindow, bars, readouts}, {window, window.width() - 51},
                                                 frame);
    const QRect outer = placed.marginsAdded(frame);
    QCOMPARE(outer, expected);
    QVERIFY(screen.contains(outer));
    QCOMPARE(outer.intersects(readouts), !roomSomewhere);
    QVERIFY(!outer.intersects(bars));
}

void TestWindowPlacement::barsTakeInAToolBarShownLater_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<bool>("shownLater");
    QTest::newRow("tool bar at the top") << int(Qt::TopToolBarArea) << false;
    QTest::newRow("tool bar at the top, shown later") << int(Qt::TopToolBarArea) << true;
    QTest::newRow("tool bar at the left") << int(Qt::LeftToolBarArea) << false;
}

// The bars of a main window reach down to the bottom of its tool bar at the top, shown now or
// only later (as the program shows its own once a tracker is connected); one at its side is no
// bar across its top.
void TestWindowPlacement::barsTakeInAToolBarShownLater()
{
    QFETCH(int, area);
    QFETCH(bool, shownLater);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Operations"));
    auto *bar = new QToolBar;
    bar->setIconSize(QSize(48, 48));
    QPixmap icon(48, 48);
    icon.fill(Qt::darkBlue);
    for (int i = 0; i < 3; ++i)
        bar->addAction(QIcon(icon), QStringLiteral("Action %1").arg(i));
    window.addToolBar(Qt::ToolBarArea(area), bar);
    window.setCentralWidget(new QWidget);
    window.setGeometry(100, 100, 800, 600);
    bar->setVisible(!shownLater);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, TestWait::kMs));

    const QRect bars = WindowPlacement::barsOf(window);
    bar->show();
    window.layout()->activate();
    const QRect menu(window.menuBar()->mapToGlobal(QPoint(0, 0)), window.menuBar()->size());
    const QRect barOnScreen(bar->mapToGlobal(QPoint(0, 0)), bar->size());
    QCOMPARE(bars.top(), window.frameGeometry().top());
    QCOMPARE(bars.width(), window.frameGeometry().width());
    QVERIFY(bars.contains(menu));
    if (area == Qt::TopToolBarArea)
        QCOMPARE(bars.bottom(), barOnScreen.bottom());
    else
        QCOMPARE(bars.bottom(), menu.bottom());
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
