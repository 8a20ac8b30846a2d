#pragma once

#include "CaptureBuffer.h"
#include "DataMeasurePage.h"
#include "StableTargetLoop.h"

#include <memory>

class staticIntro;
namespace Ui {
class staticMeasureClass;
}

// Last page of the static measurement wizard: a triggered capture of averaged records, taken by
// "Trigger" or by itself when the target has moved and settled again (the stable-target loop,
// every 50 ms).
class staticMeasure : public DataMeasurePage
{
    Q_OBJECT

public:
    static constexpr int pollMs = 50;

    staticMeasure(ProcedureHost *host, const staticIntro *intro);
    ~staticMeasure() override;

    void setVisible(bool visible) override;

    bool saveData() override;
    void stopCollection() override;
    quint32 unsavedRecords() const override { return m_buffer.isNull() ? 0 : m_recordsCaptured; }

    quint64 mask() const { return m_mask.bits(); }
    quint32 fieldCount() const { return m_fieldCount; }
    quint32 recordsCaptured() const { return m_recordsCaptured; }
    QString watermarkName() const { return m_watermark; }

protected:
    void onCustomButton(int which) override;
    void poll() override;
    void releaseRecords() override;

private:
    void chooseMask();
    void arm();
    void readRecordsCaptured();
    void pointTaken(bool recorded);
    void showLive(const REALTIME_INFO &info);
    void showPicture(StableTargetLoop::Picture picture);
    void showProgress(quint32 n);
    void setWatermark(const char *name);

    std::unique_ptr<Ui::staticMeasureClass> ui;
    const staticIntro *m_intro;
    quint32 m_period = 0;
    quint32 m_points = 0;
    TCKDATAMASK m_mask;
    quint32 m_fieldCount = 0;
    CaptureBuffer m_buffer;
    void *m_status = nullptr;
    quint32 m_recordsCaptured = 0;
    quint32 m_pointsTaken = 0;   // records the triggers took since the capture was armed
    REALTIME_INFO m_info;
    StableTargetLoop m_loop{StableTargetLoop::Rearm::AfterMove};
    QString m_watermark;
};
