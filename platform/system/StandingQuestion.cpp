/*
 * Keeps a message box in step with text that may change while it is up. show() stores the words
 * function and its current text, then waits in MessageBox for the answer; refresh() and withdraw()
 * take effect during that wait and reach the box through box().
 */
#include "StandingQuestion.h"

#include <QScopeGuard>

MessageBox::Button StandingQuestion::ask(QWidget *parent, const QString &title, Words words,
                                         MessageBox::Buttons buttons, MessageBox::Button defaultButton)
{
    return show(QMessageBox::Question, parent, title, std::move(words), buttons, defaultButton);
}

void StandingQuestion::warn(QWidget *parent, const QString &title, Words words)
{
    show(QMessageBox::Warning, parent, title, std::move(words), QMessageBox::Ok, QMessageBox::NoButton);
}

MessageBox::Button StandingQuestion::show(QMessageBox::Icon icon, QWidget *parent, const QString &title, Words words,
                                          MessageBox::Buttons buttons, MessageBox::Button defaultButton)
{
    const QString text = words();
    // With nothing to ask from the start, no box appears and the answer is Cancel.
    if (text.isEmpty())
        return QMessageBox::Cancel;
    m_words = std::move(words);
    m_shown = text;
    m_over = MessageBox::windowOver(parent);
    // Runs once the answer is in; emptying m_shown is what makes isUp() false again.
    const auto up = qScopeGuard([this] {
        m_shown.clear();
        m_words = nullptr;
    });
    if (icon == QMessageBox::Warning)
        return MessageBox::warning(parent, title, text, buttons, defaultButton);
    return MessageBox::question(parent, title, text, buttons, defaultButton);
}

QMessageBox *StandingQuestion::box() const
{
    if (!isUp() || !m_over)
        return nullptr;
    // The MessageBox calls give only the answer, so the box is recognised by its text among the
    // window's direct children.
    for (QMessageBox *box : m_over->findChildren<QMessageBox *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (box->isVisible() && box->text() == m_shown)
            return box;
    }
    return nullptr;
}

void StandingQuestion::refresh()
{
    if (!isUp())
        return;
    const QString text = m_words();
    if (text.isEmpty()) {
        withdraw();
        return;
    }
    if (text == m_shown)
        return;
    // Looked up before m_shown changes, since box() compares with the text still on display.
    QMessageBox *shown = box();
    m_shown = text;
    if (shown)
        shown->setText(text);
}

void StandingQuestion::withdraw()
{
    if (QMessageBox *shown = box())
        shown->close();   // answers as Escape does
}
