#pragma once

#include <QWizardPage>

#include <memory>

class DeviceHost;
class QCheckBox;
namespace Ui {
class dataSelectionClass;
}

// Second page of the diagnostic data wizard: which fields the capture records. "Default" takes
// all 36 (bits 0 to 35); the options mode starts from nothing and takes the ticked boxes.
class diagnosticDataSelect : public QWizardPage
{
    Q_OBJECT

public:
    // What "Default" takes, and what the page starts with: every field, bits 0 to 35.
    static constexpr quint64 everyField = (quint64(1) << 36) - 1;

    explicit diagnosticDataSelect(DeviceHost *host);
    ~diagnosticDataSelect() override;

    void initializePage() override;
    void setVisible(bool visible) override;
    bool validatePage() override;
    int nextId() const override { return 2; }

    void getMask(quint32 &low, quint32 &high, quint32 &fieldCount) const;

private slots:
    void on_rad_selectAll_toggled(bool checked);
    void on_rad_options_toggled(bool checked);

private:
    void enterDefaultState();
    void selectParameters(bool all);
    void buildMask();
    QList<QCheckBox *> baseBoxes() const;
    QList<QCheckBox *> probeBoxes() const;
    QList<QCheckBox *> sensorBoxes() const;

    std::unique_ptr<Ui::dataSelectionClass> ui;
    DeviceHost *m_host;
    quint32 m_low = 0;
    quint32 m_high = 0;
    quint32 m_fieldCount = 0;
};
