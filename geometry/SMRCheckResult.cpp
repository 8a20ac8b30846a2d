/*
 * Ends the SMR check by turning what the earlier pages hold into a report section. Nothing is
 * measured or stored here: serial number and size come from the input page, the positions from the
 * birdbath page, so both must still exist when the page is validated.
 */
#include "SMRCheckResult.h"

#include "ReportHost.h"
#include "SMRCheckBB.h"
#include "SMRCheckInputInfo.h"
#include "SMRCheckWzd.h"
#include "SmrCheckReport.h"
#include "memFile.h"
#include "ui_smrcheckresult.h"

#include <QDateTime>

SMRCheckResult::SMRCheckResult(ReportHost *procedureHost) : ui(new Ui::smrCheckResult), host(procedureHost)
{
    ui->setupUi(this);
    setTitle(tr("SMR Check Result - Step 4/4"));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/rsc/image/smrCheckComplete3.png")));
}

SMRCheckResult::~SMRCheckResult()
{
    delete ui;
}

void SMRCheckResult::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    if (visible)
        setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/rsc/image/smrCheckComplete3.png")));
}

// The section is added only while this is the wizard's current page; otherwise validation goes on
// without it. The time recorded is that of finishing, not of the picks.
bool SMRCheckResult::validatePage()
{
    auto *smr = qobject_cast<SMRCheckWzd *>(wizard());
    if (smr && smr->currentId() == SMRCheckWzd::ResultPageId) {
        host->reportBuffer()->append(SmrCheckReport::section(smr->inputPage->serialNumber,
                                                             smr->inputPage->sizeText(), smr->birdbathPage->picks,
                                                             QDateTime::currentDateTime()));
    }
    return QWizardPage::validatePage();
}
