#pragma once

#include <QFont>
#include <QWidget>

#include <memory>

class QComboBox;
class SettingsHost;

namespace Ui {
class UnitsClass;
}

// The Units and language page of the settings dialog: display units of length, pressure and
// temperature, and the program language. Each box item carries its unit code, so the indices
// below are unit codes also while SI mode leaves only the SI choices in the boxes.
// Choosing a length unit sets the host's display precision at once; choosing a pressure
// unit emits emitcomboBox_3_currentIndexChanged, which the main window turns into the tracker's
// SI-unit switch.
class Units : public QWidget
{
    Q_OBJECT

public:
    explicit Units(QWidget *parent = nullptr);
    ~Units() override;

    // The host whose display precision follows the length unit (none: only the page changes).
    void setHost(SettingsHost *host) { m_host = host; }

    // Fills the page; in SI mode the non-SI choices are removed for the rest of the run.
    void setValues(int length, int temperature, int pressure, int language, bool siMode);

    int languageIndex() const { return m_languageIndex; }     // 0 English, 1 Chinese, -1 none shown
    int lengthIndex() const { return m_lengthIndex; }         // 0 Millimeter, 1 Inch
    int temperatureIndex() const { return m_temperatureIndex; } // 0 Centigrade, 1 Fahrenheit
    int pressureIndex() const { return m_pressureIndex; }     // 0 mmHg, 1 Pascal

    // The page has no font box; the font is only kept.
    void on_fontComboBox_currentFontChanged(const QFont &font);

signals:
    void emitcomboBox_3_currentIndexChanged(int pressureUnit);

private slots:
    void on_fahrenheit_toggled(bool checked);
    void on_centigrade_toggled(bool checked);
    void on_comboBox_currentIndexChanged(int index);
    void on_comboLanguage_currentIndexChanged(int index);
    void on_comboBox_3_currentIndexChanged(int index);

private:
    void fillChoices();
    static void selectCode(QComboBox *box, int code);
    static void removeCode(QComboBox *box, int code);
    static int codeOf(const QComboBox *box, int index);
    void showPrecisionFor(int length);

    std::unique_ptr<Ui::UnitsClass> ui;
    SettingsHost *m_host = nullptr;
    int m_languageIndex = 0;
    int m_lengthIndex = 0;
    int m_temperatureIndex = 0;
    int m_pressureIndex = 0;
    QFont m_font;
};
