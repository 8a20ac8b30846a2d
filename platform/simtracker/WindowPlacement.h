#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QMainWindow;

// Where a helper window opens beside a main window: to its right or left when the screen has
// room there, else in the strip of the screen beside the main window's read-outs (over whatever
// else of the main window lies there), narrower down to its minimum width if need be; only when
// no strip is wide enough does it stand at the screen's right edge. Its frame never covers the
// main window's bars (title, menus, tool bar): it stands below them, or above the main window
// where the screen leaves more room there, as high as it wants and the screen allows; a window
// given less height than it wants scrolls.
class WindowPlacement
{
public:
    static constexpr int gap = 8;

    // The main window, and what of it the helper window should leave free; frame geometries in
    // screen coordinates.
    struct MainWindowAreas
    {
        QRect frame;
        QRect bars;       // across its top: title, menus and tool bar
        QRect readouts;
    };

    // The helper window's own size, inside its frame.
    struct Wanted
    {
        QSize preferred;
        int minimumWidth = 0;
    };

    // The helper window's geometry inside a frame of those margins (ScreenFit::expectedFrame), on
    // the screen's available area.
    static QRect beside(const QRect &screen, const MainWindowAreas &mainWindow, const Wanted &window,
                        const QMargins &frame);

    // The bars across the top of a shown main window: its title, its menu bar and the tool bars
    // of its top area. A tool bar hidden for now (until a tracker is connected, say) counts at the
    // height it takes below the menu bar once shown, so that the helper window stays clear of it.
    static QRect barsOf(const QMainWindow &window);
};
