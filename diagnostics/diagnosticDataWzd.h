#pragma once

#include "DataWizard.h"

class diagnosticDataIntro;
class diagnosticDataMeasure;
class diagnosticDataSelect;

// The diagnostic data collection wizard: point count and rate, the fields, the capture and its
// scrambled file.
class diagnosticDataWzd : public DataWizard
{
    Q_OBJECT

public:
    explicit diagnosticDataWzd(ProcedureHost *host);

    diagnosticDataIntro *introPage() const { return m_intro; }
    diagnosticDataSelect *selectPage() const { return m_select; }
    diagnosticDataMeasure *measurePage() const { return m_measure; }

    // The point count is refused at the Next of the page where it is typed, when even the
    // capture the fields page starts with could not hold it.
    bool validateCurrentPage() override;

private:
    diagnosticDataIntro *m_intro;
    diagnosticDataSelect *m_select;
    diagnosticDataMeasure *m_measure;
};
