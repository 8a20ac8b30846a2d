// The libsndfile-backed audio-file plug-in manager on its own.
#include "AudioFileFolder.h"

#include "audio/file/PluginManager.h"
#include "audio/file/plugin/Exception.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

namespace {

using audio::file::PluginManager;

std::string exceptionNameOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const audio::file::plugin::Exception& exception) {
        EXPECT_NE(std::string(exception.what()), "");
        return exception.name();
    }
    return "(no exception)";
}

TEST(AudioFilePluginManagerTest, anUnknownFileTypeInTheConfigurationIsRejected)
{
    for (const char* configuration : {"wav,nosuchtype", "mp4", "wav flac x"}) {
        SCOPED_TRACE(configuration);
        EXPECT_EQ(exceptionNameOf([&] { PluginManager manager(configuration); }), "audiofile:unknownFileType");
    }
    EXPECT_EQ(PluginManager::instanceCount(), 0);
}

TEST(AudioFilePluginManagerTest, aBlankConfigurationOffersEveryFormat)
{
    const PluginManager everything("");
    const PluginManager blank(" , ;\t");
    EXPECT_EQ(blank.getReadableFileTypes().size(), everything.getReadableFileTypes().size());
    EXPECT_EQ(PluginManager::instanceCount(), 2);
}

TEST(AudioFilePluginManagerTest, fileTypesAreMatchedWithoutRegardToCaseOrPattern)
{
    const PluginManager manager("*.FLAC; .Wav");
    const auto types = manager.getReadableFileTypes();
    ASSERT_FALSE(types.empty());
    for (const auto& type : types) {
        const bool expected = type.description.find("*.wav") != std::string::npos
            || type.description.find("*.flac") != std::string::npos;
        EXPECT_TRUE(expected) << type.description;
    }
    EXPECT_EQ(manager.getPluginForWrite("x.Wav"), "WAV (Microsoft)");
}

TEST(AudioFilePluginManagerTest, aFifoIsNotOpened)
{
    AudioFileFolder folder;
    const std::string fifo = (folder.path() / "pipe.wav").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const PluginManager manager("");
    EXPECT_EQ(exceptionNameOf([&] { manager.getPluginForRead(fifo); }), "audiofile:notAFile");
}

} // namespace
