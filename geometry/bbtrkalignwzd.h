#pragma once

#include "BirdbathAlignPage.h"

namespace Ui {
class bbtrkalignwzdClass;
}

// Page 2: the tracker set up outside the pair of targets, in line with both: the two
// directions may differ by at most 10 degrees in azimuth and in elevation.
class bbtrkalignwzd : public BirdbathAlignPage
{
    Q_OBJECT

public:
    static constexpr float kLimitDeg = 10.0f;

    explicit bbtrkalignwzd(ProcedureHost *host);
    ~bbtrkalignwzd() override;

    float divAZ = 0.0f;
    float divEL = 0.0f;

protected:
    void shown() override;
    bool testPair() override;
    void passed() override;
    void failed() override;

private:
    Ui::bbtrkalignwzdClass *ui;
};
