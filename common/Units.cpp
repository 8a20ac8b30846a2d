#include "Units.h"

#include "ui_Units.h"

#include "SettingsHost.h"

namespace {

constexpr int millimetre = 0;
constexpr int inch = 1;
constexpr int mmHg = 0;
constexpr int pascal = 1;
constexpr int fahrenheit = 1;

constexpr int millimetreDecimals = 3;
constexpr int inchDecimals = 4;

} // namespace

Units::Units(QWidget *parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::UnitsClass>())
{
    ui->setupUi(this);
    fillChoices();
    ui->groupBox->setTitle(tr("Languages"));
    ui->groupBox->setEnabled(true);
    ui->groupBox->setVisible(true);
}

Units::~Units() = default;

void Units::fillChoices()
{
    ui->comboBox->addItem(tr("Millimeter"), millimetre);
    ui->comboBox->addItem(tr("Inch"), inch);
    ui->comboBox_3->addItem(tr("mmHg"), mmHg);
    ui->comboBox_3->addItem(tr("Pascal"), pascal);
    ui->comboLanguage->addItem(tr("English"), 0);
    ui->comboLanguage->addItem(tr("Chinese"), 1);
}

int Units::codeOf(const QComboBox *box, int index)
{
    return index < 0 ? -1 : box->itemData(index).toInt();
}

// A code the box does not offer leaves it without a selection.
void Units::selectCode(QComboBox *box, int code)
{
    box->setCurrentIndex(box->findData(code));
}

void Units::removeCode(QComboBox *box, int code)
{
    const int index = box->findData(code);
    if (index >= 0)
        box->removeItem(index);
}

void Units::showPrecisionFor(int length)
{
    if (!m_host)
        return;
    if (length == millimetre)
        m_host->setDisplayPrecision(millimetreDecimals);
    else if (length == inch)
        m_host->setDisplayPrecision(inchDecimals);
}

void Units::setValues(int length, int temperature, int pressure, int language, bool siMode)
{
    selectCode(ui->comboBox_3, pressure);
    if (siMode) {
        removeCode(ui->comboBox, inch);
        ui->fahrenheit->hide();
        removeCode(ui->comboBox_3, mmHg);
    }
    selectCode(ui->comboBox, length);
    showPrecisionFor(length);
    m_pressureIndex = pressure;
    selectCode(ui->comboLanguage, language);
    ui->fahrenheit->setChecked(temperature == fahrenheit);
    ui->centigrade->setChecked(temperature != fahrenheit);
    m_temperatureIndex = temperature;
    emit emitcomboBox_3_currentIndexChanged(pressure);
}

void Units::on_fontComboBox_currentFontChanged(const QFont &font)
{
    m_font = font;
}

void Units::on_fahrenheit_toggled(bool)
{
    m_temperatureIndex = 1;
}

void Units::on_centigrade_toggled(bool)
{
    m_temperatureIndex = 0;
}

void Units::on_comboBox_currentIndexChanged(int index)
{
    m_lengthIndex = codeOf(ui->comboBox, index);
    showPrecisionFor(m_lengthIndex);
}

void Units::on_comboLanguage_currentIndexChanged(int index)
{
    m_languageIndex = codeOf(ui->comboLanguage, index);
}

void Units::on_comboBox_3_currentIndexChanged(int index)
{
    m_pressureIndex = codeOf(ui->comboBox_3, index);
    emit emitcomboBox_3_currentIndexChanged(m_pressureIndex);
}
