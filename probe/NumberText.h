#pragma once
#include <string>
#include <string_view>

// Numbers as text, always with the C locale's conventions ('.' as decimal point, no digit
// grouping) whatever locale the process has set: the PRM file and the logs must read the same
// everywhere.
class NumberText {
public:
    enum class Align { Right, Left };

    // printf's "%W.Pf" ("%-W.Pf" with Align::Left): fixed notation, P decimals, padded to W.
    static void appendFixed(std::string& out, double value, int width, int precision, Align align = Align::Right);
    // printf's "%e": one digit, '.', six decimals, 'e', sign and at least two exponent digits.
    static void appendScientific(std::string& out, double value);
    // printf's "%Wd" / "%-Wd".
    static void appendInt(std::string& out, long long value, int width = 0, Align align = Align::Right);

    // Whole-token parsers: an optional sign and a decimal number, nothing else. Values that are
    // not finite, or do not fit the type, are refused.
    static bool parseInt(std::string_view token, int& value);
    static bool parseFloat(std::string_view token, float& value);
    static bool parseDouble(std::string_view token, double& value);
};
