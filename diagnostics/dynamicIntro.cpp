#include "dynamicIntro.h"

#include "DataWizard.h"
#include "ui_dynamicIntro.h"

namespace {

// A plain decimal number, 0 for anything else (also for numbers beyond 32 bits).
unsigned readNumber(const QString &text)
{
    bool ok = false;
    const unsigned long value = text.toULong(&ok, 10);
    return ok && value <= 0xffffffffUL ? unsigned(value) : 0u;
}

} // namespace

dynamicIntro::dynamicIntro(QWidget *parent)
    : QWizardPage(parent)
    , ui(std::make_unique<Ui::dynamicIntroClass>())
{
    ui->setupUi(this);
}

dynamicIntro::~dynamicIntro() = default;

void dynamicIntro::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    if (!visible)
        return;
    if (auto *frame = qobject_cast<DataWizard *>(wizard()))
        frame->hideCustomButton();
    points = 0;
    frequency = 0;
}

bool dynamicIntro::validatePage()
{
    points = readNumber(ui->inputPoints->toPlainText());
    frequency = readNumber(ui->inputPoints_2->toPlainText());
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
    return points != 0 && readNumber(ui->inputPoints_2->toPlainText()) != 0 ? 1 : 0;
}
