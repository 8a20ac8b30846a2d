#pragma once

#include <QByteArray>

// Fixed-point formatting of a float, byte for byte what QString::arg(double(value), width, 'f',
// decimals) writes, without its cost: a float times a power of ten up to 10^9 is an exact 64-bit
// integer product followed by one rounded shift. Like QString::arg, an exact binary tie rounds away
// from zero (0.015625 to 5 decimals is "0.01563") and negative zero is written without a sign,
// while a negative value that rounds to zero keeps it ("-0.00000"). Non-finite values, more than 9
// decimals and numbers too large for that product go to QString::arg itself.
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
