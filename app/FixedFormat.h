#pragma once

#include <QByteArray>

// Fixed-point formatting of a float, byte for byte what printf("%*.*f") writes for the value
// widened to double, without the cost of printf: a float times a power of ten up to 10^9 is an
// exact 64-bit integer product followed by one correctly rounded shift (ties to even, as glibc).
// Non-finite values, more than 9 decimals and numbers too large for that product go to snprintf.
class FixedFormat
{
public:
    static constexpr int maxLength = 64;   // enough for any float with up to 9 decimals

    // Writes at most maxLength characters to out (no terminating zero); returns their count.
    // Field widths above maxLength are treated as maxLength.
    static int write(char *out, float value, int width, int decimals);

    static void append(QByteArray &out, float value, int width, int decimals);

    static int writeInteger(char *out, qint64 value);
};
