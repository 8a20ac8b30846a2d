/*
 * Gives a test a temporary folder of its own, fills it with generated sound or text files whose
 * full names it returns, and deletes the folder with its content on destruction.
 */
#include "AudioFileFolder.h"

#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <vector>

AudioFileFolder::AudioFileFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "hostplugin-XXXXXX").string();
    // mkdtemp writes the unique name over the X characters, so it needs a buffer it can change.
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create a temporary folder");
    path_ = pattern;
}

AudioFileFolder::~AudioFileFolder()
{
    // The overload with an error code does not throw, as a destructor must not.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string AudioFileFolder::writeTone(const std::string& fileName, int format)
{
    const std::string fullName = (path_ / fileName).string();
    SF_INFO info{};
    info.samplerate = 48000;
    info.channels = 1;
    info.format = format;
    SNDFILE* file = sf_open(fullName.c_str(), SFM_WRITE, &info);
    if (file == nullptr)
        throw std::runtime_error("cannot write " + fullName + ": " + sf_strerror(nullptr));
    // A tenth of a second at 48000 Hz, which holds exactly 44 periods of 440 Hz.
    std::vector<float> samples(4800);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i) / 48000.0));
    const sf_count_t written = sf_write_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
    // Closed before the count is checked, so the throw below leaves no open handle.
    sf_close(file);
    if (written != static_cast<sf_count_t>(samples.size()))
        throw std::runtime_error("short write to " + fullName);
    return fullName;
}

std::string AudioFileFolder::writeText(const std::string& fileName, const std::string& text)
{
    const std::string fullName = (path_ / fileName).string();
    std::ofstream out(fullName, std::ios::binary);
    out << text;
    // Flushing here brings write errors out while they can still be thrown.
    if (!out.flush())
        throw std::runtime_error("cannot write " + fullName);
    return fullName;
}
