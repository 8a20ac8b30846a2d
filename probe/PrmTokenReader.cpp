/*
 * Splits the text at blanks and turns tokens into numbers, with a single position that moves
 * forward as tokens are taken. A failed read does not put its token back, so a caller that wants
 * to try again must save position() and seek to it.
 */
#include "PrmTokenReader.h"

#include "NumberText.h"

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

} // namespace

void PrmTokenReader::skipBlanks()
{
    while (position_ < text_.size() && isBlank(text_[position_]))
        ++position_;
}

bool PrmTokenReader::atEnd()
{
    skipBlanks();
    return position_ >= text_.size();
}

bool PrmTokenReader::next(std::string_view& token)
{
    skipBlanks();
    const std::size_t start = position_;
    while (position_ < text_.size() && !isBlank(text_[position_]))
        ++position_;
    // The token is a view into the text, not a copy; it is empty only at the end of the text.
    token = text_.substr(start, position_ - start);
    return !token.empty();
}

bool PrmTokenReader::nextHeader(std::string& header)
{
    std::string_view first, second;
    if (!next(first) || !next(second))
        return false;
    header.assign(first);
    header.push_back(' ');
    header.append(second);
    return true;
}

bool PrmTokenReader::readInt(int& value)
{
    std::string_view token;
    return next(token) && NumberText::parseInt(token, value);
}

bool PrmTokenReader::readFloat(float& value)
{
    std::string_view token;
    return next(token) && NumberText::parseFloat(token, value);
}

bool PrmTokenReader::readDouble(double& value)
{
    std::string_view token;
    return next(token) && NumberText::parseDouble(token, value);
}

bool PrmTokenReader::readCount(int& count, int tokensPerItem)
{
    if (!readInt(count) || count < 0)
        return false;
    // Every token needs at least one character and one blank before it.
    const std::size_t rest = text_.size() - position_;
    // Multiplied in 64 bits to avoid int overflow. With 200 characters left, 100 items of 3 tokens
    // (300) are refused.
    return static_cast<unsigned long long>(count) * static_cast<unsigned long long>(tokensPerItem) <= rest;
}
