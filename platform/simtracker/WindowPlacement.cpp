#include "WindowPlacement.h"

#include <algorithm>

namespace {

// The window at x, as high as it wants and the screen allows, level with the main window.
QRect at(const QRect &screen, const QRect &mainWindow, int x, int width, int height)
{
    const int h = std::min(height, screen.height());
    const int y = std::clamp(mainWindow.top(), screen.top(), screen.bottom() + 1 - h);
    return QRect(x, y, width, h);
}

} // namespace

QRect WindowPlacement::beside(const QRect &screen, const QRect &mainWindow, const QRect &readouts,
                              const QSize &preferred, const QSize &minimum)
{
    const int width = preferred.width();
    const int height = preferred.height();
    if (mainWindow.right() + 1 + gap + width <= screen.right() + 1)
        return at(screen, mainWindow, mainWindow.right() + 1 + gap, width, height);
    if (mainWindow.left() - gap - width >= screen.left())
        return at(screen, mainWindow, mainWindow.left() - gap - width, width, height);

    const int leftRoom = readouts.left() - gap - screen.left();
    if (leftRoom >= minimum.width())
        return at(screen, mainWindow, screen.left(), std::min(width, leftRoom), height);
    const int rightRoom = screen.right() - gap - readouts.right();
    if (rightRoom >= minimum.width()) {
        const int w = std::min(width, rightRoom);
        return at(screen, mainWindow, screen.right() + 1 - w, w, height);
    }
    const int w = std::min(width, screen.width());
    return at(screen, mainWindow, screen.right() + 1 - w, w, height);
}
