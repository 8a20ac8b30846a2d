#pragma once

#include "WindowSystemInput.h"

#include <MessageBox.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

// The program's message boxes as a user meets them: each one shows, and is answered by a click on
// one of its buttons through the window system, the answers in the order given. A box beyond
// them is counted as unexpected and closed with its Escape button, so that no test hangs on it.
class ClickedBoxes
{
public:
    explicit ClickedBoxes(QList<QMessageBox::StandardButton> answers = {})
        : m_answers(std::move(answers))
    {
        MessageBox::setInteractive(true);
        m_poll.setInterval(5);
        QObject::connect(&m_poll, &QTimer::timeout, [this] { answerShownBox(); });
        m_poll.start();
    }
    ~ClickedBoxes() { MessageBox::setInteractive(false); }
    ClickedBoxes(const ClickedBoxes &) = delete;
    ClickedBoxes &operator=(const ClickedBoxes &) = delete;

    void answerNext(QMessageBox::StandardButton answer) { m_answers << answer; }
    int waitingAnswers() const { return m_answers.size(); }
    QStringList unexpected() const { return m_unexpected; }

private:
    void answerShownBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        QAbstractButton *button = m_answers.isEmpty() ? nullptr : box->button(m_answers.constFirst());
        if (button) {
            m_answers.removeFirst();
        } else {
            m_unexpected << box->text();
            button = box->escapeButton() ? box->escapeButton() : box->buttons().constFirst();
        }
        windowSystem::click(button);
    }

    QList<QMessageBox::StandardButton> m_answers;
    QStringList m_unexpected;
    QTimer m_poll;
};
