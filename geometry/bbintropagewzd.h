#pragma once

#include <QWizardPage>

class DeviceHost;

namespace Ui {
class bbintropageClass;
}

// Page 1: the conventional set-up. Entering it opens the run's block in the tracker log;
// leaving it with Next marks the conventional route.
class bbintropagewzd : public QWizardPage
{
    Q_OBJECT

public:
    explicit bbintropagewzd(DeviceHost *host);
    ~bbintropagewzd() override;

    void initializePage() override;
    void setVisible(bool visible) override;
    bool validatePage() override;
    int nextId() const override;

    bool conventionalRoute = false;

private:
    Ui::bbintropageClass *ui;
    DeviceHost *host;
};
