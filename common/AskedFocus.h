#pragma once

#include <QObject>
#include <QWizard>

class OnePress;
class QAbstractButton;
class QWidget;
class QWizardPage;

// The keyboard of a procedure wizard follows what its page asks for.
// - The wizard takes the keyboard when it shows, and again should the keyboard land on the window
//   beneath it before it has had it (a window in front of both went).
// - On each page the focus goes to what the page asks for: a field the user fills in, where the
//   toolkit put the focus; else the page's asked button (the one it offers for its step, such as
//   Pick or Measure, while it offers it; else the wizard's default: Next, Commit, Finish or the
//   button that keeps a result). A button with the focus is the default, so Enter presses it.
// - When the page disables or hides the button that has the focus, the focus goes to the page
//   itself, never on to Back, Cancel or another button; once the page asks again, its asked
//   button has the focus again. A focus the user moved (Tab) stays where it is.
//   On the result page the asked button has the focus even beside a field for notes.
// - A read-only table (no edit triggers) takes no Tab: Tab moves on past it; nor does a text
//   field: Tab moves on from it to the next control.
class AskedFocus : public QObject
{
    Q_OBJECT

public:
    explicit AskedFocus(QWizard *wizard);
    ~AskedFocus() override;

    // The page asks with this button whenever it is offered. While the page disables it, the
    // page still asks for it (the focus waits on the page) as long as its gate waits for the
    // next press; with no gate, always.
    static void declare(QWizardPage *page, QWizard::WizardButton which, OnePress *gate = nullptr);
    // On the result page the asked button (the one that keeps or ends) has the focus even where
    // the page offers a field for notes.
    void setResultPage(int id) { m_resultPageId = id; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchButtons();
    void takeTheKeyboard();
    void keyboardMoved();
    void pageShown();
    void focusChanged(QWidget *old, QWidget *now);
    // Gives the focus to the asked button when the focus waits on the page (or nowhere).
    void followTheAsk();
    void followSoon();
    void park();
    QAbstractButton *askedButton() const;
    QAbstractButton *defaultButton() const;
    bool waitsOnThePage() const;
    bool isWizardButton(const QObject *object) const;
    bool inputHasTheFocus() const;
    static void passTabOverReadOnlyTables(QWidget *page);
    static void passTabOutOfTextFields(QWidget *page);
    static QWidget *firstInput(QWidget *page);

    QWizard *m_wizard;
    int m_resultPageId = -1;   // none
    bool m_following = false;   // re-entry guard: the focus moves while it is given
    bool m_followPosted = false;
    bool m_hadTheKeyboard = false;   // since the wizard last opened
};
