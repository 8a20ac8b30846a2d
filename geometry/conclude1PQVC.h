#pragma once

#include "PageButtons.h"
#include "PrmWriteBack.h"

#include <QWizardPage>

namespace Ui {
class conclude1PQVCClass;
}

class OnePtQvcWzd;
class ProcedureHost;

// The result page of the one-point QVC: the front and back sight angles and their differences,
// or that the result is invalid; half the differences are the beam deviations, logged on entry
// (a check without a result logs nothing).
// Finish/Update writes them into the tracker's PRM file and, when they are written, records
// them in the report and closes the wizard; after a failed write it can be pressed again.
class conclude1PQVC : public QWizardPage
{
    Q_OBJECT

public:
    explicit conclude1PQVC(ProcedureHost *host);
    ~conclude1PQVC() override;

    void initializePage() override;
    void setVisible(bool visible) override;

    void writeReport();
    const float *beamDeviations() const { return deviations; }
    bool resultValid() const { return valid; }

private:
    OnePtQvcWzd *qvcWizard() const;
    void finishUpdate();
    void showInvalid();

    Ui::conclude1PQVCClass *ui;
    ProcedureHost *host;
    PageButtons buttons;
    PrmWriteBack writeBack;
    float deviations[2] = {0.0f, 0.0f};
    bool valid = false;
};
