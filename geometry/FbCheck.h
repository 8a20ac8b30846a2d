#pragma once

#include "ProcedureWizard.h"

#include <QString>

class FbIntro;
class FbMeasure;
class FbResult;

// The front-back sight check: an introduction, the measuring page that runs the back-sight
// check, and the result page that judges it; Measure on the result page repeats the check. The
// run's report text grows with each result and its notes and reaches the report on Finish.
class FbCheck : public ProcedureWizard
{
    Q_OBJECT

public:
    enum PageId { IntroPageId = 0, MeasurePageId = 1, ResultPageId = 2 };

    explicit FbCheck(ProcedureHost *host);
    ~FbCheck() override;

    void appendReport(const QString &html);
    const QString &reportText() const { return report; }

    FbIntro *introPage = nullptr;
    FbMeasure *measurePage = nullptr;
    FbResult *resultPage = nullptr;

public slots:
    void accept() override;
    void reject() override;
    void customBtnClicked(int which);

private:
    QString report;
};
