#include "audio/file/PluginManager.h"

#include "audio/file/plugin/Exception.h"

#include <sndfile.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace audio::file {

namespace {

std::atomic<int> liveManagers{0};

std::string toLower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::vector<std::string> fileTypesOf(const std::string& configuration)
{
    std::vector<std::string> types;
    std::string current;
    auto finish = [&] {
        const auto start = current.find_first_not_of("*.");
        if (start != std::string::npos)
            types.push_back(toLower(current.substr(start)));
        current.clear();
    };
    for (char c : configuration) {
        if (c == ',' || c == ';' || std::isspace(static_cast<unsigned char>(c)))
            finish();
        else
            current += c;
    }
    finish();
    return types;
}

std::vector<SndfileFormat> formatsFor(const std::string& configuration)
{
    std::vector<SndfileFormat> all = SndfileFormat::queryAll();
    const std::vector<std::string> wanted = fileTypesOf(configuration);
    if (wanted.empty())
        return all;
    for (const auto& type : wanted) {
        const bool known = std::any_of(all.begin(), all.end(),
                                       [&](const SndfileFormat& f) { return f.hasExtension(type); });
        if (!known)
            throw plugin::Exception("audiofile:unknownFileType",
                                    "No audio format has the file type \"" + type + "\".");
    }
    std::vector<SndfileFormat> chosen;
    for (auto& format : all) {
        const bool isWanted = std::any_of(wanted.begin(), wanted.end(),
                                          [&](const std::string& t) { return format.hasExtension(t); });
        if (isWanted)
            chosen.push_back(std::move(format));
    }
    return chosen;
}

std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

// Closes a file descriptor when it goes out of scope.
class DescriptorCloser {
public:
    explicit DescriptorCloser(int descriptor) : descriptor_(descriptor) {}
    ~DescriptorCloser() { ::close(descriptor_); }
    DescriptorCloser(const DescriptorCloser&) = delete;
    DescriptorCloser& operator=(const DescriptorCloser&) = delete;

private:
    int descriptor_;
};

// Opens the file once, without blocking on a pipe or a device; throws with the system's
// reason when it cannot be opened or is no plain file.
int openForExamination(const std::string& fileName)
{
    const int descriptor = ::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        const int error = errno;
        if (error == ENOENT)
            throw plugin::Exception("audiofile:fileNotFound", "The file " + quoted(fileName) + " does not exist.");
        throw plugin::Exception("audiofile:cannotOpen", "The file " + quoted(fileName) + " cannot be opened: "
                                    + std::strerror(error) + ".");
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw plugin::Exception("audiofile:notAFile", quoted(fileName) + " is not a file.");
    }
    return descriptor;
}

// The library keeps the cause of the last open that failed in one place for the whole process:
// opens are made one at a time, so that each reads its own.
std::mutex& libraryOpens()
{
    static std::mutex opens;
    return opens;
}

// Where the contents match no format, the library's last try is a Sound Designer II resource
// fork found by the file's name. A file opened by descriptor has no name, so what it finds there
// (in the working folder) is another file's; the parse log tells that it was read.
bool readAResourceFork(SNDFILE* file)
{
    char log[8192] = {};
    sf_command(file, SFC_GET_LOG_INFO, log, int(sizeof log));
    return std::strstr(log, "Resource fork :") != nullptr;
}

// The library's major format of a file, from its contents alone: the library is given no
// file name, so that it never guesses a format from the file type.
int majorFormatOf(const std::string& fileName)
{
    const int descriptor = openForExamination(fileName);
    const DescriptorCloser closer(descriptor);
    SF_INFO info{};
    std::string cause;
    {
        const std::lock_guard<std::mutex> oneAtATime(libraryOpens());
        SNDFILE* file = sf_open_fd(descriptor, SFM_READ, &info, SF_FALSE);
        const bool ownContents = !readAResourceFork(file);
        if (file != nullptr)
            sf_close(file);
        if (!ownContents)
            cause = sf_error_number(SF_ERR_UNRECOGNISED_FORMAT);
        else if (file == nullptr)
            cause = sf_strerror(nullptr);
    }
    if (!cause.empty())
        throw plugin::Exception("audiofile:cannotRead", "No plug-in can read " + quoted(fileName) + ": " + cause);
    return info.format & SF_FORMAT_TYPEMASK;
}

// "a WAV", "an OGG": the article that goes with a format name read aloud.
std::string withArticle(const std::string& name)
{
    const bool vowel = !name.empty() && std::strchr("AEIOUaeiou", name.front()) != nullptr;
    return (vowel ? "an " : "a ") + name;
}

std::vector<FormatInfo> readableDescriptionsOf(const std::vector<SndfileFormat>& formats)
{
    std::vector<FormatInfo> infos;
    for (const auto& format : formats)
        infos.push_back(FormatInfo{format.readableDescription()});
    return infos;
}

std::vector<FormatInfo> writeableDescriptionsOf(const std::vector<SndfileFormat>& formats)
{
    std::vector<FormatInfo> infos;
    for (const auto& format : formats) {
        if (format.writeable)
            infos.push_back(FormatInfo{format.description()});
    }
    return infos;
}

} // namespace

PluginManager::PluginManager(std::string configuration) : formats_(formatsFor(configuration))
{
    ++liveManagers;
}

PluginManager::~PluginManager()
{
    --liveManagers;
}

std::string PluginManager::getPluginForRead(const std::string& fileName) const
{
    const int majorFormat = majorFormatOf(fileName);
    const auto format = std::find_if(formats_.begin(), formats_.end(),
                                     [&](const SndfileFormat& f) { return f.majorFormat == majorFormat; });
    if (format == formats_.end())
        throw plugin::Exception("audiofile:cannotRead", quoted(fileName) + " is "
                                    + withArticle(SndfileFormat::nameOf(majorFormat))
                                    + " file, which no plug-in of this manager reads.");
    return format->name;
}

std::string PluginManager::getPluginForWrite(const std::string& fileName) const
{
    const std::string extension = std::filesystem::path(fileName).extension().string();
    if (extension.size() < 2)
        throw plugin::Exception("audiofile:cannotWrite", quoted(fileName)
                                    + " has no file type, so no plug-in can write it.");
    const std::string type = toLower(extension.substr(1));
    const auto format = std::find_if(formats_.begin(), formats_.end(), [&](const SndfileFormat& f) {
        return f.writeable && f.hasExtension(type);
    });
    if (format == formats_.end())
        throw plugin::Exception("audiofile:cannotWrite", "No plug-in can write files of type "
                                    + quoted(extension) + " such as " + quoted(fileName) + ".");
    return format->name;
}

std::vector<FormatInfo> PluginManager::getReadableFileTypes() const
{
    return readableDescriptionsOf(formats_);
}

std::vector<FormatInfo> PluginManager::getWriteableFileTypes() const
{
    return writeableDescriptionsOf(formats_);
}

int PluginManager::instanceCount()
{
    return liveManagers.load();
}

} // namespace audio::file
