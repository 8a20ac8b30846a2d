/*
 * Maps clicks on the wizard's custom buttons to functions that a page registers. Handlers are
 * stored by button number and looked up at the click, so they can be set before or after the
 * buttons are shown. The wizard is asked for anew in each call, and calls that need it do nothing
 * when there is none. A click then passes three gates in clicked(): a handler exists, the page is
 * current if that is required, and the press has not been counted already.
 */
#include "PageButtons.h"

#include "AskedFocus.h"
#include "OnePress.h"
#include "WizardPageAccess.h"

#include <QAbstractButton>
#include <QWizardPage>

PageButtons::PageButtons(QWizardPage *owner)
    : page(owner)
    , onePress(new OnePress(owner))
{
}

PageButtons::~PageButtons()
{
    // The connected lambda holds this object, but its context is the page, which may live longer;
    // the connection has to end here.
    disconnectHandlers();
}

QWizard *PageButtons::wizard() const
{
    return WizardPageAccess::wizardOf(page);
}

QWizard::WizardOption PageButtons::optionOf(QWizard::WizardButton which)
{
    switch (which) {
    case QWizard::CustomButton1: return QWizard::HaveCustomButton1;
    case QWizard::CustomButton2: return QWizard::HaveCustomButton2;
    case QWizard::CustomButton3: return QWizard::HaveCustomButton3;
    default: return QWizard::WizardOption(0);
    }
}

void PageButtons::setHandler(QWizard::WizardButton which, std::function<void()> handler, bool currentPageOnly,
                             NextPress next)
{
    // Registering a button again replaces its earlier handler.
    handlers[int(which)] = Handler{std::move(handler), currentPageOnly, next};
}

void PageButtons::show(std::initializer_list<Button> buttons)
{
    QWizard *w = wizard();
    if (!w)
        return;
    // Options belong to the wizard, not the page, so buttons left on by another page are switched
    // off here.
    for (QWizard::WizardButton custom : {QWizard::CustomButton1, QWizard::CustomButton2, QWizard::CustomButton3}) {
        bool wanted = false;
        for (const Button &button : buttons)
            wanted = wanted || button.which == custom;
        if (!wanted)
            w->setOption(optionOf(custom), false);
    }
    for (const Button &button : buttons) {
        w->setButtonText(button.which, button.text);
        w->setOption(optionOf(button.which), true);
        // A button may have been left disabled by its last use, so showing it enables it again.
        setEnabled(button.which, true);
        onePress->guard(w->button(button.which));
    }
    // The first of them is what the page asks for: it has the keyboard's focus while offered.
    if (buttons.size() > 0)
        AskedFocus::declare(page, buttons.begin()->which, onePress);
    connectHandlers();
}

void PageButtons::hide(std::initializer_list<QWizard::WizardButton> buttons, bool keepConnection)
{
    if (QWizard *w = wizard()) {
        for (QWizard::WizardButton which : buttons)
            w->setOption(optionOf(which), false);
    }
    // With the connection kept, a handler that is not limited to the current page still answers
    // when another page shows the same button.
    if (!keepConnection)
        disconnectHandlers();
}

void PageButtons::connectHandlers()
{
    QWizard *w = wizard();
    // A second connection would make one click call clicked() twice.
    if (!w || connection)
        return;
    connection = QObject::connect(w, &QWizard::customButtonClicked, page, [this](int which) { clicked(which); });
}

void PageButtons::disconnectHandlers()
{
    if (connection)
        QObject::disconnect(connection);
    // Reset so that connected() reports false and connectHandlers can connect again.
    connection = QMetaObject::Connection();
}

void PageButtons::setEnabled(QWizard::WizardButton which, bool enabled)
{
    if (QWizard *w = wizard()) {
        if (QAbstractButton *button = w->button(which))
            button->setEnabled(enabled);
    }
}

void PageButtons::setText(QWizard::WizardButton which, const QString &text)
{
    if (QWizard *w = wizard())
        w->setButtonText(which, text);
}

bool PageButtons::isEnabled(QWizard::WizardButton which) const
{
    QWizard *w = wizard();
    QAbstractButton *button = w ? w->button(which) : nullptr;
    return button && button->isEnabled();
}

void PageButtons::clicked(int which)
{
    const auto found = handlers.find(which);
    if (found == handlers.end() || !found->second.run)
        return;
    QWizard *w = wizard();
    // Tested before the press is taken, so a click meant for another page does not use up this
    // page's press.
    if (found->second.currentPageOnly && (!w || w->currentPage() != page))
        return;
    if (!onePress->take())
        return;
    // Read before the handler runs, so the choice in force at the click decides what follows.
    const NextPress next = found->second.next;
    found->second.run();
    if (next == NextPress::AskedAtOnce)
        onePress->ask();
}
