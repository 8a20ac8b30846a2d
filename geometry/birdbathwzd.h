#pragma once

#include "PrmWriteBack.h"
#include "ProcedureWizard.h"

#include <orvinterface/ORVRecords.h>

#include <QList>

class BirdbathSetupPage;
class CORVDevice;
class QAbstractButton;
class bbMeasOut;
class bbPreintrowzd;
class bbinputdist;
class bbintropagewzd;
class bbresultwzd;
class bbscalebar;
class bbtrkaligninsidewzd;
class bbtrkalignsbarwzd;
class bbtrkalignwzd;
class bbtrkinsidewzd;

// The birdbath calibration: the distance between two targets measured with the tracker
// outside and between them (conventional route), or the two ends of a scale bar of known
// length (scale-bar route), for up to three SMR sizes; Finish writes one birdbath distance
// correction per applied size and the air temperature into the tracker's PRM file.
class birdbathwzd : public ProcedureWizard
{
    Q_OBJECT

public:
    enum PageId {
        MethodPage = 0,
        SetupIntroPage = 1,
        OutsideAlignPage = 2,
        OutsideMeasurePage = 3,
        InsideCommentsPage = 4,
        InsideAlignPage = 5,
        InsideMeasurePage = 6,
        ScaleBarCommentsPage = 7,
        ScaleBarLengthPage = 8,
        ScaleBarAlignPage = 9,
        ScaleBarMeasurePage = 10,
        ResultPage = 11,
    };

    explicit birdbathwzd(ProcedureHost *host);
    ~birdbathwzd() override;

    void captureSetup(TCKDATAMASK &mask, unsigned &count) const;

    void accept() override;

    bool scaleBarRoute = false;

    bbPreintrowzd *methodPage() const { return page0; }
    bbintropagewzd *setupIntroPage() const { return page1; }
    bbMeasOut *outsidePage() const { return page3; }
    bbtrkinsidewzd *insidePage() const { return page6; }
    bbinputdist *lengthPage() const { return page8; }
    bbscalebar *scaleBarPage() const { return page10; }
    bbresultwzd *resultPage() const { return page11; }

private:
    QList<QAbstractButton *> holdButtons();
    static int readyToWrite(CORVDevice *device, REALTIME_INFO &record);
    bool writeBack();
    QList<PrmWriteBack::Update> updatesOf(const REALTIME_INFO &record, int homeSmrIndex) const;
    void writeReport();

    bbPreintrowzd *page0;
    bbintropagewzd *page1;
    bbtrkalignwzd *page2;
    bbMeasOut *page3;
    bbtrkaligninsidewzd *page5;
    bbtrkinsidewzd *page6;
    bbresultwzd *page11;
    BirdbathSetupPage *page4;
    BirdbathSetupPage *page7;
    bbinputdist *page8;
    bbtrkalignsbarwzd *page9;
    bbscalebar *page10;
    unsigned captureCount = 6;
    TCKDATAMASK captureMask = TCKDATAMASK(0xE01C);
    int savedSmrIndex;
    bool finishing = false;
    // One write-back for the whole wizard: it remembers the corrections a failed undo left
    // applied on the tracker, so that a later Finish stores them instead of adding them again.
    PrmWriteBack prmWrite;
    QList<PrmWriteBack::Update> heldUpdates;   // the updates of the Finish that left them
};
