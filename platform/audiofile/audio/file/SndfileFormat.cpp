/*
 * Builds the table of major formats by querying libsndfile at run time through sf_command without
 * an open file. queryAll walks the library's major formats, joins the library's file type for each
 * with the extras listed here, and probes whether the format can be written. The descriptions and
 * the extension test then work from the stored fields alone, while nameOf asks the library afresh,
 * so it also names formats missing from a filtered list.
 */
#include "audio/file/SndfileFormat.h"

#include <sndfile.h>

#include <algorithm>
#include <map>

namespace audio::file {

namespace {

// Common file types that the library does not report as a format's own.
const std::multimap<int, std::string>& extraExtensions()
{
    // Entries with the same key keep the order written here, so AIFF yields "aif" before "aifc",
    // after the library's own type.
    static const std::multimap<int, std::string> extras = {
        {SF_FORMAT_AIFF, "aif"}, {SF_FORMAT_AIFF, "aifc"}, {SF_FORMAT_AU, "snd"},
        {SF_FORMAT_OGG, "ogg"},  {SF_FORMAT_OGG, "opus"},  {SF_FORMAT_MPEG, "mp3"},
        {SF_FORMAT_SVX, "8svx"}, {SF_FORMAT_SVX, "svx"},   {SF_FORMAT_NIST, "sph"},
        {SF_FORMAT_NIST, "nist"},
    };
    return extras;
}

std::vector<int> subtypes()
{
    int count = 0;
    sf_command(nullptr, SFC_GET_FORMAT_SUBTYPE_COUNT, &count, sizeof count);
    std::vector<int> result;
    for (int i = 0; i < count; ++i) {
        SF_FORMAT_INFO info{};
        // The format field is an index on the way in; the library overwrites it with the subtype's
        // code.
        info.format = i;
        if (sf_command(nullptr, SFC_GET_FORMAT_SUBTYPE, &info, sizeof info) == 0)
            result.push_back(info.format);
    }
    return result;
}

// True as soon as the library accepts one combination of subtype, channel count and rate. Several
// are tried because a codec may refuse some of them: Opus, for instance, takes 48000 Hz but not
// 44100.
bool canWrite(int majorFormat, const std::vector<int>& subtypeList)
{
    for (int subtype : subtypeList) {
        for (int channels : {1, 2}) {
            for (int rate : {44100, 48000}) {
                SF_INFO info{};
                info.format = majorFormat | subtype;
                info.channels = channels;
                info.samplerate = rate;
                if (sf_format_check(&info))
                    return true;
            }
        }
    }
    return false;
}

} // namespace

bool SndfileFormat::hasExtension(const std::string& lowerCaseExtension) const
{
    return std::find(extensions.begin(), extensions.end(), lowerCaseExtension) != extensions.end();
}

std::string SndfileFormat::patterns() const
{
    std::string result;
    // The separator goes before each type but the first: "aiff" and "aif" give "*.aiff;*.aif", and
    // no types give an empty string.
    for (const auto& extension : extensions) {
        if (!result.empty())
            result += ';';
        result += "*." + extension;
    }
    return result;
}

std::string SndfileFormat::description() const
{
    return name + " (" + patterns() + ")";
}

std::string SndfileFormat::readableDescription() const
{
    // Header-less data carries nothing to find its format from.
    if (majorFormat == SF_FORMAT_RAW)
        return name + ", read only with its sample format, channels and rate given (" + patterns() + ")";
    return description();
}

std::vector<SndfileFormat> SndfileFormat::queryAll()
{
    int count = 0;
    sf_command(nullptr, SFC_GET_FORMAT_MAJOR_COUNT, &count, sizeof count);
    const std::vector<int> subtypeList = subtypes();
    std::vector<SndfileFormat> formats;
    for (int i = 0; i < count; ++i) {
        SF_FORMAT_INFO info{};
        info.format = i;
        if (sf_command(nullptr, SFC_GET_FORMAT_MAJOR, &info, sizeof info) != 0 || info.name == nullptr)
            continue;
        SndfileFormat format;
        format.majorFormat = info.format;
        format.name = info.name;
        if (info.extension != nullptr && *info.extension != '\0')
            format.extensions.emplace_back(info.extension);
        const auto extras = extraExtensions().equal_range(info.format);
        for (auto it = extras.first; it != extras.second; ++it)
            format.extensions.push_back(it->second);
        format.writeable = canWrite(info.format, subtypeList);
        formats.push_back(std::move(format));
    }
    return formats;
}

std::string SndfileFormat::nameOf(int majorFormat)
{
    SF_FORMAT_INFO info{};
    info.format = majorFormat;
    // SFC_GET_FORMAT_INFO looks the format up by its code, unlike the queries above, which take an
    // index.
    if (sf_command(nullptr, SFC_GET_FORMAT_INFO, &info, sizeof info) != 0 || info.name == nullptr)
        return "unknown format";
    return info.name;
}

} // namespace audio::file
