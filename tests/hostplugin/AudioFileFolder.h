#pragma once

#include <filesystem>
#include <string>

// A temporary folder, removed with everything in it, where tests write audio files.
class AudioFileFolder {
public:
    AudioFileFolder();
    ~AudioFileFolder();
    AudioFileFolder(const AudioFileFolder&) = delete;
    AudioFileFolder& operator=(const AudioFileFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // A short mono tone in the libsndfile format (major and subtype), written
    // under the given name; returns the file's full name.
    std::string writeTone(const std::string& fileName, int format);
    std::string writeText(const std::string& fileName, const std::string& text);

private:
    std::filesystem::path path_;
};
