#pragma once

#include "BeamLossRehome.h"
#include "LivePoll.h"
#include "OperatorStep.h"
#include "PageButtons.h"
#include "PageWatermark.h"
#include "convert_unit.h"

#include <orvinterface/ORVRecords.h>

#include <QStringList>
#include <QWizardPage>

class NestWaitNote;
class ProcedureHost;
class QTableWidget;
class TextWidget;

// The three alignment gates of the birdbath calibration. The user points the tracker at
// Target 1 and presses Pick, then at Target 2 and presses Pick; each Pick keeps the record read
// at the Pick, and only one with a valid distance (otherwise it says why and counts nothing). A
// Pick counts once: the next target is taken only once the poll has seen the SMR away from where
// the last one was picked. The page then tests the two directions: a pass shows "Done", asks nothing
// more of the operator and lets the user go on (Next before that says why the page stays); a
// failure shows the error picture and asks for Target 1 again. Each showing starts with an empty
// table and asks for Target 1. While shown the page polls the tracker, sends it home when the
// beam is lost (not while a home runs) and cycles its guide pictures; hiding the page stops the
// poll.
class BirdbathAlignPage : public QWizardPage
{
    Q_OBJECT

public:
    static constexpr int kPollMs = 50;
    static constexpr int kGuideTicks = 20;

    ~BirdbathAlignPage() override;

    void setVisible(bool visible) override;
    bool validatePage() override;
    int nextId() const override;

    // The Pick of custom button 1 while the page is current.
    void pick();

    bool verified = false;
    bool failHold = false;
    int pickCount = 0;
    REALTIME_INFO target1Data;
    REALTIME_INFO target2Data;

protected:
    struct Setup
    {
        int pageId;
        int nextPageId;
        const char *title;
        const char *watermark;
        const char *passWatermark;
        const char *failWatermark;
        QList<const char *> guideCycle;
        QStringList rowLabels;
        OperatorStep firstTarget;   // what the operator is asked for Target 1
    };

    BirdbathAlignPage(ProcedureHost *host, const Setup &setup);
    // Row titles of a table of X, Y, Z in the host's length unit.
    static QStringList coordinateRows(ProcedureHost *host);
    // The form's widgets, handed over by the page once its form is set up.
    void attachForm(TextWidget *trk1Val, TextWidget *trk2Val, QTableWidget *table);

    void timerEvent(QTimerEvent *event) override;

    // The page's own parts.
    virtual void shown() {}
    // Pick lines in the tracker log: X, Y, Z in the display unit.
    virtual void logPick(const REALTIME_INFO &record);
    virtual QList<double> columnValues(const REALTIME_INFO &record) const;
    // Tests the pair (and logs what the page logs); true on a pass.
    virtual bool testPair() = 0;
    virtual void passed() {}
    virtual void failed() {}
    virtual void beamLost() {}

    ProcedureHost *host;
    convert_unit units;
    LivePoll poll;
    PageWatermark watermark;
    PageButtons buttons;
    int smrIndex = 0;

private:
    void resetPicks();
    bool readPickRecord(REALTIME_INFO &record);
    void fillColumn(int column, const REALTIME_INFO &record);
    void judge();
    void showGuidePicture();

    Setup setup;
    TextWidget *prompt1 = nullptr;
    TextWidget *prompt2 = nullptr;
    QTableWidget *table = nullptr;
    void stopPolling();

    // One home per loss of the beam; after a failed home none until the user asks (nestWait).
    BeamLossRehome rehome{1};
    NestWaitNote *nestWait = nullptr;
    int tickCount = 0;
    int guidePhase = 0;
};
