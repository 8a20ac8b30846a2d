/*
 * Reads integers from a small INI file with a byte order mark, mixed case, padding and a key
 * repeated in two sections.
 */
#include "PrivateProfile.h"

#include "TempDir.h"

#include <gtest/gtest.h>

namespace {

TEST(PrivateProfile, ReadsIntegersByCaseInsensitiveNames)
{
    TempDir dir;
    dir.write("a.INI",
              "\xEF\xBB\xBF; comment\r\n[General]\r\nStylus=9\r\n[ORVInterface/KV360]\r\n  stylus = 3 \r\nHex=0x1F\r\n"
              "Neg=-4\r\nWord=abc\r\nTail=12abc\r\n");
    const std::string file = dir.file("a.INI");
    EXPECT_EQ(PrivateProfile::readInt(file, "ORVInterface/KV360", "Stylus", 0), 3);
    EXPECT_EQ(PrivateProfile::readInt(file, "orvinterface/kv360", "HEX", 0), 31);
    EXPECT_EQ(PrivateProfile::readInt(file, "ORVInterface/KV360", "Neg", 0), -4);
    // The default is for a missing key, section or file. A key that is present but has no leading
    // digits gives 0, and 12abc gives 12.
    EXPECT_EQ(PrivateProfile::readInt(file, "ORVInterface/KV360", "Word", 7), 0);
    EXPECT_EQ(PrivateProfile::readInt(file, "ORVInterface/KV360", "Tail", 7), 12);
    EXPECT_EQ(PrivateProfile::readInt(file, "ORVInterface/KV360", "Missing", 7), 7);
    EXPECT_EQ(PrivateProfile::readInt(file, "Nowhere", "Stylus", 5), 5);
    EXPECT_EQ(PrivateProfile::readInt(dir.file("none.INI"), "General", "Stylus", 6), 6);
}

} // namespace
