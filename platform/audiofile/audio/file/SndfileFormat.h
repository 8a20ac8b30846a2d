#pragma once

#include <string>
#include <vector>

namespace audio::file {

// One major file format as the audio library reports it at run time.
struct SndfileFormat {
    int majorFormat = 0;
    std::string name;
    // Lower-case file types without the dot, the library's own first.
    std::vector<std::string> extensions;
    bool writeable = false;

    bool hasExtension(const std::string& lowerCaseExtension) const;
    // "*.aiff;*.aif;*.aifc"
    std::string patterns() const;
    std::string description() const;
    // The description in the list of readable types, which says what a format needs that
    // cannot be found from a file's contents.
    std::string readableDescription() const;

    // Every major format of the library, in the library's order.
    static std::vector<SndfileFormat> queryAll();
    // The library's name of a major format, also of one that a manager does not offer.
    static std::string nameOf(int majorFormat);
};

} // namespace audio::file
