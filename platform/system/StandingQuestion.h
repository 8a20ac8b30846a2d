#pragma once

#include "MessageBox.h"

#include <QPointer>
#include <QString>

#include <functional>

// A question asked while the program goes on, so that what it asks about may change before it is
// answered. Its words come from a function: refresh() shows them anew, and when they are empty
// (nothing is left to ask about) or withdraw() is called, the question goes as though Escape had
// answered it (Cancel).
//
//   StandingQuestion question;
//   if (question.ask(this, title, [this] { return unsaved() ? tr("Discard %1?").arg(unsaved()) : QString(); })
//       == QMessageBox::Ok) ...
//   whenever the count changes: question.refresh();
class StandingQuestion
{
public:
    using Words = std::function<QString()>;

    MessageBox::Button ask(QWidget *parent, const QString &title, Words words,
                           MessageBox::Buttons buttons = QMessageBox::Ok | QMessageBox::Cancel,
                           MessageBox::Button defaultButton = QMessageBox::Cancel);
    // The same for a warning the user only acknowledges (OK): it goes when nothing is left to tell.
    void warn(QWidget *parent, const QString &title, Words words);
    void refresh();
    void withdraw();
    bool isUp() const { return !m_shown.isEmpty(); }

private:
    MessageBox::Button show(QMessageBox::Icon icon, QWidget *parent, const QString &title, Words words,
                            MessageBox::Buttons buttons, MessageBox::Button defaultButton);
    QMessageBox *box() const;

    Words m_words;
    QString m_shown;   // the words of the box while it is up
    QPointer<QWidget> m_over;
};
