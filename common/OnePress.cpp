#include "OnePress.h"

#include "RealtimeRecord.h"
#include "WindowKeys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QWidget>

#include <cmath>

namespace {

// The button Enter presses once it has passed the widget with the focus on to the dialog.
QPushButton *defaultButtonOf(QWidget *window)
{
    if (!qobject_cast<QDialog *>(window))
        return nullptr;
    const QList<QPushButton *> buttons = window->findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->isDefault() && button->isVisible() && button->window() == window)
            return button;
    }
    return nullptr;
}

} // namespace

OnePress::OnePress(QWidget *page)
    : QObject(page)
    , m_page(page)
{
    m_burstEnd.setSingleShot(true);
    m_burstEnd.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_burstEnd, &QTimer::timeout, this, [this] { holdKeysWhileNeeded(); });
    page->installEventFilter(this);   // its Show and Hide
}

OnePress::~OnePress()
{
    if (m_holdingKeys)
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
    if (!m_open || unseen())
        return false;
    startBurst();
    close();
    return true;
}

void OnePress::close()
{
    m_open = false;
    m_waitsForNewPlace = false;
    holdKeysWhileNeeded();
}

void OnePress::ask()
{
    m_waitsForNewPlace = false;
    if (m_open)
        return;
    m_open = true;
    startBurst();   // a key that follows at once is the tail of the press that counted
    holdKeysWhileNeeded();
}

void OnePress::startBurst()
{
    m_burst.start();
}

void OnePress::cameByItself()
{
    m_arrived.start();
    startBurst();
    holdKeysWhileNeeded();
}

bool OnePress::unseen() const
{
    return m_arrived.isValid()
           && m_arrived.elapsed() < QGuiApplication::styleHints()->mouseDoubleClickInterval();
}

qint64 OnePress::burstLeftMs() const
{
    if (!m_burst.isValid())
        return 0;
    return qMax<qint64>(0, QGuiApplication::styleHints()->mouseDoubleClickInterval() - m_burst.elapsed());
}

void OnePress::holdKeysWhileNeeded()
{
    const qint64 burstLeft = burstLeftMs();
    if (burstLeft > 0)
        m_burstEnd.start(int(burstLeft));
    const bool hold = burstLeft > 0 || (!m_open && m_page->isVisible());
    if (hold == m_holdingKeys)
        return;
    m_holdingKeys = hold;
    if (hold)
        QCoreApplication::instance()->installEventFilter(this);
    else
        QCoreApplication::instance()->removeEventFilter(this);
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
    if (!m_waitsForNewPlace || !RealtimeRecord::validDistance(live))
        return false;
    const double away = std::hypot(double(live.x) - double(m_taken.x), double(live.y) - double(m_taken.y),
                                   double(live.z) - double(m_taken.z));
    if (!(away > kNewPlaceMm))
        return false;
    ask();
    return true;
}

bool OnePress::isGuarded(const QObject *object) const
{
    for (const QPointer<QAbstractButton> &button : m_guarded) {
        if (button == object)
            return true;
    }
    return false;
}

// Space presses the button with the focus; Enter a push button with the focus that takes it
// itself, else the window's default button.
bool OnePress::pressesAGuardedOrTheDefaultButton(QWidget *receiver, int key) const
{
    if (isGuarded(receiver))
        return true;
    if (key == Qt::Key_Space)
        return false;
    auto *push = qobject_cast<QPushButton *>(receiver);
    if (push && (push->autoDefault() || push->isDefault()))
        return false;
    return defaultButtonOf(receiver->window()) != nullptr;
}

// A key typed into a text field is the user's text: the field takes it. Where the field leaves
// it to its window (Enter for the default button), the window is held as for any other widget.
bool OnePress::holdsKey(QObject *receiver, const QKeyEvent *key) const
{
    if (!WindowKeys::pressesAButton(key->key()))
        return false;
    auto *widget = qobject_cast<QWidget *>(receiver);
    if (!widget || widget->window() != m_page->window() || WindowKeys::isTextField(widget))
        return false;
    if (burstLeftMs() > 0)
        return true;
    return !m_open && pressesAGuardedOrTheDefaultButton(widget, key->key());
}

bool OnePress::eventFilter(QObject *receiver, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return m_holdingKeys && holdsKey(receiver, static_cast<QKeyEvent *>(event));
    case QEvent::MouseButtonDblClick:
        return isGuarded(receiver);
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
        return unseen() && isGuarded(receiver);
    case QEvent::Show:
    case QEvent::Hide:
        if (receiver == m_page)
            holdKeysWhileNeeded();
        return false;
    default:
        return false;
    }
}
