#pragma once

#include "ProcedureWizard.h"

class QvcIntro;
class QvcPosA;
class QvcPosB;
class QvcPosC;
class QvcPosD;
class QvcResult;

// The full quick volumetric check. The opener has started the tracker's QVC task; the wizard
// leads the user through points A to D, each picked into that task, then judges and writes the
// result. The way is forward only: a page reached backwards ("Abort") aborts the check.
class QvcWizard : public ProcedureWizard
{
    Q_OBJECT

public:
    enum PageId { IntroPageId = 0, PosAPageId, PosBPageId, PosCPageId, PosDPageId, ResultPageId };

    explicit QvcWizard(ProcedureHost *host);
    ~QvcWizard() override;

    int lastPageId() const { return lastShownId; }
    // The previous-page rule of every page but the result: records the page now shown and
    // aborts the check when it lies before the last one. True when the check was aborted.
    bool abortWhenSteppedBack();

    QvcIntro *introPage = nullptr;
    QvcPosA *posAPage = nullptr;
    QvcPosB *posBPage = nullptr;
    QvcPosC *posCPage = nullptr;
    QvcPosD *posDPage = nullptr;
    QvcResult *resultPage = nullptr;

public slots:
    void accept() override;
    void reject() override;

private:
    friend class QvcIntro;
    int lastShownId = -1;
};
