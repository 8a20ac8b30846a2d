#pragma once

#include <QWizard>

class ProcedureHost;

// The shell of a geometric procedure wizard: a modal QWizard over the procedure host, in the
// modern style, placed on the screen of the host's window at a quarter of its size and half as
// large. The opener builds it on its stack and runs exec().
class ProcedureWizard : public QWizard
{
    Q_OBJECT

public:
    explicit ProcedureWizard(ProcedureHost *host);

    ProcedureHost *host() const { return procedureHost; }

    // Whether the page is the one the wizard shows now.
    bool isCurrent(const QWizardPage *page) const { return currentPage() == page; }

protected:
    // Object name (when empty), first size and window title, in the translation context of
    // the object name.
    void setUpForm(const char *objectName, const QSize &size, const char *title);
    void placeOnHostScreen();

private:
    ProcedureHost *procedureHost;
};
