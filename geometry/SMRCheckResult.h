#pragma once

#include <QWizardPage>

namespace Ui {
class smrCheckResult;
}

class ReportHost;

// Last page of the SMR check: Finish appends the check's section to the report.
class SMRCheckResult : public QWizardPage
{
    Q_OBJECT

public:
    explicit SMRCheckResult(ReportHost *host);
    ~SMRCheckResult() override;

    void setVisible(bool visible) override;
    bool validatePage() override;

private:
    Ui::smrCheckResult *ui;
    ReportHost *host;
};
