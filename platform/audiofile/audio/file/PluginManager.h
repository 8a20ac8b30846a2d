#pragma once

#include "audio/file/AudioFileApi.h"
#include "audio/file/FormatInfo.h"
#include "audio/file/SndfileFormat.h"

#include <string>
#include <vector>

namespace audio::file {

// Knows which plug-in reads or writes an audio file. Each audio file format that the
// audio library (libsndfile) supports at run time counts as one plug-in, named as
// the library names the format, e.g. "WAV (Microsoft)".
class AUDIOFILE_API PluginManager {
public:
    // The configuration chooses the formats the manager offers: empty (or blank) for
    // all, else a list of file types separated by commas, semicolons or blanks, such
    // as "wav, flac, ogg". Throws plugin::Exception for a file type no format has.
    explicit PluginManager(std::string configuration);
    virtual ~PluginManager();
    PluginManager(const PluginManager&) = delete;
    PluginManager& operator=(const PluginManager&) = delete;

    // The plug-in that reads the existing file, found from the file's contents.
    // Throws plugin::Exception when none can.
    std::string getPluginForRead(const std::string& fileName) const;
    // The plug-in that writes a file of this name, found from its file type.
    // Throws plugin::Exception when none can.
    std::string getPluginForWrite(const std::string& fileName) const;
    std::vector<FormatInfo> getReadableFileTypes() const;
    std::vector<FormatInfo> getWriteableFileTypes() const;

    // Managers alive in the process.
    static int instanceCount();

private:
    std::vector<SndfileFormat> formats_;
};

} // namespace audio::file
