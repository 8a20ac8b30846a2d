#pragma once

#include "ProcedureWizard.h"

#include <orvinterface/ORVRecords.h>

class SMRCheckBB;
class SMRCheckBBAway;
class SMRCheckInputInfo;
class SMRCheckResult;

// The SMR check: the SMR's serial number and size, six picks in the birdbath nest (one per
// orientation) and one 3 m away; the spread goes to the tracker log and the six positions to
// the report on Finish. The check gives no verdict.
class SMRCheckWzd : public ProcedureWizard
{
    Q_OBJECT

public:
    enum PageId { InputPageId = 0, BirdbathPageId, AwayPageId, ResultPageId };

    explicit SMRCheckWzd(ProcedureHost *host);
    ~SMRCheckWzd() override;

    // The capture of the picks: X, Y, Z and ADM intensity, six records.
    void captureSetup(TCKDATAMASK &mask, unsigned &count) const;

    SMRCheckInputInfo *inputPage = nullptr;
    SMRCheckBB *birdbathPage = nullptr;
    SMRCheckBBAway *awayPage = nullptr;
    SMRCheckResult *resultPage = nullptr;

private:
    unsigned captureCount = 6;
    TCKDATAMASK captureMask = TCKDATAMASK(0x20E000);
};
