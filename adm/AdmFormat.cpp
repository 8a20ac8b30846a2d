#include "AdmFormat.h"

#include <algorithm>
#include <charconv>
#include <cstring>

QString AdmFormat::cell(double value)
{
    char buffer[kCellBufferSize];
    const int length = writeCell(buffer, value);
    return QString::fromLatin1(buffer, length);
}

int AdmFormat::writeCell(char *buffer, double value)
{
    // Not printf: it writes the decimal separator of the user's locale, and a reading must read
    // as the table beside it and the files do. The widest double in fixed notation fits here.
    char digits[400];
    const std::to_chars_result written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, kCellDecimals);
    if (written.ec != std::errc())
        return 0;
    const int length = int(written.ptr - digits);
    const int padding = length < kCellWidth ? kCellWidth - length : 0;
    const int kept = std::min(length, kCellBufferSize - 1 - padding);
    std::memset(buffer, ' ', size_t(padding));
    std::memcpy(buffer + padding, digits, size_t(kept));
    buffer[padding + kept] = '\0';
    return padding + kept;
}
