#pragma once

#include "BirdbathCapturePage.h"
#include "DistanceOffsetRecord.h"

namespace Ui {
class bbscalebarClass;
}
class TextWidget;

// Page 10, the scale-bar route's measurement. For every chosen SMR size, one triggered capture
// at each end of the bar (two Picks); the tracker's birdbath distance for the size is read and
// the reference-length solve gives the distance error the size's distances carry. A pair that
// gives no solution is measured again.
class bbscalebar : public BirdbathCapturePage
{
    Q_OBJECT

public:
    static constexpr int kBlinkTicks = 10;
    static constexpr int kPairRecords = 2;

    explicit bbscalebar(ProcedureHost *host);
    ~bbscalebar() override;

    void setVisible(bool visible) override;
    bool validatePage() override;
    bool isComplete() const override;
    int nextId() const override;

    void pick();

    // Whether a bar of this length can join two points seen at these distances, each carrying
    // an offset no larger than the largest correction (mm).
    static bool lengthPlausible(double length, double distance1, double distance2);

    // Results by SMR size index (mm) of this showing of the page; 0 for a size not measured in it.
    float estimatedDist[3] = {0.0f, 0.0f, 0.0f};
    float distError[3] = {0.0f, 0.0f, 0.0f};
    double currentDistance[3] = {0.0, 0.0, 0.0};
    // The bar's length as the measured distances and directions give it, uncorrected.
    double measuredLength[3] = {0.0, 0.0, 0.0};
    bool measured[3] = {false, false, false};
    double referenceLength[3] = {0.0, 0.0, 0.0};

    bool measurementComplete = false;
    bool solveFailed = false;
    int target1Picks = 0;
    int target2Picks = 0;
    REALTIME_INFO pick1Data;
    REALTIME_INFO pick2Data;
    DistanceOffsetRecord offsetRecord;

protected:
    void timerEvent(QTimerEvent *event) override;
    void pickArrived(const REALTIME_INFO &captured) override;

private:
    void clearResults();
    void startPair();
    void resetPicks();
    void solvePair();
    void computeScaleBar(double birdbathDistance);
    void pairUnsolved();
    void sayEndsDoNotFit(double length, double distance1, double distance2);
    void blink();
    void takePick(REALTIME_INFO &kept, int column);
    void fillColumn(int column, const REALTIME_INFO &record);
    double scaleBarLength() const;

    Ui::bbscalebarClass *ui;
    REALTIME_INFO rtData;              // live, at the last Pick
    REALTIME_INFO pairRecords[kPairRecords];   // the captured records of the pair's two ends
    bool target1Turn = true;
    bool target2Turn = false;
    bool pairDone = false;
    int blinkPhase = 0;
    int blinkTicks = 0;
};
