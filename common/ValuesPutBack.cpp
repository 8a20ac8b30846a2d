/*
 * Writes a set of values back to the tracker, reads what is then in force and turns the two
 * results into one outcome. An attempt by run either releases the hold or records in it what the
 * tracker runs on, and untilBackOrClosed repeats run until it succeeds or the user gives up. The
 * message texts are built from what the last run left in the members, so they describe that
 * attempt.
 */
#include "ValuesPutBack.h"

#include "AppVersion.h"
#include "DeviceReason.h"
#include "MessageBox.h"
#include "ProvisionalValues.h"

#include <orvinterface/ORVErrors.h>

#include <QCoreApplication>

#include <utility>

ValuesPutBack::ValuesPutBack(ProvisionalValues &provisional, CORVDevice *trackerDevice, Values putBackValues)
    : hold(provisional), device(trackerDevice), values(std::move(putBackValues))
{
}

ValuesPutBack::Outcome ValuesPutBack::run()
{
    // A missing write function counts as a refusal for want of a connection, so the attempt can
    // still be judged.
    lastRefusal = values.write ? values.write() : Refusal{ORV_ERR_NOT_CONNECTED, QString()};
    // Read even after a refusal: some calls may have gone through before it, and judge needs to
    // know what is in force.
    lastReading = readBack();
    // Stored before standingText is called below, which picks its text by this outcome.
    last = judge(lastRefusal, lastReading);
    if (last == Outcome::Back)
        hold.release();
    else
        hold.putBackFailed(standingText());
    return last;
}

ValuesPutBack::Reading ValuesPutBack::readBack()
{
    if (!values.read)
        return Reading{ORV_ERR_NOT_CONNECTED, false, QString()};
    return ProvisionalValues::readInForce(values.read);
}

ValuesPutBack::Outcome ValuesPutBack::judge(const Refusal &refusal, const Reading &inForce)
{
    const bool written = refusal.result == ORV_OK;
    if (inForce.result != ORV_OK) {
        // The reason shown is the first failure: the refused call if there was one, the failed
        // read only when the write went through.
        why = DeviceReason::of(device, written ? inForce.result : refusal.result);
        return Outcome::Unknown;
    }
    if (inForce.own) {
        why = written ? QString() : DeviceReason::of(device, refusal.result);
        // For example, a refused write with the user's own values read back gives Back if
        // readShowsEveryCall is set, and BackPartly if not.
        return written || values.readShowsEveryCall ? Outcome::Back : Outcome::BackPartly;
    }
    why = written ? tr("The tracker reports other values than those written back.") : DeviceReason::of(device, refusal.result);
    return Outcome::NotBack;
}

// What the hold tells the other writes and procedures the tracker runs on.
QString ValuesPutBack::standingText() const
{
    switch (last) {
    case Outcome::NotBack:
        return lastReading.text;
    case Outcome::Unknown:
        return ProvisionalValues::unreadValuesText();
    case Outcome::BackPartly:
        return tr("its own values, though it refused to %1").arg(lastRefusal.step);
    case Outcome::Back:
        break;
    }
    return QString();
}

QString ValuesPutBack::notBackText() const
{
    switch (last) {
    case Outcome::NotBack:
        return tr("%1 could not be put back: %2 The tracker runs on %3 instead of its own %4, and no procedure "
                  "writes its PRM file until they are back.")
            .arg(values.name, why, lastReading.text, values.ownText);
    case Outcome::Unknown:
        return tr("%1 could not be put back: %2 Which values the tracker runs on could not be read (its own are "
                  "%3), and no procedure writes its PRM file until they are confirmed back.")
            .arg(values.name, why, values.ownText);
    case Outcome::BackPartly:
        return tr("%1 are back in force, but the tracker refused to %2: %3 No procedure writes its PRM file "
                  "until the put-back has gone through.")
            .arg(values.name, lastRefusal.step, why);
    case Outcome::Back:
        break;
    }
    return QString();
}

QString ValuesPutBack::notBackRetryOrCloseText() const
{
    const QString advice = tr("Retry to try again, or Close: the window closes and the tracker keeps what is in force "
                              "until it restarts or is connected again (%1), which reloads its PRM file.")
                               .arg(ProvisionalValues::reconnectText());
    return notBackText() + QLatin1String("\n\n") + advice;
}

bool ValuesPutBack::untilBackOrClosed(QWidget *window, const std::function<QString()> &told)
{
    while (run() != Outcome::Back) {
        const MessageBox::Button answer =
            MessageBox::warning(window, QCoreApplication::translate("MainWindow", appTitle), told(),
                                QMessageBox::Retry | QMessageBox::Close, QMessageBox::Retry);
        // Any answer but Retry counts as Close; the hold is then given up, not released.
        if (answer != QMessageBox::Retry) {
            hold.abandon();
            return false;
        }
    }
    return true;
}
