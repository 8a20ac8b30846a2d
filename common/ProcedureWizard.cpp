#include "ProcedureWizard.h"

#include "AppVersion.h"
#include "AskedFocus.h"
#include "MessageBox.h"
#include "OnePress.h"
#include "OperatorStep.h"
#include "ProcedureHost.h"
#include "WizardGeometry.h"

#include <QAbstractButton>
#include <QPushButton>

ProcedureWizard::ProcedureWizard(ProcedureHost *host, Run run)
    : QWizard(ProcedureHost::widgetOf(host))
    , procedureHost(host)
{
    if (run == Run::Modal)
        setWindowModality(Qt::WindowModal);   // the host's window only, not every window of the program
    setWizardStyle(QWizard::ModernStyle);
    connect(this, &QWizard::currentIdChanged, this, &ProcedureWizard::pageShown);
    // After the page's own default (the result's keeper) is set.
    askedFocus = new AskedFocus(this);
}

// The focus rule goes before the wizard: the focus moves once more as the dialog hides in its
// own destructor, when the wizard is a wizard no longer.
ProcedureWizard::~ProcedureWizard()
{
    delete askedFocus;
}

void ProcedureWizard::setUpForm(const char *name, const QSize &size, const char *title)
{
    if (objectName().isEmpty())
        setObjectName(QString::fromLatin1(name));
    resize(size);
    setWindowTitle(QCoreApplication::translate(name, title));
}

void ProcedureWizard::setButtonTexts(const QString &finishText, BackNext backNext)
{
    if (backNext == BackNext::Own) {
        setButtonText(QWizard::BackButton, tr("< Back"));
        setButtonText(QWizard::NextButton, tr("Next >"));
    }
    if (!finishText.isEmpty())
        setButtonText(QWizard::FinishButton, finishText);
    setButtonText(QWizard::CancelButton, tr("Cancel"));
}

void ProcedureWizard::placeOnHostScreen()
{
    WizardGeometry::placeOnScreenOf(this, ProcedureHost::widgetOf(procedureHost));
}

void ProcedureWizard::setPages(std::initializer_list<QWizardPage *> pages)
{
    int id = 0;
    for (QWizardPage *page : pages)
        setPage(id++, page);
    resultPageId = id - 1;
    askedFocus->setResultPage(resultPageId);
    setStartId(0);
}

void ProcedureWizard::setResultWriter(QWizard::WizardButton writer)
{
    QWizardPage *result = page(resultPageId);
    if (!result || resultWriterPress)
        return;
    resultWriterPress = new OnePress(result);
    resultWriterPress->guard(button(writer));
}

void ProcedureWizard::moveOnByItself(QWizard *wizard)
{
    QAbstractButton *next = wizard ? wizard->button(QWizard::NextButton) : nullptr;
    if (!next)
        return;
    const int before = wizard->currentId();
    next->click();
    auto *procedure = qobject_cast<ProcedureWizard *>(wizard);
    if (procedure && procedure->currentId() != before && procedure->currentId() == procedure->resultPageId
        && procedure->resultWriterPress)
        procedure->resultWriterPress->cameByItself();
}

// A result wants nothing more at the tracker: the SMR stays where it was measured.
void ProcedureWizard::pageShown(int id)
{
    const bool onResultPage = id >= 0 && id == resultPageId;
    if (onResultPage)
        OperatorStep::ask(OperatorStep::allTaken());
    if (resultKeeper >= 0)
        makeKeeperTheDefault(onResultPage);
}

// Runs once the toolkit has laid out the page's buttons, its default among them.
void ProcedureWizard::makeKeeperTheDefault(bool onResultPage)
{
    setOption(QWizard::NoDefaultButton, onResultPage);
    if (auto *keeper = qobject_cast<QPushButton *>(button(QWizard::WizardButton(resultKeeper))))
        keeper->setDefault(onResultPage);
}

bool ProcedureWizard::closingConfirmed()
{
    return droppingConfirmed(Dropping::ByClosing);
}

bool ProcedureWizard::startingAgainConfirmed()
{
    return droppingConfirmed(Dropping::ByStartingAgain);
}

bool ProcedureWizard::droppingConfirmed(Dropping how)
{
    if (unsavedRecords() == 0)
        return true;
    const auto words = [this, how] {
        const quint32 records = unsavedRecords();
        if (records == 0)
            return QString();
        if (how == Dropping::ByStartingAgain)
            return tr("Records collected and not saved: %1. Starting again discards them.\n"
                      "Start anyway?")
                .arg(records);
        return tr("Records collected and not saved: %1. Closing the wizard discards them.\n"
                  "Close anyway?")
            .arg(records);
    };
    return recordsQuestion.ask(this, tr(appTitle), words) == QMessageBox::Ok;
}
