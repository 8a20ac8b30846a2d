#include "AdmFormat.h"

#include <cstdio>

QString AdmFormat::cell(double value)
{
    char buffer[kCellBufferSize];
    const int length = writeCell(buffer, value);
    return QString::fromLatin1(buffer, length);
}

int AdmFormat::writeCell(char *buffer, double value)
{
    const int length = std::snprintf(buffer, kCellBufferSize, "%*.*f", kCellWidth, kCellDecimals, value);
    if (length < 0)
        return 0;
    return length < kCellBufferSize ? length : kCellBufferSize - 1;
}
