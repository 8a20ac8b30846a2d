#pragma once

#include <QRect>
#include <QSize>

class QMainWindow;

// Where a helper window opens beside a main window: to its right or left when the screen has
// room there, else in the strip of the screen beside the main window's read-outs (over whatever
// else of the main window lies there), narrower down to its minimum if need be, and below the
// main window's bars (title, menus, tool bar) where the screen leaves it its minimum height
// there, else at the screen's bottom, over as little of the bars as it can; only when no place
// leaves the read-outs free does it stand at the screen's right edge.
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

    // The bars across the top of a shown main window: its title, its menu bar and the tool bars
    // of its top area. A tool bar hidden for now (until a tracker is connected, say) counts at the
    // height it takes below the menu bar once shown, so that the helper window stays clear of it.
    static QRect barsOf(const QMainWindow &window);
};
