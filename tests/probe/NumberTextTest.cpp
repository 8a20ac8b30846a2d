/*
 * Compares number formatting with snprintf and checks that parsing accepts a token as a whole or
 * not at all. The token reader is then tried on headers, counts and blank text. The append
 * functions add to the string they are given, so the formatting test clears it between
 * comparisons.
 */
#include "NumberText.h"
#include "PrmTokenReader.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cstdio>

namespace {

std::string printf1(const char* format, double v)
{
    char text[512];
    std::snprintf(text, sizeof text, format, v);
    return text;
}

// The C library in the C locale is the reference for every format the PRM file uses.
TEST(NumberText, FormatsLikeTheCLibraryInTheCLocale)
{
    // Includes negative zero, whose sign must be printed, 1e20, which outgrows the field width,
    // and 0.5e-7, where rounding at the seventh decimal hangs on the exact binary value.
    const double values[] = {0.0, -0.0, 1.5, -2.25, 130.0, 1e-9, 0.123456789, -1234567.891, 1e20, 5e-5, 0.5e-7, 123.45678951};
    for (double v : values) {
        std::string s;
        NumberText::appendFixed(s, v, 12, 7);
        EXPECT_EQ(s, printf1("%12.7f", v));
        s.clear();
        NumberText::appendFixed(s, v, 12, 7, NumberText::Align::Left);
        EXPECT_EQ(s, printf1("%-12.7f", v));
        s.clear();
        // Six decimals need at least eight characters, so a width of 5 never pads: width is a
        // minimum and must not cut digits.
        NumberText::appendFixed(s, v, 5, 6);
        EXPECT_EQ(s, printf1("%5.6f", v));
        s.clear();
        NumberText::appendFixed(s, v, 6, 15);
        EXPECT_EQ(s, printf1("%6.15f", v));
        s.clear();
        NumberText::appendScientific(s, v);
        EXPECT_EQ(s, printf1("%e", v));
    }
    std::string s;
    NumberText::appendInt(s, 7, 2);
    NumberText::appendInt(s, -12, 0, NumberText::Align::Left);
    EXPECT_EQ(s, " 7-12");
}

TEST(NumberText, ParsesWholeTokensOnly)
{
    float f = 0;
    double d = 0;
    int i = 0;
    EXPECT_TRUE(NumberText::parseFloat("+1.25", f));
    EXPECT_EQ(f, 1.25f);
    EXPECT_TRUE(NumberText::parseFloat("-3e-2", f));
    EXPECT_EQ(f, -3e-2f);
    // Too small and too large are treated differently: 1e-50 is accepted as 0, but 1e40, beyond
    // the float range, is refused below.
    EXPECT_TRUE(NumberText::parseFloat("1e-50", f)) << "underflow reads as zero";
    EXPECT_EQ(f, 0.0f);
    EXPECT_TRUE(NumberText::parseDouble("0.1", d));
    EXPECT_EQ(d, 0.1);
    for (const char* bad : {"", "1,5", "1.5x", "nan", "inf", "--1", "1e40", "+-1", "0x10"})
        EXPECT_FALSE(NumberText::parseFloat(bad, f)) << bad;
    EXPECT_TRUE(NumberText::parseInt("+17", i));
    EXPECT_EQ(i, 17);
    for (const char* bad : {"1.0", "99999999999", "", "-"})
        EXPECT_FALSE(NumberText::parseInt(bad, i)) << bad;
}

TEST(PrmTokenReader, TokensHeadersAndCounts)
{
    // The line break and blank inside the brackets collapse to one space, so a header split over
    // two lines still matches its name.
    PrmTokenReader reader("  [Tip\r\n Offset]\t2\n1 2 3\n");
    std::string header;
    ASSERT_TRUE(reader.nextHeader(header));
    EXPECT_EQ(header, "[Tip Offset]");
    int count = 0;
    EXPECT_TRUE(reader.readCount(count, 3));
    EXPECT_EQ(count, 2);
    PrmTokenReader huge("999999999 1 2");
    EXPECT_FALSE(huge.readCount(count, 1)) << "a count the rest of the text cannot hold";
    PrmTokenReader blanks(" \n\t ");
    EXPECT_TRUE(blanks.atEnd());
}

} // namespace
