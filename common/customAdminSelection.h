#pragma once

#include <QDialog>

#include <memory>

class SettingsHost;

namespace Ui {
class adminSelectClass;
}

// The built-in administrator's choice of the procedures a normal user may run. The boxes edit a
// copy of the procedure mask; OK alone hands it to the host's custom mask and stores it as
// "Custom Value".
class customAdminSelection : public QDialog
{
    Q_OBJECT

public:
    explicit customAdminSelection(SettingsHost *host);
    ~customAdminSelection() override;

    quint32 chosenMask() const { return m_mask; }

private slots:
    void on_pushOK_clicked();
    void on_chkBBCalib_clicked();

private:
    void setBit(quint32 bit, bool on);

    std::unique_ptr<Ui::adminSelectClass> ui;
    SettingsHost *m_host;
    quint32 m_mask = 0;
};
