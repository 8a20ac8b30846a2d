#pragma once

#include "QvcPointPage.h"

struct TASK_RESULT;

// Point D of the full QVC: done when the tracker's QVC task reports its end; the page fetches
// the results and hands them to the result page.
class QvcPosD : public QvcPointPage
{
    Q_OBJECT

public:
    static constexpr int resultCount = 6;
    static constexpr int furtherCount = 8;

    explicit QvcPosD(ProcedureHost *host);

    void setVisible(bool visible) override;
    // ok: the task succeeded and its results were read; only then are the arrays filled.
    void qvcResult(bool &ok, float *results, float *further) const;

public slots:
    void QvcDone(TASK_RESULT *report);

protected:
    bool pollsForDone() const override { return false; }

private:
    bool reported = false;    // this run's QVC task has reported its end
    bool succeeded = false;   // ... with success, and its results were read
    float values[resultCount] = {0, 0, 0, 0, 0, 0};
    float furtherValues[furtherCount] = {0, 0, 0, 0, 0, 0, 0, 0};
};
