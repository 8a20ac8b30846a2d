#pragma once

#include <QString>

class QLineEdit;
class QWizardPage;

// Holds a page until its step is done: a hidden line edit registered as a mandatory wizard
// field, so that Next is offered only once it carries text. complete() fills it and moves the
// wizard on for the user (ProcedureWizard::moveOnByItself).
class CompletionField
{
public:
    // name without the mandatory "*".
    CompletionField(QWizardPage *page, QLineEdit *edit, const QString &name);

    // Registers the field (once per page; later calls do nothing) and empties it.
    void registerField();
    void clear();
    // Marks the step done and moves the wizard on.
    void complete();
    bool isDone() const;

private:
    QWizardPage *page;
    QLineEdit *edit;
    QString name;
    bool registered = false;
};
