#pragma once
#include <cstddef>
#include <string>
#include <string_view>

// Blank-separated tokens of a probe PRM file held in memory. Blanks are space, tab, line ends,
// vertical tab and form feed; numbers are read with NumberText, independent of the locale.
class PrmTokenReader {
public:
    explicit PrmTokenReader(std::string_view text) : text_(text) {}

    // True when no token is left (only blanks remain).
    bool atEnd();
    bool next(std::string_view& token);
    // Two tokens joined with one blank, as the section headers are compared.
    bool nextHeader(std::string& header);
    bool readInt(int& value);
    bool readFloat(float& value);
    bool readDouble(double& value);
    // A count of items that each take at least tokensPerItem tokens: 0 or more, and not more
    // than the rest of the text could hold (so a corrupt count cannot demand a huge table).
    bool readCount(int& count, int tokensPerItem);

    std::size_t position() const { return position_; }
    void seek(std::size_t position) { position_ = position; }
    std::string_view text() const { return text_; }

private:
    void skipBlanks();

    std::string_view text_;
    std::size_t position_ = 0;
};
