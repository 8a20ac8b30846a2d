/*
 * Shows the tracker's live readings in a tree and refreshes them from a timer. Each tick reads one
 * real-time record, builds the rows if no earlier read succeeded, then rewrites the cells that
 * changed. rowItems runs parallel to DiagnosisRowTable::rows(), with null for rows that have no
 * item, and so links building to refreshing. Hiding the window stops the timer, and showing it
 * starts it again unless the user has paused it.
 */
#include "DiagnosisWnd.h"

#include "ProcedureClock.h"
#include "ProcedureHost.h"
#include "ReadoutField.h"
#include "ui_DiagnosisWnd.h"

#include <SoundCue.h>

#include <QCoreApplication>
#include <QPalette>
#include <QScrollBar>
#include <QStyle>
#include <QTimerEvent>
#include <QTreeWidgetItem>

namespace {

constexpr int labelColumn = 0;
constexpr int valueColumn = 1;
constexpr int labelColumnWidth = 290;

void setTextIfChanged(QTreeWidgetItem *item, int column, const QString &text)
{
    if (item->text(column) != text)
        item->setText(column, text);
}

// An item never coloured has an empty brush whose colour still reads as black, so a request for
// black would look unchanged; the NoBrush test makes it take effect.
void setColourIfChanged(QTreeWidgetItem *item, const QColor &colour)
{
    if (item->foreground(valueColumn).color() != colour || item->foreground(valueColumn).style() == Qt::NoBrush)
        item->setForeground(valueColumn, colour);
}

} // namespace

DiagnosisWnd::DiagnosisWnd(DataSampler *sampler, ProcedureHost *host)
    : QDialog(host->hostWidget())
    , ui(std::make_unique<Ui::DiagnosisWndClass>())
    , host(host)
    , units(host)
{
    Q_UNUSED(sampler);
    ui->setupUi(this);
    readModel();

    QTreeWidget *tree = ui->DeviceList;
    tree->setAlternatingRowColors(true);
    // Every row is one line of text: a changed value then costs no measuring of its row.
    tree->setUniformRowHeights(true);
    tree->expandAll();
    QPalette palette = tree->palette();
    palette.setColor(QPalette::Base, QColor(232, 232, 232));
    tree->setPalette(palette);
    tree->resizeColumnToContents(labelColumn);
    tree->setColumnWidth(labelColumn, labelColumnWidth);
    reserveValueColumn(tree);
    // groupItem() searches from rootItem, so it must be set before buildTree() runs.
    rootItem = tree->invisibleRootItem();

    // A failed read here only delays the rows: timerEvent() builds them after its first good read.
    if (host->device()->getRTData(record) == ORV_OK)
        buildTree();
    timer.start(ProcedureClock::realMs(refreshMs), this);
}

DiagnosisWnd::~DiagnosisWnd() = default;

// Room beside the labels for the widest value: negative, five integer digits, the decimals of
// an inch length and a unit.
void DiagnosisWnd::reserveValueColumn(QTreeWidget *tree)
{
    constexpr int widestDecimals = 6;
    const QFontMetrics metrics = tree->fontMetrics();
    const QString widest = ReadoutField::widestText(metrics, widestDecimals, 0) + QStringLiteral("(V)");
    // Text margin of a cell on both sides: a focus margin of 2 gives 2 * (2 + 1) = 6 pixels.
    const int cellMargin = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
    tree->setMinimumWidth(labelColumnWidth + metrics.horizontalAdvance(widest) + cellMargin
                          + tree->verticalScrollBar()->sizeHint().width() + 2 * tree->frameWidth());
}

// A failed read leaves ORV_MODEL_NONE, which has no accessory root, and modelKnown false, which
// makes buildTree() ask again.
void DiagnosisWnd::readModel()
{
    ORVDEVICE_MODEL read = ORV_MODEL_NONE;
    modelKnown = host->device()->getModel(read) == ORV_OK;
    model = modelKnown ? read : ORV_MODEL_NONE;
}

// Refreshes the three labels that unitLabel() hands out, so it must run before labelText()
// composes a label; the returned length decimals feed the Reading.
int DiagnosisWnd::fetchUnits()
{
    const int decimals = units.lengthUnit(lengthLabel);
    units.temperatureUnit(temperatureLabel);
    units.pressureUnit(pressureLabel);
    return decimals;
}

QString DiagnosisWnd::unitLabel(DiagnosisRowTable::LabelUnit unit) const
{
    switch (unit) {
    case DiagnosisRowTable::LabelUnit::Length: return lengthLabel;
    case DiagnosisRowTable::LabelUnit::Temperature: return temperatureLabel;
    case DiagnosisRowTable::LabelUnit::Pressure: return pressureLabel;
    case DiagnosisRowTable::LabelUnit::None: break;
    }
    return QString();
}

// A label with no unit bypasses arg(), so the bare percent sign of "Air Humidity (%) :" stays as
// written. With a length label of "mm", "X (%1):" becomes "X (mm):".
QString DiagnosisWnd::labelText(const char *label, DiagnosisRowTable::LabelUnit unit) const
{
    const QString text = QCoreApplication::translate("DiagnosisWnd", label);
    return unit == DiagnosisRowTable::LabelUnit::None ? text : text.arg(unitLabel(unit));
}

// The first child whose text contains the key wins, so a group name must not be part of an earlier
// sibling's text. Null when the root or the group is missing.
QTreeWidgetItem *DiagnosisWnd::groupItem(int root, const char *group) const
{
    QTreeWidgetItem *rootOfGroup = rootItem->child(root);
    // Translated as the form translates the group names, so that a translated tree keeps its rows.
    const QString key = QCoreApplication::translate("DiagnosisWndClass", group);
    for (int i = 0; rootOfGroup && i < rootOfGroup->childCount(); ++i) {
        if (rootOfGroup->child(i)->text(labelColumn).contains(key))
            return rootOfGroup->child(i);
    }
    return nullptr;
}

void DiagnosisWnd::buildTree()
{
    if (built)
        return;
    // A model that could not be read when the window opened is asked for again with the rows.
    if (!modelKnown)
        readModel();
    fetchUnits();
    const int shownRoot = DiagnosisRowTable::accessoryRoot(model);
    const auto &rows = DiagnosisRowTable::rows();
    // Null marks a row without an item: one of another accessory, or one whose group was not
    // found.
    rowItems.assign(rows.size(), nullptr);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const DiagnosisRowTable::Row &row = rows[i];
        if (row.root != DiagnosisRowTable::Tracker && row.root != shownRoot)
            continue;
        if (QTreeWidgetItem *group = groupItem(row.root, row.group)) {
            rowItems[i] = new QTreeWidgetItem(group);
            rowItems[i]->setText(labelColumn, labelText(row.label, row.unit));
        }
    }
    // Relies on the form having a top-level item at each index from 1 to 5.
    for (int root = DiagnosisRowTable::Kv360; root < DiagnosisRowTable::rootCount; ++root)
        rootItem->child(root)->setHidden(root != shownRoot);
    ui->DeviceList->expandAll();
    built = true;
}

void DiagnosisWnd::updateValues(REALTIME_INFO values)
{
    if (!built)
        return;
    const int decimals = fetchUnits();
    // Holds references to values and units, so it must not outlive this call.
    const DiagnosisRowTable::Reading reading{values, units, decimals, host->pressureUnit(),
                                             DiagnosisRowTable::accessoryRoot(model)};
    // The rewritten labels change only with the units: composed again only then.
    const QString unitLabels = lengthLabel + QLatin1Char('/') + temperatureLabel + QLatin1Char('/') + pressureLabel;
    // The slashes keep the joined text from being empty even when the labels are, so it differs
    // from an empty labelledUnits and the refresh labels get written.
    const bool unitsChanged = unitLabels != labelledUnits;
    labelledUnits = unitLabels;
    const auto &rows = DiagnosisRowTable::rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QTreeWidgetItem *item = rowItems[i];
        if (!item)
            continue;
        const DiagnosisRowTable::Row &row = rows[i];
        if (row.refreshLabel && unitsChanged)
            setTextIfChanged(item, labelColumn, labelText(row.refreshLabel, row.unit));
        setTextIfChanged(item, valueColumn, row.value(reading));
        if (row.colour)
            setColourIfChanged(item, row.colour(reading));
    }
}

void DiagnosisWnd::timerEvent(QTimerEvent *event)
{
    Q_UNUSED(event);
    ProcedureClock::passed(refreshMs);
    // On a failed read the last values stay on screen and the next tick tries again.
    if (host->device()->getRTData(record) != ORV_OK)
        return;
    buildTree();
    updateValues(record);
}

// A closed window is only hidden (the main window keeps it until the next one): it asks the
// tracker for nothing while nobody sees it.
void DiagnosisWnd::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (running && !timer.isActive())
        timer.start(ProcedureClock::realMs(refreshMs), this);
}

void DiagnosisWnd::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    // running is left alone, so showEvent() knows whether to resume.
    timer.stop();
}

// One button both pauses and resumes. Resuming reads nothing at once: new values come with the
// next tick.
void DiagnosisWnd::on_stopButton_clicked()
{
    running = !running;
    if (running)
        timer.start(ProcedureClock::realMs(refreshMs), this);
    else
        timer.stop();
    SoundCue::play(QStringLiteral("ORV_Sound/Connected.wav"));
}
