/*
 * Reads the number of points when the user moves on; a count of zero makes nextId name page 0
 * instead of 1.
 */
#include "ttlIntro.h"

#include "ui_ttlintro.h"

ttlIntro::ttlIntro()
    : ui(std::make_unique<Ui::ttlIntroClass>())
{
    ui->setupUi(this);
    setTitle(tr("TTL Measurement Introduction"));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QStringLiteral(":/rsc/image/TTL_Intro.PNG")));
}

ttlIntro::~ttlIntro() = default;

bool ttlIntro::validatePage()
{
    m_points = readCount(ui->inputPoints);
    return true;
}
