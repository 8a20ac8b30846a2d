#pragma once
#include <string>

// The library's message texts by string id.
class KVResourceStrings {
public:
    static constexpr unsigned formatError = 620;
    static constexpr unsigned fileNotFound = 660;
    static constexpr unsigned caption = 661;

    // The text of id, or an empty string for an unknown id.
    static std::string text(unsigned id);
};
