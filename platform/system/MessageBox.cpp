#include "MessageBox.h"

#include <QQueue>

namespace {

struct MessageBoxState
{
    QQueue<MessageBox::Button> answers;
    QList<MessageBox::Shown> shown;
    bool interactive = true;
    bool recording = false;
};

MessageBoxState &state()
{
    static MessageBoxState s;
    return s;
}

MessageBox::Button defaultAnswer(MessageBox::Buttons buttons, MessageBox::Button defaultButton)
{
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    for (MessageBox::Button b : {QMessageBox::Ok, QMessageBox::Yes, QMessageBox::Close, QMessageBox::Cancel}) {
        if (buttons.testFlag(b))
            return b;
    }
    return QMessageBox::NoButton;
}

} // namespace

MessageBox::Button MessageBox::ask(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                   const QString &text, Buttons buttons, Button defaultButton)
{
    MessageBoxState &s = state();
    if (s.recording)
        s.shown.append({icon, title, text});
    if (!s.answers.isEmpty())
        return s.answers.dequeue();
    if (!s.interactive)
        return defaultAnswer(buttons, defaultButton);

    QMessageBox box(icon, title, text, buttons, parent);
    if (parent)
        box.setWindowModality(Qt::WindowModal);   // a box of one window leaves the others usable
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    return static_cast<Button>(box.exec());
}

MessageBox::Button MessageBox::warning(QWidget *parent, const QString &title, const QString &text,
                                       Buttons buttons, Button defaultButton)
{
    return ask(QMessageBox::Warning, parent, title, text, buttons, defaultButton);
}

MessageBox::Button MessageBox::information(QWidget *parent, const QString &title, const QString &text,
                                           Buttons buttons, Button defaultButton)
{
    return ask(QMessageBox::Information, parent, title, text, buttons, defaultButton);
}

MessageBox::Button MessageBox::critical(QWidget *parent, const QString &title, const QString &text,
                                        Buttons buttons, Button defaultButton)
{
    return ask(QMessageBox::Critical, parent, title, text, buttons, defaultButton);
}

MessageBox::Button MessageBox::question(QWidget *parent, const QString &title, const QString &text,
                                        Buttons buttons, Button defaultButton)
{
    return ask(QMessageBox::Question, parent, title, text, buttons, defaultButton);
}

void MessageBox::setNextAnswer(Button answer)
{
    state().answers.enqueue(answer);
}

void MessageBox::clearAnswers()
{
    state().answers.clear();
}

void MessageBox::setInteractive(bool interactive)
{
    state().interactive = interactive;
}

void MessageBox::setRecording(bool recording)
{
    state().recording = recording;
}

QList<MessageBox::Shown> MessageBox::shown()
{
    return state().shown;
}

QString MessageBox::lastText()
{
    return state().shown.isEmpty() ? QString() : state().shown.last().text;
}

void MessageBox::clearShown()
{
    state().shown.clear();
}
