#pragma once

#include "DataWizard.h"

class dynamicIntro;
class dynamicMeasure;

// The dynamic data collection wizard: point count and rate, then a continuous capture of the
// tracker's position into a comma-separated file.
class dynamicWzd : public DataWizard
{
    Q_OBJECT

public:
    explicit dynamicWzd(ProcedureHost *host);

    dynamicIntro *introPage() const { return intro; }
    dynamicMeasure *measurePage() const { return measure; }

private:
    dynamicIntro *intro;
    dynamicMeasure *measure;
};
