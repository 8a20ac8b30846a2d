#pragma once

#include "ORVMessageHook.h"

namespace orv {

// Shows a text through the installed hook (stderr when none). Call without holding locks:
// the hook may open a modal message box.
void showMessage(MessageSeverity severity, const QString& title, const QString& text);

}  // namespace orv
