#pragma once

#include <QString>

namespace orv {

// Texts of the library's result codes, in the language of the program's translators (context
// "ORVInterface", as every text the library shows).
class ErrorCatalog {
public:
    // The text of a code; known is false for a code the library does not have, whose text
    // is then a generic one naming the code.
    static QString text(int code, bool* known = nullptr);
    // The title of the messages the library shows.
    static QString caption();
};

}  // namespace orv
