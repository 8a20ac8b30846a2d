/*
 * Probe files built from PrmFixtureOptions are put into a temporary directory and read by a
 * CKivoProbePRM, whose accessors are then compared with the known fixture values. The read tests
 * cover both probe kinds, file places, header layout, optional sections and the id check, and a
 * table of spoilt files shows that a failed read keeps what was loaded before. The store tests
 * cover accessor results before and after a read, the choice of default tip and stylus, deep
 * copies and rereads. Several tests reuse one store or one directory for successive reads, so the
 * order of their steps matters.
 */
#include "CKivoProbePRM.h"
#include "KVResult.h"
#include "MessageSink.h"
#include "StoreHelpers.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <vector>

namespace {

// Collects the messages sent through MessageSink while it lives, then puts the former handler
// back. The handler captures this object's address, so a recorder must stay where it was built,
// and nested recorders must end in reverse order.
class MessageRecorder {
public:
    MessageRecorder()
    {
        previous_ = MessageSink::install([this](const MessageSink::Message& m) { messages.push_back(m); });
    }
    ~MessageRecorder() { MessageSink::install(previous_); }
    std::vector<MessageSink::Message> messages;

private:
    MessageSink::Handler previous_;
};

// Rows and columns differ (4 and 6) so that swapped dimensions or a wrong row stride would show; a
// square grid would hide them.
TEST(PrmRead, ReadsEveryTableOfAPositionSensorProbe)
{
    TempDir dir;
    CKivoProbePRM store;
    PrmFixtureOptions options;
    options.withTail = true;
    options.rows = 4;
    options.cols = 6;
    ASSERT_EQ(readFixture(store, dir, options), kv::ok);
    EXPECT_TRUE(store.getPrmFileReadStatus());
    EXPECT_EQ(store.get2DMatrixSizeRow(), 4);
    EXPECT_EQ(store.get2DMatrixSizeCol(), 6);
    // Yaw grid row-major: the column steps by 0.125 along a row.
    EXPECT_DOUBLE_EQ(store.getYawMatrix()[1] - store.getYawMatrix()[0], 0.125);
    // With 6 columns, index 6 is the first value of the second row: pitch steps by 0.125 from row
    // to row, where yaw steps along a row.
    EXPECT_DOUBLE_EQ(store.getPitchMatrix()[6] - store.getPitchMatrix()[0], 0.125);
    EXPECT_EQ(store.getPolynomialSize(), 3);
    EXPECT_EQ(store.getLevelXTableSize(), 5);
    EXPECT_FLOAT_EQ(store.getLevelXRawPointer()[5], -5.0f); // first of the three further values
    EXPECT_EQ(store.getIER(), 0);
    EXPECT_NE(store.getWK1(), nullptr);

    double sys[20];
    ASSERT_EQ(store.getSysParam(sys), kv::ok);
    EXPECT_DOUBLE_EQ(sys[4], 1.0001);
    EXPECT_DOUBLE_EQ(sys[8], 0.5);
    EXPECT_DOUBLE_EQ(sys[19], 0.125);

    F_VECTOR3 lateral;
    F_VECTOR2 pny;
    ASSERT_EQ(store.getLateralParam(lateral), kv::ok);
    ASSERT_EQ(store.getPNYOffset(pny), kv::ok);
    // "[ADM Lateral]": value 1 is the third lateral parameter, 2 and 3 the first two.
    EXPECT_FLOAT_EQ(lateral.x, 20.5f);
    // The section's values 1.25, 20.5 and 11.5 thus come out as x 20.5, y 11.5 and z 1.25.
    EXPECT_FLOAT_EQ(lateral.y, 11.5f);
    EXPECT_FLOAT_EQ(lateral.z, 1.25f);
    EXPECT_FLOAT_EQ(pny.x, 0.01f);
    EXPECT_FLOAT_EQ(pny.y, -0.02f);

    EXPECT_EQ(store.getEncoderRollCompTableSize(), 3);
    EXPECT_FLOAT_EQ(store.getEncoderRollCompTable()[2], 120.0f);
    EXPECT_EQ(store.getADMPolynomialSize(), 2);

    CTipOffset tip;
    ASSERT_EQ(store.getTipOffsetOEM(tip, 2), kv::ok);
    EXPECT_EQ(tip.type, 1);
    EXPECT_EQ(std::u16string(tip.name), u"Side50");
    // An index past the last row gets the same code as an empty store, so prmNotLoaded alone does
    // not tell that no file was read.
    EXPECT_EQ(store.getTipOffsetOEM(tip, 3), kv::prmNotLoaded);
    // The expected mean is (130 + 90.5) / 2 = 110.25.
    EXPECT_FLOAT_EQ(store.getMeanTipZ(), (130.0f + 90.5f) / 2);

    // The caller supplies a buffer of pathSize characters; what comes back is the folder alone,
    // without the file's name.
    char16_t folder[CKivoProbePRM::pathSize];
    store.getPRMFilePath(folder);
    EXPECT_EQ(std::u16string(folder), dir.path16());
}

TEST(PrmRead, ReadsTheSecondProbeKind)
{
    TempDir dir;
    CKivoProbePRM store;
    PrmFixtureOptions options;
    options.ks3OrLp2 = true;
    options.withSurfaces = true;
    // The read is not extended, yet the surfaces below are found, because this file has no tail.
    // Behind a tail that is skipped they stay undefined, as the test of the extended argument
    // shows.
    ASSERT_EQ(readFixture(store, dir, options, false), kv::ok);
    EXPECT_EQ(store.getLevel1TableSize(), 5);
    EXPECT_EQ(store.getLevel6TableSize(), 5);
    // The single level X table belongs to the first kind; for this kind its pointer is null and
    // must be checked before use.
    EXPECT_EQ(store.getLevelXRawPointer(), nullptr);
    float negative[6], positive[6];
    store.getLevelNegativeLimits(negative);
    store.getLevelPositiveLimits(positive);
    EXPECT_FLOAT_EQ(negative[2], -8.0f);
    EXPECT_FLOAT_EQ(positive[5], 11.0f);
    EXPECT_DOUBLE_EQ(store.get2DCorrectionFactors()[5], -0.6);
    D_VECTOR8 f3{};
    store.getDeltaF3Parameters(f3);
    // Compared as floats: 0.4 and 0.1 have no exact binary form, so a value that once passed
    // through float would differ from the double literal.
    EXPECT_FLOAT_EQ(static_cast<float>(f3.v[0]), 0.4f);
    EXPECT_FLOAT_EQ(static_cast<float>(f3.v[3]), 0.1f);
    float vectors[24];
    store.getLevelVectors(vectors);
    EXPECT_FLOAT_EQ(vectors[4], -0.5f);
    EXPECT_FLOAT_EQ(vectors[8], 0.0f);
    EXPECT_TRUE(store.getYawSurface().IsDefined());
    EXPECT_TRUE(store.getPitchSurface().IsDefined());
}

TEST(PrmRead, FileNamesAndPlaces)
{
    TempDir dir;
    PrmFixtureOptions options;
    {
        CKivoProbePRM store;
        EXPECT_EQ(readFixture(store, dir, options, true, true), kv::ok) << "412-LumoProbe.prm";
    }
    {
        // An empty directory reads from the current directory.
        char here[4096];
        // The current directory belongs to the whole process. It is saved here and restored before
        // the read's result is checked, so that a failed check does not leave later tests in the
        // temporary directory.
        ASSERT_NE(::getcwd(here, sizeof here), nullptr);
        ASSERT_EQ(::chdir(dir.path().c_str()), 0);
        CKivoProbePRM store;
        // This reads the file the first block left in dir under its second name, so the first
        // block has to run before this one.
        const int result = store.ReadCalibrateFile(u"", options.id, true, true);
        char16_t folder[CKivoProbePRM::pathSize];
        store.getPRMFilePath(folder);
        ASSERT_EQ(::chdir(here), 0);
        EXPECT_EQ(result, kv::ok);
        // An empty argument is not handed back as empty: the store reports the directory it really
        // read from.
        EXPECT_EQ(std::u16string(folder), dir.path16());
    }
    {
        CKivoProbePRM store;
        EXPECT_EQ(store.ReadCalibrateFile(dir.path16().c_str(), 999, true, false), kv::prmCannotOpen);
        // An overlong directory ends in the same result code as a missing file.
        std::u16string tooLong = dir.path16() + u"/" + std::u16string(300, u'a');
        EXPECT_EQ(store.ReadCalibrateFile(tooLong.c_str(), 412, true, false), kv::prmCannotOpen);
    }
}

TEST(PrmRead, HeadersOverTwoLinesAndExtraBlanksReadTheSame)
{
    TempDir dir;
    PrmFixtureOptions plain;
    plain.withTail = true;
    PrmFixtureOptions split = plain;
    split.headersOnTwoLines = true;
    CKivoProbePRM a, b;
    ASSERT_EQ(readFixture(a, dir, plain), kv::ok);
    // Both fixtures share one directory and id, so a is read before the split file is made; a's
    // tables must not depend on the file afterwards.
    ASSERT_EQ(readFixture(b, dir, split), kv::ok);
    // Taking 25 values relies on the fixture's default grid having at least that many points.
    EXPECT_EQ(std::vector<double>(a.getDeltaYawMatrix(), a.getDeltaYawMatrix() + 25),
              std::vector<double>(b.getDeltaYawMatrix(), b.getDeltaYawMatrix() + 25));
}

// One way to spoil a good file. The function is a plain pointer, so the lambdas in the table
// cannot capture anything.
struct BrokenFile {
    const char* what;
    void (*spoil)(PrmFixtureOptions&);
};

class PrmReadFailure : public ::testing::TestWithParam<BrokenFile> {};

// Reads a good file, then a spoilt one into the same store: the second read must fail as a whole,
// leaving both the correction grid and the tips of the first.
TEST_P(PrmReadFailure, IsAFormatErrorThatKeepsTheLoadedTables)
{
    TempDir dir;
    CKivoProbePRM store;
    PrmFixtureOptions good;
    good.withTail = true;
    ASSERT_EQ(readFixture(store, dir, good), kv::ok);
    const std::vector<double> before(store.getDeltaPitchMatrix(), store.getDeltaPitchMatrix() + 25);
    CTipOffset tip;

    PrmFixtureOptions bad = good;
    bad.seed = 7; // other table values, so that a partial read would show
    // The spoiling comes last, on a copy of the good options, so the reason for the refusal is the
    // one named in the case.
    GetParam().spoil(bad);
    EXPECT_EQ(readFixture(store, dir, bad), kv::prmFormatError) << GetParam().what;
    ASSERT_NE(store.getDeltaPitchMatrix(), nullptr);
    EXPECT_EQ(std::vector<double>(store.getDeltaPitchMatrix(), store.getDeltaPitchMatrix() + 25), before);
    EXPECT_EQ(store.getTipOffsetOEM(tip, 2), kv::ok);
}

// Some values would pass a careless number parser: "0,125" reads as 0 if parsing stops at the
// comma, "nan" is accepted by strtod, and 1e40 fits a double but exceeds the largest float, about
// 3.4e38.
const BrokenFile brokenFiles[] = {
    {"misspelt first header", [](PrmFixtureOptions& o) { o.misspeltHeader = "[System Info]"; }},
    {"misspelt level header", [](PrmFixtureOptions& o) { o.misspeltHeader = "[Level Calibration]"; }},
    {"misspelt optional header", [](PrmFixtureOptions& o) { o.misspeltHeader = "[YawEncoder Compensation]"; }},
    {"ends before section 13", [](PrmFixtureOptions& o) { o.truncateBefore = "[ADM Lateral]"; }},
    {"ends after the compensation table", [](PrmFixtureOptions& o) { o.truncateBefore = "[Curve Fitting]"; }},
    {"grid of one row", [](PrmFixtureOptions& o) { o.rows = 1; }},
    {"polynomial order 0", [](PrmFixtureOptions& o) { o.polynomialOrder = 0; }},
    {"ADM order 0", [](PrmFixtureOptions& o) { o.admOrder = 0; }},
    {"duplicate spline knots", [](PrmFixtureOptions& o) { o.duplicateLevelKnot = true; }},
    {"a word for a number", [](PrmFixtureOptions& o) { o.badFirstGridValue = "abc"; }},
    {"decimal comma", [](PrmFixtureOptions& o) { o.badFirstGridValue = "0,125"; }},
    {"not a number", [](PrmFixtureOptions& o) { o.badFirstGridValue = "nan"; }},
    {"float overflow", [](PrmFixtureOptions& o) { o.badFirstGridValue = "1e40"; }},
    {"grid of 9 points", [](PrmFixtureOptions& o) { o.rows = 3; o.cols = 3; }},
    {"all grid points on a line", [](PrmFixtureOptions& o) { o.collinearGrid = true; }},
    {"negative tip count", [](PrmFixtureOptions& o) { o.tipOffsetRows = -1; }},
};

// Without a naming function the cases are numbered from 0 in table order, so the text printed on
// failure is what identifies a case.
INSTANTIATE_TEST_SUITE_P(Files, PrmReadFailure, ::testing::ValuesIn(brokenFiles));

TEST(PrmRead, KindSelectsTheRequiredSections)
{
    TempDir dir;
    CKivoProbePRM store;
    PrmFixtureOptions ks3;
    ks3.ks3OrLp2 = true;
    ks3.truncateBefore = "[Level Vectors]";
    EXPECT_EQ(readFixture(store, dir, ks3), kv::prmFormatError);
    // A file of the first kind read as the second.
    PrmFixtureOptions first;
    dir.write(prmFileName(first.id), makePrmText(first));
    // The file is written and read by hand here because its options describe the first kind while
    // the store is told to expect the second.
    store.setKivoscan3(true);
    EXPECT_EQ(store.ReadCalibrateFile(dir.path16().c_str(), first.id, false, false), kv::prmFormatError);
}

TEST(PrmRead, OptionalSectionsAndSurfacesFollowTheExtendedArgument)
{
    TempDir dir;
    PrmFixtureOptions short13;
    CKivoProbePRM a;
    // A file that stops right after section 13 is complete even for an extended read. One that
    // stops within the optional sections is a format error, as in the case that ends after the
    // compensation table.
    EXPECT_EQ(readFixture(a, dir, short13, true), kv::ok) << "sections 1 to 13 only, extended";

    PrmFixtureOptions full;
    full.withTail = true;
    full.withSurfaces = true;
    CKivoProbePRM b;
    ASSERT_EQ(readFixture(b, dir, full, false), kv::ok);
    // A tail that is present but not asked for is no error; its tables simply stay empty.
    EXPECT_EQ(b.getADMPolynomialSize(), 0);
    EXPECT_FALSE(b.getYawSurface().IsDefined()) << "surfaces behind skipped sections are not looked for";
    CKivoProbePRM c;
    ASSERT_EQ(readFixture(c, dir, full, true), kv::ok);
    EXPECT_TRUE(c.getYawSurface().IsDefined());
    EXPECT_TRUE(c.getPitchSurface().IsDefined());
}

TEST(PrmRead, IdMismatchIsReportedWithBothNumbers)
{
    MessageRecorder recorder;
    TempDir dir;
    CKivoProbePRM store;
    PrmFixtureOptions options;
    // The file is named for accessory 412 but says 413 inside.
    options.fileId = 413;
    EXPECT_EQ(readFixture(store, dir, options), kv::prmFormatError);
    // Exactly one message is expected, and the assertion stops the test before messages[0] is read
    // from an empty vector.
    ASSERT_EQ(recorder.messages.size(), 1u);
    EXPECT_EQ(recorder.messages[0].text, "Accessory ID 412 doesn't match PRM ID 413!");
    EXPECT_EQ(recorder.messages[0].caption, "ORV Accessory Message");
    EXPECT_EQ(recorder.messages[0].icon, MessageSink::Icon::Error);
    EXPECT_FALSE(store.getPrmFileReadStatus());
}

// The accessors do not answer alike before a read: some return prmNotLoaded, some return 0 or a
// null pointer, and getSysParam succeeds with zeros.
TEST(PrmStore, AccessorsBeforeTheFirstRead)
{
    CKivoProbePRM store;
    F_VECTOR2 band{};
    EXPECT_EQ(store.getFilterBand(band), kv::prmNotLoaded);
    // Here the error code comes back in place of a size, so a caller must not use the result as a
    // count unchecked.
    EXPECT_EQ(store.getLevel1TableSize(), kv::prmNotLoaded);
    EXPECT_EQ(store.getLevel2TableSize(), 0);
    double sys[20];
    // Filled with 7 first, so that the 20 zeros counted below must have been written by the call.
    std::fill(sys, sys + 20, 7.0);
    EXPECT_EQ(store.getSysParam(sys), kv::ok);
    EXPECT_EQ(std::count(sys, sys + 20, 0.0), 20);
    EXPECT_EQ(store.getSysParam(nullptr), kv::missingParameters);
    EXPECT_EQ(store.getYawMatrix(), nullptr);
    EXPECT_EQ(store.setFilterBand(band), kv::prmNotLoaded);
    const D_VECTOR3 tip{1, 2, 3};
    EXPECT_EQ(store.updateTipOffset(tip), kv::prmNotLoaded);
    F_VECTOR3 lateral{};
    EXPECT_EQ(store.getLateralParam(lateral), kv::prmNotLoaded);
}

// A file is loaded first, so the null pointer is what gets refused and not the empty store. The
// code differs by call: missingParameters for the system parameters, missingArgument for the
// others.
TEST(PrmStore, AccessorsCheckTheirPointers)
{
    TempDir dir;
    CKivoProbePRM store;
    ASSERT_EQ(readFixture(store, dir, PrmFixtureOptions()), kv::ok);
    EXPECT_EQ(store.getAttitudeLimits(nullptr), kv::missingArgument);
    EXPECT_EQ(store.getTipOffset(nullptr), kv::missingArgument);
    EXPECT_EQ(store.setAttitudeLimits(nullptr), kv::missingArgument);
    EXPECT_EQ(store.updateSysParam(nullptr), kv::missingParameters);
    float limits[6];
    ASSERT_EQ(store.getAttitudeLimits(limits), kv::ok);
    EXPECT_FLOAT_EQ(limits[4], 180.0f);
}

TEST(PrmStore, DefaultTipsComeFromTheFirstSuccessfulRead)
{
    TempDir dir;
    CKivoProbePRM store;
    PrmFixtureOptions options;
    options.withTail = true;
    // The second value of a row is its type. Type 0 has the values 100, 25, 100, so row 1 is the
    // default; type 1 has only 50s, so its last row is taken, and the reported row 4 counts
    // through the whole table, not within the type. Type 2 has no row and stays undefined.
    options.tipRows = {
        {100.0f, 0, 1, 1, 1, "A"}, {25.0f, 0, 2, 2, 2, "B"}, {100.0f, 0, 3, 3, 3, "C"},
        {50.0f, 1, 4, 4, 4, "D"},  {50.0f, 1, 5, 5, 5, "E"},
    };
    ASSERT_EQ(readFixture(store, dir, options), kv::ok);
    CTipOffset tip;
    ASSERT_EQ(store.getDefaultTip(tip, 0), kv::ok);
    EXPECT_EQ(std::u16string(tip.name), u"B") << "first row whose value is not 100";
    EXPECT_EQ(store.getDefaultTipRow(0), 1);
    ASSERT_EQ(store.getDefaultTip(tip, 1), kv::ok);
    EXPECT_EQ(std::u16string(tip.name), u"E") << "all rows 50: the last one";
    EXPECT_EQ(store.getDefaultTipRow(1), 4);
    EXPECT_EQ(store.getDefaultTip(tip, 2), kv::defaultTipUndefined);
    CTipOffset type2;
    type2.type = 2;
    store.setDefaultTip(type2, false);
    EXPECT_EQ(store.getDefaultTip(tip, 2), kv::defaultTipUndefined) << "only a read defines the mask";
    CTipOffset untouched;
    untouched.value = 9.0f;
    // An unknown type returns ok and leaves the argument as it was, so ok does not prove that a
    // tip was filled in.
    EXPECT_EQ(store.getDefaultTip(untouched, 7), kv::ok);
    EXPECT_FLOAT_EQ(untouched.value, 9.0f);

    // The user's choice survives the next read.
    CTipOffset mine;
    mine.value = 42.0f;
    mine.setName(u"Mine");
    store.setDefaultTipSelectionNum(mine, true, 2);
    ASSERT_EQ(readFixture(store, dir, options), kv::ok);
    ASSERT_EQ(store.getDefaultTip(tip, 0), kv::ok);
    EXPECT_EQ(std::u16string(tip.name), u"Mine");
    EXPECT_EQ(store.getDefaultTipRow(0), 2);

    // With the flag false the tip and row passed in are ignored: the default becomes a tip named
    // "OEM" with value 0 at row 0.
    store.setDefaultTipSelectionNum(mine, false, 5);
    ASSERT_EQ(store.getDefaultTip(tip, 0), kv::ok);
    EXPECT_EQ(std::u16string(tip.name), u"OEM");
    EXPECT_FLOAT_EQ(tip.value, 0.0f);
    EXPECT_EQ(store.getDefaultTipRow(0), 0);
}

TEST(PrmStore, StylusSettingChoosesTheTipOffset)
{
    TempDir dir;
    PrmFixtureOptions options;
    options.withTail = true;
    // The setting is an index from 0 into three rows, so 2 is the last valid one. Section and key
    // match in any case, with blanks and CRLF allowed. The value -999 marks a setting out of
    // range, where only the agreement of both accessors and index 0 are checked.
    struct Case {
        const char* ini;
        float expectedX;
    } cases[] = {
        {nullptr, 1.5f},
        {"[ORVInterface/KV360]\nStylus=2\n", -3.0f},
        {"[orvinterface/kv360]\r\nSTYLUS = 1\r\n", 0.5f},
        {"[ORVInterface/KV360]\nStylus=3\n", -999.0f}, // the row count: no override
        {"[ORVInterface/KV360]\nStylus=-1\n", -999.0f},
        {"[Other]\nStylus=2\n", 1.5f},
    };
    // The settings file stays in dir from one case to the next, so the case without a file has to
    // come first.
    for (const Case& c : cases) {
        if (c.ini)
            dir.write("ORVInterface-412.INI", c.ini);
        CKivoProbePRM store;
        ASSERT_EQ(readFixture(store, dir, options), kv::ok);
        float rows[12];
        ASSERT_EQ(store.getTipOffset(rows), kv::ok);
        D_VECTOR3 tip;
        store.getDefTipOffset(tip);
        if (c.expectedX == -999.0f) {
            EXPECT_FLOAT_EQ(rows[0], static_cast<float>(tip.x)) << c.ini;
            EXPECT_EQ(store.getCurrentStylusIndex(), 0);
        } else {
            // The chosen stylus's offset is delivered in the first row of the block, whatever its
            // own row is.
            EXPECT_FLOAT_EQ(rows[0], c.expectedX) << (c.ini ? c.ini : "no INI");
            EXPECT_FLOAT_EQ(static_cast<float>(tip.x), c.expectedX);
        }
    }
    // The INI file is read at every call.
    CKivoProbePRM store;
    // The store is read before Stylus=2 is written, so the z value 60.25 below can only come from
    // the settings being looked up in getTipOffset itself.
    ASSERT_EQ(readFixture(store, dir, options), kv::ok);
    dir.write("ORVInterface-412.INI", "[ORVInterface/KV360]\nStylus=2\n");
    float rows[12];
    store.getTipOffset(rows);
    EXPECT_FLOAT_EQ(rows[2], 60.25f);
}

TEST(PrmStore, CopiesAreDeep)
{
    TempDir dir;
    PrmFixtureOptions options;
    options.withTail = true;
    options.withSurfaces = true;
    auto original = std::make_unique<CKivoProbePRM>();
    ASSERT_EQ(readFixture(*original, dir, options), kv::ok);
    CKivoProbePRM copy(*original);
    CKivoProbePRM assigned;
    assigned = *original;
    const double first = original->getDeltaYawMatrix()[3];
    EXPECT_NE(copy.getDeltaYawMatrix(), original->getDeltaYawMatrix());
    // The original is destroyed before the copies are used, so a table shared with it would be
    // read after its release; the expected value was saved beforehand.
    original.reset();
    EXPECT_DOUBLE_EQ(copy.getDeltaYawMatrix()[3], first);
    EXPECT_DOUBLE_EQ(assigned.getDeltaYawMatrix()[3], first);
    EXPECT_TRUE(copy.getYawSurface().IsDefined());
    const D_VECTOR3 tip{1, 2, 3};
    EXPECT_EQ(copy.updateTipOffset(tip), kv::prmRewritten) << "the copy has a working lock of its own";
}

// The same store reads four rows and then fewer. With a new count of 1 the block must be 101, 2, 3
// and nine zeros, with nothing left of the old rows 4 to 12.
TEST(PrmStore, ARereadWithFewerTipOffsetRowsClearsTheRest)
{
    const std::vector<std::array<float, 3>> fourRows = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10, 11, 12}};
    for (std::size_t newCount : {std::size_t(0), std::size_t(1), std::size_t(3)}) {
        TempDir dir;
        CKivoProbePRM store;
        PrmFixtureOptions first;
        first.tipOffsets = fourRows;
        ASSERT_EQ(readFixture(store, dir, first, false), kv::ok);

        PrmFixtureOptions second;
        // The count and the rows are separate options and have to agree for the file to be well
        // formed.
        second.tipOffsetRows = static_cast<int>(newCount);
        second.tipOffsets.assign(fourRows.begin(), fourRows.begin() + static_cast<std::ptrdiff_t>(newCount));
        // Shifting x by 100 tells a newly read row from the same row left over from the first
        // read.
        for (auto& row : second.tipOffsets)
            row[0] += 100.0f;
        ASSERT_EQ(readFixture(store, dir, second, false), kv::ok);

        float rows[12];
        ASSERT_EQ(store.getTipOffset(rows), kv::ok);
        for (std::size_t r = 0; r < 4; ++r)
            for (std::size_t k = 0; k < 3; ++k) {
                const float expected = r < newCount ? second.tipOffsets[r][k] : 0.0f;
                EXPECT_FLOAT_EQ(rows[3 * r + k], expected) << "count " << newCount << ", row " << r << ", value " << k;
            }
        // With no rows at all, the default tip offset goes back to zero too.
        D_VECTOR3 tip;
        store.getDefTipOffset(tip);
        EXPECT_FLOAT_EQ(static_cast<float>(tip.x), newCount > 0 ? 101.0f : 0.0f) << "count " << newCount;
    }
}

} // namespace
