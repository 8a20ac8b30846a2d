// A probe PRM file that is no file: a pipe, a device, a folder, or far more than any probe's
// tables. The store refuses it as a file it cannot open, at once and without reading it.

#include "CKivoProbePRM.h"
#include "KVResult.h"
#include "StoreHelpers.h"
#include "TestWait.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs work in a child process and gives its result; nothing when the child was ended: by the
// alarm (a read that blocks) or by running out of its address space (a read that never ends,
// which the sanitizer build, with its huge shadow mappings, cannot bound this way).
std::optional<int> resultInGuardedChild(const std::function<int()>& work)
{
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
#if !defined(__SANITIZE_ADDRESS__)
        const rlimit limit{rlim_t(1) << 30, rlim_t(1) << 30};
        ::setrlimit(RLIMIT_AS, &limit);
#endif
        ::alarm(unsigned(TestWait::kMs / 1000));
        try {
            const int result = work();
            const bool sent = ::write(channel[1], &result, sizeof result) == ssize_t(sizeof result);
            ::_exit(sent ? 0 : 1);
        } catch (...) {
            ::_exit(2);   // out of memory: the child must not go on with the tests
        }
    }
    ::close(channel[1]);
    int result = 0;
    const ssize_t got = child > 0 ? ::read(channel[0], &result, sizeof result) : -1;
    ::close(channel[0]);
    int status = 0;
    if (child > 0)
        ::waitpid(child, &status, 0);
    if (got != ssize_t(sizeof result) || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return std::nullopt;
    return result;
}

struct NotAFile {
    const char* name;
    // Puts the thing in place of the file at path; false when it could not be made.
    bool (*make)(const std::string& path);
};

void PrintTo(const NotAFile& notAFile, std::ostream* out)
{
    *out << notAFile.name;
}

bool makePipe(const std::string& path)
{
    return ::mkfifo(path.c_str(), 0600) == 0;
}

bool linkToZero(const std::string& path)
{
    return ::symlink("/dev/zero", path.c_str()) == 0;
}

bool linkToRandom(const std::string& path)
{
    return ::symlink("/dev/urandom", path.c_str()) == 0;
}

bool makeFolder(const std::string& path)
{
    return ::mkdir(path.c_str(), 0700) == 0;
}

// A readable probe file followed by zeros, one byte more than a probe file can hold (sparse:
// it takes no room on the disk).
bool makeOversized(const std::string& path)
{
    std::ofstream(path, std::ios::binary) << makePrmText(PrmFixtureOptions());
    return ::truncate(path.c_str(), off_t(CKivoProbePRM::largestPrmFile) + 1) == 0;
}

const NotAFile notFiles[] = {
    {"Pipe", makePipe},
    {"LinkToDevZero", linkToZero},
    {"LinkToDevUrandom", linkToRandom},
    {"Folder", makeFolder},
};
const NotAFile largerThanAnyProbeFile = {"LargerThanAnyProbeFile", makeOversized};

class PrmNotAFile : public ::testing::TestWithParam<NotAFile> {
protected:
    std::string prm() const { return dir.file(prmFileName(options.id)); }
    void replacePrm()
    {
        std::filesystem::remove(prm());
        ASSERT_TRUE(GetParam().make(prm())) << GetParam().name;
    }

    TempDir dir;
    PrmFixtureOptions options;
};

TEST_P(PrmNotAFile, ReadIsRefusedUnread)
{
    replacePrm();
    const std::optional<int> result = resultInGuardedChild([this] {
        CKivoProbePRM store;
        const int read = store.ReadCalibrateFile(dir.path16().c_str(), options.id, true, false);
        return read == kv::prmCannotOpen && !store.getPrmFileReadStatus() ? read : -read - 1;
    });
    ASSERT_TRUE(result.has_value()) << "the read blocked or grew without end";
    EXPECT_EQ(*result, kv::prmCannotOpen);
}

// The file read at first has been replaced since: the rewrite neither reads nor replaces it.
TEST_P(PrmNotAFile, RewriteIsRefusedAndLeavesItInPlace)
{
    options.withTail = true;
    CKivoProbePRM store;
    ASSERT_EQ(readFixture(store, dir, options), kv::ok);
    replacePrm();
    const std::filesystem::file_type placed = std::filesystem::symlink_status(prm()).type();
    const std::optional<int> result =
        resultInGuardedChild([&store] { return store.updateTipOffset(D_VECTOR3{1, 2, 3}); });
    ASSERT_TRUE(result.has_value()) << "the rewrite blocked or grew without end";
    EXPECT_EQ(*result, kv::prmCannotOpen);
    EXPECT_EQ(std::filesystem::symlink_status(prm()).type(), placed);
    EXPECT_FALSE(dir.exists("$tmp.prm"));
}

// The probe's settings file beside it, read for the chosen stylus, is no file either: the read
// goes on with the first stylus.
class SettingsNotAFile : public PrmNotAFile {};

TEST_P(SettingsNotAFile, BesideTheProbeFileIsTakenAsMissing)
{
    options.withTail = true;
    dir.write(prmFileName(options.id), makePrmText(options));
    ASSERT_TRUE(GetParam().make(dir.file("ORVInterface-" + std::to_string(options.id) + ".INI")));
    const std::optional<int> result = resultInGuardedChild([this] {
        CKivoProbePRM store;
        return store.ReadCalibrateFile(dir.path16().c_str(), options.id, true, false) == kv::ok
                   ? store.getCurrentStylusIndex()
                   : -1;
    });
    ASSERT_TRUE(result.has_value()) << "the read blocked or grew without end";
    EXPECT_EQ(*result, 0);
}

std::string caseName(const ::testing::TestParamInfo<NotAFile>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Paths, PrmNotAFile,
                         ::testing::Values(notFiles[0], notFiles[1], notFiles[2], notFiles[3], largerThanAnyProbeFile),
                         caseName);
INSTANTIATE_TEST_SUITE_P(Paths, SettingsNotAFile, ::testing::ValuesIn(notFiles), caseName);

// A link to a probe file is read as the file itself.
TEST(PrmThroughALink, IsRead)
{
    TempDir dir;
    PrmFixtureOptions options;
    dir.write("stored.prm", makePrmText(options));
    ASSERT_EQ(::symlink(dir.file("stored.prm").c_str(), dir.file(prmFileName(options.id)).c_str()), 0);
    CKivoProbePRM store;
    EXPECT_EQ(store.ReadCalibrateFile(dir.path16().c_str(), options.id, true, false), kv::ok);
}

} // namespace
