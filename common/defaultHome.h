#pragma once

#include <QString>
#include <QWidget>

#include <memory>

class DeviceHost;

namespace Ui {
class defaultHomeClass;
}

// The System page of the settings dialog: device type, SMR size for homing, tracker mode,
// working directory, error band and ADM offset. It only collects values; the main window reads
// them after OK and writes them back before each opening and after Cancel.
class defaultHome : public QWidget
{
    Q_OBJECT

public:
    explicit defaultHome(QWidget *parent = nullptr);
    ~defaultHome() override;

    // The host whose device the camera button opens (none: the button does nothing).
    void setHost(DeviceHost *host) { m_host = host; }

    void setDefaultValues(int smrIndex, int deviceType, float errorBand, float admOffset);
    void setErrorBand(float errorBand);
    void setADMOffset(float admOffset);

    int deviceTypeIndex() const { return m_deviceTypeIndex; }
    int smrSizeIndex() const { return m_smrSizeIndex; }
    int modeIndex() const { return m_modeIndex; }
    bool directoryChosen() const { return m_directoryChosen; }
    QString directoryPath() const { return m_directoryPath; }
    int dynamicAdmCode() const { return m_dynamicAdmCode; }
    float errorBand() const { return m_errorBand; }
    float admOffset() const { return m_admOffset; }
    // Why the typed error band or ADM offset cannot be used (no number, not finite, a band below
    // the floor or an offset out of range); empty when both can.
    QString typedValueProblem() const;
    static constexpr double maxAdmOffsetMm = 100.0; // the tracker refuses larger offsets
    // The smallest error band a target at rest can meet (mm); a smaller one is refused.
    static double errorBandFloorMm();

    // The mode box keeps its last choice between openings; only a choice made by the user since
    // the last forgetModeChoice is a command for the tracker.
    bool modeChosen() const { return m_modeChosen; }
    void forgetModeChoice() { m_modeChosen = false; }

private slots:
    void on_combo_ADMFly_currentIndexChanged(int index);
    void on_comboMode_currentIndexChanged(int index);
    void on_comboDevType_currentIndexChanged(int index);
    void on_comboSMRSize_currentIndexChanged(int index);
    void on_chkDirPath_clicked();
    void on_chkCamera_clicked();
    void on_tesmoCamera_clicked();
    void on_lineEditErrorBand_textChanged(const QString &text);
    void on_lineEditSMROffset_textChanged(const QString &text);

private:
    void fillChoices();

    std::unique_ptr<Ui::defaultHomeClass> ui;
    DeviceHost *m_host = nullptr;
    int m_deviceTypeIndex = 0;
    int m_smrSizeIndex = 0;
    int m_modeIndex = 0;
    bool m_modeChosen = false;
    bool m_directoryChosen = false;
    QString m_directoryPath;
    int m_dynamicAdmCode = 14;
    float m_errorBand = 0.0f;
    float m_admOffset = 0.0f;
};
