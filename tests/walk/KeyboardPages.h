#pragma once

// The pages the keyboard walks share, by keyboard alone: Enter or Space on what has the focus when
// the page asks for it, the operator (the simulated one) holding the SMR where the page wants it.

#include "WalkSession.h"

#include <MessageBox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QWizard>

namespace walk {

// A page that takes its points by Pick: Enter on what has the focus each time the page asks (Pick
// once the operator holds the SMR where the page wants it, then Next), until the page moves on. A
// series that fails is taken again. No press the page did not ask for: no refusal of Next, no Back.
inline bool pickPage(QWizard *wizard, int pickButton)
{
    QAbstractButton *pick = wizard->button(QWizard::WizardButton(pickButton));
    QAbstractButton *next = wizard->button(QWizard::NextButton);
    const int page = wizard->currentId();
    MessageBox::clearShown();
    for (int press = 0; press < 30 && wizard->currentId() == page; ++press) {
        QAbstractButton *asked = nullptr;
        const bool answered = WalkSession::waitFor([&] {
            QWidget *focus = QApplication::focusWidget();
            asked = focus == pick || focus == next ? static_cast<QAbstractButton *>(focus) : nullptr;
            return wizard->currentId() != page || (asked && asked->isVisible() && asked->isEnabled());
        });
        if (!answered)
            qWarning("walk: page %d asks for no Pick or Next; the focus is on %s", page, qPrintable(describeFocus()));
        WALK(answered);
        if (wizard->currentId() != page)
            break;
        if (asked == pick)
            waitForOperator();
        WALK(answer(asked));
        if (asked == next)   // a series that failed starts again on the page; else the page moves on
            WalkSession::waitFor([&] { return wizard->currentId() != page || QApplication::focusWidget() == pick; });
    }
    for (const MessageBox::Shown &box : MessageBox::shown())
        WALK(!box.text.contains(QStringLiteral("not verified yet")));
    return wizard->currentId() > page;
}

// A measuring page: Enter on Measure where the focus is once the operator holds the SMR where the
// page asks; true once the page has moved on by itself.
inline bool measureByEnter(QWizard *wizard)
{
    const int page = wizard->currentId();
    WALK(waitForOperator());
    WALK(answer(wizard->button(QWizard::CustomButton2)));
    return WalkSession::waitFor([wizard, page] { return wizard->currentId() != page; });
}

} // namespace walk
