/*
 * Reads the point count and rate when the page is validated and holds them for the measuring page,
 * which picks them up as it is shown.
 */
#include "dynamicIntro.h"

#include "DataWizard.h"
#include "ui_dynamicIntro.h"

dynamicIntro::dynamicIntro(QWidget *parent)
    : DataIntroPage(parent)
    , ui(std::make_unique<Ui::dynamicIntroClass>())
{
    ui->setupUi(this);
}

dynamicIntro::~dynamicIntro() = default;

void dynamicIntro::setVisible(bool visible)
{
    DataIntroPage::setVisible(visible);
    if (!visible)
        return;
    points = 0;
    frequency = 0;
}

bool dynamicIntro::validatePage()
{
    points = readCount(ui->inputPoints);
    frequency = readCount(ui->inputPoints_2);
    if (points < 1 || frequency < 1 || frequency > maxFrequency)
        return false;
    if (auto *frame = qobject_cast<DataWizard *>(wizard())) {
        frame->hideCustomButton();
        frame->setButtonText(QWizard::CustomButton1, tr("Start"));
    }
    return QWizardPage::validatePage();
}

int dynamicIntro::nextId() const
{
    // Id 0 is this page itself: there is no way on until validatePage has stored a point count,
    // which each showing clears.
    return points != 0 && readCount(ui->inputPoints_2) != 0 ? 1 : 0;
}
