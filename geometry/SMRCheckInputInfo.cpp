/*
 * Takes the SMR's serial number and size and prepares the tracker for the picks that follow. The
 * size in use before is remembered at construction; leaving through Next homes with the chosen
 * size and makes it the host's current one, which the capture pages read when they are shown.
 * Destroying the page restores the remembered size, so the host must outlive it.
 */
#include "SMRCheckInputInfo.h"

#include "LogFile.h"
#include "PageWatermark.h"
#include "ProcedureHost.h"
#include "ProcedureSounds.h"
#include "SMRCheckWzd.h"
#include "SmrCheckReport.h"
#include "ui_smrcheckinput.h"

#include <QAbstractButton>
#include <QTextStream>

SMRCheckInputInfo::SMRCheckInputInfo(ProcedureHost *procedureHost)
    : ui(new Ui::smrCheckInput)
    , host(procedureHost)
    , savedSmrIndex(procedureHost->homeSmrIndex())
    , sizeNames{tr("1.5 Inch"), tr("0.5 Inch"), tr("7/8 Inch")}
{
    ui->setupUi(this);
    setTitle(tr("SMR Check Input Information - Step 1/4."));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/rsc/image/smrCheckInput.png")));
    // Typing makes the wizard ask isComplete() again, so Next follows the text.
    connect(ui->inputSMRSerialNo, &QTextEdit::textChanged, this, &QWizardPage::completeChanged);
}

SMRCheckInputInfo::~SMRCheckInputInfo()
{
    host->homeWithMode(savedSmrIndex);
    host->setHomeSmrIndex(savedSmrIndex);
    delete ui;
}

int SMRCheckInputInfo::nextId() const
{
    return SMRCheckWzd::BirdbathPageId;
}

bool SMRCheckInputInfo::isComplete() const
{
    return !ui->inputSMRSerialNo->toPlainText().isEmpty();
}

void SMRCheckInputInfo::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    QWizard *w = wizard();
    if (!w)
        return;
    if (visible)
        w->setButtonText(QWizard::CustomButton2, tr("Pick"));
    w->setOption(QWizard::HaveCustomButton1, false);
    w->setOption(QWizard::HaveCustomButton2, false);
    // Custom buttons play no part on this page, and Next is released only while the page is
    // visible and a serial number is present.
    if (QAbstractButton *next = w->button(QWizard::NextButton))
        next->setEnabled(visible && isComplete());
}

// An empty serial number stops here, before the tracker moves or the log is written. The indexes
// match sizeNames: 0 is 1.5 inch, 1 is 0.5 inch and 2 is 7/8 inch, which is also taken when
// neither of the first two is checked.
bool SMRCheckInputInfo::validatePage()
{
    serialNumber = ui->inputSMRSerialNo->toPlainText();
    if (serialNumber.isEmpty())
        return false;
    if (ui->radioButton_oneHalfSmr->isChecked())
        sizeIndex = 0;
    else if (ui->radioButton_halfSmr->isChecked())
        sizeIndex = 1;
    else
        sizeIndex = 2;
    host->homeWithMode(sizeIndex);
    host->setHomeSmrIndex(sizeIndex);
    ProcedureSounds::play(ProcedureSounds::kMeasureDone);
    if (QTextStream *out = LogFile::stream()) {
        SmrCheckReport::writeHeader(*out, serialNumber, sizeText());
        out->flush();
    }
    return QWizardPage::validatePage();
}
