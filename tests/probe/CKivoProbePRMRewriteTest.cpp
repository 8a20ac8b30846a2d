/*
 * Checks that rewriting a calibration file in place loses nothing. CKivoProbePRM loads a generated
 * file, updateTipOffset or updateGlbParam writes it out again, and a second store or the raw text
 * shows what arrived. The rewrite merges two sources, the loaded store and the old file on disk,
 * so several tests change the disk file after loading. The failure tests expect an error code and
 * an unchanged original, and some also that no $tmp.prm is left behind.
 */
#include "CKivoProbePRM.h"
#include "KVResult.h"
#include "StoreHelpers.h"
#include "StoreSnapshot.h"

#include "FilePermissionsBindRoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

std::string sectionText(const std::string& file, const std::string& header)
{
    // The header stays in the result, so a section that is present never comes back empty, and
    // comparing with an empty string tests for presence.
    const auto begin = file.find(header);
    if (begin == std::string::npos)
        return {};
    // The search starts behind the header, whose own bracket would otherwise end the section at
    // once.
    const auto end = file.find('[', begin + header.size());
    return file.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
}

// One file shape for the round trip: options build the fixture file, and extended is the flag
// handed to ReadCalibrateFile, without which the optional sections are not read.
struct Variant {
    const char* name;
    PrmFixtureOptions options;
    bool extended;
    // The tip-offset rewrite also brings values of the optional sections into the store, which
    // a store that does not read them would not get back: such variants rewrite the globals only.
    bool tipUpdate = true;
};

PrmFixtureOptions with(void (*change)(PrmFixtureOptions&))
{
    PrmFixtureOptions o;
    change(o);
    return o;
}

class PrmRoundTrip : public ::testing::TestWithParam<Variant> {};

// Read, rewrite, read: the same store; a second rewrite writes the same bytes.
TEST_P(PrmRoundTrip, RewriteKeepsTheStoreAndSettles)
{
    const Variant& v = GetParam();
    TempDir dir;
    const std::string name = prmFileName(v.options.id);
    CKivoProbePRM first;
    ASSERT_EQ(readFixture(first, dir, v.options, v.extended), kv::ok);
    // Writing back the values just read must leave the store as it was, so a difference between
    // the snapshots comes from the rewrite or the second read.
    D_VECTOR3 tip;
    ASSERT_EQ(first.getDefTipOffset(tip), kv::ok);
    if (v.tipUpdate) {
        ASSERT_EQ(first.updateTipOffset(tip), kv::prmRewritten);
    }
    double global[20];
    first.getSysParam(global);
    ASSERT_EQ(first.updateGlbParam(global), kv::prmRewritten);
    const std::string once = dir.read(name);
    EXPECT_FALSE(dir.exists("$tmp.prm"));

    CKivoProbePRM second;
    second.setKivoscan3(v.options.ks3OrLp2);
    ASSERT_EQ(second.ReadCalibrateFile(dir.path16().c_str(), v.options.id, v.extended, false), kv::ok) << once;
    EXPECT_EQ(storeSnapshot(second), storeSnapshot(first));

    if (v.tipUpdate) {
        ASSERT_EQ(second.updateTipOffset(tip), kv::prmRewritten);
    }
    ASSERT_EQ(second.updateGlbParam(global), kv::prmRewritten);
    // The bytes are compared from the first rewrite on, since the fixture text may format its
    // numbers differently from the rewrite.
    EXPECT_EQ(dir.read(name), once);
}

// The rows vary the layout: optional sections, unequal row and column counts, a grid of 21 by 21,
// empty tables. The last flag of the third row is tipUpdate.
const Variant variants[] = {
    {"sections 1 to 13", PrmFixtureOptions(), true},
    {"with optional sections", with([](PrmFixtureOptions& o) { o.withTail = true; }), true},
    {"optional sections not read", with([](PrmFixtureOptions& o) { o.withTail = true; o.withSurfaces = true; }), false, false},
    {"surfaces", with([](PrmFixtureOptions& o) { o.withTail = true; o.withSurfaces = true; }), true},
    {"rows unequal to columns", with([](PrmFixtureOptions& o) { o.rows = 4; o.cols = 7; o.withTail = true; }), true},
    {"large grid", with([](PrmFixtureOptions& o) { o.rows = 21; o.cols = 21; o.polynomialOrder = 5; }), true},
    {"second probe kind", with([](PrmFixtureOptions& o) { o.ks3OrLp2 = true; o.withSurfaces = true; }), false},
    {"no tip rows", with([](PrmFixtureOptions& o) { o.withTail = true; o.tipRows.clear(); }), true},
    {"more tip offset rows than kept", with([](PrmFixtureOptions& o) { o.tipOffsetRows = 6; }), true},
};

INSTANTIATE_TEST_SUITE_P(Files, PrmRoundTrip, ::testing::ValuesIn(variants),
                         [](const auto& info) {
                             // GoogleTest wants letters, digits and underscores in these names,
                             // and wants them unique: "sections 1 to 13" becomes sections_1_to_13,
                             // and two names that differ in punctuation alone would clash.
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

// Starts from a store loaded with the optional sections and surfaces, the file on disk still
// untouched and its bytes kept in original.
class PrmRewrite : public ::testing::Test {
protected:
    void SetUp() override
    {
        options.withTail = true;
        options.withSurfaces = true;
        ASSERT_EQ(readFixture(store, dir, options), kv::ok);
        original = dir.read(name());
    }
    std::string name() const { return prmFileName(options.id); }
    std::string file() const { return dir.read(name()); }

    TempDir dir;
    PrmFixtureOptions options;
    CKivoProbePRM store;
    std::string original;
};

TEST_F(PrmRewrite, TipOffsetBecomesTheFirstRowOnly)
{
    ASSERT_EQ(store.updateTipOffset(D_VECTOR3{1.5, -2.25, 130.0}), kv::prmRewritten);
    const std::string section = sectionText(file(), "[Tip Offset]");
    // The header has 12 characters, its line feed is at 12 and the count digit at 13, so the
    // search from 14 finds the end of the count line. The count stays 2: the new offset replaces a
    // row and adds none.
    EXPECT_EQ(section.substr(0, section.find('\n', 14) + 1), "[Tip Offset]\n2\n");
    EXPECT_NE(section.find("\n   1.5000000\t  -2.2500000\t 130.0000000\n"), std::string::npos) << section;
    EXPECT_NE(section.find("\t 101.0000000\n"), std::string::npos) << "the second row is kept";
}

TEST_F(PrmRewrite, GlobalParametersReachTheFileAndReadBack)
{
    // Binary fractions such as 0.125 survive printing with seven decimals unchanged, so the values
    // read back can be compared exactly.
    const double global[8] = {0.5, -0.25, 0.125, 1.0, 1.5, 0.0, 2.0, 0.75};
    ASSERT_EQ(store.updateGlbParam(global), kv::prmRewritten);
    EXPECT_EQ(sectionText(file(), "[Scale Factor]"),
              "[Scale Factor]\n   0.5000000\t  -0.2500000\t   0.1250000\t   1.0000000\t   1.5000000\t   0.0000000\t   "
              "2.0000000\t   0.7500000\n");
    CKivoProbePRM again;
    ASSERT_EQ(again.ReadCalibrateFile(dir.path16().c_str(), options.id, true, false), kv::ok);
    double sys[20];
    again.getSysParam(sys);
    EXPECT_EQ(std::vector<double>(sys, sys + 8), std::vector<double>(global, global + 8));
}

TEST_F(PrmRewrite, GlobalUpdateKeepsTheSectionsItDoesNotWrite)
{
    const double global[8] = {0, 0, 0, 0, 1, 0, 1, 1};
    ASSERT_EQ(store.updateGlbParam(global), kv::prmRewritten);
    const std::string text = file();
    for (const char* header : {"[Scale Factor2]", "[RollEncoder Compensation]", "[YawEncoder Compensation]",
                               "[OEM KivoProbe-Offset]", "[ADM Compensation]", "[Compensation_Table_Spline_Surface Pitch]"})
        EXPECT_EQ(sectionText(text, header), sectionText(original, header)) << header;
}

TEST_F(PrmRewrite, SectionsTheStoreDidNotLoadAreCopiedThrough)
{
    // The extended flag is false, so this store knows nothing of the optional sections and their
    // text can come from the old file alone.
    CKivoProbePRM partial;
    ASSERT_EQ(partial.ReadCalibrateFile(dir.path16().c_str(), options.id, false, false), kv::ok);
    ASSERT_EQ(partial.updateTipOffset(D_VECTOR3{1, 2, 3}), kv::prmRewritten);
    const std::string text = file();
    EXPECT_EQ(sectionText(text, "[OEM KivoProbe-Offset]"), sectionText(original, "[OEM KivoProbe-Offset]"));
    EXPECT_EQ(sectionText(text, "[ADM Compensation]"), sectionText(original, "[ADM Compensation]"));
    EXPECT_NE(sectionText(text, "[Compensation_Table_Spline_Surface Yaw]"), "");
    CKivoProbePRM full;
    ASSERT_EQ(full.ReadCalibrateFile(dir.path16().c_str(), options.id, true, false), kv::ok);
    EXPECT_TRUE(full.getPitchSurface().IsDefined());
    EXPECT_EQ(full.getADMPolynomialSize(), options.admOrder);
}

TEST_F(PrmRewrite, OldFileWithoutItsLaterSectionsGetsThemFromTheStore)
{
    // The store was loaded from the complete file in SetUp. The file on disk now stops before [ADM
    // Lateral], so what follows that point can come from the store alone.
    PrmFixtureOptions shortFile = options;
    shortFile.truncateBefore = "[ADM Lateral]";
    dir.write(name(), makePrmText(shortFile));
    ASSERT_EQ(store.updateTipOffset(D_VECTOR3{1, 2, 3}), kv::prmRewritten);
    const std::string text = file();
    EXPECT_EQ(sectionText(text, "[ADM Lateral]"), "[ADM Lateral]\n1.250000\t20.500000\t11.500000\t0.010000\t-0.020000\n");
    EXPECT_NE(sectionText(text, "[Scale Factor2]"), "");
    EXPECT_NE(sectionText(text, "[YawEncoder Compensation]"), "");
    CKivoProbePRM again;
    ASSERT_EQ(again.ReadCalibrateFile(dir.path16().c_str(), options.id, true, false), kv::ok) << text;
    double a[20], b[20];
    store.getSysParam(a);
    again.getSysParam(b);
    EXPECT_EQ(std::vector<double>(a + 8, a + 20), std::vector<double>(b + 8, b + 20));
}

TEST_F(PrmRewrite, StoreWithoutTipRowsStaysReadable)
{
    PrmFixtureOptions noRows = options;
    noRows.tipRows.clear();
    CKivoProbePRM empty;
    ASSERT_EQ(readFixture(empty, dir, noRows), kv::ok);
    ASSERT_EQ(empty.updateTipOffset(D_VECTOR3{1, 2, 3}), kv::prmRewritten);
    CKivoProbePRM again;
    EXPECT_EQ(again.ReadCalibrateFile(dir.path16().c_str(), options.id, true, false), kv::ok) << file();
    CTipOffset tip;
    EXPECT_EQ(again.getTipOffsetOEM(tip, 0), kv::prmNotLoaded);
    EXPECT_EQ(again.getADMPolynomialSize(), options.admOrder);
}

TEST_F(PrmRewrite, TipOffsetTableWithoutRowsGetsTheTipOffset)
{
    PrmFixtureOptions noRows = options;
    noRows.tipOffsetRows = 0;
    noRows.tipRows.clear();
    CKivoProbePRM s;
    ASSERT_EQ(readFixture(s, dir, noRows), kv::ok);
    // With zero rows there is no first row to replace, so the rewrite has to add one for the new
    // offset to be read back.
    ASSERT_EQ(s.updateTipOffset(D_VECTOR3{4, 5, 6}), kv::prmRewritten);
    CKivoProbePRM again;
    ASSERT_EQ(again.ReadCalibrateFile(dir.path16().c_str(), options.id, true, false), kv::ok) << file();
    D_VECTOR3 tip;
    again.getDefTipOffset(tip);
    EXPECT_DOUBLE_EQ(tip.y, 5.0);
}

TEST_F(PrmRewrite, ReadOnlyFileIsReplacedByAWritableOne)
{
    // Replacing a file needs write permission on the folder, not on the file, so the update
    // succeeds; the new file must be writable for its owner.
    std::filesystem::permissions(dir.file(name()), std::filesystem::perms::owner_read);
    ASSERT_EQ(store.updateTipOffset(D_VECTOR3{1, 2, 3}), kv::prmRewritten);
    const auto perms = std::filesystem::status(dir.file(name())).permissions();
    EXPECT_NE(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none);
}

TEST_F(PrmRewrite, MissingFileAnswersZero)
{
    std::filesystem::remove(dir.file(name()));
    // A missing file is answered with a plain 0 and is not created from the store, although the
    // store has its sections loaded.
    EXPECT_EQ(store.updateTipOffset(D_VECTOR3{1, 2, 3}), 0);
    EXPECT_FALSE(dir.exists(name()));
}

TEST_F(PrmRewrite, BrokenOldFileIsLeftAlone)
{
    PrmFixtureOptions broken = options;
    // The store loaded well; it is the old file on disk that no longer parses, and the rewrite has
    // to notice this before it replaces anything.
    broken.misspeltHeader = "[Filter Band]";
    const std::string text = makePrmText(broken);
    dir.write(name(), text);
    EXPECT_EQ(store.updateTipOffset(D_VECTOR3{1, 2, 3}), kv::prmFormatError);
    EXPECT_EQ(file(), text);
    EXPECT_FALSE(dir.exists("$tmp.prm"));
}

TEST_F(PrmRewrite, ValuesThatAreNotNumbersAreRefused)
{
    const double global[8] = {0, NAN, 0, 0, 1, 0, 1, 1};
    EXPECT_EQ(store.updateGlbParam(global), kv::prmFormatError);
    EXPECT_EQ(file(), original);
}

TEST_F(PrmRewrite, TemporaryFileThatCannotBeCreatedLeavesTheOriginal)
{
    // A directory under the temporary name makes opening it for writing fail even for root, whom
    // permission bits would not stop.
    std::filesystem::create_directory(dir.file("$tmp.prm"));
    EXPECT_EQ(store.updateTipOffset(D_VECTOR3{1, 2, 3}), kv::prmCannotOpen);
    EXPECT_EQ(file(), original);
}

TEST_F(PrmRewrite, ReadOnlyFolderLeavesTheOriginal)
{
    // Creating the temporary file needs write permission on the folder, which is taken away here
    // while reading stays possible.
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    int result = 0;
    {
        // Root normally bypasses permission bits. The object lives just for the update, so its
        // scope ends before the folder's permissions are restored.
        const FilePermissionsBindRoot bound;
        result = store.updateTipOffset(D_VECTOR3{1, 2, 3});
    }
    std::filesystem::permissions(dir.path(), std::filesystem::perms::owner_all);
    EXPECT_EQ(result, kv::prmCannotOpen);
    EXPECT_EQ(file(), original);
}

TEST_F(PrmRewrite, FullDiskLeavesTheOriginal)
{
    // A file-size limit makes the writes fail the way a full disk does.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    // SIGXFSZ is ignored above because its default action ends the process; once ignored, a write
    // past the limit returns an error instead.
    rlimit previous{};
    ::getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    // Lowering just the soft limit allows it to be raised again without privileges. The rewritten
    // file needs more than these 512 bytes.
    small.rlim_cur = 512;
    ::setrlimit(RLIMIT_FSIZE, &small);
    const int result = store.updateTipOffset(D_VECTOR3{1, 2, 3});
    ::setrlimit(RLIMIT_FSIZE, &previous);
    // Both process-wide settings go back before the checks, since a test report written to a file
    // would meet the limit too.
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(result, kv::prmCannotOpen);
    EXPECT_EQ(file(), original);
    EXPECT_FALSE(dir.exists("$tmp.prm"));
}

TEST_F(PrmRewrite, GyroVectorsComeBackInOrder)
{
    PrmFixtureOptions ks3;
    ks3.ks3OrLp2 = true;
    CKivoProbePRM s;
    ASSERT_EQ(readFixture(s, dir, ks3), kv::ok);
    double before[36], after[36];
    s.getGyroVectors(before);
    ASSERT_EQ(s.updateTipOffset(D_VECTOR3{1, 2, 3}), kv::prmRewritten);
    CKivoProbePRM again;
    again.setKivoscan3(true);
    ASSERT_EQ(again.ReadCalibrateFile(dir.path16().c_str(), ks3.id, false, false), kv::ok);
    again.getGyroVectors(after);
    EXPECT_EQ(std::vector<double>(before, before + 36), std::vector<double>(after, after + 36));
}

TEST(PrmRewriteThreads, RewritesOfSeveralStoresRunOneAtATime)
{
    TempDir dir;
    PrmFixtureOptions a, b;
    a.withTail = b.withTail = true;
    // Two ids give two calibration files, but both lie in one folder and share the temporary name
    // $tmp.prm, so rewrites that overlapped would spoil each other.
    b.id = 413;
    CKivoProbePRM storeA, storeB;
    ASSERT_EQ(readFixture(storeA, dir, a), kv::ok);
    ASSERT_EQ(readFixture(storeB, dir, b), kv::ok);
    // Each thread counts into its own slot, which needs no lock, and the sum is read after the
    // joins. Three threads make 15 rounds of two updates, 90 rewrites together.
    auto hammer = [](CKivoProbePRM* s, int* failures) {
        double global[20];
        s->getSysParam(global);
        for (int i = 0; i < 15; ++i) {
            *failures += s->updateTipOffset(D_VECTOR3{1.0 * i, 2, 3}) != kv::prmRewritten;
            *failures += s->updateGlbParam(global) != kv::prmRewritten;
        }
    };
    int failures[3] = {};
    std::thread t1(hammer, &storeA, &failures[0]);
    std::thread t2(hammer, &storeB, &failures[1]);
    std::thread t3(hammer, &storeA, &failures[2]); // the same store from two threads
    t1.join();
    t2.join();
    t3.join();
    EXPECT_EQ(failures[0] + failures[1] + failures[2], 0);
    CKivoProbePRM check;
    EXPECT_EQ(check.ReadCalibrateFile(dir.path16().c_str(), 412, true, false), kv::ok);
    EXPECT_EQ(check.ReadCalibrateFile(dir.path16().c_str(), 413, true, false), kv::ok);
}

} // namespace
