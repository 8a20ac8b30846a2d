#pragma once

#include <QPointer>
#include <QWidget>

// A window the user asks for again (by its menu entry, or a refusal that names it) comes back as
// it stood before it was minimised or went behind others: restored (a maximised one maximised
// again), in front, and with the keyboard. Where a dialog it opened is modal over it, that dialog
// comes in front with it and takes the keyboard, as only it takes input; a dialog brings back the
// minimised window it belongs to.
class WindowRecall
{
public:
    static void bringBack(QWidget *window);
    // The same, the keyboard left where it is (a box up meanwhile keeps it).
    static void restore(QWidget *window);

    // A window that a box names: restored and in front while the box is up, and given the
    // keyboard once it has been answered. None for a null window.
    class NamedByABox
    {
    public:
        explicit NamedByABox(QWidget *window);
        ~NamedByABox();
        NamedByABox(const NamedByABox &) = delete;
        NamedByABox &operator=(const NamedByABox &) = delete;

    private:
        QPointer<QWidget> m_window;
    };

private:
    WindowRecall() = delete;
};
