#pragma once

#include <QWizardPage>

// QWizardPage keeps registerField and wizard protected; the page helpers use them on the page's
// behalf.
class WizardPageAccess : public QWizardPage
{
public:
    static void registerOn(QWizardPage *page, const QString &name, QWidget *widget)
    {
        (page->*(&WizardPageAccess::registerField))(name, widget, nullptr, nullptr);
    }
    static QWizard *wizardOf(const QWizardPage *page)
    {
        return (page->*(&WizardPageAccess::wizard))();
    }
};
