/*
 * Uses the text of a hidden line edit as the done flag of a wizard page.
 */
#include "CompletionField.h"

#include "ProcedureWizard.h"
#include "WizardPageAccess.h"

#include <QLineEdit>
#include <QWizard>
#include <QWizardPage>

CompletionField::CompletionField(QWizardPage *owner, QLineEdit *field, const QString &fieldName)
    : page(owner)
    , edit(field)
    , name(fieldName)
{
}

void CompletionField::registerField()
{
    edit->hide();
    if (!registered) {
        // The asterisk marks the field as mandatory; the flag prevents a second registration of
        // the same name.
        WizardPageAccess::registerOn(page, name + QLatin1Char('*'), edit);
        registered = true;
    }
}

void CompletionField::clear()
{
    edit->clear();
}

void CompletionField::complete()
{
    // The text goes in first, because an unfilled mandatory field keeps Next disabled.
    edit->setText(QWizardPage::tr("%1").arg(1));
    ProcedureWizard::moveOnByItself(WizardPageAccess::wizardOf(page));
}

bool CompletionField::isDone() const
{
    return !edit->text().isEmpty();
}
