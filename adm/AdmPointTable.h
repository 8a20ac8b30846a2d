#pragma once

#include <QString>

class QTableWidget;

// The points table of the ADM measuring pages: every column wide enough for its header and for
// the widest cell the page writes, the columns sharing whatever room the page has beyond that.
class AdmPointTable
{
public:
    static void fitColumns(QTableWidget *table, const QString &widestCell);
    // One point's row: IFM, ADM, ADM intensity and IFM - ADM, each written by cell, right-aligned.
    static void setPointRow(QTableWidget *table, int row, float ifm, float adm, float intensity,
                            QString (*cell)(double));

private:
    AdmPointTable() = delete;
};
