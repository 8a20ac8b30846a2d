#pragma once

#include <orvinterface/ORVRecords.h>

#include <QDialog>
#include <QList>
#include <QPair>
#include <QPersistentModelIndex>
#include <QStringList>

#include <memory>
#include <optional>

class DataSampler;
class ProcedureHost;
class TrackerHold;
class TreeModel;

namespace Ui {
class homeManagerClass;
}

// Sends the tracker to one of its home positions: the three birdbath homes (one per SMR size) or
// a remote home taken from the live reading. One remote home is kept in the user's registry.
// Positions are held in millimetres, as the tracker takes them, and shown in display units.
class homeManager : public QDialog
{
    Q_OBJECT

public:
    // Its homes and kept positions ask `hold` first.
    homeManager(DataSampler *sampler, ProcedureHost *host, TrackerHold &hold);
    ~homeManager() override;

    static QString registryPath();

public slots:
    void on_homeList_clicked(const QModelIndex &index);
    void on_closeButton_clicked();
    void on_homeButton_clicked();
    void on_deleteButton_clicked();
    void on_addButton_clicked();
    void on_saveAutoHome_clicked();
    void on_autoHome_clicked();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct RemoteRow
    {
        QPersistentModelIndex index;
        RESET_CARTESIAN position;
    };

    bool insertChildRow();
    void loadRemoteHome();
    bool saveRemoteHome(RESET_CARTESIAN position);

    static std::optional<RESET_CARTESIAN> readStoredPosition();
    void addRemoteRow(const RESET_CARTESIAN &position, bool trueIfm);
    void setRowTexts(const RESET_CARTESIAN &position, bool trueIfm);
    void refreshRemoteRowTexts();
    void updateButtons();
    void sizeColumnsToContents();
    void startHomeTask(int result);
    void showStatus(const QString &text);

    QModelIndex currentRow() const;
    bool isRemoteHomeRow(const QModelIndex &row) const;
    bool isBirdBathHome(const QModelIndex &row) const;
    RemoteRow *remoteRowAt(const QModelIndex &row);

    RESET_CARTESIAN m_heldPosition;
    bool m_positionHeld = false;
    std::unique_ptr<Ui::homeManagerClass> ui;
    DataSampler *m_sampler;
    QStringList m_rowTexts;
    QPersistentModelIndex m_remoteHomeIndex;
    ProcedureHost *m_host;
    TrackerHold &m_hold;
    TreeModel *m_model;
    int m_rowCounter = 3;

    QList<RemoteRow> m_remoteRows;         // the full-precision position of every remote home row
    QPersistentModelIndex m_heldRow;       // the row of the held position
    QPersistentModelIndex m_storedRow;     // the row whose position is the one in the registry
};
