#pragma once

// Result codes of the device library. 0 is success; every other value has a text
// (CORVDevice::getORVErrorMessage). Callers never branch on a particular code.
enum ORV_ERROR_CODE : int {
    ORV_OK = 0,
    ORV_ERR_NOT_CONNECTED = 1001,      // no tracker connected (or the connect task has not ended yet)
    ORV_ERR_TASK_RUNNING = 1002,       // a task is running; a second one is refused
    ORV_ERR_TASK_ABORTED = 1003,       // the task was aborted (AbortTask, disconnect)
    ORV_ERR_UNREACHABLE = 1004,        // nothing answers at the address
    ORV_ERR_INVALID_ADDRESS = 1005,    // the address is not a dotted IPv4 address
    ORV_ERR_INVALID_ARGUMENT = 1006,   // a null pointer, a zero count, a value out of range
    ORV_ERR_BEAM_BROKEN = 1007,        // the laser beam is broken (no target)
    ORV_ERR_TARGET_NOT_FOUND = 1008,   // the search found no target
    ORV_ERR_NO_ACCESSORY = 1009,       // the operation needs an accessory that is not attached
    ORV_ERR_CAPTURE_NOT_ARMED = 1010,  // trigger without an armed capture
    ORV_ERR_CAPTURE_MODE = 1011,       // capture mode not handled by this call
    ORV_ERR_CAPTURE_FULL = 1012,       // the armed capture already holds every record
    ORV_ERR_POWER_DISABLED = 1013,     // motor power is off
    ORV_ERR_PRM_WRITE = 1014,          // the parameter file could not be written
    ORV_ERR_NOT_SUPPORTED = 1015,      // this tracker does not offer the operation
    ORV_ERR_TIMEOUT = 1016,            // the tracker did not answer in time
    ORV_ERR_ANGLE_RANGE = 1017,        // position outside the head's angle range
    ORV_ERR_NO_LEVEL_FRAME = 1018,     // no virtual level frame has been measured
    ORV_ERR_NO_MEASUREMENT = 1019,     // no accessory measurement to read yet
    ORV_ERR_TASK_FAILED = 1020,        // generic task failure
    ORV_ERR_PROBE_LIBRARY = 1021,      // the probe compensation library cannot be loaded or refuses the probe's file
    ORV_ERR_NO_SPLINE_FILE = 1022,     // the ADM spline file is missing on the tracker
    ORV_ERR_NO_TARGET_IN_NEST = 1023,  // a home found no target in the birdbath nest of its SMR size
    ORV_ERR_HEAD_NOT_CALIBRATED = 1024, // an encoder read head's correction switched before it was calibrated
    ORV_ERR_NO_TARGET_AT_POSITION = 1025, // a remote home found no target at its position
    ORV_ERR_WRITE_REFUSED = 1026,      // the tracker refused a parameter write and changed nothing

    // Sigma measurement.
    ORV_ERR_NO_SIGMA_RESULT = 1050,    // no new sigma result since the last one read
    ORV_ERR_SIGMA_NOT_STARTED = 1051,  // the sigma measurement has not been started
};
