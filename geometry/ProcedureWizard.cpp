/*
 * Gives the procedure wizards their parent window, modality, form data and place on the screen; a
 * null host is accepted and leaves the wizard without a parent.
 */
#include "ProcedureWizard.h"

#include "ProcedureHost.h"
#include "WizardGeometry.h"

#include <QCoreApplication>

ProcedureWizard::ProcedureWizard(ProcedureHost *host)
    : QWizard(host ? host->hostWidget() : nullptr)
    , procedureHost(host)
{
    setWindowModality(Qt::WindowModal);   // the host's window only, not every window of the program
}

void ProcedureWizard::setUpForm(const char *name, const QSize &size, const char *title)
{
    // A name set earlier is kept, but the title is still translated in the context given by name.
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(name));
    resize(size);
    setWindowTitle(QCoreApplication::translate(name, title));
}

void ProcedureWizard::placeOnHostScreen()
{
    WizardGeometry::placeOnScreenOf(this, procedureHost ? procedureHost->hostWidget() : nullptr);
}
