#include "ErrorCatalog.h"

#include "ORVErrors.h"

namespace orv {

QString ErrorCatalog::text(int code, bool* known)
{
    const char* message = nullptr;
    switch (code) {
    case ORV_OK: message = "The operation completed successfully."; break;
    case ORV_ERR_NOT_CONNECTED: message = "No tracker is connected."; break;
    case ORV_ERR_TASK_RUNNING: message = "The tracker is busy with another task. Wait until it ends or abort it."; break;
    case ORV_ERR_TASK_ABORTED: message = "The task was aborted."; break;
    case ORV_ERR_UNREACHABLE: message = "The tracker does not answer at this address. Check the address and the network cable."; break;
    case ORV_ERR_INVALID_ADDRESS: message = "The tracker address is not a valid IPv4 address."; break;
    case ORV_ERR_INVALID_ARGUMENT: message = "The tracker refused the command: an argument is missing or out of range."; break;
    case ORV_ERR_BEAM_BROKEN: message = "The laser beam is broken. Bring the target back into the beam or home the tracker."; break;
    case ORV_ERR_TARGET_NOT_FOUND: message = "No target was found in the search area."; break;
    case ORV_ERR_NO_ACCESSORY: message = "The operation needs an accessory that is not attached to the tracker."; break;
    case ORV_ERR_CAPTURE_NOT_ARMED: message = "No data capture is armed."; break;
    case ORV_ERR_CAPTURE_MODE: message = "The tracker does not support this capture mode here."; break;
    case ORV_ERR_CAPTURE_FULL: message = "The data capture already holds every record it was armed for."; break;
    case ORV_ERR_POWER_DISABLED: message = "The motor power of the tracker is disabled."; break;
    case ORV_ERR_PRM_WRITE: message = "The parameter file could not be written to the tracker."; break;
    case ORV_ERR_NOT_SUPPORTED: message = "This tracker does not support the operation."; break;
    case ORV_ERR_TIMEOUT: message = "The tracker did not answer in time."; break;
    case ORV_ERR_ANGLE_RANGE: message = "The requested position lies outside the angle range of the tracker head."; break;
    case ORV_ERR_NO_LEVEL_FRAME: message = "No virtual level frame has been measured."; break;
    case ORV_ERR_NO_MEASUREMENT: message = "No accessory measurement is available yet."; break;
    case ORV_ERR_TASK_FAILED: message = "The tracker could not complete the task."; break;
    case ORV_ERR_PROBE_LIBRARY: message = "The probe compensation library KVInterface could not be loaded, or it cannot read the probe's parameter file."; break;
    case ORV_ERR_NO_SPLINE_FILE: message = "The ADM spline file was not found on the tracker. ADM distances cannot be verified."; break;
    case ORV_ERR_NO_SIGMA_RESULT: message = "No new sigma measurement result is available yet."; break;
    case ORV_ERR_SIGMA_NOT_STARTED: message = "The sigma measurement has not been started."; break;
    default: break;
    }
    if (known)
        *known = message != nullptr;
    if (!message)
        return QStringLiteral("Unknown tracker error (code %1).").arg(code);
    return QString::fromLatin1(message);
}

}  // namespace orv
