#pragma once

#include "BeamCheckedRecords.h"
#include "CaptureBuffer.h"
#include "DataMeasurePage.h"

#include <memory>

class ttlIntro;
namespace Ui {
class ttlMeasureClass;
}

// Last page of the TTL data collection wizard: one record per external trigger pulse, counted
// every 100 ms, exported through the host's capture export. Every pulse keeps its record; the
// distance-error and path-error columns show those taken without a valid distance, and the page
// says how many there are. A new Start that would drop records not saved asks first.
class ttlMeasure : public DataMeasurePage
{
    Q_OBJECT

public:
    static constexpr int pollMs = 100;
    // Time stamp, operation mode, azimuth, elevation, distance, the two error flags, X, Y, Z.
    static constexpr quint64 captureMask = 0x0000F81Full;
    static constexpr quint32 fieldCount = 10;

    ttlMeasure(ProcedureHost *host, const ttlIntro *intro);
    ~ttlMeasure() override;

    void setVisible(bool visible) override;

    bool saveData() override;
    void stopCollection() override;
    quint32 unsavedRecords() const override { return m_buffer.isNull() ? 0 : m_recordsCaptured; }

    bool running() const { return m_running; }
    quint32 recordsCaptured() const { return m_recordsCaptured; }

protected:
    void takeChoices() override;
    bool allocateCapture(QString *why) override;
    void onCustomButton(int which) override;
    void poll() override;
    void releaseRecords() override;

private:
    void start();
    void readRecordsCaptured();
    void leaveTtlMode();
    void showCount();
    void showRunEnded();

    std::unique_ptr<Ui::ttlMeasureClass> ui;
    const ttlIntro *m_intro;
    quint32 m_points = 0;
    TCKDATAMASK m_mask;
    CaptureBuffer m_buffer;
    void *m_status = nullptr;
    bool m_running = false;
    quint32 m_recordsCaptured = 0;
    BeamCheckedRecords m_checked{captureMask};
};
