/*
 * Turns a float into decimal text with integer arithmetic. The value is split into a mantissa and
 * a power of two, scaled to a whole number of units of the last decimal place, rounded once, and
 * printed as two runs of digits around the point. write takes this path first and falls back to
 * QString when a step reports that it cannot handle the value. append wraps write, and
 * writeInteger shares its digit writer.
 */
#include "FixedFormat.h"

#include <QString>

#include <cstdint>
#include <cstring>

namespace {

constexpr std::uint64_t powersOf5[] = {1, 5, 25, 125, 625, 3125, 15625, 78125, 390625, 1953125};
constexpr std::uint64_t powersOf10[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000,
                                        100000000, 1000000000};
constexpr int maxFastDecimals = 9;

// The reference formatting, for what the fast path does not cover.
int viaQString(char *out, float value, int width, int decimals)
{
    const QByteArray text = QString::fromLatin1("%1").arg(double(value), width, 'f', decimals).toLatin1();
    // With more than 9 decimals the text can be longer than the caller's buffer, so it is cut to
    // maxLength.
    const int length = qMin(text.size(), FixedFormat::maxLength);
    std::memcpy(out, text.constData(), size_t(length));
    return length;
}

// value = mantissa * 2^exponent exactly; false for infinities and NaN.
bool decompose(float value, bool &negative, std::uint64_t &mantissa, int &exponent)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    negative = (bits >> 31) != 0;
    const int biased = int((bits >> 23) & 0xffu);
    const std::uint32_t fraction = bits & 0x7fffffu;
    if (biased == 0xff)
        return false;
    // Subnormal numbers and zero have no implicit leading bit and share one exponent. Normal
    // numbers get the bit back: 1.0 has biased exponent 127 and gives mantissa 2^23 with exponent
    // -23.
    if (biased == 0) {
        mantissa = fraction;
        exponent = -149;
    } else {
        mantissa = fraction | 0x800000u;
        exponent = biased - 150;
    }
    return true;
}

// round(mantissa * 2^exponent * 10^decimals), an exact tie away from zero; false when it does not
// fit 64 bits.
bool scaledInteger(std::uint64_t mantissa, int exponent, int decimals, std::uint64_t &result)
{
    // 10^decimals is 5^decimals * 2^decimals, so only the power of five is multiplied and the
    // power of two joins the shift. 0.015625 to 5 decimals is 2^23 * 3125 shifted right by 24,
    // which is 1562.5 and rounds to 1563.
    const std::uint64_t product = mantissa * powersOf5[decimals];   // < 2^45
    const int shift = exponent + decimals;
    if (product == 0) {
        result = 0;
        return true;
    }
    if (shift >= 0) {
        // __builtin_clzll is undefined for zero, which has already returned above. A shift below
        // the count of leading zeros loses no bits.
        if (shift >= __builtin_clzll(product))
            return false;
        result = product << shift;
        return true;
    }
    const int right = -shift;
    // Shifting a 64-bit value by 64 or more is undefined, so this case must not reach the shift
    // below.
    if (right >= 64) {
        result = 0;   // product < 2^45 is far below half of 2^right
        return true;
    }
    std::uint64_t quotient = product >> right;
    const std::uint64_t remainder = product & ((std::uint64_t(1) << right) - 1);
    const std::uint64_t half = std::uint64_t(1) << (right - 1);
    if (remainder >= half)
        ++quotient;
    result = quotient;
    return true;
}

// Pads with leading zeros up to minDigits, so 5 with three digits is "005"; zero still writes one
// digit. The buffer suffices because a 64-bit value has at most 20 digits.
int writeDigits(char *out, std::uint64_t value, int minDigits)
{
    char reversed[24];
    int n = 0;
    do {
        reversed[n++] = char('0' + value % 10);
        value /= 10;
    } while (value != 0 || n < minDigits);
    for (int i = 0; i < n; ++i)
        out[i] = reversed[n - 1 - i];
    return n;
}

} // namespace

int FixedFormat::write(char *out, float value, int width, int decimals)
{
    width = qMin(width, maxLength);
    bool negative = false;
    std::uint64_t mantissa = 0;
    int exponent = 0;
    std::uint64_t scaled = 0;
    // The range of decimals is tested first because scaledInteger uses it as an index into
    // powersOf5.
    if (decimals < 0 || decimals > maxFastDecimals || !decompose(value, negative, mantissa, exponent)
        || !scaledInteger(mantissa, exponent, decimals, scaled))
        return viaQString(out, value, width, decimals);

    char body[maxLength];
    int length = 0;
    if (negative && mantissa != 0)   // negative zero has no sign; a tiny negative value keeps it
        body[length++] = '-';
    // 1563 with 5 decimals splits into 0 and 1563; padding the second part to five digits gives
    // "0.01563".
    const std::uint64_t unit = powersOf10[decimals];
    length += writeDigits(body + length, scaled / unit, 1);
    if (decimals > 0) {
        body[length++] = '.';
        length += writeDigits(body + length, scaled % unit, decimals);
    }

    const int padding = qMax(0, width - length);
    std::memset(out, ' ', size_t(padding));
    std::memcpy(out + padding, body, size_t(length));
    return padding + length;
}

void FixedFormat::append(QByteArray &out, float value, int width, int decimals)
{
    char buffer[maxLength];
    out.append(buffer, write(buffer, value, width, decimals));
}

int FixedFormat::writeInteger(char *out, qint64 value)
{
    int length = 0;
    std::uint64_t magnitude = std::uint64_t(value);
    if (value < 0) {
        out[length++] = '-';
        // Negated as unsigned, because the lowest qint64 has no positive counterpart. The longest
        // result is 20 characters, sign included, and out must have room for it.
        magnitude = ~magnitude + 1;
    }
    return length + writeDigits(out + length, magnitude, 1);
}
