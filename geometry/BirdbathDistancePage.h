#pragma once

#include "BirdbathCapturePage.h"

#include <QWizard>

class ProcedureHost;
class QGroupBox;
class QTableWidget;
class TextWidget;

// The two distance pages of the birdbath calibration's conventional route. For every chosen
// SMR size, in the order 1.5, 0.5, 7/8 inch, the user takes six triggered captures alternately
// on Target 1 and Target 2; the page takes the target-to-target distances of the first two
// pairs, accepts the series when their spread (RMS about the mean) is at most 0.005 mm, and
// keeps the mean for that size. A failed series is repeated; after a passed one Next homes the
// tracker to the next chosen size. Results and flags always belong to the size being measured.
class BirdbathDistancePage : public BirdbathCapturePage
{
    Q_OBJECT

public:
    // What sets the two distance pages apart besides their texts and pictures.
    enum Option {
        ShownLogLineEndsLine = 0x1,          // the line logged when the page shows ends with a line end
        LogsAngles = 0x2,                    // pick lines with AZ and EL
        SoundOnNextSize = 0x4,
        RelabelPickWhenDone = 0x8,           // "Done" on the pick button once every size is measured
        RehomeToFirstSizeOnLeaving = 0x10,
    };
    Q_DECLARE_FLAGS(Options, Option)

    static constexpr double kSpreadLimitMm = 0.005;
    static constexpr int kSeriesRecords = 6;

    ~BirdbathDistancePage() override;

    void setVisible(bool visible) override;
    bool validatePage() override;
    bool isComplete() const override;
    int nextId() const override;

    void pick();

    // Mean target-to-target distance of the last evaluated series of each size in this showing
    // of the page, mm; 0 for a size not measured in it.
    float targetDistance[3] = {0.0f, 0.0f, 0.0f};
    float seriesRms = 0.0f;
    float seriesMean = 0.0f;
    bool seriesFailed = false;
    bool restartPending = false;

    // The spread of two distances about their mean: half their difference.
    static double spread(double d1, double d2, float mean);
    // A series passes only on a spread that is a number within the limit.
    static bool seriesPasses(double spread);

protected:
    struct Setup
    {
        int pageId;
        int nextPageId;
        QWizard::WizardButton pickButton;
        const char *title;
        const char *watermark;
        const char *seriesPicture;      // at a series start and after a Target 2 pick
        const char *target1Picture;     // after a Target 1 pick
        const char *shownLogLine;
        const char *evaluationPrefix;   // "Taking Outside Target Measurement" ...
        const char *rmsLabel;           // ": RMS Distance %1" ...
        const char *distanceTitle;      // title of trk2 at an evaluation
        Options options;
    };

    BirdbathDistancePage(ProcedureHost *host, const Setup &setup);
    void attachForm(QGroupBox *trk1, QGroupBox *trk2, TextWidget *trk1Val, TextWidget *trk2Val, QTableWidget *table);

    void timerEvent(QTimerEvent *event) override;
    void pickArrived(const REALTIME_INFO &captured) override;

private:
    void startSeries();
    void resetPicks();
    void computeDistances();
    void seriesDone(bool passed);
    void logPick(const REALTIME_INFO &record, bool target2);
    void fillColumn(int column, const REALTIME_INFO &record);
    void setPromptColour(const QColor &colour);

    Setup setup;
    QGroupBox *box1 = nullptr;
    QGroupBox *box2 = nullptr;
    TextWidget *prompt1 = nullptr;
    TextWidget *prompt2 = nullptr;
    QTableWidget *table = nullptr;
    REALTIME_INFO rtData;                          // live, at the last Pick
    REALTIME_INFO seriesRecords[kSeriesRecords];   // the series' records, in the order picked
    bool target1Turn = true;
    bool target2Turn = false;
    int target1Picks = 0;
    int target2Picks = 0;
    bool waitForTrack = false;
    bool evaluated = false;   // the armed series has been evaluated
    bool measured = false;    // a series passed since the page was shown
};

Q_DECLARE_OPERATORS_FOR_FLAGS(BirdbathDistancePage::Options)
