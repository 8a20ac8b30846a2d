#pragma once

#include "CaptureBuffer.h"
#include "DataMeasurePage.h"
#include "convert_unit.h"

#include <QString>

#include <memory>

class dynamicIntro;
namespace Ui {
class dynamiclMeasureClass;
}

// Measuring page of the dynamic data wizard: Start arms a continuous capture of time stamp,
// X, Y, Z, air temperature and air pressure at the chosen rate, the page counts the records
// every 50 ms, and Save writes them to the dynamic data file.
class dynamicMeasure : public DataMeasurePage
{
    Q_OBJECT

public:
    static constexpr int pollMs = 50;

    dynamicMeasure(ProcedureHost *host, const dynamicIntro *intro, QWidget *parent = nullptr);
    ~dynamicMeasure() override;

    void setVisible(bool visible) override;
    bool saveData() override;
    void stopCollection() override;
    quint32 unsavedRecords() const override { return buffer.isNull() ? 0 : collected; }

    unsigned collectedCount() const { return collected; }
    unsigned rateCode() const { return rate; }
    QString startTime() const { return started; }

protected:
    void onCustomButton(int which) override;
    void poll() override;
    void releaseRecords() override;

private:
    void startCapture();
    void setStartEnabled(bool enabled);

    std::unique_ptr<Ui::dynamiclMeasureClass> ui;
    const dynamicIntro *intro;
    unsigned collected = 0;
    unsigned points = 0;
    unsigned rate = 0;
    convert_unit units;
    CaptureBuffer buffer;
    void *status = nullptr;
    QString started;
};
