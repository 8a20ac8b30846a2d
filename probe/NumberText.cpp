/*
 * Converts numbers to and from text with std::to_chars and std::from_chars, which ignore the
 * locale. The append functions format into a local buffer and add the result to out, so text
 * already there stays. The parsers demand that the whole token is used up and write to value only
 * on success, so a caller's earlier value survives a refusal.
 */
#include "NumberText.h"

#include <charconv>
#include <cfloat>
#include <cmath>
#include <system_error>

namespace {

void appendPadded(std::string& out, const char* text, std::size_t length, int width, NumberText::Align align)
{
    // Text longer than width is kept whole. The test width > 0 comes before the cast, which would
    // turn a negative width into a huge one.
    const std::size_t pad = width > 0 && static_cast<std::size_t>(width) > length ? width - length : 0;
    if (align == NumberText::Align::Right)
        out.append(pad, ' ');
    out.append(text, length);
    if (align == NumberText::Align::Left)
        out.append(pad, ' ');
}

std::string_view withoutPlus(std::string_view token)
{
    // from_chars takes no leading '+', so one is dropped, but not in "+-5", which would otherwise
    // pass as -5.
    if (!token.empty() && token.front() == '+' && (token.size() < 2 || token[1] != '-'))
        token.remove_prefix(1);
    return token;
}

template <typename T>
bool parseFloating(std::string_view token, T& value)
{
    token = withoutPlus(token);
    if (token.empty())
        return false;
    T parsed{};
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), parsed, std::chars_format::general);
    if (end != token.data() + token.size())
        return false;
    if (error == std::errc::result_out_of_range) {
        // Underflow reads as the nearest tiny value, as the C library does; overflow is refused.
        double wide{};
        // The error does not tell overflow from underflow, so a float token is read again as
        // double: 1e-50 comes back small and becomes 0, while 1e50 exceeds 1 and is refused.
        const auto [wideEnd, wideError] = std::from_chars(token.data(), token.data() + token.size(), wide, std::chars_format::general);
        if (wideError != std::errc() || wideEnd != end || !std::isfinite(wide) || std::fabs(wide) > 1.0)
            return false;
        parsed = static_cast<T>(wide);
    } else if (error != std::errc()) {
        return false;
    }
    // from_chars also accepts "inf" and "nan"; they are refused here.
    if (!std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

} // namespace

void NumberText::appendFixed(std::string& out, double value, int width, int precision, Align align)
{
    // The largest double takes 309 digits before the point; with sign and point that leaves room
    // for 89 decimals. When the text does not fit, to_chars fails and just the padding is written.
    char text[400];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, precision);
    const std::size_t length = result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - text) : 0;
    appendPadded(out, text, length, width, align);
}

void NumberText::appendScientific(std::string& out, double value)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 6);
    out.append(text, result.ec == std::errc() ? static_cast<std::size_t>(result.ptr - text) : 0);
}

void NumberText::appendInt(std::string& out, long long value, int width, Align align)
{
    // A long long needs at most 20 characters, so to_chars cannot run out of room here.
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    appendPadded(out, text, static_cast<std::size_t>(result.ptr - text), width, align);
}

bool NumberText::parseInt(std::string_view token, int& value)
{
    token = withoutPlus(token);
    int parsed = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), parsed);
    if (token.empty() || error != std::errc() || end != token.data() + token.size())
        return false;
    value = parsed;
    return true;
}

bool NumberText::parseFloat(std::string_view token, float& value)
{
    return parseFloating(token, value);
}

bool NumberText::parseDouble(std::string_view token, double& value)
{
    return parseFloating(token, value);
}
