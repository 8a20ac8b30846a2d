/*
 * Asks the user through a message box, or answers in the user's place. The four kinds differ only
 * in their icon and all end in ask(), which finds the window to stand over, records the box if
 * recording is on, then takes a queued answer, else the default one when not interactive, else
 * shows the box. Queue, record and switches are one state for the whole program and last from one
 * test to the next unless cleared.
 */
#include "MessageBox.h"

#include "ModalOwner.h"

#include <QApplication>
#include <QQueue>

namespace {

struct MessageBoxState
{
    QQueue<MessageBox::Button> answers;
    QList<MessageBox::Shown> shown;
    bool interactive = true;
    bool recording = false;
};

MessageBoxState &messageBoxState()
{
    static MessageBoxState s;
    return s;
}

// The caller's default button wins; else the first offered in the order of the list below. Yes and
// No without a default answer Yes, Ok and Cancel answer Ok, and Retry and Abort, neither listed,
// give NoButton.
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

QWidget *MessageBox::windowOver(QWidget *parent)
{
    return ModalOwner::windowFor(parent);
}

MessageBox::Button MessageBox::ask(QMessageBox::Icon icon, QWidget *parent, const QString &title,
                                   const QString &text, Buttons buttons, Button defaultButton)
{
    MessageBoxState &s = messageBoxState();
    QWidget *over = windowOver(parent);
    // Recorded before any answer is chosen, so boxes that are never shown are kept too.
    if (s.recording)
        s.shown.append({icon, title, text, over != nullptr});
    // A queued answer goes first even when interactive, and is returned whatever buttons the box
    // offers.
    if (!s.answers.isEmpty())
        return s.answers.dequeue();
    if (!s.interactive)
        return defaultAnswer(buttons, defaultButton);

    QMessageBox box(icon, title, text, buttons, over);
    box.setWindowModality(Qt::WindowModal);   // exec() would block every window of the program
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    // Returns once the box is closed. The check that follows leaves the focus alone if another
    // window of the program is active by then.
    const auto answer = static_cast<Button>(box.exec());
    // Answered, the box leaves the keyboard with the window it stood over, not with none.
    if (over && over->isVisible() && !QApplication::activeWindow())
        over->activateWindow();
    return answer;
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
    messageBoxState().answers.enqueue(answer);
}

void MessageBox::clearAnswers()
{
    messageBoxState().answers.clear();
}

void MessageBox::setInteractive(bool interactive)
{
    messageBoxState().interactive = interactive;
}

void MessageBox::setRecording(bool recording)
{
    // Turning it off keeps what is already recorded.
    messageBoxState().recording = recording;
}

QList<MessageBox::Shown> MessageBox::shown()
{
    return messageBoxState().shown;
}

QString MessageBox::lastText()
{
    // The last box recorded, which is not the last one asked for if recording was off; last()
    // needs a list that is not empty.
    return messageBoxState().shown.isEmpty() ? QString() : messageBoxState().shown.last().text;
}

void MessageBox::clearShown()
{
    messageBoxState().shown.clear();
}
