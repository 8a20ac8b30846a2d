#pragma once

// The pages the keyboard walks share, by keyboard alone: Enter or Space on what has the focus when
// the page asks for it, the operator (the simulated one) holding the SMR where the page wants it.

#include "WalkSession.h"

#include <MessageBox.h>

#include <QAbstractButton>
#include <QApplication>
#include <QRadioButton>
#include <QWizard>

namespace walk {

// A choice among radio buttons, as a user makes it: Tab reaches the group on one of its buttons
// (the chosen one, or the first while none is), the arrow keys move on to the one wanted, and
// Space chooses it where the arrow did not.
inline bool chooseByKeys(QRadioButton *wanted)
{
    const auto inTheGroup = [wanted] {
        auto *focus = qobject_cast<QRadioButton *>(QApplication::focusWidget());
        return focus && focus->parentWidget() == wanted->parentWidget();
    };
    for (int tab = 0; tab < 20 && !inTheGroup(); ++tab)
        WALK(key(Qt::Key_Tab));
    WALK(inTheGroup());
    // On along the row, else down the column.
    for (Qt::Key arrow : {Qt::Key_Right, Qt::Key_Down}) {
        for (int press = 0; press < 3 && QApplication::focusWidget() != wanted; ++press)
            WALK(key(arrow));
    }
    WALK(QApplication::focusWidget() == wanted);
    if (!wanted->isChecked())
        WALK(key(Qt::Key_Space));
    return wanted->isChecked();
}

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
