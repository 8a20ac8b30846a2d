#include "ScreenFit.h"

#include <QApplication>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

// The windows the program places: its main window and its dialogs, not the tool windows,
// popups, tooltips and splash screen that Qt places, nor a window measured off the screen.
bool placedOnScreen(const QWidget &window)
{
    const Qt::WindowType type = window.windowType();
    if (type != Qt::Window && type != Qt::Dialog)
        return false;
    if (window.testAttribute(Qt::WA_DontShowOnScreen))
        return false;
    return !(window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

bool grew(const QResizeEvent &resize)
{
    return resize.size().width() > resize.oldSize().width() || resize.size().height() > resize.oldSize().height();
}

// Along one edge of the area: the window's length there, and where it starts.
struct Span
{
    int start;
    int length;
};

Span within(int areaStart, int areaLength, int start, int length, int frame, int minimum)
{
    const int fitted = std::max(minimum, std::min(length, areaLength - frame));
    const int outerStart = std::max(areaStart, std::min(start, areaStart + areaLength - fitted - frame));
    return {outerStart, fitted};
}

} // namespace

QRect ScreenFit::inside(const QRect &area, const QRect &geometry, const QMargins &frame, const QSize &minimum)
{
    const Span across = within(area.left(), area.width(), geometry.left() - frame.left(), geometry.width(),
                               frame.left() + frame.right(), minimum.width());
    const Span down = within(area.top(), area.height(), geometry.top() - frame.top(), geometry.height(),
                             frame.top() + frame.bottom(), minimum.height());
    return QRect(across.start + frame.left(), down.start + frame.top(), across.length, down.length);
}

QMargins ScreenFit::frameOf(const QWidget &window)
{
    const QRect inner = window.geometry();
    const QRect outer = window.frameGeometry();
    return QMargins(inner.left() - outer.left(), inner.top() - outer.top(), outer.right() - inner.right(),
                    outer.bottom() - inner.bottom());
}

QMargins ScreenFit::expectedFrame(const QMargins &own, const QMargins &other)
{
    if (!own.isNull())
        return own;
    if (!other.isNull())
        return other;
    return unknownFrame;
}

// A window of no frame keeps none; another takes the frame of its owner, else of any window shown.
QMargins ScreenFit::expectedFrameOf(const QWidget &window)
{
    if (window.windowFlags() & (Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint))
        return QMargins();
    QMargins other;
    if (const QWidget *owner = window.parentWidget())
        other = frameOf(*owner->window());
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto shown = windows.begin(); other.isNull() && shown != windows.end(); ++shown) {
        if (*shown != &window && (*shown)->isVisible())
            other = frameOf(**shown);
    }
    return expectedFrame(frameOf(window), other);
}

void ScreenFit::keepInside(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QRect placed = inside(screen->availableGeometry(), window->geometry(), expectedFrameOf(*window),
                                window->minimumSize());
    if (placed != window->geometry())
        window->setGeometry(placed);
}

void ScreenFit::keepEveryWindowInside()
{
    static QPointer<ScreenFit> keeper;
    if (keeper)
        return;
    keeper = new ScreenFit;
    keeper->setParent(qApp);
    qApp->installEventFilter(keeper);
}

// Every event of the program passes here: only a window's show and growth are looked at.
bool ScreenFit::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type != QEvent::Show && type != QEvent::Resize) || !watched->isWidgetType())
        return false;
    auto *window = static_cast<QWidget *>(watched);
    if (!window->isWindow() || !placedOnScreen(*window))
        return false;
    if (type == QEvent::Resize && (!window->isVisible() || !grew(*static_cast<QResizeEvent *>(event))))
        return false;
    keepInside(window);
    return false;
}
