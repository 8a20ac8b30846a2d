// The plug-in as the numerical host sees it: loaded with dlopen and driven through
// qubFunction alone.
#include "AudioFileFolder.h"
#include "PluginHost.h"

#include "audio/file/PluginManager.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <memory>

using audio::file::PluginManager;

namespace {

const char* const pluginPath = QUB_PLUGIN_PATH;

class HostPluginTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The starting counts are taken before the plug-in host is made. Later checks use
        // differences from them, so something left over from an earlier test is not blamed on this
        // one.
        locksBefore = qubLockCount();
        arraysBefore = qaLiveArrayCount();
        host = std::make_unique<PluginHost>(pluginPath);
    }

    void TearDown() override
    {
        // A test may already have unloaded the plug-in, and then there is nothing to send the
        // command to.
        if (host->loaded())
            host->command("destroyPluginManager");
        // The host must go before the counts are compared, so that whatever remains is a real
        // leftover. Arrays held by the test body were released before this method began.
        host.reset();
        EXPECT_EQ(qubLockCount(), locksBefore) << "locks left held";
        EXPECT_EQ(PluginManager::instanceCount(), 0) << "managers left alive";
        EXPECT_EQ(qaLiveArrayCount(), arraysBefore) << "host arrays leaked";
        EXPECT_EQ(qaLiveStringCopyCount(), 0u) << "string copies not released";
    }

    // A failed assertion leaves only this helper, not the test that called it. The calling test
    // runs on, and its next checks may fail as a consequence.
    void initialize(const std::string& configuration = "")
    {
        const auto answer = host->command("initializePluginManager", configuration);
        ASSERT_FALSE(answer.hostError) << *answer.hostError;
        ASSERT_FALSE(answer.value);
    }

    int heldLocks() const { return qubLockCount() - locksBefore; }

    // An answer of another shape becomes a text that matches no expected error name, so the
    // comparison fails with a readable message.
    static std::string errorNameOf(const PluginHost::Answer& answer)
    {
        const auto record = errorRecordOf(answer.value.get());
        return record ? record->name : "(no error structure)";
    }

    std::unique_ptr<PluginHost> host;
    int locksBefore = 0;
    size_t arraysBefore = 0;
};

int libraryFormatCount()
{
    int count = 0;
    // No open file is involved: the library answers this query for itself when the handle is null.
    sf_command(nullptr, SFC_GET_FORMAT_MAJOR_COUNT, &count, sizeof count);
    return count;
}

TEST_F(HostPluginTest, onlyExactCommandTextsAreCommands)
{
    // The near misses differ from real commands by case, by a blank or tab at either end, by being
    // cut short or by one extra character.
    const char* nearMisses[] = {
        "InitializePluginManager", "initializepluginmanager", "initializePluginManager ",
        " initializePluginManager", "initializePluginManager\t", "initialize", "",
        "getReadableFileTypes ", "GetReadableFileTypes", "getPluginForRead2",
    };
    for (const char* command : nearMisses) {
        SCOPED_TRACE(std::string("command \"") + command + "\"");
        // The empty argument is a valid configuration. If a near miss were taken for
        // initialization it would succeed, and the lock and manager counts below would reveal it.
        const auto answer = host->command(command, "");
        EXPECT_FALSE(answer.value);
        EXPECT_FALSE(answer.hostError);
        EXPECT_EQ(heldLocks(), 0);
        EXPECT_EQ(PluginManager::instanceCount(), 0);
    }
}

TEST_F(HostPluginTest, aCommandThatIsNoStringOrIsMissingDoesNothing)
{
    const HostArray number = hostDouble(1.0);
    const HostArray argument = hostString("");
    // The three calls have no command, a number as command and a null command. The last two carry
    // a good argument, so the command alone is at fault.
    const PluginHost::Answer answers[] = {host->call({}), host->call({number.get(), argument.get()}),
                                          host->call({nullptr, argument.get()})};
    for (const auto& answer : answers) {
        EXPECT_FALSE(answer.value);
        EXPECT_FALSE(answer.hostError);
    }
    EXPECT_EQ(heldLocks(), 0);
}

TEST_F(HostPluginTest, oneLockIsHeldWhileAManagerExists)
{
    initialize();
    EXPECT_EQ(heldLocks(), 1);
    EXPECT_EQ(PluginManager::instanceCount(), 1);

    // A second initialization replaces the first manager. Both counts stay at 1, where a lock or a
    // manager not given up would make them 2.
    initialize("wav");
    EXPECT_EQ(heldLocks(), 1);
    EXPECT_EQ(PluginManager::instanceCount(), 1);
    // The temporary answer lives until the end of the statement, long enough for its texts to be
    // copied out.
    const auto types = cellStringsOf(host->command("getReadableFileTypes").value.get());
    ASSERT_TRUE(types);
    EXPECT_EQ(types->front(), "WAV (Microsoft) (*.wav)") << "the second manager answers";

    EXPECT_FALSE(host->command("destroyPluginManager").value);
    EXPECT_EQ(heldLocks(), 0);
    EXPECT_EQ(PluginManager::instanceCount(), 0);

    EXPECT_FALSE(host->command("destroyPluginManager").value);
    EXPECT_EQ(heldLocks(), 0) << "a second destroy must not unlock again";
}

TEST_F(HostPluginTest, aFailingInitializationHoldsNoLock)
{
    // A bad configuration is reported through the host's error channel and not by an error
    // structure, and the message must name the offending type.
    const auto first = host->command("initializePluginManager", "nosuchtype");
    ASSERT_TRUE(first.hostError);
    EXPECT_NE(first.hostError->find("nosuchtype"), std::string::npos) << *first.hostError;
    EXPECT_FALSE(first.value);
    EXPECT_EQ(heldLocks(), 0);

    initialize("flac");
    // Here a good manager with one lock is in place. The failed replacement must not bring it
    // back: the lock count drops from 1 to 0, and the next query finds no manager.
    const auto replacement = host->command("initializePluginManager", "flac, nosuchtype");
    ASSERT_TRUE(replacement.hostError);
    EXPECT_EQ(heldLocks(), 0) << "the earlier manager's lock is released, no new one taken";
    EXPECT_EQ(PluginManager::instanceCount(), 0);
    EXPECT_EQ(errorNameOf(host->command("getReadableFileTypes")), "qubPluginManager:notInitialized");

    initialize();
    EXPECT_EQ(heldLocks(), 1) << "the plug-in recovers with a good initialization";
}

TEST_F(HostPluginTest, queriesWithoutAManagerAnswerTheErrorStructure)
{
    // The same four queries run before the first initialization and after destruction, as both
    // states must look alike to the host.
    auto expectNotInitialized = [this] {
        EXPECT_EQ(errorNameOf(host->command("getPluginForRead", "a.wav")), "qubPluginManager:notInitialized");
        EXPECT_EQ(errorNameOf(host->command("getPluginForWrite", "a.wav")), "qubPluginManager:notInitialized");
        EXPECT_EQ(errorNameOf(host->command("getReadableFileTypes")), "qubPluginManager:notInitialized");
        EXPECT_EQ(errorNameOf(host->command("getWriteableFileTypes")), "qubPluginManager:notInitialized");
    };
    {
        SCOPED_TRACE("before initialization");
        expectNotInitialized();
    }
    initialize();
    host->command("destroyPluginManager");
    {
        SCOPED_TRACE("after destruction");
        expectNotInitialized();
    }
    const auto record = errorRecordOf(host->command("getReadableFileTypes").value.get());
    ASSERT_TRUE(record);
    // The message has to tell the user which command is needed first.
    EXPECT_NE(record->what.find("\"initializePluginManager\""), std::string::npos) << record->what;
}

TEST_F(HostPluginTest, aMissingOrNonStringArgumentAnswersTheErrorStructure)
{
    initialize("wav");
    const HostArray number = hostDouble(42.0);
    for (const char* commandText : {"initializePluginManager", "getPluginForRead", "getPluginForWrite"}) {
        SCOPED_TRACE(commandText);
        const HostArray command = hostString(commandText);
        const auto missing = host->call({command.get()});
        EXPECT_EQ(errorNameOf(missing), "qubPluginManager:missingArgument");
        // A null argument is treated as an absent one, while a number is present but of the wrong
        // type and gets a name of its own.
        const auto nullArgument = host->call({command.get(), nullptr});
        EXPECT_EQ(errorNameOf(nullArgument), "qubPluginManager:missingArgument");
        const auto notAString = host->call({command.get(), number.get()});
        EXPECT_EQ(errorNameOf(notAString), "qubPluginManager:notAString");
        EXPECT_FALSE(notAString.hostError);
    }
    // The argument is checked before the old manager is given up. That differs from a readable
    // configuration with an unknown type, which costs the earlier manager.
    EXPECT_EQ(heldLocks(), 1) << "a bad initialization argument keeps the manager";
    const auto types = cellStringsOf(host->command("getReadableFileTypes").value.get());
    ASSERT_TRUE(types);
    EXPECT_EQ(types->front(), "WAV (Microsoft) (*.wav)");
}

TEST_F(HostPluginTest, fileTypeListsFollowTheAudioLibrary)
{
    initialize();
    const auto readable = cellStringsOf(host->command("getReadableFileTypes").value.get());
    const auto writeable = cellStringsOf(host->command("getWriteableFileTypes").value.get());
    ASSERT_TRUE(readable);
    ASSERT_TRUE(writeable);
    // With a blank configuration the list must be as long as the library's own count of major
    // formats, so the number is not fixed in the test.
    EXPECT_EQ(readable->size(), static_cast<size_t>(libraryFormatCount()));
    for (const char* expected : {"WAV (Microsoft) (*.wav)", "FLAC (Free Lossless Audio Codec) (*.flac)",
                                 "OGG (OGG Container format) (*.oga;*.ogg;*.opus)"}) {
        EXPECT_NE(std::find(readable->begin(), readable->end(), expected), readable->end()) << expected;
        EXPECT_NE(std::find(writeable->begin(), writeable->end(), expected), writeable->end()) << expected;
    }
    for (const auto& type : *writeable) {
        // Cuts at the last " (" to drop the file patterns: "FLAC (Free Lossless Audio Codec)
        // (*.flac)" leaves "FLAC (Free Lossless Audio Codec)". The check is thus on the format's
        // name, whatever patterns the two lists show.
        const std::string name = type.substr(0, type.rfind(" ("));
        EXPECT_NE(std::find_if(readable->begin(), readable->end(),
                               [&](const std::string& r) { return r.rfind(name, 0) == 0; }),
                  readable->end())
            << type;
    }
}

TEST_F(HostPluginTest, theConfigurationChoosesTheFileTypes)
{
    initialize(" OGG;flac ");
    const auto readable = cellStringsOf(host->command("getReadableFileTypes").value.get());
    ASSERT_TRUE(readable);
    // The configuration names OGG first, yet FLAC leads the answer: the order of the list does not
    // follow the order of the request.
    const std::vector<std::string> expected = {"FLAC (Free Lossless Audio Codec) (*.flac)",
                                               "OGG (OGG Container format) (*.oga;*.ogg;*.opus)"};
    EXPECT_EQ(*readable, expected);
}

class HostPluginFileTest : public HostPluginTest {
protected:
    // As a member it is made before SetUp and destroyed after TearDown, so the files outlast the
    // plug-in host that reads them.
    AudioFileFolder folder;
};

TEST_F(HostPluginFileTest, aFileIsReadByThePluginOfItsContents)
{
    struct Case {
        const char* fileName;
        int format;
        const char* plugin;
    };
    // The last case stores WAV data under a suffix that belongs to no format, which shows that the
    // contents decide and not the name.
    const Case cases[] = {
        {"tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, "WAV (Microsoft)"},
        {"tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, "FLAC (Free Lossless Audio Codec)"},
        {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, "OGG (OGG Container format)"},
        {"wave-in-disguise.xyz", SF_FORMAT_WAV | SF_FORMAT_PCM_16, "WAV (Microsoft)"},
    };
    initialize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        const auto answer = host->command("getPluginForRead", folder.writeTone(c.fileName, c.format));
        EXPECT_EQ(stringOf(answer.value.get()), c.plugin);
    }
}

TEST_F(HostPluginFileTest, aFileNoPluginReadsAnswersTheErrorStructure)
{
    const std::string text = folder.writeText("notes.xyz", "not a sound at all\n");
    const std::string wave = folder.writeTone("tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const std::string flac = folder.writeTone("tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    struct Case {
        std::string fileName;
        const char* errorName;
    };
    const Case cases[] = {
        {text, "audiofile:cannotRead"},
        {(folder.path() / "missing.wav").string(), "audiofile:fileNotFound"},
        {folder.path().string(), "audiofile:notAFile"},
        {flac, "audiofile:cannotRead"}, // a format this manager was not configured for
    };
    // Only WAV is configured, so the FLAC file, though valid, falls under the same error name as
    // the text file.
    initialize("wav");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        const auto answer = host->command("getPluginForRead", c.fileName);
        EXPECT_FALSE(answer.hostError);
        const auto record = errorRecordOf(answer.value.get());
        ASSERT_TRUE(record);
        EXPECT_EQ(record->name, c.errorName);
        // Each message must contain the full file name as it was passed in.
        EXPECT_NE(record->what.find(c.fileName), std::string::npos) << record->what;
    }
    EXPECT_EQ(stringOf(host->command("getPluginForRead", wave).value.get()), "WAV (Microsoft)")
        << "the manager stays usable after errors";
}

TEST_F(HostPluginTest, aFileIsWrittenByThePluginOfItsType)
{
    struct Case {
        const char* fileName;
        const char* plugin;
    };
    // None of these files is created: the answer depends on the name alone, with its folder,
    // blanks and capitals making no difference.
    const Case cases[] = {
        {"/tmp/out.wav", "WAV (Microsoft)"},
        {"OUT.FLAC", "FLAC (Free Lossless Audio Codec)"},
        {"take 2.ogg", "OGG (OGG Container format)"},
        {"loop.aif", "AIFF (Apple/SGI)"},
    };
    initialize();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fileName);
        EXPECT_EQ(stringOf(host->command("getPluginForWrite", c.fileName).value.get()), c.plugin);
    }
    // These names have an unknown suffix, no suffix, an empty one, a suffix on what reads as a
    // folder, and no text at all.
    for (const char* unwriteable : {"out.xyz", "out", "out.", ".wav/", ""}) {
        SCOPED_TRACE(unwriteable);
        const auto answer = host->command("getPluginForWrite", unwriteable);
        EXPECT_EQ(errorNameOf(answer), "audiofile:cannotWrite");
        EXPECT_FALSE(answer.hostError);
    }
}

TEST_F(HostPluginFileTest, aHostWithoutAnAnswerSlotGetsNoAnswer)
{
    const std::string wave = folder.writeTone("tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const HostArray read = hostString("getPluginForRead");
    const HostArray write = hostString("getPluginForWrite");
    const HostArray readable = hostString("getReadableFileTypes");
    const HostArray writeable = hostString("getWriteableFileTypes");
    const HostArray waveName = hostString(wave);
    const HostArray missingName = hostString((folder.path() / "missing.wav").string());
    const HostArray number = hostDouble(1.0);
    // Covers success, a missing file, an argument of the wrong type and a missing argument. The
    // pointers are borrowed, so the handles above must live as long as this list.
    const std::vector<std::vector<const qaArray*>> calls = {
        {read.get(), waveName.get()}, {read.get(), missingName.get()}, {read.get(), number.get()},
        {write.get(), waveName.get()}, {write.get()},                 {readable.get()},
        {writeable.get()},
    };
    auto runAll = [&] {
        for (const auto& arguments : calls) {
            // The call takes a braced list, whose length is fixed in the source, so one and two
            // arguments need separate branches.
            const auto error = arguments.size() == 1 ? host->callWithoutAnswerSlot({arguments[0]})
                                                     : host->callWithoutAnswerSlot({arguments[0], arguments[1]});
            // With no slot for an answer, even the error cases have to end quietly. An array made
            // for such an answer and not released would show in TearDown's count.
            EXPECT_FALSE(error) << *error;
        }
    };
    {
        SCOPED_TRACE("without a manager");
        runAll();
    }
    initialize();
    {
        SCOPED_TRACE("with a manager");
        runAll();
    }
    EXPECT_EQ(stringOf(host->command("getPluginForRead", wave).value.get()), "WAV (Microsoft)");
}

TEST_F(HostPluginTest, unloadingDeletesARemainingManagerWithoutUnlocking)
{
    initialize();
    ASSERT_EQ(PluginManager::instanceCount(), 1);
    // Nothing destroyed the manager beforehand, so the unloading itself has to delete it. The lock
    // stays at 1, because it is not given back on this path.
    host->unload();
    EXPECT_FALSE(host->resident());
    EXPECT_EQ(PluginManager::instanceCount(), 0);
    EXPECT_EQ(heldLocks(), 1);
    // Without this call TearDown would find one lock more than at the start and fail.
    qubUnlock(); // the host's own bookkeeping for the plug-in it has let go
}

TEST_F(HostPluginTest, aPluginUnloadedAfterDestroyStartsAfreshWhenLoadedAgain)
{
    initialize();
    host->command("destroyPluginManager");
    host->unload();
    EXPECT_FALSE(host->resident());

    host->load();
    // No state may survive the reload, so the fresh plug-in answers as if it had never been
    // initialized.
    EXPECT_EQ(errorNameOf(host->command("getWriteableFileTypes")), "qubPluginManager:notInitialized");
    initialize("wav");
    EXPECT_EQ(stringOf(host->command("getPluginForWrite", "a.wav").value.get()), "WAV (Microsoft)");
}

} // namespace
