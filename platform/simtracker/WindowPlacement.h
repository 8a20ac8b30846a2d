#pragma once

#include <QRect>
#include <QSize>

// Where a helper window opens beside a main window: to its right or left when the screen has
// room there, else in the strip of the screen beside the main window's read-outs (over whatever
// else of the main window lies there), narrower down to its minimum if need be; only when no
// place leaves the read-outs free does it stand at the screen's right edge. All rectangles are
// outer (frame) geometries in screen coordinates.
class WindowPlacement
{
public:
    static constexpr int gap = 8;

    static QRect beside(const QRect &screen, const QRect &mainWindow, const QRect &readouts, const QSize &preferred,
                        const QSize &minimum);
};
