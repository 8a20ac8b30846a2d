// Feeds random command sequences through the plug-in's qubFunction, loaded as the
// host loads it, and checks after every call that the plug-in answered sensibly:
// the lock is held exactly while a manager exists, every answer has one of the
// shapes the host expects, no exception escapes where none may, and no host array
// or string copy is leaked.
#include "AudioFileFolder.h"
#include "PluginHost.h"

#include "audio/file/PluginManager.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <sndfile.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// commandFrom picks from this table with the fixed indexes 0 to 5, so adding or removing an entry
// means changing the ranges there too.
const char* const commandTexts[] = {
    "initializePluginManager", "destroyPluginManager", "getPluginForRead",
    "getPluginForWrite",       "getReadableFileTypes", "getWriteableFileTypes",
};

// Aborting makes the fuzzer stop and keep the input that led here.
[[noreturn]] void fail(const std::string& what)
{
    std::fprintf(stderr, "host plug-in fault: %s\n", what.c_str());
    std::abort();
}

struct Fixture {
    AudioFileFolder folder;
    std::vector<std::string> files;
    PluginHost host{QUB_PLUGIN_PATH};

    Fixture()
    {
        files.push_back(folder.writeTone("tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16));
        files.push_back(folder.writeTone("tone.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16));
        files.push_back(folder.writeTone("tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS));
        files.push_back(folder.writeText("notes.xyz", "no sound\n"));
    }
};

// Built on the first call and kept for the life of the process, so the files are written and the
// plug-in is set up once and not for each input. Plug-in state therefore outlasts an input unless
// it is reset.
Fixture& fixture()
{
    static Fixture* instance = new Fixture;
    return *instance;
}

std::string commandFrom(FuzzedDataProvider& data)
{
    // Choices 0 to 5 give an exact command, 6 gives random text and 7 a command with one extra
    // character, which lies close to the exact text that the plug-in compares.
    const size_t choice = data.ConsumeIntegralInRange<size_t>(0, 7);
    if (choice < 6)
        return commandTexts[choice];
    if (choice == 6)
        return data.ConsumeRandomLengthString(40);
    std::string nearMiss = commandTexts[data.ConsumeIntegralInRange<size_t>(0, 5)];
    // The position may equal the length, which appends. A zero byte appended to
    // "destroyPluginManager" is cut off again by the caller, leaving the exact command.
    nearMiss.insert(data.ConsumeIntegralInRange<size_t>(0, nearMiss.size()), 1, data.ConsumeIntegral<char>());
    return nearMiss;
}

// File names stay inside the test folder: the fuzzer must not open devices or pipes.
std::string argumentTextFrom(FuzzedDataProvider& data, const Fixture& f)
{
    switch (data.ConsumeIntegralInRange<int>(0, 2)) {
    case 0:
        return f.files[data.ConsumeIntegralInRange<size_t>(0, f.files.size() - 1)];
    case 1: {
        std::string name = data.ConsumeRandomLengthString(40);
        for (char& c : name) {
            // Joining a path with an absolute one discards the left side, so a random "/a/b" would
            // replace the test folder. It becomes "_a_b" and is joined as a plain name.
            if (c == '/')
                c = '_';
        }
        return (f.folder.path() / name).string();
    }
    default:
        return data.ConsumeRandomLengthString(40);
    }
}

enum class Shape { nothing, string, cells };

// Initialization, destruction and unknown texts share the last result, since none of them answers
// with a value on success.
Shape expectedShapeOf(const std::string& command)
{
    if (command == "getPluginForRead" || command == "getPluginForWrite")
        return Shape::string;
    if (command == "getReadableFileTypes" || command == "getWriteableFileTypes")
        return Shape::cells;
    return Shape::nothing;
}

// The checks build on each other: unknown commands must stay silent, and only initialization may
// report through a host error. A known command may answer with the error structure, and what
// remains must fit the command's own shape. A value from initialization or destruction that is no
// error structure fits neither shape and fails.
void checkAnswer(const std::string& command, const PluginHost::Answer& answer)
{
    const bool known = std::find(std::begin(commandTexts), std::end(commandTexts), command)
        != std::end(commandTexts);
    if (!known) {
        if (answer.value || answer.hostError)
            fail("an unknown command answered: " + command);
        return;
    }
    if (answer.hostError && command != "initializePluginManager")
        fail("\"" + command + "\" let an exception escape: " + *answer.hostError);
    if (!answer.value) {
        if (expectedShapeOf(command) != Shape::nothing && !answer.hostError)
            fail("\"" + command + "\" gave no answer");
        return;
    }
    if (errorRecordOf(answer.value.get()))
        return;
    const bool fits = (expectedShapeOf(command) == Shape::string && stringOf(answer.value.get()))
        || (expectedShapeOf(command) == Shape::cells && cellStringsOf(answer.value.get()));
    if (!fits)
        fail("\"" + command + "\" answered with an array of the wrong shape");
}

void checkLock()
{
    const int managers = audio::file::PluginManager::instanceCount();
    // The lock count is compared directly with the number of managers, so both must be 0 or both
    // 1.
    if (managers > 1 || qubLockCount() != managers)
        fail("locks held: " + std::to_string(qubLockCount()) + ", managers: " + std::to_string(managers));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    Fixture& f = fixture();
    FuzzedDataProvider data(bytes, size);
    for (int call = 0; call < 16 && data.remaining_bytes() > 0; ++call) {
        // Host strings end at the first zero byte, as the plug-in sees them.
        const std::string command = commandFrom(data).c_str();
        std::vector<HostArray> arguments;
        arguments.push_back(hostString(command));
        switch (data.ConsumeIntegralInRange<int>(0, 4)) {
        case 0:
            break;
        case 1:
            // A null second argument is still an argument, unlike case 0, where the plug-in is
            // called with one fewer.
            arguments.emplace_back(nullptr);
            break;
        case 2:
            arguments.push_back(hostDouble(data.ConsumeFloatingPoint<double>()));
            break;
        default:
            arguments.push_back(hostString(argumentTextFrom(data, f)));
            break;
        }
        // These pointers are borrowed from the handles above, which stay alive until the end of
        // this round.
        std::vector<const qaArray*> prhs;
        for (const auto& argument : arguments)
            prhs.push_back(argument.get());
        PluginHost::Answer answer;
        if (prhs.size() == 1)
            answer = f.host.call({prhs[0]});
        else
            answer = f.host.call({prhs[0], prhs[1]});
        checkAnswer(command, answer);
        checkLock();
    }
    // Ends each input without a manager, so that the next one starts from the same state and a
    // failure can be repeated from its input alone.
    f.host.command("destroyPluginManager");
    checkLock();
    // The loop's handles are gone by now, so both counts must be back at zero.
    if (qaLiveStringCopyCount() != 0 || qaLiveArrayCount() != 0)
        fail("host arrays or string copies leaked");
    return 0;
}
