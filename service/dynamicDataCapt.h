#pragma once

#include "BeamCheckedRecords.h"
#include "CaptureBuffer.h"
#include "CapturePoll.h"
#include "DiagnosticModeGuard.h"

#include <StandingQuestion.h>
#include <orvinterface/ORVInterface.h>

#include <QDialog>

#include <memory>

class ProcedureHost;
class QCheckBox;
class TrackerHold;

namespace Ui {
class dynamicDataCapt;
}

// Captures chosen sensor fields continuously at a chosen rate and writes them, once all points
// have arrived or Stop ends the capture, to a space-separated data log text file. Stays open for
// further captures. The records of a capture are kept until they are saved or the user discards
// them on purpose; a capture that ends without the dialog (another capture armed, the tracker
// gone or restarted) is told, and the records that came are offered the same way.
class dynamicDataCapt : public QDialog
{
    Q_OBJECT

public:
    // While its capture runs it holds the tracker (`hold`), with its count.
    dynamicDataCapt(ProcedureHost *host, TrackerHold &hold, QWidget *parent = nullptr);
    ~dynamicDataCapt() override;

    // The fields the user chose, as the data log holds them.
    quint64 mask() const { return m_mask.bits(); }
    unsigned fieldCount() const { return m_fieldCount; }
    bool capturing() const { return m_poll.isActive(); }
    // The records are offered for saving, or about to be (the capture's end is being told).
    bool recordsOffered() const { return m_offering; }

    // Ends the capture as Stop does: the records taken are offered for saving.
    void stopCapture();

    // Closing (Escape, the title bar, the program's Exit) asks first while a capture has taken
    // records, and is refused while the records are offered for saving. The question follows the
    // capture's count; when the capture ends meanwhile it goes, the records are offered, and the
    // window closes once they are saved or let go.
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
    bool arm(int points);
    void showRunning(bool running);
    void onRecords(quint32 records);
    void onLost(CapturePoll::Loss loss, quint32 lastCount);
    void countRecords(quint32 records);
    void changed();
    QString closeQuestion() const;
    unsigned logColumns() const;
    void showWithoutDistance();
    void offerRecords();
    void saveLog(quint32 records);
    QByteArray logPreamble(int trackerId, const QDateTime &created, quint32 records) const;
    std::vector<FieldBox> fieldBoxes() const;

    std::unique_ptr<Ui::dynamicDataCapt> ui;
    ProcedureHost *m_host;
    TrackerHold &m_hold;
    DiagnosticModeGuard m_diagnosticMode;
    TCKDATAMASK m_mask;            // the fields chosen: the data log's columns
    unsigned m_fieldCount = 0;
    bool m_distanceLogged = false;
    BeamCheckedRecords m_checked;  // the records' beam flags, captured beside a logged distance
    quint64 m_captureMask = 0;
    unsigned m_captureFields = 0;
    int m_pointCount = 0;
    quint32 m_recordsSeen = 0;   // at the last count of the capture
    quint32 m_rateCode = 0;
    QString m_pointsText;   // as typed at Start
    int m_rate = 0;         // points per second chosen at Start
    bool m_offering = false;   // the records are being offered for saving, or about to be
    StandingQuestion m_closeQuestion;
    void *m_status = nullptr;
    CaptureBuffer m_buffer;
    CapturePoll m_poll;
};
