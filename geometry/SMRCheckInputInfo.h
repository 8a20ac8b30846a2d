#pragma once

#include <QStringList>
#include <QWizardPage>

namespace Ui {
class smrCheckInput;
}

class ProcedureHost;

// First page of the SMR check: the SMR's serial number and size. Next homes the tracker to
// the nest of that size and starts the check's lines in the tracker log. Going, the page puts
// the main window's SMR size back and homes there.
class SMRCheckInputInfo : public QWizardPage
{
    Q_OBJECT

public:
    explicit SMRCheckInputInfo(ProcedureHost *host);
    ~SMRCheckInputInfo() override;

    void setVisible(bool visible) override;
    bool validatePage() override;
    bool isComplete() const override;
    int nextId() const override;

    QString serialNumber;
    int sizeIndex = 0;
    QString sizeText() const { return sizeNames.value(sizeIndex); }

private:
    Ui::smrCheckInput *ui;
    ProcedureHost *host;
    int savedSmrIndex;
    QStringList sizeNames;
};
