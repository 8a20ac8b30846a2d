/*
 * Maps a tracker task code to a translated display name through one switch, keeping no state.
 */
#include "TaskName.h"

#include <orvinterface/ORVRecords.h>

QString TaskName::of(int taskCode)
{
    switch (taskCode) {
    case ORV_TASK_CONNECT: return tr("Connect");
    case ORV_TASK_HOME: return tr("Home");
    // Both jog codes share one name, so the text cannot tell them apart.
    case ORV_TASK_JOG_BY:
    case ORV_TASK_JOG_TO: return tr("Jog");
    case ORV_TASK_TARGET_SEARCH: return tr("Target search");
    case ORV_TASK_ACC_SEARCH: return tr("Accessory search");
    case ORV_TASK_VIRTUAL_LEVEL: return tr("Virtual level");
    case ORV_TASK_BACKSIGHT_CHECK: return tr("Back-sight check");
    case ORV_TASK_QVC: return tr("QVC");
    case ORV_TASK_PROBE_MEASURE: return tr("Probe measurement");
    default: return tr("Task %1").arg(taskCode);
    }
}
