#pragma once

#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

// Where a window of the program may stand: inside the available area of its screen (the screen
// less the desktop's panels), in the pixels Qt lays out at whatever scale it draws, wherever the
// window fits there. A window that opens or grows past the area's edge is moved back in; one
// larger than the area is made as small as it allows and stands at the area's top-left corner,
// so that its title and first controls are on the screen. Its frame (title bar, borders) counts:
// a window the window manager has not framed yet is given the frame of the windows it has framed.
class ScreenFit : public QObject
{
public:
    // The frame assumed while no window of the program has one yet: a title bar and thin borders.
    static constexpr QMargins unknownFrame{2, 30, 2, 6};

    // The geometry inside a frame of those margins of a window at `geometry`, no smaller than
    // `minimum`, moved into `area` (and made smaller where it is larger than the area).
    static QRect inside(const QRect &area, const QRect &geometry, const QMargins &frame, const QSize &minimum);

    // The frame the window system gave a window: none before it was first shown.
    static QMargins frameOf(const QWidget &window);
    // The frame a window will have: its own once it has been shown in one, else another window's
    // (the same window manager frames both), else unknownFrame.
    static QMargins expectedFrame(const QMargins &own, const QMargins &other);

    // Moves the window (one of its own, shown or about to be) inside its screen's available area.
    static void keepInside(QWidget *window);

    // From now on every window of the program is kept inside as it shows and whenever it grows:
    // a wizard whose page needs more room, a main window that makes room for its read-outs. The
    // program's shell asks for it once; asking again changes nothing.
    static void keepEveryWindowInside();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ScreenFit() = default;
    static QMargins expectedFrameOf(const QWidget &window);
};
