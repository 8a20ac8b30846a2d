/*
 * Each showing of the page starts the run afresh: measuring stops, both flags clear and homing
 * begins. Going forward needs a picking choice, which nextId() turns into the page that follows.
 */
#include "admvfrintro.h"

#include "AdmPickOption.h"
#include "AdmVrfWzd.h"
#include "GlobalData.h"
#include "HostWindow.h"
#include "ui_admvfrintro.h"

admvfrintro::admvfrintro(HostWindow *host) : QWizardPage(HostWindow::widgetOf(host)), ui(new Ui::admvfrintroClass)
{
    ui->setupUi(this);
    setTitle(tr("ADM Verification Introduction"));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/rsc/image/watermark2.PNG")));
}

admvfrintro::~admvfrintro()
{
    delete ui;
}

void admvfrintro::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    auto *verification = qobject_cast<AdmVrfWzd *>(wizard());
    // Hiding the page also comes through here and must leave the wizard's buttons, measuring and
    // homing alone.
    if (!visible || !verification)
        return;
    verification->setOption(QWizard::HaveCustomButton2, false);
    verification->setOption(QWizard::HaveCustomButton3, false);
    verification->stopMeasuring();
    pointPicked = false;
    captureCompleted = false;
    verification->startHoming();
}

bool admvfrintro::validatePage()
{
    if (!AdmPickOption::chosen(this, ui->stablePt, ui->manualPick))
        return false;
    GlobalData::verificationSet.targetCount = AdmCaptureSet::capacity;
    pointPicked = false;
    captureCompleted = false;
    return QWizardPage::validatePage();
}

int admvfrintro::nextId() const
{
    if (ui->stablePt->isChecked())
        return AdmVrfWzd::StablePageId;
    if (ui->manualPick->isChecked())
        return AdmVrfWzd::ManualPageId;
    // With neither option checked the current page's id is returned, because QWizard takes -1 for
    // a final page.
    return wizard() ? wizard()->currentId() : AdmVrfWzd::IntroPageId;
}
