#pragma once

#include <QString>

namespace orv {

// Texts of the library's result codes.
class ErrorCatalog {
public:
    // The text of a code; known is false for a code the library does not have, whose text
    // is then a generic one naming the code.
    static QString text(int code, bool* known = nullptr);
};

}  // namespace orv
