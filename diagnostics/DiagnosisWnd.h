#pragma once

#include "DiagnosisRowTable.h"
#include "convert_unit.h"

#include <orvinterface/ORVInterface.h>

#include <QBasicTimer>
#include <QDialog>

#include <memory>
#include <vector>

class DataSampler;
class ProcedureHost;
class QTreeWidget;
class QTreeWidgetItem;
namespace Ui {
class DiagnosisWndClass;
}

// The live diagnosis window: the tracker's real-time record as a tree of rows, refreshed every
// 100 ms, with the rows of the attached accessory. The rows are made at the first record read;
// a refresh only rewrites texts and colours that changed.
class DiagnosisWnd : public QDialog
{
    Q_OBJECT

public:
    static constexpr int refreshMs = 100;

    // The sampler is not used: the window reads the record itself.
    DiagnosisWnd(DataSampler *sampler, ProcedureHost *host);
    ~DiagnosisWnd() override;

    void buildTree();
    void updateValues(REALTIME_INFO record);

    bool isRefreshing() const { return running; }
    bool isPolling() const { return timer.isActive(); }
    bool rowsBuilt() const { return built; }

protected:
    void timerEvent(QTimerEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private slots:
    void on_stopButton_clicked();

private:
    static void reserveValueColumn(QTreeWidget *tree);
    QString unitLabel(DiagnosisRowTable::LabelUnit unit) const;
    QString labelText(const char *label, DiagnosisRowTable::LabelUnit unit) const;
    int fetchUnits();   // returns the length decimals
    QTreeWidgetItem *groupItem(int root, const char *group) const;
    void readModel();

    std::unique_ptr<Ui::DiagnosisWndClass> ui;
    ProcedureHost *host;
    QBasicTimer timer;
    QString lengthLabel;
    QString temperatureLabel;
    QString pressureLabel;
    QString labelledUnits;   // the unit labels the row labels were last written with
    REALTIME_INFO record;
    ORVDEVICE_MODEL model = ORV_MODEL_NONE;
    bool modelKnown = false;
    convert_unit units;
    QTreeWidgetItem *rootItem = nullptr;
    std::vector<QTreeWidgetItem *> rowItems;   // one per row of the table, null where not built
    bool built = false;
    bool running = true;
};
