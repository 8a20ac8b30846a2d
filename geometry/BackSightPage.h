#pragma once

#include "BackSightMeasurement.h"
#include "LivePoll.h"
#include "PageButtons.h"
#include "convert_unit.h"

#include <orvinterface/ORVRecords.h>

#include <QWizardPage>

class CoordinateDisplay;
class ProcedureHost;
class QLineEdit;

// What the measuring pages of the back-sight checks (front-back sight check, one-point QVC)
// share: the live poll of the tracker, the page's custom buttons, the back-sight check and the
// display units. Initialised, the page asks the operator to stand beyond 2 m, registers the
// check's completion field, shows the live angles and distance and starts its poll; it is
// complete only while no check runs. A page builds its form first and then hands its parts to
// setUpCheck.
class BackSightPage : public QWizardPage
{
    Q_OBJECT

public:
    static constexpr int pollMs = 100;

    ~BackSightPage() override;

    void initializePage() override;
    bool isComplete() const override;

    void getResult(D_VECTOR4 &angles, D_VECTOR2 &difference) const;
    bool checkRunning() const { return check->running(); }

    bool timedOut = false;   // the last check gave no result (time-out, failure, unreadable result)
    // Why the last check gave no result, as one or two sentences naming what happened.
    QString noResultReason() const;

protected:
    explicit BackSightPage(ProcedureHost *host);

    // Once the form is built: the page's title and watermark, its display of the live angles
    // and distance, and the hidden field the check fills when it ends.
    void setUpCheck(const QString &title, const char *watermarkPicture, CoordinateDisplay *display,
                    QLineEdit *completionField);
    // A check has ended; timedOut already says whether it gave a result.
    virtual void checkEnded(BackSightMeasurement::Outcome outcome) = 0;

    ProcedureHost *host;
    LivePoll poll;
    PageButtons buttons;
    BackSightMeasurement *check = nullptr;
    convert_unit units;

private:
    CoordinateDisplay *coordinates = nullptr;
};
