#pragma once

#include "ORVExport.h"

#include <QString>

#include <functional>

namespace orv {

enum class MessageSeverity { Information, Error };

// The library has no windows of its own: texts it shows (DisplayORVErrorMessage and the
// accessory information "dialogs") go through this hook. The program installs one that
// opens a message box; tests install one that records the text. With no hook installed
// (or after installing an empty one) the text is written to stderr.
// The hook runs on the thread that called the library operation.
using MessageHook = std::function<void(MessageSeverity severity, const QString& title, const QString& text)>;

// Installs the hook and returns the one installed before (empty for the stderr default).
ORVINTERFACE_EXPORT MessageHook setMessageHook(MessageHook hook);

}  // namespace orv
