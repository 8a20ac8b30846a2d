#include "WindowPlacement.h"

#include <QMainWindow>
#include <QToolBar>
#include <QVector>

#include <algorithm>

namespace {

// The window at x, as high as it wants and the screen allows, level with the main window.
QRect at(const QRect &screen, const QRect &mainWindow, int x, int width, int height)
{
    const int h = std::min(height, screen.height());
    const int y = std::clamp(mainWindow.top(), screen.top(), screen.bottom() + 1 - h);
    return QRect(x, y, width, h);
}

// The window placed in a strip, moved below the main window's bars when it would cover them;
// empty when the screen leaves it too little height there.
QRect clearOfBars(const QRect &screen, const WindowPlacement::MainWindowAreas &mainWindow, const QRect &placed,
                  const QSize &preferred, const QSize &minimum)
{
    if (!placed.intersects(mainWindow.bars))
        return placed;
    const int y = mainWindow.bars.bottom() + 1 + WindowPlacement::gap;
    const int h = std::min(preferred.height(), screen.bottom() + 1 - y);
    if (h < minimum.height())
        return QRect();
    return QRect(placed.left(), y, placed.width(), h);
}

} // namespace

QRect WindowPlacement::beside(const QRect &screen, const MainWindowAreas &mainWindow, const QSize &preferred,
                              const QSize &minimum)
{
    const QRect &frame = mainWindow.frame;
    const QRect &readouts = mainWindow.readouts;
    const int width = preferred.width();
    const int height = preferred.height();
    if (frame.right() + 1 + gap + width <= screen.right() + 1)
        return at(screen, frame, frame.right() + 1 + gap, width, height);
    if (frame.left() - gap - width >= screen.left())
        return at(screen, frame, frame.left() - gap - width, width, height);

    // The strips beside the read-outs, the left one first.
    QVector<QRect> strips;
    const int leftRoom = readouts.left() - gap - screen.left();
    if (leftRoom >= minimum.width())
        strips << at(screen, frame, screen.left(), std::min(width, leftRoom), height);
    const int rightRoom = screen.right() - gap - readouts.right();
    if (rightRoom >= minimum.width()) {
        const int w = std::min(width, rightRoom);
        strips << at(screen, frame, screen.right() + 1 - w, w, height);
    }
    for (const QRect &strip : strips) {
        const QRect placed = clearOfBars(screen, mainWindow, strip, preferred, minimum);
        if (!placed.isEmpty())
            return placed;
    }
    // Too low a screen to clear the bars: as low as it allows, over as little of them as can be.
    if (!strips.isEmpty())
        return strips.first().translated(0, screen.bottom() - strips.first().bottom());
    const int w = std::min(width, screen.width());
    return at(screen, frame, screen.right() + 1 - w, w, height);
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
