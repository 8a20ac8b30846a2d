#pragma once

#include <string>

namespace audio::file {

// One audio file type that a plug-in manager offers, described for a file chooser:
// the format's name and its file-name patterns, e.g. "FLAC (Free Lossless Audio Codec) (*.flac)".
struct FormatInfo {
    std::string description;
};

} // namespace audio::file
