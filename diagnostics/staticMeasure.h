#pragma once

#include "BeamCheckedRecords.h"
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
// every 50 ms). Only points with a valid distance count and are saved: the capture carries the
// distance-error and path-error flags, and a record whose averaging saw the beam leave is left out
// (the file keeps its columns). The capture has room for as many spoiled records as points asked
// for, so that the run still ends with every point asked for when the beam allows.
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
    quint32 unsavedRecords() const override { return m_buffer.isNull() ? 0 : validPoints(); }

    quint64 mask() const { return m_checked.captureMask(); }
    quint32 fieldCount() const { return m_checked.captureFields(); }
    // The points with a valid distance among the records captured.
    quint32 recordsCaptured() const { return validPoints(); }
    QString watermarkName() const { return m_watermark; }

protected:
    // The capture of the period and points the introduction gives, armed when the page opens.
    void takeChoices() override;
    bool allocateCapture(QString *why) override;
    void onCustomButton(int which) override;
    void poll() override;
    void releaseRecords() override;

private:
    quint32 validPoints() const { return qMin<quint32>(m_checked.valid(), m_points); }
    quint32 pointsInOrOnTheirWay() const;
    bool wantsAnotherPoint() const;
    bool runComplete() const;
    void chooseMask();
    void arm();
    void readRecordsCaptured();
    void triggerByItself();
    void askForTheNextPoint();
    void pointTaken();
    void showLeftOut();
    void showLive(const REALTIME_INFO &info);
    void showPicture(StableTargetLoop::Picture picture);
    void showProgress();
    void setWatermark(const char *name);

    std::unique_ptr<Ui::staticMeasureClass> ui;
    const staticIntro *m_intro;
    quint32 m_period = 0;
    quint32 m_points = 0;
    quint32 m_capacity = 0;   // records the capture holds: the points asked for and room for spoiled ones
    BeamCheckedRecords m_checked;
    CaptureBuffer m_buffer;
    void *m_status = nullptr;
    quint32 m_recordsCaptured = 0;   // records in the buffer, with or without a valid distance
    quint32 m_pointsTaken = 0;   // triggers the tracker accepted since the capture was armed
    REALTIME_INFO m_info;
    StableTargetLoop m_loop{StableTargetLoop::Rearm::AfterMove};
    QString m_watermark;
};
