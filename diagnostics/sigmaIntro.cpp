/*
 * Takes the sigma band and averaging period from the page, checks the period and stores both for
 * the measuring page. Each showing puts the defaults 3 and 1 back, so typed values are lost on
 * return.
 */
#include "sigmaIntro.h"

#include "AppVersion.h"
#include "DataWizard.h"
#include "ui_sigmaIntro.h"

#include <MessageBox.h>

#include <QPixmap>

sigmaIntro::sigmaIntro(QWidget *parent)
    : DataIntroPage(parent)
    , ui(std::make_unique<Ui::SigmaIntroClass>())
{
    ui->setupUi(this);
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/rsc/image/sigmaIntro.PNG")));
}

sigmaIntro::~sigmaIntro() = default;

void sigmaIntro::setVisible(bool visible)
{
    DataIntroPage::setVisible(visible);
    if (!visible)
        return;
    ui->sigmaBand->setPlainText(QStringLiteral("3"));
    ui->avgPeriod->setPlainText(QStringLiteral("1"));
}

bool sigmaIntro::validatePage()
{
    band = ui->sigmaBand->toPlainText().toInt(nullptr, 10);
    const quint32 seconds = readCount(ui->avgPeriod);
    if (seconds < minPeriodS || seconds > maxPeriodS) {
        // Cleared so that averagePeriodMs does not go on returning a period accepted earlier.
        periodMs = 0;
        MessageBox::information(this, tr(appTitle), tr("The input value should be between 1 to 10 second."));
        return false;
    }
    // The accepted 1 to 10 seconds become 1000 to 10000 ms.
    periodMs = unsigned(seconds * 1000);
    if (auto *frame = qobject_cast<DataWizard *>(wizard()))
        frame->showCustomButton(tr("Trigger"));
    return QWizardPage::validatePage();
}

int sigmaIntro::nextId() const
{
    return 1;
}
