#include "OnePress.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QStyleHints>
#include <QKeyEvent>
#include <QWidget>

#include <cmath>

namespace {

struct Place
{
    double x, y, z;
};

Place placeOf(const REALTIME_INFO &record)
{
    constexpr double toRadians = 3.14159265358979323846 / 180.0;
    const double azimuth = double(record.azimuth) * toRadians;
    const double elevation = double(record.elevation) * toRadians;
    const double distance = double(record.distance);
    return {distance * std::cos(elevation) * std::cos(azimuth), distance * std::cos(elevation) * std::sin(azimuth),
            distance * std::sin(elevation)};
}

bool validDistance(const REALTIME_INFO &record)
{
    return !record.distanceError && !record.pathError && std::isfinite(record.distance);
}

bool pressesAButton(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

OnePress::OnePress(QWidget *page)
    : QObject(page)
    , m_page(page)
{
}

OnePress::~OnePress()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

void OnePress::guard(QAbstractButton *button)
{
    if (!button || m_guarded.contains(button))
        return;
    m_guarded.append(button);
    button->installEventFilter(this);
}

bool OnePress::take()
{
    if (!m_open)
        return false;
    close();
    m_burst.start();
    return true;
}

void OnePress::close()
{
    m_open = false;
    m_waitsForNewPlace = false;
    QCoreApplication::instance()->installEventFilter(this);
}

void OnePress::ask()
{
    m_waitsForNewPlace = false;
    if (m_open)
        return;
    m_open = true;
    m_burst.start();   // a key that follows at once is the tail of the press that counted
}

bool OnePress::withinTheBurst() const
{
    return m_burst.isValid() && m_burst.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

void OnePress::askAtNewPlace(const REALTIME_INFO &taken)
{
    if (m_open)
        close();
    m_taken = taken;
    m_waitsForNewPlace = true;
}

bool OnePress::seen(const REALTIME_INFO &live)
{
    if (!m_waitsForNewPlace || !validDistance(live))
        return false;
    const Place now = placeOf(live);
    const Place then = placeOf(m_taken);
    if (std::hypot(now.x - then.x, now.y - then.y, now.z - then.z) <= kNewPlaceMm)
        return false;
    ask();
    return true;
}

bool OnePress::keyOfThePage(QObject *receiver, QEvent *event) const
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto *widget = qobject_cast<QWidget *>(receiver);
    return widget && widget->window() == m_page->window()
           && pressesAButton(static_cast<QKeyEvent *>(event)->key());
}

bool OnePress::eventFilter(QObject *receiver, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (const QPointer<QAbstractButton> &button : m_guarded) {
            if (button == receiver)
                return true;
        }
    }
    const bool burst = withinTheBurst();
    if (m_open && !burst) {
        QCoreApplication::instance()->removeEventFilter(this);
        return false;
    }
    // The burst holds the keys of the whole window, whichever page it shows by then; a page
    // that waits to ask again holds them only while it is shown.
    return (burst || m_page->isVisible()) && keyOfThePage(receiver, event);
}
