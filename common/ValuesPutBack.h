#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class CORVDevice;
class ProvisionalValues;
class QWidget;

// Puts the user's values back in force after a procedure's run on provisional values, and believes
// it only once the tracker reads them back and accepted every call of the put-back: the hold on the
// provisional values ends then, and only then. Where they are not wholly back, the hold records what
// the tracker runs on (or that it could not be read) and the messages say so; they never name the
// user's own values as the ones in the way.
class ValuesPutBack
{
    Q_DECLARE_TR_FUNCTIONS(ValuesPutBack)

public:
    // The values in force, as the tracker reports them.
    struct Reading
    {
        int result = 0;     // the read's device result
        bool own = false;   // they are the user's own
        QString text;       // as the messages name them
    };

    // The first call of the put-back that the tracker refused, if any.
    struct Refusal
    {
        int result = 0;   // 0: every call went through
        QString step;     // what the refused call was to do, e.g. "leave ADM calibration mode"
    };

    struct Values
    {
        QString name;                    // as a message's subject, e.g. "The ADM parameters"
        QString ownText;                 // the user's own values, as the messages name them
        std::function<Refusal()> write;  // the calls that put them back, stopping at the first refusal
        std::function<Reading()> read;   // the values in force
        // The read shows everything the calls change: a refusal that leaves the user's values in
        // force left nothing else behind.
        bool readShowsEveryCall = false;
    };

    enum class Outcome {
        Back,         // read back as the user's own, nothing of the put-back left undone
        BackPartly,   // read back as the user's own, but a call whose effect the read does not show was refused
        NotBack,      // the tracker runs on other values
        Unknown,      // the values in force could not be read
    };

    ValuesPutBack(ProvisionalValues &hold, CORVDevice *device, Values values);

    // One attempt. The hold ends after Back, and stays after any other outcome.
    Outcome run();
    // What the tracker runs on instead of the user's values, and why; empty after Back.
    QString notBackText() const;
    // notBackText with the advice of a Retry/Close box: what Close leaves in force, and what ends that.
    QString notBackRetryOrCloseText() const;

    // Runs until the values are back, asking Retry/Close over the window in between with the text
    // `told` gives. True once back; false after Close: the hold stays on the tracker, given up by
    // its procedure, until a new connection ends it.
    bool untilBackOrClosed(QWidget *window, const std::function<QString()> &told);

private:
    Reading readBack();
    Outcome judge(const Refusal &refusal, const Reading &inForce);
    QString standingText() const;

    ProvisionalValues &hold;
    CORVDevice *device;
    Values values;
    Outcome last = Outcome::Unknown;
    Reading lastReading;
    Refusal lastRefusal;
    QString why;
};
