#pragma once

#include "ProcedureWizard.h"

class conclude1PQVC;
class intro1PQVC;
class measure1PQVC;

// The one-point quick volumetric check: the back-sight check of one SMR, beyond 2 m, gives the
// T-axis and Z-axis beam deviations, which Finish/Update writes into the tracker's PRM file.
// After a written update the host's one-point flag is set when the wizard returns, and the
// opener follows with the front-back sight check.
class OnePtQvcWzd : public ProcedureWizard
{
    Q_OBJECT

public:
    enum PageId { IntroPageId = 0, MeasurePageId = 1, ResultPageId = 2 };

    explicit OnePtQvcWzd(ProcedureHost *host);
    ~OnePtQvcWzd() override;

    intro1PQVC *introPage = nullptr;
    measure1PQVC *measurePage = nullptr;
    conclude1PQVC *resultPage = nullptr;

public slots:
    void accept() override;
    void reject() override;
    void customBtnClicked(int which);
};
