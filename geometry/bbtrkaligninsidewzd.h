#pragma once

#include "BirdbathAlignPage.h"

namespace Ui {
class bbtrkaligninsideClass;
}

// Page 5: the tracker set up between the targets: the two directions nearly opposite, within
// 10 degrees of 180 in azimuth and within 10 degrees in elevation.
class bbtrkaligninsidewzd : public BirdbathAlignPage
{
    Q_OBJECT

public:
    static constexpr float kLimitDeg = 10.0f;

    explicit bbtrkaligninsidewzd(ProcedureHost *host);
    ~bbtrkaligninsidewzd() override;

    float divAZ = 0.0f;
    float divEL = 0.0f;

protected:
    void shown() override;
    bool testPair() override;
    void passed() override;
    void failed() override;

private:
    Ui::bbtrkaligninsideClass *ui;
};
