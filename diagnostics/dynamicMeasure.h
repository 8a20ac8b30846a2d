#pragma once

#include "BeamCheckedRecords.h"
#include "CaptureBuffer.h"
#include "DataMeasurePage.h"
#include "DynamicDataFile.h"
#include "convert_unit.h"

#include <QString>

#include <memory>

class dynamicIntro;
namespace Ui {
class dynamiclMeasureClass;
}

// Measuring page of the dynamic data wizard: Start arms a continuous capture of time stamp,
// X, Y, Z, air temperature and air pressure at the chosen rate, with the distance-error and
// path-error flags; the page counts the records every 50 ms, and Save writes those with a valid
// distance to the dynamic data file (the time stamps show the gaps). The page says when the beam
// was lost, and its picture shows a finished run only when every record holds a valid distance. A
// new Start that would drop records not saved asks first.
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
    quint32 unsavedRecords() const override { return buffer.isNull() ? 0 : checked.valid(); }

    // The records with a valid distance among those captured.
    unsigned collectedCount() const { return checked.valid(); }
    unsigned rateCode() const { return rate; }
    QString startTime() const { return started; }

protected:
    void takeChoices() override;
    bool allocateCapture(QString *why) override;
    QString memoryRefusedText(const QString &why) const override;
    void onCustomButton(int which) override;
    void poll() override;
    void releaseRecords() override;

private:
    void startCapture();
    void setStartEnabled(bool enabled);
    void showRunEnded();
    void showCount();

    std::unique_ptr<Ui::dynamiclMeasureClass> ui;
    const dynamicIntro *intro;
    unsigned collected = 0;   // records in the buffer, with or without a valid distance
    BeamCheckedRecords checked{DynamicDataFile::maskLowWord};
    unsigned points = 0;
    unsigned rate = 0;
    convert_unit units;
    CaptureBuffer buffer;
    void *status = nullptr;
    QString started;
};
