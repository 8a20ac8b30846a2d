#pragma once

#include "CaptureBuffer.h"
#include "CapturePoll.h"
#include "DiagnosticModeGuard.h"

#include <orvinterface/ORVInterface.h>

#include <QDialog>

#include <memory>

class ProcedureHost;
class QCheckBox;

namespace Ui {
class dynamicDataCapt;
}

// Captures chosen sensor fields continuously at a chosen rate and writes them, once all points
// have arrived, to a space-separated data log text file. Stays open for further captures. The
// records of a capture are kept until they are saved or the user discards them on purpose.
class dynamicDataCapt : public QDialog
{
    Q_OBJECT

public:
    explicit dynamicDataCapt(ProcedureHost *host, QWidget *parent = nullptr);
    ~dynamicDataCapt() override;

    quint64 mask() const { return m_mask.bits(); }
    unsigned fieldCount() const { return m_fieldCount; }
    bool capturing() const { return m_poll.isActive(); }

    // Closing (Escape, the title bar) asks first while a capture has taken records.
    void reject() override;

private slots:
    void on_pushBtnStart_clicked();
    void on_pushBtnStop_clicked();
    void on_rad_selectAll_toggled(bool checked);
    void on_rad_unselectAll_toggled(bool checked);
    void on_rad_default_toggled(bool checked);

private:
    struct FieldBox
    {
        QCheckBox *box;
        int bit;
        bool byDefault;
    };

    void fillRates();
    void setAllChecked(bool checked);
    void checkDefaults();
    void buildMask();
    void onRecords(quint32 records);
    void saveLog();
    QByteArray logPreamble(int trackerId, const QDateTime &created) const;
    std::vector<FieldBox> fieldBoxes() const;

    std::unique_ptr<Ui::dynamicDataCapt> ui;
    ProcedureHost *m_host;
    DiagnosticModeGuard m_diagnosticMode;
    TCKDATAMASK m_mask;
    unsigned m_fieldCount = 0;
    int m_pointCount = 0;
    quint32 m_recordsSeen = 0;   // at the last poll of the running capture
    quint32 m_rateCode = 0;
    QString m_pointsText;   // as typed at Start
    int m_rate = 0;         // points per second chosen at Start
    void *m_status = nullptr;
    CaptureBuffer m_buffer;
    CapturePoll m_poll;
};
