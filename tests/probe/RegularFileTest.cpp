/*
 * Tries a bounded whole-file read on one directory entry of each kind in a table. Each entry
 * carries a function that creates it and the outcome expected, and a single parameterised test
 * makes the entry in a fresh folder, reads it and compares. On refusal the reason must fit and the
 * caller's text must be unchanged.
 */
#include "RegularFile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <ostream>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The limit is inclusive: 16 bytes are read, 17 are refused.
constexpr std::size_t limit = 16;
const std::string untouched = "left as it was";

struct Entry {
    const char* name;
    // Puts the entry at path; false when it could not be made.
    bool (*make)(const std::string& path);
    RegularFile::Reason::Kind kind;
    long long size;   // for a file too large
    int error;        // for a system error
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Entry.
void PrintTo(const Entry& entry, std::ostream* out)
{
    *out << entry.name;
}

// Flushing before the check brings out a failed write here instead of leaving it to the
// destructor, which could not report it.
bool writeBytes(const std::string& path, std::size_t count)
{
    std::ofstream file(path, std::ios::binary);
    file << std::string(count, 'x');
    return bool(file.flush());
}

// Pipe and LinkToDevZero would hang a careless reader: opening a pipe without a writer blocks, and
// /dev/zero never ends. Links are followed, so the verdict is on the target.
const Entry entries[] = {
    {"AtTheLimit", [](const std::string& path) { return writeBytes(path, limit); }, RegularFile::Reason::None, 0, 0},
    {"Empty", [](const std::string& path) { return writeBytes(path, 0); }, RegularFile::Reason::None, 0, 0},
    {"LinkToAFile", [](const std::string& path) { return writeBytes(path + ".real", 3) && ::symlink((path + ".real").c_str(), path.c_str()) == 0; },
     RegularFile::Reason::None, 0, 0},
    {"OneByteOver", [](const std::string& path) { return writeBytes(path, limit + 1); }, RegularFile::Reason::TooLarge, limit + 1, 0},
    {"Folder", [](const std::string& path) { return ::mkdir(path.c_str(), 0700) == 0; }, RegularFile::Reason::NotRegular, 0, 0},
    {"Pipe", [](const std::string& path) { return ::mkfifo(path.c_str(), 0600) == 0; }, RegularFile::Reason::NotRegular, 0, 0},
    {"LinkToDevZero", [](const std::string& path) { return ::symlink("/dev/zero", path.c_str()) == 0; }, RegularFile::Reason::NotRegular, 0, 0},
    {"Missing", [](const std::string&) { return true; }, RegularFile::Reason::SystemError, 0, ENOENT},
    // A regular file whose size says nothing of what it holds: more than the limit comes.
    {"GrowsPastTheLimit", [](const std::string& path) { return ::symlink("/proc/self/maps", path.c_str()) == 0; },
     RegularFile::Reason::GrewTooLarge, 0, 0},
};

class RegularFileRead : public ::testing::TestWithParam<Entry> {};

TEST_P(RegularFileRead, ReadsWholeOrSaysWhyNot)
{
    TempDir dir;
    const std::string path = dir.file("entry");
    ASSERT_TRUE(GetParam().make(path));
    std::string text = untouched;
    RegularFile::Reason reason;
    // Starts at a failure kind so that a successful read has to set None itself.
    reason.kind = RegularFile::Reason::SystemError;
    const bool read = RegularFile::readWhole(path, limit, text, &reason);
    EXPECT_EQ(reason.kind, GetParam().kind);
    EXPECT_EQ(read, GetParam().kind == RegularFile::Reason::None);
    if (GetParam().kind == RegularFile::Reason::TooLarge) {
        EXPECT_EQ(reason.size, GetParam().size);
    }
    if (GetParam().kind == RegularFile::Reason::SystemError) {
        EXPECT_EQ(reason.error, GetParam().error);
    }
    if (read) {
        EXPECT_EQ(text, dir.read("entry"));
    } else {
        EXPECT_EQ(text, untouched);   // nothing of a refused file is handed out
    }
}

// The names become part of the test names, so they may hold only letters, digits and underscores
// and must be unique.
INSTANTIATE_TEST_SUITE_P(Entries, RegularFileRead, ::testing::ValuesIn(entries),
                         [](const ::testing::TestParamInfo<Entry>& info) { return std::string(info.param.name); });

} // namespace
