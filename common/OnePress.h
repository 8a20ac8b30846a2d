#pragma once

#include <orvinterface/ORVRecords.h>

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// The presses of a page's buttons that take a point, start, measure or finish: each counts once,
// until the page asks for the next one. A press that counts closes the gate; until the page asks
// again (ask), further presses of its buttons count nothing, and no key presses them or the
// window's default button (what Enter presses from a widget that does not take it itself) while
// the page is shown; a button the user has tabbed to (Cancel, Back) still takes its key. Within
// the double-click interval of the press that counted or of the page asking again, however soon
// it asks, no key presses any button of the page's window, whichever page it shows by then: the
// second Enter of a pair would otherwise reach the button the focus went on to, or the window's
// default button. Enter pressed twice is one press, as the two clicks of a double-click are. The
// second click of a double-click on a guarded button never counts. A key typed into a text field
// of the page's window is the user's text and reaches the field.
//
// A page that came by itself (the program moved the wizard on for the user, at the end of a
// step) shows its buttons where the user may be clicking or pressing Enter for the page before:
// until the user can have seen it, for the double-click interval, no press of its guarded
// buttons counts and no key presses a button of its window.
//
// A page whose next point must come from another place (the other target of a pair) asks for it
// at a new place: the gate opens once the page's poll has seen the SMR, with a valid distance,
// away from where the last point was taken.
class OnePress : public QObject
{
public:
    // How far the SMR must be seen from the last point before the next is taken at a new place.
    static constexpr double kNewPlaceMm = 50.0;

    explicit OnePress(QWidget *page);
    ~OnePress() override;

    void guard(QAbstractButton *button);

    // At a press: false (the press counts nothing) while the page has not asked again; else the
    // press counts and the gate closes.
    bool take();
    // The page asks for the next press, or for nothing more (the press was refused or the page
    // has every point): the gate opens.
    void ask();
    // The page asks for the next point at another place than the one of `taken`.
    void askAtNewPlace(const REALTIME_INFO &taken);
    // The page's poll: opens a gate that waits for a new place once live shows the SMR there;
    // true when it opened it now.
    bool seen(const REALTIME_INFO &live);
    bool asking() const { return m_open; }
    // The page came by itself: see above.
    void cameByItself();

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    void close();
    void startBurst();
    qint64 burstLeftMs() const;
    // The window's keys are held (an application-wide filter) only while the burst lasts, or
    // while the gate is closed and the page shown.
    void holdKeysWhileNeeded();
    bool holdsKey(QObject *receiver, const QKeyEvent *key) const;
    bool pressesAGuardedOrTheDefaultButton(QWidget *receiver, int key) const;
    bool isGuarded(const QObject *object) const;
    bool unseen() const;

    QWidget *m_page;
    QList<QPointer<QAbstractButton>> m_guarded;
    bool m_open = true;
    bool m_waitsForNewPlace = false;
    bool m_holdingKeys = false;
    QElapsedTimer m_burst;   // since the last press that counted, or the page asked again after it
    QTimer m_burstEnd;
    QElapsedTimer m_arrived;   // since the page last came by itself
    REALTIME_INFO m_taken;
};
