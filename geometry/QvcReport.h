#pragma once

#include "QvcJudgement.h"

#include <QCoreApplication>
#include <QString>

class QDateTime;

// The texts of a full QVC: the verdict shown on its result page and its report pieces.
class QvcReport
{
    Q_DECLARE_TR_FUNCTIONS(QvcReport)

public:
    // The verdict message, in black (good) or red, as rich text for the result page.
    static QString verdictHtml(QvcJudgement::Verdict verdict);
    // results: the six QVC results in the device library's order; null when the run gave none
    // (the table then says "not measured").
    static QString fragment(const float *results, QvcJudgement::Verdict verdict, const QDateTime &when);
    static QString updatedPiece();

private:
    QvcReport() = delete;
};
