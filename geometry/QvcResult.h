#pragma once

#include "PageButtons.h"
#include "PrmWriteBack.h"
#include "QvcJudgement.h"

#include <QWizardPage>

namespace Ui {
class QvcResultClass;
}

class ProcedureHost;
class QvcWizard;

// The result page of the full QVC: judges the six results against the tracker's tolerances,
// shows the verdict, records the section in the report, and Finish/Update writes the results
// into the tracker's PRM file. Only the results of a task that succeeded and was read can be
// written.
class QvcResult : public QWizardPage
{
    Q_OBJECT

public:
    explicit QvcResult(ProcedureHost *host);
    ~QvcResult() override;

    void setVisible(bool visible) override;

    QvcJudgement::Verdict verdict = QvcJudgement::OutOfTolerance;
    bool resultAvailable() const { return haveResult; }

    // The Pick (point pages) or Finish/Update (result page) handler of the wizard's custom button.
    void on_CustomBtn_clicked(int which);

private:
    QvcWizard *qvcWizard() const;
    void judge();
    void finishUpdate();

    Ui::QvcResultClass *ui;
    ProcedureHost *host;
    PageButtons buttons;
    PrmWriteBack writeBack;
    float qvcValues[QvcJudgement::resultCount + QvcJudgement::furtherCount] = {};
    float tolerances[QvcJudgement::resultCount] = {};
    bool haveResult = false;
};
