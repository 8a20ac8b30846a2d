#pragma once

#include "DataWizard.h"

class ttlIntro;
class ttlMeasure;

// The TTL data collection wizard: one tracker record per external trigger pulse. It closes
// without a sound.
class ttlWzd : public DataWizard
{
    Q_OBJECT

public:
    explicit ttlWzd(ProcedureHost *host);

    ttlIntro *introPage() const { return m_intro; }
    ttlMeasure *measurePage() const { return m_measure; }

private:
    ttlIntro *m_intro;
    ttlMeasure *m_measure;
};
