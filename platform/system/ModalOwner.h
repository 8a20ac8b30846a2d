#pragma once

class QWidget;

// The window a box or dialog of the program stands over, as its parent, modal to that window and
// the windows that own it only (Qt::WindowModal): the window that asked for it, or what the user
// sees of it.
//
// A window that has hidden itself (a procedure that ends and then says why) or is disabled (it
// waits on a job of its own) passes the box on to the nearest window that owns it and can take
// it. A window under a dialog of its own (a procedure window, another box) passes the box on to
// that dialog, so that the box stands over the window that waits on it instead of under it. A box
// asked for without a window stands over the window in use, else over the main window.
//
// A window kept apart (the "Simulated tracker" window: the shop floor, which does not stop for
// the computer) is never blocked by a box it did not ask for itself.
class ModalOwner
{
public:
    // Null when no window can take the box: it stands alone and blocks nothing.
    static QWidget *windowFor(QWidget *asker);

    static void keepApart(QWidget *window);
    static bool isKeptApart(const QWidget *window);
    // A window kept apart, or one it owns (its questions, the popups of its fields).
    static bool belongsToKeptApart(const QWidget *window);
};
