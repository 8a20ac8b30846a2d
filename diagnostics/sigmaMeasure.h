#pragma once

#include "DataMeasurePage.h"
#include "SigmaDataFile.h"
#include "StableTargetLoop.h"
#include "convert_unit.h"

#include <orvinterface/ORVInterface.h>

#include <QString>

#include <deque>
#include <memory>

class sigmaIntro;
namespace Ui {
class sigmaMeasureClass;
}

// Measuring page of the sigma measurement wizard: shows the live position, starts the tracker's
// sigma measurement at the first trigger and triggers one result per press of "Trigger" (or by
// itself when the target has come to rest), keeps every result, and writes them on Save.
class sigmaMeasure : public DataMeasurePage
{
    Q_OBJECT

public:
    static constexpr int pollMs = 50;

    sigmaMeasure(ProcedureHost *host, const sigmaIntro *intro, QWidget *parent = nullptr);
    ~sigmaMeasure() override;

    void setVisible(bool visible) override;
    bool saveData() override;
    void stopCollection() override;
    quint32 unsavedRecords() const override { return quint32(records.size()); }

    unsigned resultCount() const { return count; }
    const std::deque<sigmaRecord> &results() const { return records; }
    bool measurementStarted() const { return started; }
    QString watermarkName() const { return watermark; }

protected:
    void onCustomButton(int which) override;
    void poll() override;
    void releaseRecords() override;

private:
    void trigger();
    void showLive();
    void showPicture(StableTargetLoop::Picture picture);
    void pollResult();
    void showResult(const sigmaRecord &record);
    void setTriggerEnabled(bool enabled);
    void setWatermark(const char *name);

    std::unique_ptr<Ui::sigmaMeasureClass> ui;
    const sigmaIntro *intro;
    QString unitLabel;
    bool started = false;   // the sigma measurement runs on the tracker; every tick asks for a result
    StableTargetLoop loop{StableTargetLoop::Rearm::AfterAnyUnstable};
    int band = 0;
    unsigned count = 0;
    unsigned periodMs = 0;
    convert_unit units;
    REALTIME_INFO live;
    std::deque<sigmaRecord> records;
    void *handle = nullptr;
    QString watermark;
};
