#pragma once

#include "BeamCheckedRecords.h"
#include "CaptureBuffer.h"
#include "CapturePoll.h"

#include <orvinterface/ORVInterface.h>

#include <QDialog>

#include <memory>

class ProcedureHost;

namespace Ui {
class LowLevelDataLog;
}

// Switches the tracker's own logging streams on and off, and records real-time data averaged by
// the tracker into a comma-separated file: one averaged record per trigger, the next one as soon
// as the previous is complete. A record whose averaging lost the beam holds no valid distance: the
// file keeps it with its error flags, but it is not one of the points asked for, so the capture
// has room for as many more and goes on until the points asked for hold a distance.
class DataLoggingClass : public QDialog
{
    Q_OBJECT

public:
    static constexpr int averagedFields = 27;

    explicit DataLoggingClass(ProcedureHost *host);
    ~DataLoggingClass() override;

    bool capturing() const { return m_poll.isActive(); }

    // Closing (Escape, the title bar) asks first while records would be lost.
    void reject() override;

private slots:
    void on_comboBoxUDPData_currentIndexChanged(int index);
    void on_comboBoxADMModule_currentIndexChanged(int index);
    void on_comboBoxRTInfo_currentIndexChanged(int index);
    void on_chkUDPData_clicked();
    void on_chkADMModuleData_clicked();
    void on_chkLogThermalFile_clicked();
    void on_chkRTInfo_clicked();
    void on_chkRTAverageData_clicked();
    void on_chkDataCollectionLog_clicked();
    void on_okButton_clicked();
    void on_cancelButton_clicked();

private:
    enum Stream { Raw, AdmModule, Instantaneous, Averaged, Thermal, CollectionLog, Probe, StreamCount };

    void initControls();
    void sendChangedStreams();
    bool startAveragedCapture();
    void onRecords(quint32 records);
    bool enoughPoints(quint32 records) const;
    void showCollected();
    // Sends a trigger; true when the tracker took it. A refusal (no valid distance while the beam
    // is broken: no record is taken) is told once until a trigger is taken again.
    bool trigger();
    // True when the records were saved or the user chose to discard them; false when they are
    // kept after a failed or cancelled save, for another STOP.
    bool saveAveragedData(unsigned records);
    // Asks whether the records may go; true when the user agrees.
    bool discardConfirmed(const QString &question);
    QString title() const;

    std::unique_ptr<Ui::LowLevelDataLog> ui;
    ProcedureHost *m_host;
    unsigned char *m_remembered;   // the host's seven stream switches

    quint32 m_rawDivisor = 1000;
    quint32 m_admDivisor = 1000;
    quint32 m_realTimeDivisor = 1000;
    unsigned char m_switches[6] = {0, 0, 0, 0, 0, 0};

    int m_pointCount = 0;
    quint32 m_triggered = 0;
    bool m_firstTriggerOwed = false;   // the capture's first trigger was refused: sent again at each poll
    bool m_refusalTold = false;
    quint32 m_lastCount = 0;
    bool m_unsaved = false;   // kept after a save: the buffer holds m_lastCount records for another try
    CaptureBuffer m_buffer;
    TCKDATAMASK m_mask;
    BeamCheckedRecords m_checked;
    void *m_status = nullptr;
    CapturePoll m_poll;
};
