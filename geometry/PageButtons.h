#pragma once

#include <QMetaObject>
#include <QString>
#include <QWizard>

#include <functional>
#include <initializer_list>
#include <map>

class OnePress;
class QWizardPage;

// A procedure page's hold on the wizard's three custom buttons while it is shown. show() makes
// exactly the page's buttons visible (each with its text, enabled) and connects the wizard's
// customButtonClicked(int) to the page once; hide() turns the page's buttons off and, unless the
// page keeps it for the run, drops that connection. A click reaches the handler of its button
// only; a handler registered as "current page only" ignores clicks while another page shows.
// Each click that reaches a handler counts once (OnePress): the page asks for the next at once when
// its handler returns, or, for a handler registered so, itself through press().
class PageButtons
{
public:
    struct Button
    {
        QWizard::WizardButton which;
        QString text;
    };

    enum class NextPress { AskedAtOnce, AskedByPage };

    explicit PageButtons(QWizardPage *page);
    ~PageButtons();
    PageButtons(const PageButtons &) = delete;
    PageButtons &operator=(const PageButtons &) = delete;

    void setHandler(QWizard::WizardButton which, std::function<void()> handler, bool currentPageOnly = true,
                    NextPress next = NextPress::AskedAtOnce);
    OnePress &press() { return *onePress; }

    // Shows exactly these custom buttons on the wizard and connects the page's handlers; the
    // first is the one the page asks with (AskedFocus).
    void show(std::initializer_list<Button> buttons);
    // Turns the given custom buttons off; keepConnection leaves the handlers connected.
    void hide(std::initializer_list<QWizard::WizardButton> buttons, bool keepConnection = false);

    void connectHandlers();
    void disconnectHandlers();
    bool connected() const { return bool(connection); }

    void setEnabled(QWizard::WizardButton which, bool enabled);
    void setText(QWizard::WizardButton which, const QString &text);
    bool isEnabled(QWizard::WizardButton which) const;

    static QWizard::WizardOption optionOf(QWizard::WizardButton which);

private:
    struct Handler
    {
        std::function<void()> run;
        bool currentPageOnly = true;
        NextPress next = NextPress::AskedAtOnce;
    };

    void clicked(int which);
    QWizard *wizard() const;

    QWizardPage *page;
    OnePress *onePress;
    std::map<int, Handler> handlers;
    QMetaObject::Connection connection;
};
