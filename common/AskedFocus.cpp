#include "AskedFocus.h"

#include "OnePress.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTextEdit>
#include <QVariant>
#include <QWindow>
#include <QWizardPage>

namespace {

const char *const kAskedButton = "veltarAskedButton";
const char *const kAskedGate = "veltarAskedGate";

bool offered(const QWidget *button)
{
    return button && button->isVisible() && button->isEnabled();
}

// The fields a page asks the user to fill in or choose: editors that are not read-only, and the
// check boxes and radio buttons of a choice. Read-only views show what the program wrote; Enter
// and Tab belong to the page's buttons there.
bool takesInput(const QWidget *widget)
{
    if (auto *view = qobject_cast<const QAbstractItemView *>(widget))
        return view->editTriggers() != QAbstractItemView::NoEditTriggers;
    if (auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    if (auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->isCheckable();
    return qobject_cast<const QAbstractSpinBox *>(widget) || qobject_cast<const QComboBox *>(widget);
}

} // namespace

AskedFocus::AskedFocus(QWizard *wizard)
    : QObject(wizard)
    , m_wizard(wizard)
{
    wizard->installEventFilter(this);
    connect(wizard, &QWizard::currentIdChanged, this, &AskedFocus::pageShown);
    connect(qApp, &QApplication::focusChanged, this, &AskedFocus::focusChanged);
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &AskedFocus::keyboardMoved);
}

AskedFocus::~AskedFocus() = default;

void AskedFocus::declare(QWizardPage *page, QWizard::WizardButton which, OnePress *gate)
{
    page->setProperty(kAskedButton, int(which));
    page->setProperty(kAskedGate, QVariant::fromValue(static_cast<QObject *>(gate)));
}

// The wizard may replace a button (setButton) at any time before it shows: each is watched as it is.
void AskedFocus::watchButtons()
{
    for (int which = QWizard::BackButton; which <= QWizard::CustomButton3; ++which) {
        if (QAbstractButton *button = m_wizard->button(QWizard::WizardButton(which)))
            button->installEventFilter(this);
    }
}

bool AskedFocus::isWizardButton(const QObject *object) const
{
    for (int which = QWizard::BackButton; which <= QWizard::CustomButton3; ++which) {
        if (object && m_wizard->button(QWizard::WizardButton(which)) == object)
            return true;
    }
    return false;
}

bool AskedFocus::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_wizard) {
        if (event->type() == QEvent::Show) {
            watchButtons();
            pageShown();
            m_hadTheKeyboard = false;
            takeTheKeyboard();
        }
        return false;
    }
    switch (event->type()) {
    case QEvent::EnabledChange:
    case QEvent::Show:
    case QEvent::Hide:
        if (isWizardButton(watched))
            followSoon();
        break;
    default:
        break;
    }
    return false;
}

// Shown by the program (a menu entry, a shortcut, the wizard before it), the wizard is where the
// user's next key goes.
void AskedFocus::takeTheKeyboard()
{
    m_wizard->raise();
    m_wizard->activateWindow();
}

// Until the wizard has had the keyboard once since it opened, the keyboard that lands on the window
// beneath it (a window that stood in front, such as the wait window of a home, went) comes to it.
void AskedFocus::keyboardMoved()
{
    QWidget *active = QApplication::activeWindow();
    if (active == m_wizard) {
        m_hadTheKeyboard = true;
        return;
    }
    QWidget *beneath = m_wizard->parentWidget() ? m_wizard->parentWidget()->window() : nullptr;
    if (!m_hadTheKeyboard && m_wizard->isVisible() && active && active == beneath)
        takeTheKeyboard();
}

// A page that asks with a button of its own has it focused; one that asks for choices or values,
// its first field (unless the toolkit put the focus on one); the result page, the button that
// keeps or ends it.
void AskedFocus::pageShown()
{
    QWizardPage *page = m_wizard->currentPage();
    if (!page || !m_wizard->isVisible())
        return;
    passTabOverReadOnlyTables(page);
    passTabOutOfTextFields(page);
    const QScopedValueRollback<bool> following(m_following, true);
    if (m_wizard->currentId() != m_resultPageId && !page->property(kAskedButton).isValid()) {
        if (inputHasTheFocus())
            return;
        if (QWidget *input = firstInput(page)) {
            input->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (QAbstractButton *asked = askedButton())
        asked->setFocus(Qt::OtherFocusReason);
    else
        page->setFocus(Qt::OtherFocusReason);
}

QWidget *AskedFocus::firstInput(QWidget *page)
{
    for (QWidget *widget = page->nextInFocusChain(); widget && widget != page; widget = widget->nextInFocusChain()) {
        if (page->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible()
            && widget->isEnabled() && takesInput(widget))
            return widget;
    }
    return nullptr;
}

// Disabled or hidden, the button with the focus has passed it on to the next in the chain
// (Back, Cancel): the page keeps it instead until it asks again.
void AskedFocus::focusChanged(QWidget *old, QWidget *now)
{
    if (m_following || !m_wizard->isVisible() || !isWizardButton(old) || offered(old))
        return;
    if (now && now->window() != m_wizard)
        return;
    park();
}

void AskedFocus::park()
{
    QWidget *page = m_wizard->currentPage();
    {
        const QScopedValueRollback<bool> following(m_following, true);
        (page ? page : static_cast<QWidget *>(m_wizard))->setFocus(Qt::OtherFocusReason);
    }
    followSoon();
}

// The wizard lays its button row out anew by hiding and showing every button in turn: the page's
// ask is read once the row stands.
void AskedFocus::followSoon()
{
    if (m_followPosted)
        return;
    m_followPosted = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_followPosted = false;
            followTheAsk();
        },
        Qt::QueuedConnection);
}

void AskedFocus::followTheAsk()
{
    if (m_following || !m_wizard->isVisible() || !waitsOnThePage())
        return;
    QAbstractButton *asked = askedButton();
    QWidget *page = m_wizard->currentPage();
    const QScopedValueRollback<bool> following(m_following, true);
    if (asked)
        asked->setFocus(Qt::OtherFocusReason);
    else if (page && m_wizard->focusWidget() != page)
        page->setFocus(Qt::OtherFocusReason);
}

// The focus waits for the page's ask: on the page or the wizard itself, nowhere, or still on a
// button that is no longer offered.
bool AskedFocus::waitsOnThePage() const
{
    QWidget *focus = m_wizard->focusWidget();
    if (!focus || focus == m_wizard || focus == m_wizard->currentPage() || !focus->isVisible())
        return true;
    return isWizardButton(focus) && !focus->isEnabled();
}

bool AskedFocus::inputHasTheFocus() const
{
    QWidget *focus = m_wizard->focusWidget();
    QWizardPage *page = m_wizard->currentPage();
    return focus && page && page->isAncestorOf(focus) && focus->isVisible() && takesInput(focus);
}

// The page's own button while it offers it, or while it is disabled and the page still waits to
// ask for it again; else the wizard's default button, when offered.
QAbstractButton *AskedFocus::askedButton() const
{
    QWizardPage *page = m_wizard->currentPage();
    const QVariant declared = page ? page->property(kAskedButton) : QVariant();
    if (declared.isValid()) {
        QAbstractButton *button = m_wizard->button(QWizard::WizardButton(declared.toInt()));
        if (offered(button))
            return button;
        const auto *gate = static_cast<const OnePress *>(page->property(kAskedGate).value<QObject *>());
        if (button && button->isVisible() && (!gate || !gate->asking()))
            return nullptr;
    }
    return defaultButton();
}

QAbstractButton *AskedFocus::defaultButton() const
{
    for (int which : {QWizard::CommitButton, QWizard::NextButton, QWizard::FinishButton, QWizard::CustomButton1,
                      QWizard::CustomButton2, QWizard::CustomButton3}) {
        auto *push = qobject_cast<QPushButton *>(m_wizard->button(QWizard::WizardButton(which)));
        if (push && push->isDefault() && offered(push))
            return push;
    }
    return nullptr;
}

void AskedFocus::passTabOverReadOnlyTables(QWidget *page)
{
    for (QAbstractItemView *view : page->findChildren<QAbstractItemView *>()) {
        if (view->editTriggers() != QAbstractItemView::NoEditTriggers)
            continue;
        view->setTabKeyNavigation(false);
        if (view->focusPolicy() & Qt::TabFocus)
            view->setFocusPolicy(Qt::ClickFocus);
    }
}

// No page asks for a tab character: Tab leaves a text field (the scale bar's length, a serial
// number, notes) for the next control, so that the user reaches Next from it.
void AskedFocus::passTabOutOfTextFields(QWidget *page)
{
    for (QTextEdit *text : page->findChildren<QTextEdit *>())
        text->setTabChangesFocus(true);
    for (QPlainTextEdit *plain : page->findChildren<QPlainTextEdit *>())
        plain->setTabChangesFocus(true);
}
