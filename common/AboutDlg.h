#pragma once

#include <QDialog>

#include <memory>

class DeviceHost;

namespace Ui {
class AboutDlgClass;
}

// What the connected tracker reports about itself: licensee, model, ID, accessory, firmware and
// working days. Filled once when the box is built.
class AboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit AboutDlg(DeviceHost *host);
    ~AboutDlg() override;

private slots:
    void on_okButton_clicked();

private:
    void fillInfo();
    void widenForLicenseeName();

    std::unique_ptr<Ui::AboutDlgClass> ui;
    DeviceHost *m_host;
};
