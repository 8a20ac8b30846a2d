// What the geometric checks write into the report and the tracker log.

#include "FrontBackReport.h"
#include "OnePointQvcReport.h"
#include "QvcReport.h"
#include "SmrCheckReport.h"

#include <orvinterface/ORVRecords.h>

#include <QDateTime>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// Compares the text of the geometric check reports, both HTML fragments and plain log lines, with
// the exact strings expected, down to padding and line breaks. The report functions return a
// QString and take this fixed time, so their output does not change from run to run. The log
// writers write to a QTextStream over a string, which must be flushed before the string is read.
// Some tests first leave that stream in an unsuitable number format, because the writers must not
// depend on what an earlier user set.
const QDateTime kWhen(QDate(2026, 10, 12), QTime(14, 7, 9));

// Turns the text into a std::string, which can be streamed into a gtest failure message.
std::string str(const QString &s)
{
    return s.toStdString();
}

} // namespace

TEST(FrontBackReport, DifferencesBeyondTheLimitAreRedAndPickTheRemark)
{
    struct Case
    {
        double azimuth, elevation;
        int redCells;
        const char *remark;
    };
    // Two rules meet in this table. A cell turns red only above 0.003 in size, while the remark is
    // good only below 0.003. At exactly 0.003 the remark therefore says out with no red cell. With
    // both differences at 0.004 there are two red cells, but the remark names only the azimuth.
    const Case cases[] = {
        {0.0029, -0.0029, 0, "The front-back check result is good."},
        {0.003, 0.0, 0, "Azimuth is out of specification. Do Full QVC."},   // out, but not red
        {-0.0031, 0.0, 1, "Azimuth is out of specification. Do Full QVC."},
        {0.0, 0.004, 1, "Elevation is out of specification. Do Full QVC."},
        {0.004, 0.004, 2, "Azimuth is out of specification. Do Full QVC."},
    };
    for (const Case &c : cases) {
        // The order is front azimuth and elevation, back azimuth and elevation, then the two
        // differences. Front and back are equal here although a difference is given, so the report
        // must print the differences it receives and not compute them again.
        const double values[6] = {10.0, 1.0, 10.0, 1.0, c.azimuth, c.elevation};
        const QString text = FrontBackReport::section(values, kWhen);
        EXPECT_EQ(text.count(QStringLiteral("<font color = red>")), c.redCells) << c.azimuth << " " << c.elevation;
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.remark))) << c.azimuth << " " << c.elevation;
    }
    const double values[6] = {10.0, 1.0, 10.0, 1.0, -0.0031, 0.0};
    const QString text = FrontBackReport::section(values, kWhen);
    // The time 14:07:09 appears as 2:7:9 pm, on a twelve-hour clock and without leading zeros.
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "\r\n<html><body><b>Tracker System Check : Front-Back Sight Check.</b></body></html>\r\n\r\n"
        "<html><body><b>Done at : </b>2:7:9 pm on ")))
        << str(text);
    // The red cell holds one more blank before the number than a plain cell and one after it: 13
    // characters up to the last digit, against 12 in the front azimuth row below.
    EXPECT_TRUE(text.contains(QStringLiteral("<tr><th>Azimuth Difference(deg)</th><td><font color = red>      -0.0031 "
                                             "</font></td></tr>")))
        << str(text);
    EXPECT_TRUE(text.contains(QStringLiteral("<tr><th>Front Azimuth(deg)</th><td>     10.0000</td></tr>")));
}

TEST(FrontBackReport, NotesBlockShowsTheNotesAsTyped)
{
    // Empty notes leave out the Notes heading and keep only the closing line breaks.
    EXPECT_EQ(FrontBackReport::notesBlock(QString()), QStringLiteral("<html><br><br></br></br></html>"));
    // The characters <, > and & must be escaped, or a note such as "nest <2>" would be read as
    // markup and vanish from the report.
    EXPECT_EQ(FrontBackReport::notesBlock(QStringLiteral("nest <2> & more")),
              QStringLiteral("<html><br/><b>Notes:</b> nest &lt;2&gt; &amp; more</html><html><br><br></br></br></html>"));
}

TEST(FrontBackReport, LogBlockFormatsItsNumbersWhateverTheStreamSays)
{
    FrontBackReport::Check check;
    const double values[6] = {12.5, -1.25, 12.498, -1.2511, 0.002, 0.0011};
    std::copy(values, values + 6, check.values);
    check.frontDistance = 4000.25f;
    check.backDistance = 4000.0f;

    QString first;
    QTextStream out(&first);
    out.setRealNumberNotation(QTextStream::ScientificNotation);   // left so by another writer
    // With these settings 12.498 would come out as 1.25e+01. The lines expected below have four
    // fixed decimals for angles and three for distances, so the writer must set its own format.
    out.setRealNumberPrecision(2);
    check.count = 1;
    FrontBackReport::writeLogBlock(out, check, nullptr);
    out.flush();
    // value() returns an empty string for a line that is not there, so a block that is too short
    // fails the comparisons without an index out of range.
    const QStringList lines = first.split(QLatin1Char('\n'));
    EXPECT_TRUE(lines.value(0).startsWith(QStringLiteral("FrontBack Sight Check at: ")));
    // The null pointer passed as the last argument leads to this sentence in place of a
    // temperature.
    EXPECT_EQ(lines.value(3), QStringLiteral("Air Temperature(deg C) : No Weather Station Attached"));
    EXPECT_EQ(lines.value(5), QStringLiteral("Count\t1"));
    EXPECT_EQ(lines.value(6), QStringLiteral("F/B Check\tAzimuth(deg)\tElevation(deg)\tDistance(mm)"));
    EXPECT_EQ(lines.value(7), QStringLiteral("FrontSight\t     12.5000\t     -1.2500\t    4000.250"));
    EXPECT_EQ(lines.value(8), QStringLiteral("BackSight\t     12.4980\t     -1.2511\t    4000.000"));
    // The angle differences are the last two entries of values. The distance difference has no
    // entry there and comes from the two distances: 4000.25 - 4000.0 = 0.250.
    EXPECT_EQ(lines.value(9), QStringLiteral("Difference\t      0.0020\t      0.0011\t       0.250"));
    EXPECT_TRUE(first.endsWith(QStringLiteral("\n\n\n")));

    QString second;
    QTextStream again(&second);
    check.count = 2;
    FrontBackReport::writeLogBlock(again, check, nullptr);
    again.flush();
    // Only the block with count 1 begins with the title line; with count 2 the text starts
    // directly at the firmware line.
    EXPECT_TRUE(second.startsWith(QStringLiteral("Firmware version used : 0.0\n"))) << str(second);
    EXPECT_TRUE(second.contains(QStringLiteral("Count\t2\n")));
}

// No record of the check showed the tracker in back sight: the log says so instead of giving
// the front distance as the difference.
TEST(FrontBackReport, LogBlockSaysWhichDistanceWasNotMeasured)
{
    struct Case
    {
        std::optional<float> front, back;
        const char *frontColumn, *backColumn, *differenceColumn;
    };
    // One missing distance is enough to make the difference "not measured", whichever side it is.
    // Those words are 12 characters long, just like a padded distance such as "    3000.011", so
    // the columns keep their width.
    const Case cases[] = {
        {3000.011f, std::nullopt, "    3000.011", "not measured", "not measured"},
        {std::nullopt, 2999.5f, "not measured", "    2999.500", "not measured"},
        {3000.25f, 3000.0f, "    3000.250", "    3000.000", "       0.250"},
    };
    for (const Case &c : cases) {
        // The angles are left at their defaults, which is why the lines below expect 0.0000 for
        // them.
        FrontBackReport::Check check;
        check.count = 2;
        check.frontDistance = c.front;
        check.backDistance = c.back;
        QString text;
        QTextStream out(&text);
        FrontBackReport::writeLogBlock(out, check, nullptr);
        out.flush();
        EXPECT_TRUE(text.contains(QStringLiteral("FrontSight\t      0.0000\t      0.0000\t%1\n").arg(QLatin1String(c.frontColumn))))
            << str(text);
        EXPECT_TRUE(text.contains(QStringLiteral("BackSight\t      0.0000\t      0.0000\t%1\n").arg(QLatin1String(c.backColumn))))
            << str(text);
        EXPECT_TRUE(text.contains(QStringLiteral("Difference\t      0.0000\t      0.0000\t%1\n").arg(QLatin1String(c.differenceColumn))))
            << str(text);
    }
}

TEST(OnePointQvcReport, DeviationsAreRightAlignedWithSixDecimals)
{
    const float deviations[2] = {0.25f, -0.0015f};
    const QString text = OnePointQvcReport::fragment(deviations, QStringLiteral("a<b"), kWhen);
    EXPECT_TRUE(text.startsWith(QStringLiteral(
        "\r\n<html><body><b><br/>Tracker System Check : </b></body></html>One Point QVC\r\n\r\n<html><body><b>Done at")));
    // The number is padded on the left to 15 characters, here seven blanks and 0.250000. The
    // negative value below has six blanks, since its minus sign takes one place.
    EXPECT_TRUE(text.contains(QStringLiteral("<tr><th>T-axis Beam Deviation(deg)</th><td>       0.250000</td></tr>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<tr><th>Z-axis Beam Deviation(deg)</th><td>      -0.001500</td></tr>")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("<html><b>Notes:</b> a&lt;b<br><br></br></br></html>")));

    QString log;
    QTextStream out(&log);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    // One fixed decimal would round -0.0015 to zero. The log must still show 0.25 and -0.0015,
    // without padding or trailing zeros, unlike the report.
    out.setRealNumberPrecision(1);
    OnePointQvcReport::writeLogBlock(out, deviations, nullptr);
    out.flush();
    EXPECT_TRUE(log.contains(QStringLiteral("T-axis Beam Deviation(deg) : \t0.25\nZ-axis Beam Deviation(deg) : \t-0.0015\n\n")))
        << str(log);
}

TEST(QvcReport, RowsInReportOrderAndRemarkByVerdict)
{
    // The report order is not the array order: entry 1, the offset, comes before entry 0, the
    // squareness, and entry 5, the distance, comes last. Each value differs, so a swapped row is
    // noticed.
    const float results[6] = {0.001f, 0.012f, -0.004f, 0.0005f, -0.0007f, 0.021f};
    const QString text = QvcReport::fragment(results, QvcJudgement::OutOfTolerance, kWhen);
    const int offset = text.indexOf(QStringLiteral("T-Axis Offset(mm)</th><td> 0.012000</td>"));
    const int squareness = text.indexOf(QStringLiteral("Squareness(deg)</th><td> 0.001000</td>"));
    const int distance = text.indexOf(QStringLiteral("T-V Distance(mm)</th><td> 0.021000</td>"));
    // indexOf gives -1 for a missing row, so this chain of comparisons fails on a missing row as
    // well as on a wrong order.
    EXPECT_GT(offset, 0) << str(text);
    EXPECT_GT(squareness, offset);
    EXPECT_GT(distance, squareness);
    EXPECT_TRUE(text.contains(QStringLiteral("2. Run front-back sight check.\r\n3. If the result is within tolerance,")));
    EXPECT_EQ(text.count(QStringLiteral("\r\n")), 1 + 2 + 6 + 1);   // title, done at, remark lines
    // The verdict text is worded apart from the report: "front- back" here, "front-back" there.
    // Sharing one string between them would break one of the two checks.
    EXPECT_TRUE(QvcReport::verdictHtml(QvcJudgement::OutOfTolerance).contains(QStringLiteral("2. Run front- back sight check.")));
    EXPECT_TRUE(QvcReport::verdictHtml(QvcJudgement::OutOfTolerance).startsWith(QStringLiteral("<font color=red>")));
    EXPECT_TRUE(QvcReport::verdictHtml(QvcJudgement::Good).startsWith(QStringLiteral("<font color=black>The QVC is good.")));
    // The message follows the closing tags of the heading directly, without the font tag that
    // verdictHtml puts in front.
    EXPECT_TRUE(QvcReport::fragment(results, QvcJudgement::RepeatabilityError, kWhen)
                    .contains(QStringLiteral("</b></body></html>Target repeatability error! Please do the following:")));
}

TEST(SmrCheckReport, SectionAndRmsLines)
{
    SmrCheckReport::Record picks[6];
    // X runs from 100 to 105 and the intensity from 2.0 to 2.5, while y and z stay constant. That
    // gives known means and spreads to check.
    for (int i = 0; i < 6; ++i)
        picks[i] = SmrCheckReport::Record{100.0f + i, -50.0f, 20.5f, 2.0f + 0.1f * i};
    const QString text = SmrCheckReport::section(QStringLiteral("A 17"), QStringLiteral("7/8 Inch"), picks, kWhen);
    EXPECT_TRUE(text.contains(QStringLiteral("<th>SMR SN/Size</th><td>A 17, 7/8 Inch</td>")));
    // The mean over the six picks: 2.0 + 0.1 * 2.5 = 2.25.
    EXPECT_TRUE(text.contains(QStringLiteral("<th>ADM Intensity (6 points) at BB</th><td>      2.2500</td>"))) << str(text);
    // An x of 105 belongs to the last pick, so this row also shows that the sixth record lands
    // under its own label.
    EXPECT_TRUE(text.contains(QStringLiteral("<tr><th>20 Right degrees (x, y, z)</th><td>    105.0000,     -50.0000,      20.5000</td></tr>")));

    QString log;
    QTextStream out(&log);
    // The last argument scales the RMS and not the picks: 1.707825 mm times 1/25.4 gives the
    // 0.067237 expected below.
    SmrCheckReport::writeRmsLines(out, picks, 6, 1.0 / 25.4);
    out.flush();
    // X spreads 1..6 mm: RMS sqrt(17.5 / 6) mm, shown in inch; Y does not spread.
    EXPECT_TRUE(log.contains(QStringLiteral("X Position Measurement - RMS:   0.067237\n"))) << str(log);
    // Six equal values must give exactly zero, with the same six decimals and padding as the x
    // line.
    EXPECT_TRUE(log.contains(QStringLiteral("y Position Measurement - RMS:   0.000000\n")));
}
