// The libsndfile-backed audio-file plug-in manager on its own.
#include "AudioFileFolder.h"

#include "audio/file/PluginManager.h"
#include "audio/file/plugin/Exception.h"

#include "FilePermissionsBindRoot.h"

#include <gtest/gtest.h>
#include <sndfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>

namespace {

using audio::file::PluginManager;

// Runs the action and gives back the name of the plug-in exception it throws, or a fixed text when
// it returns normally, so that one string comparison covers both outcomes. An exception of another
// type is not caught here and reaches the test itself.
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
    // One unknown entry spoils the whole list: "wav,nosuchtype" is refused although "wav" alone
    // would be accepted.
    for (const char* configuration : {"wav,nosuchtype", "mp4", "wav flac x"}) {
        SCOPED_TRACE(configuration);
        EXPECT_EQ(exceptionNameOf([&] { PluginManager manager(configuration); }), "audiofile:unknownFileType");
    }
    // A constructor that throws must leave no manager counted as alive.
    EXPECT_EQ(PluginManager::instanceCount(), 0);
}

TEST(AudioFilePluginManagerTest, aBlankConfigurationOffersEveryFormat)
{
    const PluginManager everything("");
    // Separators with nothing between them name no file type, so this must behave like the empty
    // text and not like a list of unknown types.
    const PluginManager blank(" , ;\t");
    EXPECT_EQ(blank.getReadableFileTypes().size(), everything.getReadableFileTypes().size());
    // Both managers are still in scope, hence 2. The count is shared by the whole process, so a
    // manager left over from another test would show here.
    EXPECT_EQ(PluginManager::instanceCount(), 2);
}

TEST(AudioFilePluginManagerTest, fileTypesAreMatchedWithoutRegardToCaseOrPattern)
{
    // The two entries mix a star pattern, a bare leading dot, capitals and a blank after the
    // semicolon, which must all come down to "flac" and "wav".
    const PluginManager manager("*.FLAC; .Wav");
    const auto types = manager.getReadableFileTypes();
    ASSERT_FALSE(types.empty());
    // Looks for types that were not asked for: each description offered has to contain one of the
    // two patterns.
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
    // The name ends in ".wav" so that the suffix gives no ground for refusal. Opening a FIFO for
    // reading normally blocks until a writer comes, so a manager that tried it would hang here
    // instead of failing.
    const std::string fifo = (folder.path() / "pipe.wav").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const PluginManager manager("");
    EXPECT_EQ(exceptionNameOf([&] { manager.getPluginForRead(fifo); }), "audiofile:notAFile");
}

// Works like exceptionNameOf but keeps the message. Later tests also use it to make a query whose
// outcome does not matter, since it swallows the plug-in exception.
std::string messageOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const audio::file::plugin::Exception& exception) {
        return exception.what();
    }
    return "(no exception)";
}

TEST(AudioFilePluginManagerTest, aFileThatCannotBeExaminedIsAnsweredWithTheSystemsReason)
{
    AudioFileFolder folder;
    const std::string loop = (folder.path() / "loop.wav").string();
    // The link names itself, so following it never reaches a file and the system answers ELOOP.
    ASSERT_EQ(symlink("loop.wav", loop.c_str()), 0);
    // With its suffix the name has 304 characters, more than the 255 that common file systems
    // allow for one name.
    const std::string tooLong = (folder.path() / (std::string(300, 'n') + ".wav")).string();
    // The tone is a regular file used here as if it were a folder, which gives ENOTDIR. It has to
    // exist, or the system would answer that nothing is there.
    const std::string underAFile = folder.writeTone("tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16) + "/inner.wav";
    struct Case {
        std::string fileName;
        int error;
    };
    const Case cases[] = {{loop, ELOOP}, {tooLong, ENAMETOOLONG}, {underAFile, ENOTDIR}};
    const PluginManager manager("");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        EXPECT_EQ(exceptionNameOf([&] { manager.getPluginForRead(c.fileName); }), "audiofile:cannotOpen");
        const std::string what = messageOf([&] { manager.getPluginForRead(c.fileName); });
        // The expected reason comes from strerror, so the test does not depend on the system's
        // wording.
        EXPECT_NE(what.find(std::strerror(c.error)), std::string::npos) << what;
        EXPECT_EQ(what.find("does not exist"), std::string::npos) << what;
    }
}

TEST(AudioFilePluginManagerTest, aFileInAFolderWithoutAccessIsAnsweredPermissionDenied)
{
    AudioFileFolder folder;
    const std::filesystem::path locked = folder.path() / "locked";
    std::filesystem::create_directory(locked);
    const std::string tone = folder.writeTone("locked/tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    // Access is taken away only after the tone is written, because the file could not be created
    // in a locked folder.
    ASSERT_EQ(chmod(locked.c_str(), 0), 0);
    const PluginManager manager("");
    std::string name, what;
    {
        // Root normally passes permission checks whatever the mode bits say. Both queries
        // therefore run while this object lives, and their results are kept for checking after it
        // is gone.
        const FilePermissionsBindRoot bound;
        name = exceptionNameOf([&] { manager.getPluginForRead(tone); });
        what = messageOf([&] { manager.getPluginForRead(tone); });
    }
    // Access comes back before the checks, so the folder can be cleared away however they turn
    // out.
    chmod(locked.c_str(), 0700);
    EXPECT_EQ(name, "audiofile:cannotOpen");
    EXPECT_NE(what.find(std::strerror(EACCES)), std::string::npos) << what;
}

TEST(AudioFilePluginManagerTest, theReadQueryAnswersOnlyAFormatFoundFromTheContents)
{
    AudioFileFolder folder;
    const PluginManager manager("");
    // The library would take these file types for header-less data whatever they hold.
    for (const char* name : {"notes.au", "notes.snd", "notes.vox", "notes.gsm", "notes.raw", "notes.mp3"}) {
        SCOPED_TRACE(name);
        const std::string text = folder.writeText(name, "Calibration notes, not a sound at all.\n");
        EXPECT_EQ(exceptionNameOf([&] { manager.getPluginForRead(text); }), "audiofile:cannotRead");
    }
    // Even genuine samples are refused here: header-less data holds nothing from which a format
    // could be recognised.
    const std::string raw = folder.writeTone("tone.raw", SF_FORMAT_RAW | SF_FORMAT_PCM_16);
    EXPECT_EQ(exceptionNameOf([&] { manager.getPluginForRead(raw); }), "audiofile:cannotRead");
    // The suffix ".snd" was refused above for plain text and is accepted here, because this file
    // starts with a real AU header.
    const std::string au = folder.writeTone("tone.snd", SF_FORMAT_AU | SF_FORMAT_ULAW);
    EXPECT_EQ(manager.getPluginForRead(au), "AU (Sun/NeXT)");

    const auto readable = manager.getReadableFileTypes();
    const auto rawType = std::find_if(readable.begin(), readable.end(), [](const audio::file::FormatInfo& f) {
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the description begins with "RAW".
        return f.description.rfind("RAW", 0) == 0;
    });
    ASSERT_NE(rawType, readable.end());
    EXPECT_EQ(rawType->description, "RAW (header-less), read only with its sample format, channels and rate given (*.raw)");
}

TEST(AudioFilePluginManagerTest, amigaAndSphereFileTypesAreOffered)
{
    struct Case {
        const char* fileType;
        int format;
        const char* plugin;
    };
    const Case cases[] = {
        {"8svx", SF_FORMAT_SVX | SF_FORMAT_PCM_16, "IFF (Amiga IFF/SVX8/SV16)"},
        {"svx", SF_FORMAT_SVX | SF_FORMAT_PCM_16, "IFF (Amiga IFF/SVX8/SV16)"},
        {"sph", SF_FORMAT_NIST | SF_FORMAT_PCM_16, "WAV (NIST Sphere)"},
        {"nist", SF_FORMAT_NIST | SF_FORMAT_PCM_16, "WAV (NIST Sphere)"},
    };
    AudioFileFolder folder;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileType);
        // Each manager is configured with a single file type, so a right answer shows that this
        // spelling alone selects the plug-in.
        const PluginManager manager(c.fileType);
        // The write query comes before the file is written and has only the name to go by, while
        // the read query below meets real contents.
        EXPECT_EQ(manager.getPluginForWrite(std::string("take.") + c.fileType), c.plugin);
        const std::string file = folder.writeTone(std::string("take.") + c.fileType, c.format);
        EXPECT_EQ(manager.getPluginForRead(file), c.plugin);
    }
}

TEST(AudioFilePluginManagerTest, aFormatTheManagerDoesNotOfferIsNamedWithItsArticle)
{
    AudioFileFolder folder;
    const PluginManager manager("flac");
    const std::string ogg = folder.writeTone("tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    const std::string wave = folder.writeTone("tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    // The article follows the format's name: "an OGG" but "a WAV". Both files are valid sound,
    // refused because this manager offers FLAC alone.
    EXPECT_NE(messageOf([&] { manager.getPluginForRead(ogg); }).find(" is an OGG (OGG Container format) file"), std::string::npos);
    EXPECT_NE(messageOf([&] { manager.getPluginForRead(wave); }).find(" is a WAV (Microsoft) file"), std::string::npos);
}

// The process works in folder until this goes, then where it worked before.
class WorkingIn {
public:
    explicit WorkingIn(const std::filesystem::path& folder) : previous_(std::filesystem::current_path())
    {
        // The member initialiser has already stored the old working folder by now. Reading it
        // after this change would make the destructor return to the wrong place.
        std::filesystem::current_path(folder);
    }
    ~WorkingIn() { std::filesystem::current_path(previous_); }
    WorkingIn(const WorkingIn&) = delete;
    WorkingIn& operator=(const WorkingIn&) = delete;

private:
    std::filesystem::path previous_;
};

// A file whose contents match no format is told so, whatever was asked before and whatever lies
// in the host's working folder: there the library looks for a Sound Designer II resource fork of
// a file it is given no name of ("._", ".AppleDouble/", as Macs leave on shared folders) and
// would take it for this file's own.
TEST(AudioFilePluginManagerTest, aFileOfNoFormatIsToldItsOwnCause)
{
    AudioFileFolder folder;
    // The fixed seed yields the same 2000 bytes on each run, so the outcome is repeatable.
    std::mt19937 random(2000);
    std::string bytes(2000, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random() & 0xFF);
    const std::string garbage = folder.writeText("garbage.wav", bytes);
    // Writing this format also leaves the resource fork "._tone.sd2" beside the file, which is
    // copied further down, so this step must come first.
    const std::string sd2 = folder.writeTone("tone.sd2", SF_FORMAT_SD2 | SF_FORMAT_PCM_16);
    const std::string notes = folder.writeText("notes.sd2", "Calibration notes, not a sound at all.\n");
    const std::string wave = folder.writeTone("tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const std::string ogg = folder.writeTone("tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    const std::string expected = "No plug-in can read \"" + garbage + "\": Format not recognised.";

    const std::filesystem::path plain = folder.path() / "plain";
    const std::filesystem::path forkBeside = folder.path() / "forkBeside";
    const std::filesystem::path appleDouble = folder.path() / "appleDouble";
    std::filesystem::create_directory(plain);
    std::filesystem::create_directory(forkBeside);
    // Under the bare name "._" the fork lies exactly where a lookup with an empty file name would
    // find it.
    std::filesystem::copy_file(folder.path() / "._tone.sd2", forkBeside / "._");
    std::filesystem::create_directories(appleDouble / ".AppleDouble");

    const PluginManager manager("");
    for (const auto& workingFolder : {plain, forkBeside, appleDouble}) {
        // Made inside the loop, so the old working folder is restored on each round and before the
        // temporary folder is removed.
        const WorkingIn in(workingFolder);
        // Each working folder is tried with six histories: no earlier query, four other files, and
        // the garbage file itself. A result left behind by the earlier query would change the
        // message compared below.
        for (const std::string& before : {std::string(), sd2, notes, wave, ogg, garbage}) {
            SCOPED_TRACE(workingFolder.filename().string() + ", after " + before);
            if (!before.empty())
                messageOf([&] { manager.getPluginForRead(before); });
            EXPECT_EQ(messageOf([&] { manager.getPluginForRead(garbage); }), expected);
        }
        EXPECT_EQ(messageOf([&] { manager.getPluginForRead(notes); }),
                  "No plug-in can read \"" + notes + "\": Format not recognised.");
        // The same surroundings must not spoil a valid file either.
        EXPECT_EQ(manager.getPluginForRead(wave), "WAV (Microsoft)");
    }
}

} // namespace
