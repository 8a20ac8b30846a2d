#include "AdmPointTable.h"

#include <QHeaderView>
#include <QTableWidget>

#include <algorithm>

namespace {

// Room around a cell's text for the item's margins and the grid line.
constexpr int kCellPadding = 12;

} // namespace

void AdmPointTable::fitColumns(QTableWidget *table, const QString &widestCell)
{
    QHeaderView *header = table->horizontalHeader();
    int width = table->fontMetrics().horizontalAdvance(widestCell) + kCellPadding;
    for (int column = 0; column < table->columnCount(); ++column)
        width = std::max(width, header->sectionSizeHint(column));
    // Stretched sections never shrink below the minimum: a narrow page scrolls sideways instead
    // of cutting the numbers short.
    header->setMinimumSectionSize(width);
    header->setSectionResizeMode(QHeaderView::Stretch);
}

void AdmPointTable::setPointRow(QTableWidget *table, int row, float ifm, float adm, float intensity,
                                QString (*cell)(double))
{
    const float difference = ifm - adm;
    const double values[4] = {ifm, adm, intensity, difference};
    for (int column = 0; column < 4; ++column) {
        auto *item = new QTableWidgetItem(cell(values[column]));
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table->setItem(row, column, item);
    }
}
