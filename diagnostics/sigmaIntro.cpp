#include "sigmaIntro.h"

#include "AppVersion.h"
#include "DataWizard.h"
#include "ui_sigmaIntro.h"

#include <MessageBox.h>

#include <QPixmap>

sigmaIntro::sigmaIntro(QWidget *parent)
    : QWizardPage(parent)
    , ui(std::make_unique<Ui::SigmaIntroClass>())
{
    ui->setupUi(this);
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/rsc/image/sigmaIntro.PNG")));
}

sigmaIntro::~sigmaIntro() = default;

void sigmaIntro::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    if (!visible)
        return;
    if (auto *frame = qobject_cast<DataWizard *>(wizard()))
        frame->hideCustomButton();
    ui->sigmaBand->setPlainText(QStringLiteral("3"));
    ui->avgPeriod->setPlainText(QStringLiteral("1"));
}

bool sigmaIntro::validatePage()
{
    band = ui->sigmaBand->toPlainText().toInt(nullptr, 10);
    const unsigned long seconds = ui->avgPeriod->toPlainText().toULong(nullptr, 10);
    if (seconds < minPeriodS || seconds > maxPeriodS) {
        periodMs = 0;
        MessageBox::information(this, tr(appTitle), tr("The input value should be between 1 to 10 second."));
        return false;
    }
    periodMs = unsigned(seconds * 1000);
    if (auto *frame = qobject_cast<DataWizard *>(wizard()))
        frame->showCustomButton(tr("Trigger"));
    return QWizardPage::validatePage();
}

int sigmaIntro::nextId() const
{
    return 1;
}
