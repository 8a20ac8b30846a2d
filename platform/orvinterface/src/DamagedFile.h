#pragma once

#include <QString>

namespace orv {

// A file of the simulated tracker that could not be read whole is never replaced: it is
// renamed beside itself first, "<name>.damaged", then ".damaged-2", ..., never over an earlier
// copy; a link is moved, not what it points to.
class DamagedFile {
public:
    // The new file name (without folder); empty when it could not be renamed.
    static QString keepAside(const QString& path);
};

}  // namespace orv
