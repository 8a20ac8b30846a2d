#pragma once

#include "DeviceHost.h"
#include "ReportHost.h"
#include "SettingsHost.h"
#include "TaskReportSource.h"

// All that the procedures and dialogs use of the window that opens them. The main window
// implements it; tests use a small fake over the simulated tracker. A window that needs only
// part of it takes the narrow interface instead (DeviceHost, ReportHost, SettingsHost).
class ProcedureHost : public DeviceHost, public ReportHost, public SettingsHost
{
};
