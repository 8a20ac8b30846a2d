#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QSet>

class QKeyEvent;
class QWidget;

// A key acts only in the window where it was pressed. The keys that press a button (Enter,
// Return, Space) pressed twice in one go are one press, as the two clicks of a double-click are:
// the second, when it comes within the double-click interval of the first and reaches another
// window than the first did (the window under a dialog the first closed, a window the first
// opened, a box the first brought up), is dropped there, and so is its release. A press a
// double-click interval after the last one that acted acts wherever it is pressed: the user has
// seen the window by then. A key held down repeats only in the window where it went down. A
// menu or list that pops up from a window counts as that window.
//
// The rule is installed once on the application and holds for all its windows; the program's
// main window installs it.
class WindowKeys : public QObject
{
public:
    // Installs the rule on the application unless it is already installed; it lasts until
    // `owner` goes.
    static void install(QObject *owner);
    static bool installed();

    // The keys that press a button: Enter, Return, Space.
    static bool pressesAButton(int key);
    // A field that takes what is typed into it as text (line and text fields, spin boxes,
    // editable combo boxes), not read-only.
    static bool isTextField(const QWidget *widget);

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    explicit WindowKeys(QObject *owner);
    ~WindowKeys() override;

    bool holdsPress(QWidget *window, bool repeated);
    static QWidget *windowOf(QWidget *widget);

    QPointer<QWidget> m_pressedIn;   // the window that took the last press that acted
    QElapsedTimer m_lastPress;       // since the last press that acted
    QSet<int> m_held;                // keys whose press was held: their release is held too
};
