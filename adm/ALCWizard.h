#pragma once

#include "GlobalData.h"
#include "PrmWriteBack.h"
#include "ProcedureWizard.h"
#include "ProvisionalValues.h"
#include "TaskFailureClaim.h"
#include "ValuesPutBack.h"
#include "trkDialog.h"

#include <memory>

class ALCIntroPage;
class ALCProcPage;
class ALCProcStablePt;
class ALCResultPage;
class CDevController;
class CORVDevice;
struct TASK_RESULT;

// The ADM calibration: points taken at several distances, ADM minus IFM fitted as a line of the
// ADM distance, the two coefficients and a new birdbath offset written into the tracker's PRM
// file. Modeless; the main window creates it once and restarts it for every run.
//
// From the introduction on, the tracker runs in ADM calibration mode with its ADM correction
// zeroed. Finish writes the new parameters; Cancel, an unusable result, closing the wizard or
// destroying it puts back the parameters in force when the mode was entered. Until they are
// confirmed back, the wizard holds them as provisional (no other write may store them); where the
// tracker refuses, the user retries or closes the wizard, the hold then standing until a new
// connection finds the zeroed correction gone. Once they are back nothing of the run is left to
// put back: a tracker made fresh or connected after that never gets them.
class ALCWizard : public ProcedureWizard
{
    Q_OBJECT

public:
    enum PageId { IntroPageId = 0, ManualPageId = 1, StablePageId = 2, ResultPageId = 3 };

    explicit ALCWizard(ProcedureHost *host);
    ~ALCWizard() override;

    void accept() override;
    void reject() override;

    void enterCalibrationMode();
    bool inCalibrationMode() const { return calibrationModeOn; }
    // The zeroed ADM correction in force for this run only: no other write may store it.
    const ProvisionalValues &provisionalValues() const { return provisional; }
    // When a tracker other than the one the run started on answers now, ends the wizard with a
    // message and without touching either tracker, and answers true. The pages ask this before
    // each step that talks to the tracker.
    bool endIfTrackerChanged();

    ALCIntroPage *introPage() const { return pageIntro; }
    ALCResultPage *resultPage() const { return pageResult; }

    int smrIndex = 0;
    AdmUserParams savedParams;
    trkDialog distanceWindow;
    bool cancelled = false;

public slots:
    void homingDone(TASK_RESULT *result);

private:
    void stopCurrentPagePolling();
    // Cancel's work: the pages stop, the parameters go back and the home that closes the wizard
    // starts; false where the user closed the wizard with the parameters not put back.
    bool cancelRun(const QString &why = QString());
    // Cancel's home has brought the tracker home, or did not start: the wizard no longer closes
    // on a home.
    void stopWaitingForCancelHome();
    void setCalibrationMode(bool on);
    static ProvisionalValues::Reading zeroedCorrectionInForce(CORVDevice *device);
    int zeroCorrection(CDevController &controller, AdmUserParams &working);
    // Puts back the parameters in force when the run began, asking Retry/Close while the tracker
    // refuses. True once they are back (or belong to no tracker connected now); false after Close:
    // the wizard has closed, the tracker keeping what is in force until a new connection finds the
    // zeroed correction gone.
    bool putBackOrClose(const QString &before);
    // The wizard is going: one attempt, without a question.
    void putBackQuietly();
    bool savedParametersBelongHere() const;
    ValuesPutBack savedParametersPutBack();
    ValuesPutBack::Refusal putBackCalls();
    ValuesPutBack::Reading parametersInForce() const;
    static QString parametersText(const AdmUserParams &params);
    static QString putBackFailedText(const ValuesPutBack &putBack, const QString &before);
    void closeLeavingParameters();
    void endForChangedTracker(int trackerNow);
    void endUnsaved(int readResult);
    void closeWithMessage(const QString &text);
    CORVDevice *device() const;
    QString deviceReason(int result) const;
    int connectedTrackerId() const;   // -1 when none answers
    bool refuseUnusableResult();
    // Finish: each step is false after a failure, whose reason finishFailure then holds.
    bool deviceAgreed(int result, const QString &step);
    bool homeForFinish();
    // The new parameters (and the birdbath offset read on the way) put in force; 0, or the
    // result of the step that failed.
    int writeNewParameters(float *newCoef, float &offset);
    bool writeFinalParameters(float *newCoef, float &offset);
    void leaveCalibrationMode(const float *newCoef, float offset);
    QString finishFailureCause(int result, bool atUpload);
    // What the current page's note asks after a failed home of the wizard's own, as its box does.
    void adviseNestWait(const QString &instruction);
    QString closesOnceHomed() const;

    ProcedureHost *owner;
    ALCIntroPage *pageIntro;
    ALCProcPage *pageManual;
    ALCProcStablePt *pageStable;
    ALCResultPage *pageResult;
    bool calibrationModeOn = false;
    ProvisionalValues provisional;
    PrmWriteBack finishWrite;   // kept from one Finish to the next: the log tells a retry's outcome
    QString finishFailure;
    int finishResult = 0;
    int savedForTrackerId = -1;   // the tracker savedParams were read from
    // From Cancel until the tracker has homed, a failed home is the wizard's to tell.
    std::unique_ptr<TaskFailureClaim> cancelHomeFailure;
    // Finish gave up on its home and aborted it: the abort's report, which may still come, is
    // told by Finish.
    std::unique_ptr<TaskFailureClaim> abortedFinishHome;
};
