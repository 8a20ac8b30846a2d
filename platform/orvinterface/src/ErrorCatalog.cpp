/*
 * Turns a result code into a sentence for the user. A switch picks the English source text, and
 * the program's translators are asked for it at the moment of the call, so a change of language
 * shows in the next text.
 */
#include "ErrorCatalog.h"

#include "ORVErrors.h"

#include <QCoreApplication>

namespace orv {

QString ErrorCatalog::text(int code, bool* known)
{
    // Stays null unless a case matches, which is how the code after the switch tells a known code
    // from an unknown one.
    const char* message = nullptr;
    switch (code) {
    // QT_TRANSLATE_NOOP only marks the literal for Qt's string extraction and leaves it in
    // English. The text and its context are the lookup key, so changing either here loses the
    // existing translation until the translation files follow.
    case ORV_OK: message = QT_TRANSLATE_NOOP("ORVInterface", "The operation completed successfully."); break;
    case ORV_ERR_NOT_CONNECTED: message = QT_TRANSLATE_NOOP("ORVInterface", "No tracker is connected."); break;
    case ORV_ERR_TASK_RUNNING: message = QT_TRANSLATE_NOOP("ORVInterface", "The tracker is busy with another task. Wait until it ends or abort it."); break;
    case ORV_ERR_TASK_ABORTED: message = QT_TRANSLATE_NOOP("ORVInterface", "The task was aborted."); break;
    case ORV_ERR_UNREACHABLE: message = QT_TRANSLATE_NOOP("ORVInterface", "The tracker does not answer at this address. Check the address and the network cable."); break;
    case ORV_ERR_INVALID_ADDRESS: message = QT_TRANSLATE_NOOP("ORVInterface", "The tracker address is not a valid IPv4 address."); break;
    // CaptureFifo::arm() gives this code for a null buffer, a zero count, an empty mask or a
    // continuous rate code above 60000.
    case ORV_ERR_INVALID_ARGUMENT: message = QT_TRANSLATE_NOOP("ORVInterface", "The tracker refused the command: an argument is missing or out of range."); break;
    case ORV_ERR_BEAM_BROKEN: message = QT_TRANSLATE_NOOP("ORVInterface", "The laser beam is broken. Bring the target back into the beam or home the tracker."); break;
    case ORV_ERR_TARGET_NOT_FOUND: message = QT_TRANSLATE_NOOP("ORVInterface", "No target was found in the search area."); break;
    case ORV_ERR_NO_ACCESSORY: message = QT_TRANSLATE_NOOP("ORVInterface", "The operation needs an accessory that is not attached to the tracker."); break;
    // CaptureFifo tests for this before the mode and the room left, so it wins when several
    // reasons apply.
    case ORV_ERR_CAPTURE_NOT_ARMED: message = QT_TRANSLATE_NOOP("ORVInterface", "No data capture is armed."); break;
    // Comes from arm() for a mode it does not take, and also from a call that does not fit the
    // armed mode, such as pulse() in a continuous capture.
    case ORV_ERR_CAPTURE_MODE: message = QT_TRANSLATE_NOOP("ORVInterface", "The tracker does not support this capture mode here."); break;
    // Also returned while some of those records are still pending and not yet in the buffer.
    case ORV_ERR_CAPTURE_FULL: message = QT_TRANSLATE_NOOP("ORVInterface", "The data capture already holds every record it was armed for."); break;
    case ORV_ERR_POWER_DISABLED: message = QT_TRANSLATE_NOOP("ORVInterface", "The motor power of the tracker is disabled."); break;
    case ORV_ERR_PRM_WRITE: message = QT_TRANSLATE_NOOP("ORVInterface", "The parameter file could not be written to the tracker."); break;
    case ORV_ERR_NOT_SUPPORTED: message = QT_TRANSLATE_NOOP("ORVInterface", "This tracker does not support the operation."); break;
    case ORV_ERR_TIMEOUT: message = QT_TRANSLATE_NOOP("ORVInterface", "The tracker did not answer in time."); break;
    case ORV_ERR_ANGLE_RANGE: message = QT_TRANSLATE_NOOP("ORVInterface", "The requested position lies outside the angle range of the tracker head."); break;
    case ORV_ERR_NO_LEVEL_FRAME: message = QT_TRANSLATE_NOOP("ORVInterface", "No virtual level frame has been measured."); break;
    case ORV_ERR_NO_MEASUREMENT: message = QT_TRANSLATE_NOOP("ORVInterface", "No accessory measurement is available yet."); break;
    case ORV_ERR_TASK_FAILED: message = QT_TRANSLATE_NOOP("ORVInterface", "The tracker could not complete the task."); break;
    case ORV_ERR_PROBE_LIBRARY: message = QT_TRANSLATE_NOOP("ORVInterface", "The probe compensation library KVInterface could not be loaded, or it cannot read the probe's parameter file."); break;
    case ORV_ERR_NO_SPLINE_FILE: message = QT_TRANSLATE_NOOP("ORVInterface", "The ADM spline file was not found on the tracker. ADM distances cannot be verified."); break;
    case ORV_ERR_NO_TARGET_IN_NEST: message = QT_TRANSLATE_NOOP("ORVInterface", "The home found no target in the birdbath nest. Put the target into the nest and home again."); break;
    case ORV_ERR_HEAD_NOT_CALIBRATED: message = QT_TRANSLATE_NOOP("ORVInterface", "The encoder read head has not been calibrated yet, so it has no correction to switch. Calibrate the read head first."); break;
    case ORV_ERR_NO_TARGET_AT_POSITION: message = QT_TRANSLATE_NOOP("ORVInterface", "The remote home found no target at its position. Put the target at the remote home position and home again."); break;
    case ORV_ERR_WRITE_REFUSED: message = QT_TRANSLATE_NOOP("ORVInterface", "The tracker refused the parameter write and kept the values it had."); break;
    case ORV_ERR_NO_SIGMA_RESULT: message = QT_TRANSLATE_NOOP("ORVInterface", "No new sigma measurement result is available yet."); break;
    case ORV_ERR_SIGMA_NOT_STARTED: message = QT_TRANSLATE_NOOP("ORVInterface", "The sigma measurement has not been started."); break;
    // A new code needs a case of its own above, or it ends up here and gets the generic text.
    default: break;
    }
    // known is optional and may be null; when given, it is set on both paths out.
    if (known)
        *known = message != nullptr;
    // The number goes in after the translation, because the lookup needs the fixed text with its
    // %1 still in place. Code 4711 then ends the sentence as "(code 4711)".
    if (!message)
        return QCoreApplication::translate("ORVInterface", "Unknown tracker error (code %1).").arg(code);
    // message is a run-time value that string extraction cannot read, so this works only for texts
    // marked in the switch. Without a translation the English text comes back.
    return QCoreApplication::translate("ORVInterface", message);
}

QString ErrorCatalog::caption()
{
    return QCoreApplication::translate("ORVInterface", "ORV Tracker");
}

}  // namespace orv
