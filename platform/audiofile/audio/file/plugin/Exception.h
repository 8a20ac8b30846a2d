#pragma once

#include "audio/file/AudioFileApi.h"

#include <stdexcept>
#include <string>

namespace audio::file::plugin {

// Why an audio file cannot be handled: a short identifier of the kind of failure
// ("component:mnemonic") and a sentence for the user.
class AUDIOFILE_API Exception : public std::runtime_error {
public:
    Exception(std::string name, const std::string& what);
    ~Exception() override;

    const std::string& name() const noexcept { return name_; }

private:
    std::string name_;
};

} // namespace audio::file::plugin
