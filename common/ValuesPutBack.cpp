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
    const int written = values.write ? values.write() : int(ORV_ERR_NOT_CONNECTED);
    lastReading = readBack();
    last = judge(written, lastReading);
    if (last == Outcome::Back || last == Outcome::BackPartly)
        hold.release();
    else
        hold.putBackFailed(last == Outcome::NotBack ? lastReading.text : tr("values that could not be read"));
    return last;
}

// A read that the tracker refuses once is tried again before the values count as unknown.
ValuesPutBack::Reading ValuesPutBack::readBack()
{
    if (!values.read)
        return Reading{ORV_ERR_NOT_CONNECTED, false, QString()};
    Reading reading = values.read();
    if (reading.result != ORV_OK)
        reading = values.read();
    return reading;
}

ValuesPutBack::Outcome ValuesPutBack::judge(int writeResult, const Reading &inForce)
{
    const bool written = writeResult == ORV_OK;
    if (inForce.result != ORV_OK) {
        why = DeviceReason::of(device, written ? inForce.result : writeResult);
        return Outcome::Unknown;
    }
    if (inForce.own) {
        why = written ? QString() : DeviceReason::of(device, writeResult);
        return written ? Outcome::Back : Outcome::BackPartly;
    }
    why = written ? tr("The tracker reports other values than those written back.") : DeviceReason::of(device, writeResult);
    return Outcome::NotBack;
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
    case Outcome::Back:
    case Outcome::BackPartly:
        break;
    }
    return QString();
}

QString ValuesPutBack::notBackRetryOrCloseText() const
{
    const QString advice = tr("Retry to try again, or Close: the window closes and the tracker keeps the values in force "
                              "until it restarts or is connected again (Operations > Disconnect, then Connect), which "
                              "reloads its PRM file.");
    return notBackText() + QLatin1String("\n\n") + advice;
}

bool ValuesPutBack::untilDoneOrClosed(QWidget *window, const std::function<bool(Outcome)> &done,
                                      const std::function<QString()> &told)
{
    while (!done(run())) {
        const MessageBox::Button answer =
            MessageBox::warning(window, QCoreApplication::translate("MainWindow", appTitle), told(),
                                QMessageBox::Retry | QMessageBox::Close, QMessageBox::Retry);
        if (answer != QMessageBox::Retry) {
            hold.abandon();
            return false;
        }
    }
    return true;
}
