#pragma once

// The program's own key in the current user's registry: user rights, working directory, last
// file path, the virtual level frame and the remote home positions.
inline constexpr const char *programRegistryKey = "HKEY_CURRENT_USER\\Software\\ORV Divavedud\\VeltarCal-Pro";
