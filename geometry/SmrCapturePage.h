#pragma once

#include "BeamLossRehome.h"
#include "LivePoll.h"
#include "PageButtons.h"
#include "SmrCheckReport.h"
#include "TriggeredCapture.h"

#include <QStringList>
#include <QWizardPage>

namespace Ui {
class smrCheckBB;
}

class ProcedureHost;
class SMRCheckWzd;

// A measuring page of the SMR check: each Pick, taken only while the tracker has a valid
// distance, triggers one record of a capture armed when the page is shown; once that record is
// in with a valid distance the pick counts and the page logs and tables the live position of
// the Pick (a record that lost the beam counts nothing and the point is picked again). With
// every pick counted the page evaluates their records (the spread goes to the tracker log) and
// only then offers Next. While the tracker is not tracking it is sent home, never while a home runs.
class SmrCapturePage : public QWizardPage
{
    Q_OBJECT

public:
    struct Setup
    {
        int id;
        const char *title;
        const char *groupTitle;
        int records;             // picks and records of the page
        const char *completePicture;
    };

    static constexpr int pollMs = 50;
    static constexpr int kMostRecords = 6;

    SmrCapturePage(ProcedureHost *host, const Setup &setup);
    ~SmrCapturePage() override;

    void setVisible(bool visible) override;
    bool validatePage() override;
    bool isComplete() const override;
    int nextId() const override;

    int picksTaken() const { return pickCount; }
    bool evaluated() const { return isEvaluated; }
    void pick();

protected:
    void timerEvent(QTimerEvent *event) override;

    // The label of the pick (empty on the 3 m page), its guide picture and the prompt.
    virtual QString pickLabel(int index) const = 0;
    virtual const char *guidePicture(int index) const = 0;
    virtual QString prompt(int index) const = 0;
    virtual QString shownLogLine() const = 0;
    virtual quint32 armedRecords(unsigned setupCount) const = 0;
    // The evaluated records (X, Y, Z, ADM intensity), count of them.
    virtual void evaluatedRecords(const SmrCheckReport::Record *records, int count) = 0;

    QStringList rowLabels;

private:
    SMRCheckWzd *smrWizard() const;
    void arm();
    void evaluate();
    void collectPick();
    void takePick(const REALTIME_INFO &record);
    void fillRow(const REALTIME_INFO &info);
    void showPrompt();

    Setup setup;
    Ui::smrCheckBB *ui;
    ProcedureHost *host;
    LivePoll poll;
    PageButtons buttons;
    TriggeredCapture capture;
    BeamLossRehome rehome;
    int currentSize = 0;
    int pickCount = 0;
    bool isEvaluated = false;
    REALTIME_INFO liveAtPick;
    REALTIME_INFO taken[kMostRecords];
};
