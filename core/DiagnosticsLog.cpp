/*
 * Defines the category with warnings as its lowest enabled level, so debug and info notes need a
 * logging rule.
 */
#include "DiagnosticsLog.h"

Q_LOGGING_CATEGORY(veltarDiagnostics, "veltar.diagnostics", QtWarningMsg)
