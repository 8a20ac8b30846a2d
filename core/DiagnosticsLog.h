#pragma once

#include <QLoggingCategory>

// Notes for whoever investigates the program. Off unless switched on, e.g.
// QT_LOGGING_RULES="veltar.diagnostics.debug=true": a normal run prints nothing.
Q_DECLARE_LOGGING_CATEGORY(veltarDiagnostics)
