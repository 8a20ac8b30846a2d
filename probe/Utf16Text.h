#pragma once
#include <string>
#include <string_view>

// Conversions between the library's UTF-16 strings and the UTF-8 of file names and files.
class Utf16Text {
public:
    static std::string toUtf8(std::u16string_view text);
    // Invalid UTF-8 sequences become U+FFFD.
    static std::u16string fromUtf8(std::string_view text);
    // Length of a terminated UTF-16 string, at most limit units (a missing terminator stops there).
    static std::size_t boundedLength(const char16_t* text, std::size_t limit);
};
