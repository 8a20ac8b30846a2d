#pragma once

#include "BirdbathAlignPage.h"

namespace Ui {
class bbtrkalignsbarwzdClass;
}

// Page 9: the tracker set up in front of the scale bar: its two ends seen at least 80 degrees
// apart in azimuth. Showing the page homes the tracker to the current SMR size.
class bbtrkalignsbarwzd : public BirdbathAlignPage
{
    Q_OBJECT

public:
    static constexpr double kMinimumSeparationDeg = 80.0;

    explicit bbtrkalignsbarwzd(ProcedureHost *host);
    ~bbtrkalignsbarwzd() override;

protected:
    void shown() override;
    void logPick(const REALTIME_INFO &) override {}
    QList<double> columnValues(const REALTIME_INFO &record) const override;
    bool testPair() override;
    void passed() override;
    void failed() override;
    void beamLost() override;

private:
    Ui::bbtrkalignsbarwzdClass *ui;
};
