#pragma once

#include "DataWizard.h"

class staticIntro;
class staticMeasure;

// The static measurement wizard: averaged points on a target held still at one position after
// another, exported through the host's capture export.
class staticWzd : public DataWizard
{
    Q_OBJECT

public:
    explicit staticWzd(ProcedureHost *host);

    staticIntro *introPage() const { return m_intro; }
    staticMeasure *measurePage() const { return m_measure; }

private:
    staticIntro *m_intro;
    staticMeasure *m_measure;
};
