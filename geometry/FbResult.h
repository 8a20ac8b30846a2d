#pragma once

#include <QWizardPage>

namespace Ui {
class FbResultClass;
}

class FbCheck;
class DeviceHost;

// The result page of the front-back sight check: the front and back angles of the last check
// and their differences, judged against 0.003 degree, and one report section per completed
// check. After a check without a result it says so, marks its boxes not measured and homes the
// tracker. Its notes join the report when the next check starts or when the wizard finishes.
class FbResult : public QWizardPage
{
    Q_OBJECT

public:
    explicit FbResult(DeviceHost *host);
    ~FbResult() override;

    void initializePage() override;
    void setVisible(bool visible) override;

    void writeResultSection();
    void appendNotes();

    bool sectionWritten = false;
    bool azimuthWithin = false;
    bool elevationWithin = false;

private:
    FbCheck *fbWizard() const;
    void showNoResult();
    void showResult();
    void setPrompt(const QString &message, const char *colour);

    Ui::FbResultClass *ui;
    DeviceHost *host;
    double resultValues[6] = {0, 0, 0, 0, 0, 0};
    int reportedCount = 0;
};
