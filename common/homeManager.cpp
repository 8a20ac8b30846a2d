/*
 * Keeps a tree of home positions in two groups, a fixed one and one the user fills from live
 * readings, and sends the tracker to the chosen row. The view's current row drives nearly
 * everything: insertChildRow puts m_rowTexts under it, and updateButtons and the button slots
 * decide by it. Each remote row has an m_remoteRows entry with its full-precision millimetres,
 * since the cells hold only rounded display text. m_heldRow marks the newest added position and
 * m_storedRow the one matching the registry. Slots that move the tracker or keep a position first
 * ask TrackerInUse.
 */
#include "homeManager.h"

#include "ui_homeManager.h"

#include "AppVersion.h"
#include "DataSampler.h"
#include "MessageBox.h"
#include "ProcedureHost.h"
#include "RegistryKey.h"
#include "TrackerInUse.h"
#include "TreeModel.h"
#include "convert_unit.h"

#include <QHeaderView>
#include <QScreen>
#include <QStatusBar>

#include <algorithm>

#include <cmath>
#include <cstring>

namespace {

constexpr int kHomeStatusTimeoutMs = 2000;
// Top-level row of Bird Bath once the constructor is done: it goes in first at row 0, then Remote
// Home is inserted above it and pushes it to 1.
constexpr int kBirdBathRow = 1;
constexpr int kColumnCount = 7;
// Registry value names, in the same order as the fields in valueSlot; changing one order without
// the other would load a position with its values swapped.
const char *const kValueNames[] = {"X", "Y", "Z", "AZ", "EL"};

quint32 floatBits(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float floatFromBits(quint32 bits)
{
    float value = 0.0f;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

float *valueSlot(RESET_CARTESIAN &position, int i)
{
    float *fields[] = {&position.x, &position.y, &position.z, &position.azimuth, &position.elevation};
    return fields[i];
}

RESET_CARTESIAN remoteHome(float x, float y, float z, float azimuth, float elevation, bool ifm)
{
    RESET_CARTESIAN position;
    position.x = x;
    position.y = y;
    position.z = z;
    position.azimuth = azimuth;
    position.elevation = elevation;
    position.ifm = ifm;
    position.mode = 1;
    return position;
}

QString cellText(double value, int decimals)
{
    return QStringLiteral("%1").arg(value, 10, 'f', decimals);
}

} // namespace

homeManager::homeManager(DataSampler *sampler, ProcedureHost *host, TrackerHold &hold)
    : QDialog(ProcedureHost::widgetOf(host))
    , ui(std::make_unique<Ui::homeManagerClass>())
    , m_sampler(sampler)
    , m_host(host)
    , m_hold(hold)
{
    ui->setupUi(this);

    const QStringList headers{tr("Name"), tr("X"), tr("Y"), tr("Z"), tr("Az"), tr("El"), tr("IFM")};
    m_model = new TreeModel(headers, QString());
    ui->homeList->setModel(m_model);
    connect(ui->homeList->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { updateButtons(); });

    const QString notAvailable = tr("N/A");
    m_rowTexts = QStringList{tr("Bird Bath"), QString(), QString(), QString(), QString(), QString(), QString()};
    insertChildRow();
    const QModelIndex birdBath = currentRow();
    // Each insertion goes to row 0, so this reversed order leaves 1.5 inch at row 0, 0.5 inch at 1
    // and 7/8 inch at 2. on_homeButton_clicked passes that row number to the device, so the order
    // matters.
    for (const QString &name : {tr("DefaultHome_3(7/8 inch)"), tr("DefaultHome_2(0.5 inch)"),
                                tr("DefaultHome_1(1.5 inch)")}) {
        m_rowTexts = QStringList{name};
        for (int column = 1; column < kColumnCount; ++column)
            m_rowTexts << notAvailable;
        insertChildRow();
        // insertChildRow made the new child current; without going back, the next home would be
        // nested under it.
        ui->homeList->setCurrentIndex(birdBath);
    }
    ui->homeList->expandAll();
    // With no current row, the next insertion lands at the top level.
    ui->homeList->setCurrentIndex(QModelIndex());

    m_rowTexts = QStringList{tr("Remote Home"), QString(), QString(), QString(), QString(), QString(), QString()};
    insertChildRow();
    m_remoteHomeIndex = currentRow();
    m_rowCounter = 3;
    sizeColumnsToContents();
    ui->homeList->expandAll();

    loadRemoteHome();
    if (currentRow().isValid())
        ui->homeList->closePersistentEditor(ui->homeList->currentIndex());
    updateButtons();
}

homeManager::~homeManager()
{
    // The view lives on until the dialog's child widgets are destroyed, so it must let go of the
    // model first.
    ui->homeList->setModel(nullptr);
    delete m_model;
}

QString homeManager::registryPath()
{
    return QStringLiteral("HKEY_CURRENT_USER\\Software\\ORV Divavedud\\VeltarCal-Pro\\RemoteHome");
}

// Reduces the current cell to column 0, so a click in any column compares equal to the indexes
// kept for rows.
QModelIndex homeManager::currentRow() const
{
    const QModelIndex current = ui->homeList->currentIndex();
    return current.isValid() ? current.siblingAtColumn(0) : QModelIndex();
}

bool homeManager::isRemoteHomeRow(const QModelIndex &row) const
{
    return row.isValid() && row.parent().isValid() && row.parent() == QModelIndex(m_remoteHomeIndex);
}

// True for a child of the top-level row kBirdBathRow; the grandparent test keeps out deeper rows
// whose parent merely has the same row number.
bool homeManager::isBirdBathHome(const QModelIndex &row) const
{
    return row.isValid() && row.parent().isValid() && !row.parent().parent().isValid()
           && row.parent().row() == kBirdBathRow;
}

homeManager::RemoteRow *homeManager::remoteRowAt(const QModelIndex &row)
{
    for (RemoteRow &remote : m_remoteRows) {
        if (remote.index == row)
            return &remote;
    }
    return nullptr;
}

// Inserts m_rowTexts as the first child of the current row, or at the top level when there is
// none, and makes the new row current. Callers set the texts and the current row beforehand and
// find the new row through currentRow().
bool homeManager::insertChildRow()
{
    const QModelIndex parent = currentRow();
    if (m_model->columnCount(parent) == 0 && !m_model->insertColumn(0, parent))
        return false;
    if (!m_model->insertRow(0, parent))
        return false;

    for (int column = 0; column < m_model->columnCount(parent); ++column) {
        const QModelIndex child = m_model->index(0, column, parent);
        m_model->setData(child, m_rowTexts.value(column), Qt::EditRole);
        ui->homeList->resizeColumnToContents(column);
    }
    ui->homeList->selectionModel()->setCurrentIndex(m_model->index(0, 0, parent),
                                                    QItemSelectionModel::ClearAndSelect);
    ui->homeList->closePersistentEditor(ui->homeList->currentIndex());
    return true;
}

// The counter starts at 3, so the first remote row is named RemoteHome_1. Lengths are converted to
// the display unit; angles are shown unconverted.
void homeManager::setRowTexts(const RESET_CARTESIAN &position, bool trueIfm)
{
    const convert_unit units(m_host);
    QString unitLabel;
    const int decimals = units.lengthUnit(unitLabel);
    const int angleDecimals = 3;
    m_rowTexts = QStringList{tr("RemoteHome_%1").arg(m_rowCounter - 2),
                             cellText(units.convertLength(position.x), decimals),
                             cellText(units.convertLength(position.y), decimals),
                             cellText(units.convertLength(position.z), decimals),
                             cellText(position.azimuth, angleDecimals),
                             cellText(position.elevation, angleDecimals),
                             trueIfm ? QStringLiteral("1") : QStringLiteral("0")};
}

// Adds a row under Remote Home and makes it the held position, which on_saveAutoHome_clicked uses
// when no remote row is chosen. If the insertion fails, the earlier held position stays.
void homeManager::addRemoteRow(const RESET_CARTESIAN &position, bool trueIfm)
{
    ui->homeList->setCurrentIndex(m_remoteHomeIndex);
    setRowTexts(position, trueIfm);
    if (!insertChildRow())
        return;
    // The row keeps the reading's own IFM flag, while the held copy below is built with ifm true.
    RESET_CARTESIAN rowPosition = position;
    rowPosition.ifm = trueIfm;
    m_remoteRows.append({QPersistentModelIndex(currentRow()), rowPosition});
    m_heldRow = currentRow();

    ui->homeList->setCurrentIndex(m_remoteHomeIndex);
    ++m_rowCounter;
    sizeColumnsToContents();
    m_heldPosition = remoteHome(position.x, position.y, position.z, position.azimuth, position.elevation, true);
    m_positionHeld = true;
}

// Converts again from the kept millimetres and not from the cell texts, so repeated unit changes
// add no rounding. Columns 1 to 3 hold the lengths; the angles and the IFM flag stay.
void homeManager::refreshRemoteRowTexts()
{
    const convert_unit units(m_host);
    QString unitLabel;
    const int decimals = units.lengthUnit(unitLabel);
    for (const RemoteRow &remote : qAsConst(m_remoteRows)) {
        if (!remote.index.isValid())
            continue;
        const QModelIndex row = remote.index;
        const float lengths[] = {remote.position.x, remote.position.y, remote.position.z};
        for (int i = 0; i < 3; ++i)
            m_model->setData(row.siblingAtColumn(1 + i), cellText(units.convertLength(lengths[i]), decimals));
    }
}

void homeManager::showEvent(QShowEvent *event)
{
    refreshRemoteRowTexts();   // the display units may have changed since the last showing
    QDialog::showEvent(event);
}

// All five values must be present, numeric and finite; one bad value discards the whole position,
// so a partly read one is never used. The IFM flag and mode are not stored and come from
// remoteHome as true and 1.
std::optional<RESET_CARTESIAN> homeManager::readStoredPosition()
{
    RegistryKey key(registryPath());
    RESET_CARTESIAN position = remoteHome(0, 0, 0, 0, 0, true);
    for (int i = 0; i < 5; ++i) {
        const QVariant stored = key.value(QLatin1String(kValueNames[i]));
        bool ok = false;
        const quint32 bits = stored.toUInt(&ok);
        if (!stored.isValid() || !ok)
            return std::nullopt;
        const float value = floatFromBits(bits);
        if (!std::isfinite(value))
            return std::nullopt;
        *valueSlot(position, i) = value;
    }
    return position;
}

// The loaded row counts as both held and stored, so deleting it also clears the registry.
void homeManager::loadRemoteHome()
{
    const std::optional<RESET_CARTESIAN> stored = readStoredPosition();
    if (!stored)
        return;
    addRemoteRow(*stored, true);
    m_storedRow = m_heldRow;
}

bool homeManager::saveRemoteHome(RESET_CARTESIAN position)
{
    // The key and its folders are created by the first write; only a completed write counts.
    RegistryKey key(registryPath());
    for (int i = 0; i < 5; ++i)
        key.setValue(QLatin1String(kValueNames[i]), floatBits(*valueSlot(position, i)));
    if (!key.sync()) {
        MessageBox::warning(this, tr(appTitle),
                            tr("Error: Could not create a registry key. \nPlease run as administrator if you "
                               "want to save the position."));
        return false;
    }
    showStatus(tr("Remote Home Position Saved"));
    return true;
}

// Every column as wide as its texts, and the window wide enough (up to the screen, its frame
// included) to show them all without scrolling: the IFM column is the last one.
void homeManager::sizeColumnsToContents()
{
    for (int column = 0; column < kColumnCount; ++column)
        ui->homeList->resizeColumnToContents(column);
    // Pixels missing in the view: a 700 wide header in a 520 wide viewport is short by 180, so a
    // 560 wide dialog asks for 740.
    const int shortBy = ui->homeList->header()->length() - ui->homeList->viewport()->width();
    if (shortBy <= 0)
        return;
    int wanted = width() + shortBy;
    if (const QScreen *screen = this->screen())
        wanted = std::min(wanted, screen->availableGeometry().width() - (frameGeometry().width() - width()));
    // The screen limit can lie below the present width; the window only grows here.
    if (wanted > width())
        resize(wanted, height());
}

void homeManager::showStatus(const QString &text)
{
    m_host->mainStatusBar()->showMessage(text, kHomeStatusTimeoutMs);
}

void homeManager::updateButtons()
{
    const QModelIndex row = currentRow();
    const bool remoteGroup = row.isValid() && row == QModelIndex(m_remoteHomeIndex);
    const bool remoteHome = isRemoteHomeRow(row);
    ui->addButton->setEnabled(remoteGroup);
    ui->deleteButton->setEnabled(remoteHome);
    ui->homeButton->setEnabled(remoteHome || isBirdBathHome(row));
}

void homeManager::on_homeList_clicked(const QModelIndex & /*index*/)
{
    updateButtons();
}

void homeManager::on_closeButton_clicked()
{
    hide();
}

// Takes the return code of a home command already sent; only 0 sets the task state and opens the
// wait dialog, anything else is shown as an error.
void homeManager::startHomeTask(int result)
{
    if (result != 0) {
        m_host->device()->DisplayORVErrorMessage(result);
        return;
    }
    m_host->setTaskState(ORV_TASK_HOME);
    m_host->showWaitDialog();
}

void homeManager::on_homeButton_clicked()
{
    if (TrackerInUse::refuses(m_hold, this))
        return;
    const QModelIndex row = currentRow();
    if (isBirdBathHome(row)) {
        startHomeTask(m_host->device()->Home(row.row()));
        return;
    }
    RemoteRow *remote = isRemoteHomeRow(row) ? remoteRowAt(row) : nullptr;
    if (!remote)
        return;
    RESET_CARTESIAN position = remote->position;
    position.mode = 1;
    startHomeTask(m_host->device()->RemoteHome(position));
}

void homeManager::on_deleteButton_clicked()
{
    const QModelIndex row = currentRow();
    if (!isRemoteHomeRow(row))
        return;
    const QPersistentModelIndex deleted(row);
    // Both comparisons come before removeRow, which makes the persistent indexes of the deleted
    // row invalid.
    const bool wasStored = m_storedRow.isValid() && m_storedRow == deleted;
    const bool wasHeld = m_heldRow.isValid() && m_heldRow == deleted;

    --m_rowCounter;
    for (int i = 0; i < m_remoteRows.size(); ++i) {
        if (m_remoteRows.at(i).index == deleted) {
            m_remoteRows.removeAt(i);
            break;
        }
    }
    m_model->removeRow(row.row(), row.parent());
    if (ui->homeList->currentIndex().isValid())
        ui->homeList->closePersistentEditor(ui->homeList->currentIndex());
    updateButtons();
    showStatus(tr("Remote Home Position Deleted"));

    // No other row takes over as held; until the next Add, saving needs a chosen remote row.
    if (wasHeld)
        m_positionHeld = false;
    // Only the row matching the registry takes the stored key with it.
    if (!wasStored)
        return;
    RegistryKey program(QStringLiteral("HKEY_CURRENT_USER\\Software\\ORV Divavedud\\VeltarCal-Pro"));
    program.removeSubKey(QStringLiteral("RemoteHome"));
    if (!program.sync())
        MessageBox::warning(this, tr(appTitle), tr("The stored remote home position could not be removed."));
}

void homeManager::on_addButton_clicked()
{
    if (TrackerInUse::refuses(m_hold, this))
        return;
    REALTIME_INFO snapshot;
    m_sampler->getSnapshot(snapshot);   // lengths in display units
    if (snapshot.operationMode != ORV_MODE_TRACK || snapshot.distanceError) {
        MessageBox::warning(this, tr(appTitle),
                            tr("The tracker is not in tracking mode or the distance is not good.") + QLatin1Char('\n')
                                + tr("Please check."));
        return;
    }
    // Display units per millimetre: with 0.03937 for inches, a reading of 2 becomes about 50.8 mm.
    // A factor of zero or less counts as 1, which avoids dividing by zero.
    const double lengthFactor = m_host->lengthFactor() > 0.0 ? m_host->lengthFactor() : 1.0;
    const auto millimetres = [lengthFactor](float shown) { return float(double(shown) / lengthFactor); };
    addRemoteRow(remoteHome(millimetres(snapshot.x), millimetres(snapshot.y), millimetres(snapshot.z),
                            snapshot.azimuth, snapshot.elevation, true),
                 snapshot.trueIFM);
    updateButtons();
}

// A chosen remote row is saved itself; with nothing or the Remote Home group chosen, the held
// position is saved; on a Bird Bath row nothing happens. m_storedRow moves only after a successful
// save, so it keeps matching the registry.
void homeManager::on_saveAutoHome_clicked()
{
    if (TrackerInUse::refuses(m_hold, this))
        return;
    const QModelIndex row = currentRow();
    if (isRemoteHomeRow(row)) {
        if (RemoteRow *remote = remoteRowAt(row); remote && saveRemoteHome(remote->position))
            m_storedRow = remote->index;
        return;
    }
    const bool noRemoteRowChosen = !row.isValid() || row == QModelIndex(m_remoteHomeIndex);
    if (noRemoteRowChosen && m_positionHeld && saveRemoteHome(m_heldPosition))
        m_storedRow = m_heldRow;
}

// Reads the registry anew, so the chosen row plays no part. With nothing usable stored it returns
// without a message.
void homeManager::on_autoHome_clicked()
{
    if (TrackerInUse::refuses(m_hold, this))
        return;
    const std::optional<RESET_CARTESIAN> stored = readStoredPosition();
    if (!stored)
        return;
    startHomeTask(m_host->device()->RemoteHome(*stored));
}
