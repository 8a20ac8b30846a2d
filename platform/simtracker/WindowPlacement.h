#pragma once

#include <QRect>
#include <QSize>

// Where a helper window opens beside a main window: to its right or left when the screen has
// room there, else in the strip of the screen beside the main window's read-outs (over whatever
// else of the main window lies there), narrower down to its minimum if need be, and below the
// main window's bars (title, menus, tool bar) where the screen leaves it its minimum height
// there; only when no place leaves the read-outs free does it stand at the screen's right edge.
// All rectangles are outer (frame) geometries in screen coordinates.
class WindowPlacement
{
public:
    static constexpr int gap = 8;

    // The main window, and what of it the helper window should leave free.
    struct MainWindowAreas
    {
        QRect frame;
        QRect bars;       // across its top: title, menus and tool bar
        QRect readouts;
    };

    static QRect beside(const QRect &screen, const MainWindowAreas &mainWindow, const QSize &preferred,
                        const QSize &minimum);
};
