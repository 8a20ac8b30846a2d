/*
 * Compares the log and its time line with exact strings, so spacing, decimals and line ends all
 * count. The time, the system information and the results are passed to text() as arguments, which
 * keeps the expected text independent of clock and machine. timeText depends on the time zone, so
 * its test sets TZ and puts it back afterwards.
 */
#include "GlobalCompLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace {

TEST(GlobalCompLog, GoldenText)
{
    double result[9][3];
    // Row 0, column 1 is -4 * 0.0123456 + 1000.5 = 1000.4506176, printed as 1000.45062. Row 4 has
    // the factor 0 and covers a plain zero.
    for (int i = 0; i < 9; ++i)
        for (int a = 0; a < 3; ++a)
            result[i][a] = (i - 4) * 0.0123456 + a * 1000.5;
    const std::string text =
        GlobalCompLog::text("Wed Jan 02 02:03:55 1980\n", GlobalCompLog::SystemInfo{"Linux", "6.1.0-18", "#1 SMP", "x86_64"}, result);
    std::string golden = "\n\tGlobal Compensation Log File\n"
                         "Generated at Wed Jan 02 02:03:55 1980\n\n"
                         "\n[System Information]\n"
                         "Linux 6.1.0-18 (#1 SMP) x86_64\n"
                         "\n[Software versios]\n"
                         "\n[Global Comp Result]\n"
                         "    -0.04938\t  1000.45062\t  2000.95062\n"
                         "    -0.03704\t  1000.46296\t  2000.96296\n"
                         "    -0.02469\t  1000.47531\t  2000.97531\n"
                         "    -0.01235\t  1000.48765\t  2000.98765\n"
                         "     0.00000\t  1000.50000\t  2001.00000\n"
                         "     0.01235\t  1000.51235\t  2001.01235\n"
                         "     0.02469\t  1000.52469\t  2001.02469\n"
                         "     0.03704\t  1000.53704\t  2001.03704\n"
                         "     0.04938\t  1000.54938\t  2001.04938\n";
    EXPECT_EQ(text, golden);
    // A row that is no number is a set that was not measured.
    result[2][1] = std::nan("");
    const std::string unmeasured =
        GlobalCompLog::text("Wed Jan 02 02:03:55 1980\n", GlobalCompLog::SystemInfo{"Linux", "6.1.0-18", "#1 SMP", "x86_64"}, result);
    const std::string row2 = "    -0.02469\t  1000.47531\t  2000.97531\n";
    // Only one of the three values is not a number, yet the whole row gives way to the message.
    // replace() changes golden itself, so the original text is gone after this line.
    EXPECT_EQ(unmeasured, golden.replace(golden.find(row2), row2.size(), "not measured\n"));
    EXPECT_EQ(GlobalCompLog::text("Wed Jan 02 02:03:55 1980\n", std::nullopt, result),
              "\n\tGlobal Compensation Log File\nGenerated at Wed Jan 02 02:03:55 1980\n\n"
              "Failed to get system infomation! Logging file end.\n");
}

TEST(GlobalCompLog, TimeText)
{
    const char* previous = std::getenv("TZ");
    // Copied before setenv, which may invalidate the text getenv points to. Afterwards the pointer
    // only tells whether TZ was set at all.
    const std::string kept = previous ? previous : "";
    ::setenv("TZ", "UTC0", 1);
    ::tzset();
    // 315532800 is the start of 1980 in UTC; one day and 7435 seconds more give January 2,
    // 02:03:55. The day keeps its leading zero.
    EXPECT_EQ(GlobalCompLog::timeText(315626635), "Wed Jan 02 02:03:55 1980\n");
    EXPECT_EQ(GlobalCompLog::timeText(1700000000), "Tue Nov 14 22:13:20 2023\n");
    if (previous)
        ::setenv("TZ", kept.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

} // namespace
