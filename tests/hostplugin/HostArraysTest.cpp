// Conversions between host arrays and the plug-in manager's standard types.
#include "HostArray.h"
#include "HostArrays.h"

#include <gtest/gtest.h>

namespace {

class HostArraysTest : public ::testing::Test {
protected:
    // Runs after the test body's handles are destroyed, so an array or string copy still counted
    // here was leaked by a conversion or by the test.
    void TearDown() override
    {
        EXPECT_EQ(qaLiveArrayCount(), 0u);
        EXPECT_EQ(qaLiveStringCopyCount(), 0u);
    }
};

TEST_F(HostArraysTest, anEmptyTypeListIsAZeroByOneCellArray)
{
    const HostArray cells(hostarrays::formatInfoToCellArray({}));
    EXPECT_EQ(qaGetClassID(cells.get()), qaCELL_CLASS);
    EXPECT_EQ(qaGetM(cells.get()), 0u);
    EXPECT_EQ(qaGetN(cells.get()), 1u);
}

TEST_F(HostArraysTest, aTypeListKeepsTheManagersOrder)
{
    // The names are deliberately out of alphabetical order and end with an empty text, so sorting
    // or dropping blanks would show.
    const std::vector<audio::file::FormatInfo> types = {{"b (*.b)"}, {"a (*.a)"}, {""}};
    const HostArray cells(hostarrays::formatInfoToCellArray(types));
    EXPECT_EQ(qaGetM(cells.get()), 3u);
    EXPECT_EQ(cellStringsOf(cells.get()), (std::vector<std::string>{"b (*.b)", "a (*.a)", ""}));
}

TEST_F(HostArraysTest, anExceptionBecomesTheOneByOneNameWhatStructure)
{
    const audio::file::plugin::Exception exception("audiofile:cannotRead", "No plug-in can read \"x\".");
    const HostArray record(hostarrays::exceptionToStruct(exception));
    const auto fields = errorRecordOf(record.get());
    ASSERT_TRUE(fields);
    EXPECT_EQ(fields->name, "audiofile:cannotRead");
    EXPECT_EQ(fields->what, "No plug-in can read \"x\".");
}

TEST_F(HostArraysTest, onlyStringsConvertToStandardStrings)
{
    // The temporary handle lives until the end of the full expression, so the array is still there
    // during the conversion. The accented letters check that bytes beyond ASCII come through
    // unchanged.
    EXPECT_EQ(hostarrays::toStdString(hostString("héllo wörld").get()), "héllo wörld");
    // An empty string is a value and differs from the empty optional expected for a number, a null
    // pointer and a cell array.
    EXPECT_EQ(hostarrays::toStdString(hostString("").get()), "");
    EXPECT_EQ(hostarrays::toStdString(hostDouble(1.0).get()), std::nullopt);
    EXPECT_EQ(hostarrays::toStdString(nullptr), std::nullopt);
    const HostArray cells(hostarrays::formatInfoToCellArray({{"x"}}));
    EXPECT_EQ(hostarrays::toStdString(cells.get()), std::nullopt);
}

} // namespace
