/*
 * Puts new host arrays into owning handles and reads answers back through borrowed pointers, with
 * stringOf beneath both structured readers, so that an answer of the wrong shape becomes an empty
 * optional which a test can check.
 */
#include "HostArray.h"

#include <cstring>

HostArray hostString(const std::string& text)
{
    return HostArray(qaCreateString(text.c_str()));
}

HostArray hostDouble(double value)
{
    return HostArray(qaCreateDoubleScalar(value));
}

std::optional<ErrorRecord> errorRecordOf(const qaArray* answer)
{
    if (qaGetClassID(answer) != qaSTRUCT_CLASS || qaGetM(answer) != 1 || qaGetN(answer) != 1)
        return std::nullopt;
    // The count is checked first, so that field numbers 0 and 1 exist when their names are
    // compared.
    if (qaGetNumberOfFields(answer) != 2 || std::strcmp(qaGetFieldNameByNumber(answer, 0), "Name") != 0
        || std::strcmp(qaGetFieldNameByNumber(answer, 1), "What") != 0)
        return std::nullopt;
    const auto name = stringOf(qaGetField(answer, 0, "Name"));
    const auto what = stringOf(qaGetField(answer, 0, "What"));
    if (!name || !what)
        return std::nullopt;
    return ErrorRecord{*name, *what};
}

std::optional<std::vector<std::string>> cellStringsOf(const qaArray* answer)
{
    if (qaGetClassID(answer) != qaCELL_CLASS || qaGetN(answer) != 1)
        return std::nullopt;
    std::vector<std::string> texts;
    for (size_t i = 0; i < qaGetM(answer); ++i) {
        const auto text = stringOf(qaGetCell(answer, i));
        // One cell that is not a string voids the whole list. A 0 x 1 array skips this loop and
        // gives an empty list, which still counts as an answer.
        if (!text)
            return std::nullopt;
        texts.push_back(*text);
    }
    return texts;
}

std::optional<std::string> stringOf(const qaArray* answer)
{
    const char* chars = qaGetChars(answer);
    if (chars == nullptr)
        return std::nullopt;
    return std::string(chars);
}
