#pragma once

#include "BeamCheckedRecords.h"
#include "CaptureBuffer.h"
#include "DataMeasurePage.h"

#include <memory>

class diagnosticDataIntro;
class diagnosticDataSelect;
namespace Ui {
class diagnosticDatalMeasureClass;
}

// Last page of the diagnostic data wizard: a continuous capture of the chosen fields at the
// chosen rate, counted every 50 ms, saved scrambled as a CSV file. The capture always carries the
// distance-error and path-error flags: with either chosen every record is saved; otherwise the
// records without a valid distance are left out, the capture has room for as many more and goes
// on until the points asked for hold a valid distance. The page says how many records hold none.
class diagnosticDataMeasure : public DataMeasurePage
{
    Q_OBJECT

public:
    static constexpr int pollMs = 50;

    diagnosticDataMeasure(ProcedureHost *host, const diagnosticDataIntro *intro, const diagnosticDataSelect *select);
    ~diagnosticDataMeasure() override;

    void setVisible(bool visible) override;
    bool isComplete() const override { return true; }

    bool saveData() override;
    void stopCollection() override;
    quint32 unsavedRecords() const override { return m_buffer.isNull() ? 0 : recordsCaptured(); }

    // The records that go to the file among those captured.
    quint32 recordsCaptured() const;
    // Whether a capture of points of every field (what the fields page starts with) stays within
    // what one capture can hold; told when it does not.
    bool pointCountFits(quint32 points);

protected:
    void takeChoices() override;
    bool allocateCapture(QString *why) override;
    void onCustomButton(int which) override;
    void releaseRecords() override;
    void poll() override;

private:
    static quint32 recordsFor(const BeamCheckedRecords &checked, quint32 points);
    void start();
    bool arm();
    bool runComplete() const;
    void finishCollection();
    void showRunEnded();
    void showCount();
    bool writeFile(int model, int decimals);
    QAbstractButton *startButton() const;

    std::unique_ptr<Ui::diagnosticDatalMeasureClass> ui;
    const diagnosticDataIntro *m_intro;
    const diagnosticDataSelect *m_select;
    quint32 m_pointCount = 0;
    quint32 m_capacity = 0;   // records the capture holds
    quint32 m_rateCode = 0;
    BeamCheckedRecords m_checked;
    CaptureBuffer m_buffer;
    void *m_status = nullptr;
    quint32 m_recordsCaptured = 0;   // records in the buffer, with or without a valid distance
};
