#include "WindowPlacement.h"

#include <QMainWindow>
#include <QToolBar>

#include <algorithm>

namespace {

// The window at x, as high as it wants and the screen allows, level with the main window.
QRect at(const QRect &screen, const QRect &mainWindow, int x, int width, int height)
{
    const int h = std::min(height, screen.height());
    const int y = std::clamp(mainWindow.top(), screen.top(), screen.bottom() + 1 - h);
    return QRect(x, y, width, h);
}

// The gap between the window and the bars, given the room between them and the screen's edge:
// narrower where that leaves the window its whole height.
int gapWithin(int room, int height)
{
    const int spare = room - height;
    return spare >= 0 && spare < WindowPlacement::gap ? spare : WindowPlacement::gap;
}

// The window placed in a strip, moved off the main window's bars when it would cover them: below
// them, or above the main window where the screen leaves more height there; only a screen with
// no room on either side leaves it where it was.
QRect clearOfBars(const QRect &screen, const QRect &bars, const QRect &placed, int height)
{
    if (!placed.intersects(bars))
        return placed;
    const int roomBelow = screen.bottom() - bars.bottom();
    const int gapBelow = gapWithin(roomBelow, height);
    const int below = std::min(height, roomBelow - gapBelow);
    const int roomAbove = bars.top() - screen.top();
    const int gapAbove = gapWithin(roomAbove, height);
    const int above = std::min(height, roomAbove - gapAbove);
    if (below >= above && below > 0)
        return QRect(placed.left(), bars.bottom() + 1 + gapBelow, placed.width(), below);
    if (above > 0)
        return QRect(placed.left(), bars.top() - gapAbove - above, placed.width(), above);
    return placed;
}

// The frame of the window (its outer size) placed on the screen.
QRect outerBeside(const QRect &screen, const WindowPlacement::MainWindowAreas &mainWindow, const QSize &preferred,
                  int minimumWidth)
{
    constexpr int gap = WindowPlacement::gap;
    const QRect &frame = mainWindow.frame;
    const QRect &readouts = mainWindow.readouts;
    const int width = preferred.width();
    const int height = preferred.height();
    if (frame.right() + 1 + gap + width <= screen.right() + 1)
        return at(screen, frame, frame.right() + 1 + gap, width, height);
    if (frame.left() - gap - width >= screen.left())
        return at(screen, frame, frame.left() - gap - width, width, height);

    // The strips beside the read-outs, the left one first; else the screen's right edge.
    QRect strip;
    const int leftRoom = readouts.left() - gap - screen.left();
    const int rightRoom = screen.right() - gap - readouts.right();
    if (leftRoom >= minimumWidth) {
        strip = at(screen, frame, screen.left(), std::min(width, leftRoom), height);
    } else {
        const int w = std::min(width, rightRoom >= minimumWidth ? rightRoom : screen.width());
        strip = at(screen, frame, screen.right() + 1 - w, w, height);
    }
    return clearOfBars(screen, mainWindow.bars, strip, height);
}

} // namespace

QRect WindowPlacement::beside(const QRect &screen, const MainWindowAreas &mainWindow, const Wanted &window,
                              const QMargins &frame)
{
    const QSize frameSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QRect outer = outerBeside(screen, mainWindow, window.preferred + frameSize,
                                    window.minimumWidth + frameSize.width());
    return outer.marginsRemoved(frame);
}

QRect WindowPlacement::barsOf(const QMainWindow &window)
{
    const QWidget *menu = window.menuWidget();
    const int menuBottom = menu && menu->isVisible() ? menu->mapToGlobal(QPoint(0, menu->height())).y() - 1
                                                     : window.mapToGlobal(QPoint(0, 0)).y() - 1;
    int bottom = menuBottom;
    for (QToolBar *bar : window.findChildren<QToolBar *>()) {
        if (bar->isFloating() || window.toolBarArea(bar) != Qt::TopToolBarArea)
            continue;
        const int barBottom = bar->isVisible() ? bar->mapToGlobal(QPoint(0, bar->height())).y() - 1
                                               : menuBottom + bar->sizeHint().height();
        bottom = std::max(bottom, barBottom);
    }
    QRect area = window.frameGeometry();
    area.setBottom(bottom);
    return area;
}
