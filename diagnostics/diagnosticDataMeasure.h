#pragma once

#include "CaptureBuffer.h"
#include "DataMeasurePage.h"

#include <memory>

class diagnosticDataIntro;
class diagnosticDataSelect;
namespace Ui {
class diagnosticDatalMeasureClass;
}

// Last page of the diagnostic data wizard: a continuous capture of the chosen fields at the
// chosen rate, counted every 50 ms, saved scrambled as a CSV file.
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
    quint32 unsavedRecords() const override { return m_buffer.isNull() ? 0 : m_recordsCaptured; }

    quint32 recordsCaptured() const { return m_recordsCaptured; }

protected:
    void onCustomButton(int which) override;
    void releaseRecords() override;
    void poll() override;

private:
    void start();
    bool arm();
    void finishCollection();
    bool writeFile(int model, int decimals);
    QAbstractButton *startButton() const;

    std::unique_ptr<Ui::diagnosticDatalMeasureClass> ui;
    const diagnosticDataIntro *m_intro;
    const diagnosticDataSelect *m_select;
    quint32 m_pointCount = 0;
    quint32 m_rateCode = 0;
    TCKDATAMASK m_mask;
    quint32 m_fieldCount = 0;
    CaptureBuffer m_buffer;
    void *m_status = nullptr;
    quint32 m_recordsCaptured = 0;
};
