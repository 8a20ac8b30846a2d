/*
 * Starts an ADM calibration run and leads into it. Showing the page asks the wizard to enter
 * calibration mode and clears what an earlier run left behind. Next stores the point count in the
 * shared calibration set and goes to the measuring page of the checked option.
 */
#include "ALCIntroPage.h"

#include "ALCWizard.h"
#include "AdmPickOption.h"
#include "AdmPictures.h"
#include "GlobalData.h"
#include "PageWatermark.h"
#include "ui_alcintropage.h"

ALCIntroPage::ALCIntroPage(QWidget *parent) : QWizardPage(parent), ui(new Ui::introPage)
{
    ui->setupUi(this);
    setTitle(tr("ADM Calibration Introduction"));
    PageWatermark::dress(this, AdmPictures::watermark, AdmPictures::logo, AdmPictures::banner);
}

ALCIntroPage::~ALCIntroPage()
{
    delete ui;
}

void ALCIntroPage::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    auto *alc = qobject_cast<ALCWizard *>(wizard());
    if (!visible || !alc)
        return;
    alc->setOption(QWizard::NoBackButtonOnStartPage, true);
    // The manual page switches its Pick button on, so coming back here must take it away again.
    alc->setOption(QWizard::HaveCustomButton1, false);
    alc->setOption(QWizard::HaveCustomButton2, false);
    alc->setOption(QWizard::HaveCustomButton3, false);
    alc->enterCalibrationMode();
    ui->measurePt->setValue(static_cast<int>(GlobalData::calibrationSet.targetCount));
    lowIntensityPoint = false;
    lowIntensityAtBirdbath = false;
}

bool ALCIntroPage::validatePage()
{
    if (!AdmPickOption::chosen(this, ui->stablePt, ui->manualPick))
        return false;
    GlobalData::calibrationSet.targetCount = static_cast<quint32>(ui->measurePt->value());
    return QWizardPage::validatePage();
}

int ALCIntroPage::nextId() const
{
    if (ui->stablePt->isChecked())
        return ALCWizard::StablePageId;
    if (ui->manualPick->isChecked())
        return ALCWizard::ManualPageId;
    // With neither option checked the page names itself; -1 would make QWizard treat it as the
    // final page.
    return ALCWizard::IntroPageId;
}
