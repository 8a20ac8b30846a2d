#pragma once

#include "DataWizard.h"

class sigmaIntro;
class sigmaMeasure;

// The sigma measurement wizard: band and averaging period, then the tracker's sigma results at
// a series of target positions, written to a comma-separated file.
class sigmaWzd : public DataWizard
{
    Q_OBJECT

public:
    explicit sigmaWzd(ProcedureHost *host);

    sigmaIntro *introPage() const { return intro; }
    sigmaMeasure *measurePage() const { return measure; }

private:
    sigmaIntro *intro;
    sigmaMeasure *measure;
};
