#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class CORVDevice;
class ProvisionalValues;
class QWidget;

// Puts the user's values back in force after a procedure's run on provisional values, and believes
// it only once the tracker reads them back: the hold on the provisional values ends then. Where
// they are not back, the hold records what the tracker runs on (or that it could not be read) and
// the messages say so; they never name the user's own values as the ones in the way.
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

    struct Values
    {
        QString name;                    // as a message's subject, e.g. "The ADM parameters"
        QString ownText;                 // the user's own values, as the messages name them
        std::function<int()> write;      // the calls that put them back: 0, or the first refusal's result
        std::function<Reading()> read;   // the values in force
    };

    enum class Outcome {
        Back,         // read back as the user's own: the hold has ended
        BackPartly,   // read back as the user's own, but a call of the put-back was refused
        NotBack,      // the tracker runs on other values
        Unknown,      // the values in force could not be read
    };

    ValuesPutBack(ProvisionalValues &hold, CORVDevice *device, Values values);

    Outcome run();
    Outcome outcome() const { return last; }
    // Why the last run did not put them (wholly) back: the device's reason or the read-back's.
    const QString &reason() const { return why; }
    // What the tracker runs on instead of the user's values; empty after Back or BackPartly.
    QString notBackText() const;
    // notBackText with the advice of a Retry/Close box: what Close leaves in force, and what ends that.
    QString notBackRetryOrCloseText() const;

    // Runs until `done` holds of the outcome, asking Retry/Close over the window in between with
    // the text `told` gives. True once done; false after Close: the hold stays on the tracker,
    // given up by its procedure, until a new connection ends it.
    bool untilDoneOrClosed(QWidget *window, const std::function<bool(Outcome)> &done,
                           const std::function<QString()> &told);

private:
    Reading readBack();
    Outcome judge(int writeResult, const Reading &inForce);

    ProvisionalValues &hold;
    CORVDevice *device;
    Values values;
    Outcome last = Outcome::Unknown;
    Reading lastReading;
    QString why;
};
