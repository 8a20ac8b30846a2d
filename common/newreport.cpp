#include "newreport.h"

#include "ui_newreport.h"

#include "ProcedureHost.h"
#include "SoundCue.h"
#include "reportpage.h"

newreport::newreport(ProcedureHost *host)
    : QWizard(ProcedureHost::widgetOf(host))
    , ui(std::make_unique<Ui::reportClass>())
{
    ui->setupUi(this);
    m_page = new reportpage(host);
    setPage(0, m_page);   // the wizard owns the page from here
    setStartId(0);
    setWizardStyle(QWizard::ModernStyle);
    setOption(QWizard::NoBackButtonOnStartPage, true);
    setButtonText(QWizard::FinishButton, tr("Save"));
}

newreport::~newreport() = default;

void newreport::accept()
{
    // A report that could not be written keeps the dialog open, so it can be saved elsewhere.
    if (m_page->exportPdf() == reportpage::ExportResult::Failed)
        return;
    QWizard::accept();
    SoundCue::play(QStringLiteral("ORV_Sound/Connected.wav"));
}

void newreport::reject()
{
    QWizard::reject();
    SoundCue::play(QStringLiteral("ORV_Sound/Connected.wav"));
}
