/*
 * Puts 2 and 100 back into the two inputs each time the page is shown, reads them when the user
 * moves on, and leads to page 1 only when both are nonzero.
 */
#include "staticIntro.h"

#include "DataWizard.h"
#include "ui_staticintro.h"

staticIntro::staticIntro()
    : ui(std::make_unique<Ui::staticIntroClass>())
{
    ui->setupUi(this);
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/rsc/image/Static_Intro.PNG")));
}

staticIntro::~staticIntro() = default;

void staticIntro::setVisible(bool visible)
{
    DataIntroPage::setVisible(visible);
    if (!visible)
        return;
    ui->avgPeriod->setText(QStringLiteral("2"));
    ui->samplePts->setText(QStringLiteral("100"));
}

bool staticIntro::validatePage()
{
    m_period = readCount(ui->avgPeriod);
    m_points = readCount(ui->samplePts);
    if (wizard())
        wizard()->setButtonText(QWizard::CustomButton1, tr("Trigger"));
    return true;
}

int staticIntro::nextId() const
{
    // Page 0 is this page's own id; returning -1 instead would make QWizard treat it as the final
    // page.
    return m_period != 0 && m_points != 0 ? 1 : 0;
}
