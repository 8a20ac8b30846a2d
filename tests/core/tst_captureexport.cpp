/*
 * Checks the text export of capture buffers, from single numbers up to files on disk. A bit mask
 * selects the columns, a Record lines up matching cells, and the writer turns both into a header
 * and rows that are compared byte for byte. The number formatter is first held against
 * QString::arg; the row tests then build their expected text with that same reference. The save
 * tests use real temporary folders and provoke failures with missing or locked folders, special
 * files and a file size limit. Process-wide settings such as the umask and that limit are put back
 * before results are compared.
 */
#include "CaptureColumnTable.h"
#include "CaptureCsvWriter.h"
#include "FixedFormat.h"
#include "FilePermissionsBindRoot.h"
#include "SafeFileWriter.h"

#include <orvinterface/ORVRecords.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The reference: what QString::arg writes for the value widened to double.
QByteArray viaArg(float value, int width, int decimals)
{
    // The width pads with spaces on the left and never cuts, and 'f' keeps large values out of
    // exponent notation.
    return QString::fromLatin1("%1").arg(double(value), width, 'f', decimals).toLatin1();
}

QByteArray fixed(float value, int width, int decimals)
{
    QByteArray out;
    FixedFormat::append(out, value, width, decimals);
    return out;
}

// Copying the bytes is the defined way to reinterpret them; it lets random bits produce denormals,
// infinities and NaN as well.
float fromBits(quint32 bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// Cells of one record, built the way the device library fills a capture buffer.
struct Record
{
    std::vector<GDATCAP_TYPE> cells;
    // Returns the record so that calls chain. The chain must follow the cell order of the mask, in
    // which bit 22 comes before bit 21.
    Record &f(float value)
    {
        GDATCAP_TYPE cell;
        cell.f = value;
        cells.push_back(cell);
        return *this;
    }
    Record &i(qint32 value)
    {
        GDATCAP_TYPE cell;
        cell.i = value;
        cells.push_back(cell);
        return *this;
    }
};

// Here count is the number of records, not cells. A failure comes back as text starting with
// FAILED, so a comparison with the expected file fails and shows the reason.
QByteArray writeAll(const CaptureCsvWriter &writer, const std::vector<GDATCAP_TYPE> &cells, unsigned count)
{
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    QString error;
    if (!writer.write(device, cells.data(), count, &error))
        return "FAILED: " + error.toUtf8();
    return device.data();
}

// One float cell as it stands in a row: padded to 15 characters, with the comma that follows every
// cell, the last one included.
QByteArray number(float value, int decimals)
{
    return viaArg(value, 15, decimals) + ',';
}

// A device that accepts the first `capacity` bytes and then fails every write.
class FailingDevice : public QIODevice
{
public:
    explicit FailingDevice(qint64 capacity) : m_capacity(capacity) {}

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64 length) override
    {
        // A chunk that would cross the limit is refused whole: with a capacity of 5000 and 4000
        // bytes taken, a chunk of 1001 fails and the count stays at 4000.
        if (m_written + length > m_capacity) {
            // The writer is expected to pass on exactly this text, so the tests can tell the
            // device's reason from a general message.
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        m_written += length;
        return length;
    }

private:
    qint64 m_capacity;
    qint64 m_written = 0;
};

// While it lives, no file of the process may grow beyond `bytes`: a write past it fails with
// EFBIG, as a write onto a full disk fails with ENOSPC, on a regular file of a real file system.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        // By default SIGXFSZ ends the process. It has to be ignored before the limit is lowered,
        // so that an oversized write returns EFBIG instead.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        // Starts from the saved limits so that only the soft limit changes; with the hard limit
        // untouched, an ordinary user can raise it again.
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        m_active = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // Undone in reverse order: the limit goes up first, so the default signal action never meets
    // the lowered limit.
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
    }
    // A copy would restore the limit and the signal handler a second time, perhaps while the
    // original still needs them lowered.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // False if the system refused the limit. A test has to check it, since otherwise the save
    // would simply succeed.
    bool active() const { return m_active; }

private:
    rlimit m_saved{};
    void (*m_signal)(int) = nullptr;
    bool m_active = false;
};

// The marker keeps a file that cannot be opened apart from one that is empty.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

} // namespace

class tst_CaptureExport : public QObject
{
    Q_OBJECT

private slots:
    void fixedMatchesArg_data();
    void fixedMatchesArg();
    void fixedMatchesArgOnRandomFloats();
    void cellOrderPutsBit22BeforeBit21();
    void headerAndRowsForAdmBits();
    void inchesAndFahrenheit();
    void wordsOutsideTheTableKeepTheColumns();
    void accessoryBlockFollowsTheModel();
    void xIntensityHasItsOwnHeader();
    void accessoryHeadersStandOverTheirCells_data();
    void accessoryHeadersStandOverTheirCells();
    void diagnosticVariantHeaders_data();
    void diagnosticVariantHeaders();
    void diagnosticVariantWritesTargetVelocityUnconverted();
    void dynamicAndDataLoggingVariants();
    void targetVelocityCellIsSkipped();
    void countZeroWritesTheHeaderOnly();
    void recordSmallerThanTheMaskIsRefused();
    void failedWriteIsReported();
    void saveIsWholeOrNothing();
    void saveRefusesTargetsThatAreNoRegularFile_data();
    void saveRefusesTargetsThatAreNoRegularFile();
    void saveWritesThroughASymbolicLink();
    void savedFileGetsTheUsualPermissions();
    void failedSaveNamesTheCause_data();
    void failedSaveNamesTheCause();
};

// The rows gather the values where formatters tend to differ: exact ties, negative zero,
// denormals, huge values and non-finite ones. For instance 2.5 with no decimals must give 3, where
// rounding half to even would give 2, and 0.015625 is exactly 1/64, so its five-decimal form is a
// true tie. 123456789.0f is stored as 123456792 and with nine decimals takes 19 characters, more
// than the field of 15.
void tst_CaptureExport::fixedMatchesArg_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<int>("decimals");

    struct Case
    {
        const char *name;
        float value;
        int decimals;
    };
    const float denormal = std::numeric_limits<float>::denorm_min();
    const Case cases[] = {
        {"tie rounds away from zero (0.5)", 0.5f, 0},
        {"tie rounds away from zero (1.5)", 1.5f, 0},
        {"tie rounds away from zero (2.5)", 2.5f, 0},
        {"quantised reading tie, 5 decimals", 0.015625f, 5},
        {"negative quantised tie, 5 decimals", -0.015625f, 5},
        {"tie at the last of 4 decimals", 1.03125f, 4},
        {"exact quarter, 1 decimal", 0.25f, 1},
        {"exact eighth, 2 decimals", 0.125f, 2},
        {"exact 3/8, 2 decimals", 0.375f, 2},
        {"half of 1e-5 in binary", 0.00001525878906f, 5},
        {"tie at the sixth decimal", 1.0000005f, 6},
        {"negative tie", -2.5f, 0},
        {"negative value", -123.456789f, 5},
        {"negative rounding to zero", -0.000001f, 5},
        {"negative zero", -0.0f, 5},
        {"negative zero, no decimals", -0.0f, 0},
        {"tiny negative, no decimals", -0.25f, 0},
        {"negative denormal", -std::numeric_limits<float>::denorm_min(), 5},
        {"zero", 0.0f, 5},
        {"millimetres, precision 3", 1234.56789f, 5},
        {"inches", 48.6062992f, 6},
        {"precision 6 in millimetres", 0.1f, 8},
        {"nine decimals", 3.14159274f, 9},
        {"no decimals", 99999.5f, 0},
        {"wider than the field", 123456789.0f, 9},
        {"large value", 1.0e10f, 5},
        {"largest float", std::numeric_limits<float>::max(), 5},
        {"largest float, 9 decimals", -std::numeric_limits<float>::max(), 9},
        {"smallest denormal", denormal, 9},
        {"ten decimals", 1.23456789f, 10},
        {"ten decimals, tie", 0.0009765625f, 10},
        {"huge value, ten decimals", 3.0e38f, 10},
        {"infinity", std::numeric_limits<float>::infinity(), 5},
        {"minus infinity", -std::numeric_limits<float>::infinity(), 5},
        {"not a number", std::numeric_limits<float>::quiet_NaN(), 5},
        {"negative not a number", -std::numeric_limits<float>::quiet_NaN(), 5},
    };
    for (const Case &c : cases)
        QTest::newRow(c.name) << c.value << c.decimals;
}

void tst_CaptureExport::fixedMatchesArg()
{
    QFETCH(float, value);
    QFETCH(int, decimals);
    // Width 15 checks the padding along with the digits; width 0 checks the digits alone.
    QCOMPARE(fixed(value, 15, decimals), viaArg(value, 15, decimals));
    QCOMPARE(fixed(value, 0, decimals), viaArg(value, 0, decimals));
}

void tst_CaptureExport::fixedMatchesArgOnRandomFloats()
{
    // The fixed seed gives the same values in every run, so a failure can be repeated.
    QRandomGenerator random(20261212);
    for (int n = 0; n < 200000; ++n) {
        // Random bit patterns cover every exponent; scaled values cover the usual magnitudes.
        // Quantised readings (k / 2^m) hit exact decimal ties often.
        float value = 0.0f;
        // The second kind occurs when n % 9 is 1, 4 or 7, which gives values within 5, 5000 or 5
        // million of zero. The third takes a whole number from -1000000 to 1000000 and divides it
        // by 1 to 32768.
        if (n % 3 == 0)
            value = fromBits(random.generate());
        else if (n % 3 == 1)
            value = float((random.generateDouble() - 0.5) * std::pow(10.0, n % 9));
        else
            value = float(int(random.bounded(2000001u)) - 1000000) / float(1u << random.bounded(16u));
        // Runs from 0 to 10 decimals. As 3 and 11 share no factor, every kind of value meets every
        // number of decimals.
        const int decimals = n % 11;
        const QByteArray expected = viaArg(value, 15, decimals);
        const QByteArray actual = fixed(value, 15, decimals);
        // Only a mismatch builds a message. Nine significant digits are enough to identify the
        // float that failed.
        if (actual != expected)
            QFAIL(qPrintable(QStringLiteral("%1 with %2 decimals: %3 instead of %4")
                                 .arg(double(value), 0, 'g', 9)
                                 .arg(decimals)
                                 .arg(QString::fromLatin1(actual), QString::fromLatin1(expected))));
    }
}

void tst_CaptureExport::cellOrderPutsBit22BeforeBit21()
{
    // Cells follow ascending bit numbers except for one swapped pair: 22 stands before 21.
    const std::vector<int> order = CaptureColumnTable::cellOrder((1ull << 4) | (1ull << 21) | (1ull << 22) | (1ull << 23));
    QCOMPARE(order, (std::vector<int>{4, 22, 21, 23}));
    // Bits 0 to 31 and 32 to 35 are set, so 32 + 4 = 36 cells.
    QCOMPARE(CaptureColumnTable::cellCount(0xFFFFFFFFull | (0xFull << 32)), 36);
    // A cell is found where the order puts it; a bit the mask lacks has no cell.
    for (const quint64 mask : {quint64(0x601810), quint64(0x7FFFFFF), quint64(0x200000), (1ull << 39) | 0x400001ull}) {
        // The masks include one with bit 21 alone and one with bit 22 but not 21, so the swap is
        // also tried when half of the pair is absent.
        const std::vector<int> bits = CaptureColumnTable::cellOrder(mask);
        for (std::size_t cell = 0; cell < bits.size(); ++cell)
            QCOMPARE(CaptureColumnTable::cellIndex(mask, bits[cell]), int(cell));
    }
    // The mask holds bits 4, 11, 12, 21 and 22, in the order 4, 11, 12, 22, 21. Bit 22 is
    // therefore cell 3 and bit 21 cell 4, while bit 5 is not set.
    QCOMPARE(CaptureColumnTable::cellIndex(0x601810, 22), 3);
    QCOMPARE(CaptureColumnTable::cellIndex(0x601810, 21), 4);
    QCOMPARE(CaptureColumnTable::cellIndex(0x601810, 5), -1);
}

void tst_CaptureExport::headerAndRowsForAdmBits()
{
    const quint64 mask = (1ull << 0) | (1ull << 21) | (1ull << 22);
    // Length factor, temperature factor, temperature offset and decimals. The unit labels are
    // passed separately to the writer, so the caller must keep label and factor in step.
    CaptureCsvWriter::Units inches{1.0 / 25.4, 1.0, 0.0, 6};
    const auto writer = CaptureCsvWriter::forGeneralExport(mask, 3, inches, QStringLiteral("inch"), QStringLiteral("C"), 320);

    Record records;
    // 2540 mm divided by 25.4 must come out as 100 inches, while the volts pass through unscaled.
    records.i(17).f(2540.0f).f(0.75f);   // time stamp, ADM distance (mm), ADM intensity (V)
    records.i(-3).f(-25.4f).f(1.25f);
    const QByteArray text = writeAll(writer, records.cells, 2);

    // Integer cells are written without padding, float cells with it, and both the header and the
    // rows end in a comma before the line break.
    const QByteArray expected = QByteArray("Time_Stamp,ADM_Distance(inch),ADM_Intensity(V),\n")
                                + "17," + number(float(2540.0 / 25.4), 6) + number(0.75f, 6) + "\n"
                                + "-3," + number(float(-25.4 / 25.4), 6) + number(1.25f, 6) + "\n";
    QCOMPARE(text, expected);
}

void tst_CaptureExport::inchesAndFahrenheit()
{
    // Bits 0, 2, 3, 4, 13, 14, 15 and the air temperature (16).
    const quint64 mask = 0xe01d | (1ull << 16);
    // A temperature is multiplied first and then shifted: 20 * 1.8 + 32 = 68.
    CaptureCsvWriter::Units units{1.0 / 25.4, 1.8, 32.0, 6};
    const auto writer = CaptureCsvWriter::forGeneralExport(mask, 8, units, QStringLiteral("inch"), QStringLiteral("F"), 320);
    QCOMPARE(writer.headerLine(),
             QByteArray("Time_Stamp,Azimuth(Deg),Elevation(Deg),Laser_Distance(inch),X-axis(inch),Y-axis(inch),"
                        "Z-axis(inch),Air_Temp(F),\n"));

    Record r;
    r.i(5).f(45.5f).f(-10.25f).f(1000.0f).f(25.4f).f(-50.8f).f(0.0f).f(20.0f);
    const QByteArray row = writeAll(writer, r.cells, 1).split('\n').at(1);
    // The temperature is spelled out by hand, nine characters after six spaces, so this cell does
    // not depend on the reference function.
    const QByteArray expected = "5," + number(45.5f, 6) + number(-10.25f, 6) + number(float(1000.0 / 25.4), 6)
                                + number(1.0f, 6) + number(-2.0f, 6) + number(0.0f, 6) + "      68.000000,";
    QCOMPARE(row, expected);
}

void tst_CaptureExport::wordsOutsideTheTableKeepTheColumns()
{
    // The order of the terms means nothing; cells still come as bits 1, 4, 11 and 12, which is how
    // the records below are filled.
    const quint64 mask = (1ull << 1) | (1ull << 11) | (1ull << 12) | (1ull << 4);
    // Empty braces take the default units, which leave millimetres and Celsius as they are and
    // write five decimals.
    const auto writer = CaptureCsvWriter::forGeneralExport(mask, 4, {}, QStringLiteral("mm"), QStringLiteral("C"), 320);
    Record r;
    r.i(3).f(1.0f).i(1).i(0);    // Track_Idle, distance, True, False
    r.i(0).f(2.0f).i(0).i(1);    // Idle
    r.i(12).f(3.0f).i(2).i(-1);  // values outside the tables
    const QList<QByteArray> lines = writeAll(writer, r.cells, 3).split('\n');
    QCOMPARE(lines.at(0), QByteArray("Operation_Mode,Laser_Distance(mm),Distance_Error,Path_Error,"));
    // A code with a word is written as that word. One without, such as mode 12 or an error flag of
    // 2 or -1, is written as its number, so later cells keep their columns.
    QCOMPARE(lines.at(1), "Track_Idle," + number(1.0f, 5) + "True,False,");
    QCOMPARE(lines.at(2), "Idle," + number(2.0f, 5) + "False,True,");
    QCOMPARE(lines.at(3), "12," + number(3.0f, 5) + "2,-1,");
}

// The same ten cells are written for three models. The model decides which accessory headings
// appear, but the row text for 320 must equal the one for 340.
void tst_CaptureExport::accessoryBlockFollowsTheModel()
{
    quint64 mask = 1ull << 0;
    // Nine accessory bits, with 35 left out; together with the time stamp they make the ten cells
    // given to each writer.
    for (int bit : {28, 29, 30, 31, 32, 33, 34, 36, 37})
        mask |= 1ull << bit;
    Record r;
    r.i(1);
    for (int k = 0; k < 9; ++k)
        r.f(float(k) + 0.5f);

    const auto drx = CaptureCsvWriter::forGeneralExport(mask, 10, {}, QStringLiteral("mm"), QStringLiteral("C"), 340);
    const QList<QByteArray> drxLines = writeAll(drx, r.cells, 1).split('\n');
    QCOMPARE(drxLines.at(0), QByteArray("Time_Stamp,Pitch(deg),Yaw(deg),Roll(deg),Elevation(deg),Azimuth(deg),"
                                        "Level_X,Level_Y,DRXPsdX,DRXPsdY,"));
    QCOMPARE(drxLines.at(1).count(','), 10);

    const auto probe = CaptureCsvWriter::forGeneralExport(mask, 10, {}, QStringLiteral("mm"), QStringLiteral("C"), 331);
    QCOMPARE(probe.headerLine(),
             QByteArray("Time_Stamp,Pitch(deg),Yaw(deg),Roll(deg),Elevation(deg),Azimuth(deg),Level_X,Level_Y,\n"));

    const auto none = CaptureCsvWriter::forGeneralExport(mask, 10, {}, QStringLiteral("mm"), QStringLiteral("C"), 320);
    const QList<QByteArray> noneLines = writeAll(none, r.cells, 1).split('\n');
    QCOMPARE(noneLines.at(0), QByteArray("Time_Stamp,"));
    // Model 320 has no accessory headings, yet its cells are still written.
    QCOMPARE(noneLines.at(1), drxLines.at(1));
}

void tst_CaptureExport::xIntensityHasItsOwnHeader()
{
    // Bits 5 and 7 are the X and Y intensities; the test keeps the two headings from being mixed
    // up.
    const auto writer = CaptureCsvWriter::forGeneralExport((1ull << 5) | (1ull << 7), 2, {}, QStringLiteral("mm"),
                                                           QStringLiteral("C"), 320);
    QCOMPARE(writer.headerLine(), QByteArray("Photo_XInt,Photo_YInt,\n"));
}

void tst_CaptureExport::accessoryHeadersStandOverTheirCells_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QList<int>>("bits");
    for (const int model : {340, 380}) {
        // The model number goes into the row name so that the same bit lists under 340 and 380
        // stay distinct in the results.
        const QByteArray m = QByteArray::number(model);
        QTest::newRow(m + ": 34, 35, 36") << model << QList<int>{34, 35, 36};
        QTest::newRow(m + ": 35, 37") << model << QList<int>{35, 37};
        QTest::newRow(m + ": 28, 36, 38, 39") << model << QList<int>{28, 36, 38, 39};
        QTest::newRow(m + ": 28 to 39") << model << QList<int>{28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
    }
    // For this model only bit 33 has a heading; 35 and 38 are written without one.
    QTest::newRow("331: 33, 35, 38") << 331 << QList<int>{33, 35, 38};
}

void tst_CaptureExport::accessoryHeadersStandOverTheirCells()
{
    QFETCH(int, model);
    QFETCH(QList<int>, bits);
    // Maps each heading to the bit it belongs to. Since a cell holds its own bit number, a heading
    // over the wrong cell shows up as a wrong value.
    const QHash<QByteArray, int> named = {{"Pitch(deg)", 28}, {"Yaw(deg)", 29},    {"Roll(deg)", 30},
                                          {"Elevation(deg)", 31}, {"Azimuth(deg)", 32}, {"Level_X", 33},
                                          {"Level_Y", 34},      {"DRXPsdX", 36},   {"DRXPsdY", 37}};
    quint64 mask = 1;   // the time stamp first
    Record r;
    r.i(1);
    // The lists are in ascending order, which is also the cell order for these bits; an unsorted
    // list would fill the record wrongly.
    for (const int bit : bits) {
        mask |= 1ull << bit;
        r.f(float(bit));   // each accessory cell holds its own bit number
    }
    const auto writer = CaptureCsvWriter::forGeneralExport(mask, unsigned(r.cells.size()), {}, QStringLiteral("mm"),
                                                           QStringLiteral("C"), model);
    const QList<QByteArray> lines = writeAll(writer, r.cells, 1).split('\n');
    const QList<QByteArray> headers = lines.at(0).split(',');
    const QList<QByteArray> values = lines.at(1).split(',');
    int namedSeen = 0;
    // Starts at 1 to pass over the time stamp. Empty headings are skipped: they come from cells
    // without a name and from the comma that ends the line.
    for (int column = 1; column < headers.size(); ++column) {
        if (headers.at(column).isEmpty())
            continue;
        QVERIFY2(named.contains(headers.at(column)), headers.at(column).constData());
        QCOMPARE(values.at(column).trimmed().toDouble(), double(named.value(headers.at(column))));
        ++namedSeen;
    }
    // The loop above passes over missing headings, so their number is checked here. Bits up to 34
    // count for every model, 36 and 37 only for 340 and 380, and 35, 38 and 39 never: 28, 36, 38,
    // 39 gives two for model 340.
    int namedSet = 0;
    for (const int bit : bits)
        namedSet += (bit <= 34 || ((model == 340 || model == 380) && (bit == 36 || bit == 37))) ? 1 : 0;
    QCOMPARE(namedSeen, namedSet);
}

// In this variant 380 gets the general names, although the general export treats it like 340. The
// eight accessory headings belong to bits 28 to 35, and the last ends the line without a comma.
void tst_CaptureExport::diagnosticVariantHeaders_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QByteArray>("accessoryHeader");
    const QByteArray drx = "DRX_Pitch(deg),DRX_Yaw(deg),DRX_Roll(deg),DRX_El(deg),DRX_Az(deg),DRX_LevelX(deg),"
                           "DRX_LevelY(deg),Unused\n";
    const QByteArray other = "Pitch(deg),Yaw(deg),Roll(deg),EncRoll(deg),EncYaw(deg),Tip_X(mm),Tip_Y(mm),Tip_Z(mm)\n";
    QTest::newRow("340") << 340 << drx;
    QTest::newRow("380 is named as any other") << 380 << other;
    QTest::newRow("320") << 320 << other;
}

void tst_CaptureExport::diagnosticVariantHeaders()
{
    QFETCH(int, model);
    QFETCH(QByteArray, accessoryHeader);
    // Bits 0 to 35: the 28 headings of the common part and the eight that depend on the model.
    const quint64 all = 0xFFFFFFFFull | (0xFull << 32);
    const auto writer = CaptureCsvWriter::forVariant(CaptureColumnTable::diagnostic(model), all, 36, {});
    const QByteArray base = "Time_Stamp,Operation_Mode,Azimuth(Deg),Elevation(Deg),Laser_Distance(mm),Photo_XInt,"
                            "Photo_XDif,Photo_YInt,Photo_YDif,TiltX,TiltY,Distance_Error,Path_Error,X-axis(mm),"
                            "Y-axis(mm),Z-axis(mm),Air_Temp(C),Air_Pressure(mmHg),Material_Temp1(C),"
                            "Material_Temp2(C),Material_Temp3(C),ADM_Distance(mm),ADM_Intensity(V),ADM_Temp1(V),"
                            "ADM_Temp2,Tube_Intensity(V),Tube_Temperature(C),Target_Velocity(mps),";
    QCOMPARE(writer.headerLine(), base + accessoryHeader);
}

void tst_CaptureExport::diagnosticVariantWritesTargetVelocityUnconverted()
{
    // Bits 4 (a length), 16 (a temperature), 27 and 35: nothing converted, every cell has a column.
    const quint64 mask = (1ull << 4) | (1ull << 16) | (1ull << 27) | (1ull << 35);
    CaptureCsvWriter::Units units{1.0, 1.0, 0.0, 6};
    const auto writer = CaptureCsvWriter::forVariant(CaptureColumnTable::diagnostic(320), mask, 4, units);
    Record r;
    r.f(1000.0f).f(20.0f).f(0.5f).f(-3.0f);
    const QList<QByteArray> lines = writeAll(writer, r.cells, 1).split('\n');
    // The header ends without a comma after bit 35, whereas the row below keeps one after its last
    // cell.
    QCOMPARE(lines.at(0), QByteArray("Laser_Distance(mm),Air_Temp(C),Target_Velocity(mps),Tip_Z(mm)"));
    QCOMPARE(lines.at(1), number(1000.0f, 6) + number(20.0f, 6) + number(0.5f, 6) + number(-3.0f, 6));
}

void tst_CaptureExport::dynamicAndDataLoggingVariants()
{
    // The dynamic file skips the air temperature and pressure cells (and the target velocity).
    const quint64 dynamicMask = 0x3E001ull;   // bits 0, 13 to 17
    const auto dynamic = CaptureCsvWriter::forVariant(CaptureColumnTable::dynamicData(320), dynamicMask, 6, {});
    Record r;
    // The last two cells are the air temperature and pressure. The record still has to contain
    // them, as its size follows the mask, but neither the header nor the row may show them.
    r.i(7).f(1.0f).f(2.0f).f(3.0f).f(20.0f).f(758.0f);
    const QList<QByteArray> lines = writeAll(dynamic, r.cells, 1).split('\n');
    QCOMPARE(lines.at(0), QByteArray("Time_Stamp,X-axis(mm),Y-axis(mm),Z-axis(mm),"));
    QCOMPARE(lines.at(1), "7," + number(1.0f, 5) + number(2.0f, 5) + number(3.0f, 5));

    // The averaged data file: the 27 columns of bits 0 to 26, the last with its comma.
    const auto logging = CaptureCsvWriter::forVariant(CaptureColumnTable::dataLogging(), 0x07FFFFFFull, 27, {});
    QVERIFY(logging.headerLine().startsWith("Time_Stamp,Operation_Mode,"));
    QVERIFY(logging.headerLine().endsWith("ADM_Temp2,Tube_Intensity(V),Tube_Temperature(C),\n"));
    QCOMPARE(logging.headerLine().count(','), 27);
}

void tst_CaptureExport::targetVelocityCellIsSkipped()
{
    // Bit 27 has no column, but its cell sits between bit 26 and bit 28 in every record.
    const quint64 mask = (1ull << 26) | (1ull << 27) | (1ull << 28);
    const auto writer = CaptureCsvWriter::forGeneralExport(mask, 3, {}, QStringLiteral("mm"), QStringLiteral("C"), 340);
    Record r;
    // The 999 must vanish from the row. If it were dropped from the header alone, it would stand
    // under Pitch in place of the 7.
    r.f(21.0f).f(999.0f).f(7.0f);
    const QList<QByteArray> lines = writeAll(writer, r.cells, 1).split('\n');
    QCOMPARE(lines.at(0), QByteArray("Tube_Temperature(C),Pitch(deg),"));
    QCOMPARE(lines.at(1), number(21.0f, 5) + number(7.0f, 5));
}

void tst_CaptureExport::countZeroWritesTheHeaderOnly()
{
    // Mask 0x11 is bits 0 and 4, the time stamp and the laser distance, so a record has two cells.
    // The tests below use it as their smallest useful export.
    const auto writer = CaptureCsvWriter::forGeneralExport(0x11, 2, {}, QStringLiteral("mm"), QStringLiteral("C"), 320);
    Record r;
    r.i(0).f(0.0f);
    QCOMPARE(writeAll(writer, r.cells, 0), QByteArray("Time_Stamp,Laser_Distance(mm),\n"));
}

void tst_CaptureExport::recordSmallerThanTheMaskIsRefused()
{
    // Five bits need five cells, but the record is declared with two. The writer keeps this as its
    // problem and refuses to write, since walking the mask would read past the end of a record.
    const auto writer = CaptureCsvWriter::forGeneralExport(0x1f, 2, {}, QStringLiteral("mm"), QStringLiteral("C"), 320);
    QVERIFY(!writer.problem().isEmpty());
    Record r;
    r.i(0).f(0.0f);
    QVERIFY(writeAll(writer, r.cells, 1).startsWith("FAILED"));
}

void tst_CaptureExport::failedWriteIsReported()
{
    const auto writer = CaptureCsvWriter::forGeneralExport(0x11, 2, {}, QStringLiteral("mm"), QStringLiteral("C"), 320);
    // Zeroed cells give rows of 19 bytes, about 1.9 million in all. The three limits below
    // therefore fail at the very start, early on, and after most of the rows have gone out.
    std::vector<GDATCAP_TYPE> cells(2 * 100000);
    for (const qint64 capacity : {qint64(0), qint64(5000), qint64(1500000)}) {
        FailingDevice device(capacity);
        device.open(QIODevice::WriteOnly);
        QString error;
        QVERIFY(!writer.write(device, cells.data(), 100000, &error));
        QCOMPARE(error, QStringLiteral("No space left on device"));
    }
}

void tst_CaptureExport::saveIsWholeOrNothing()
{
    QTemporaryDir folder;
    const auto writer = CaptureCsvWriter::forGeneralExport(0x11, 2, {}, QStringLiteral("mm"), QStringLiteral("C"), 320);
    Record r;
    r.i(4).f(1.5f);

    const QString good = folder.filePath(QStringLiteral("capture.csv"));
    QFile old(good);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old contents that must be replaced entirely\n");
    // Closed before the save so that the old bytes are on disk and not still in this object's
    // buffer.
    old.close();
    QString error;
    QVERIFY(writer.save(good, r.cells.data(), 1, &error));
    QFile back(good);
    QVERIFY(back.open(QIODevice::ReadOnly));
    // Comparing the whole content shows that nothing of the old text is left before or after the
    // new.
    QCOMPARE(back.readAll(), "Time_Stamp,Laser_Distance(mm),\n4," + number(1.5f, 5) + "\n");

    const QString missing = folder.filePath(QStringLiteral("no such folder/capture.csv"));
    QVERIFY(!writer.save(missing, r.cells.data(), 1, &error));
    QVERIFY(!error.isEmpty());
    // A missing folder is an error; it must not be created along the way.
    QVERIFY(!QFile::exists(missing));

    const QString locked = folder.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkdir(locked));
    // The folder can be read and entered but not written to, so no new file can be created in it.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    const QString refused = locked + QStringLiteral("/capture.csv");
    bool saved = true;
    // Cleared so that the check below cannot pass on the message left by the previous failure.
    error.clear();
    {
        const FilePermissionsBindRoot bound;
        saved = writer.save(refused, r.cells.data(), 1, &error);
    }
    QVERIFY(!saved);
    QVERIFY(!error.isEmpty());
    // Hidden files are listed too, so a leftover temporary file with a leading dot would be
    // noticed.
    QVERIFY(QDir(locked).entryList(QDir::Files | QDir::Hidden).isEmpty());
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void tst_CaptureExport::saveRefusesTargetsThatAreNoRegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("fifo") << QStringLiteral("fifo");
    QTest::newRow("folder") << QStringLiteral("folder");
    QTest::newRow("socket") << QStringLiteral("socket");
    QTest::newRow("character device") << QStringLiteral("device");
    QTest::newRow("link to a fifo") << QStringLiteral("link");
}

// A device, pipe, folder or socket is never replaced by a regular file: the save is refused and
// says why, and the target stays what it was.
void tst_CaptureExport::saveRefusesTargetsThatAreNoRegularFile()
{
    QFETCH(QString, kind);
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("target"));
    const QByteArray path = QFile::encodeName(target);
    // The path of the special object itself. It equals the target except in the link case, where
    // the target only points to it.
    QString special = target;
    if (kind == QLatin1String("fifo")) {
        QCOMPARE(::mkfifo(path.constData(), 0644), 0);
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(target));
    } else if (kind == QLatin1String("socket")) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        QVERIFY(fd >= 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Strictly smaller, so that the zeroed address keeps a terminating zero after the path.
        QVERIFY(size_t(path.size()) < sizeof address.sun_path);
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        // Binding creates the socket's entry in the folder, and the entry stays after the
        // descriptor is closed.
        QCOMPARE(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        ::close(fd);
    } else if (kind == QLatin1String("device")) {
        // Creating a device node usually needs privileges, so a refusal skips this row instead of
        // failing it.
        if (::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
            QSKIP("this system does not let the test make a device node");
    } else {
        special = folder.filePath(QStringLiteral("pipe"));
        QCOMPARE(::mkfifo(QFile::encodeName(special).constData(), 0644), 0);
        QVERIFY(QFile::link(special, target));
    }
    struct stat before {};
    QCOMPARE(::stat(QFile::encodeName(special).constData(), &before), 0);

    const auto writer = CaptureCsvWriter::forGeneralExport(0x11, 2, {}, QStringLiteral("mm"), QStringLiteral("C"), 320);
    Record r;
    r.i(4).f(1.5f);
    QString error;
    // Opening a fifo for writing normally waits for a reader, so a save that opened its target
    // before looking at the type could hang here.
    QVERIFY(!writer.save(target, r.cells.data(), 1, &error));
    QVERIFY2(error.contains(QStringLiteral("not a regular file")), qPrintable(error));

    struct stat after {};
    QCOMPARE(::stat(QFile::encodeName(special).constData(), &after), 0);
    // Type and inode number are compared together to show that the object was not swapped for
    // another one.
    QCOMPARE(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
    QCOMPARE(after.st_ino, before.st_ino);
    // One entry, or two when a link and its pipe were made. A temporary file left behind would
    // raise the count; System is needed for fifos and sockets to be listed.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden).size(),
             kind == QLatin1String("link") ? 2 : 1);
}

void tst_CaptureExport::saveWritesThroughASymbolicLink()
{
    QTemporaryDir folder;
    const QString real = folder.filePath(QStringLiteral("real.csv"));
    const QString link = folder.filePath(QStringLiteral("link.csv"));
    QFile old(real);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old\n");
    old.close();
    QVERIFY(QFile::link(real, link));

    const auto writer = CaptureCsvWriter::forGeneralExport(0x11, 2, {}, QStringLiteral("mm"), QStringLiteral("C"), 320);
    Record r;
    r.i(4).f(1.5f);
    QString error;
    QVERIFY2(writer.save(link, r.cells.data(), 1, &error), qPrintable(error));
    // Renaming a new file onto the link would replace the link and leave the old text in the real
    // file; this check and the next rule that out.
    QVERIFY(QFileInfo(link).isSymLink());
    QFile back(real);
    QVERIFY(back.open(QIODevice::ReadOnly));
    QCOMPARE(back.readAll(), "Time_Stamp,Laser_Distance(mm),\n4," + number(1.5f, 5) + "\n");
}

// A new file gets what the user's umask leaves of 0666; a replaced file keeps its permissions.
void tst_CaptureExport::savedFileGetsTheUsualPermissions()
{
    QTemporaryDir folder;
    const auto writer = CaptureCsvWriter::forGeneralExport(0x11, 2, {}, QStringLiteral("mm"), QStringLiteral("C"), 320);
    Record r;
    r.i(4).f(1.5f);
    // The umask belongs to the whole process, so it is changed only around the save and restored
    // before any check can leave the function.
    const mode_t previous = ::umask(027);
    const QString fresh = folder.filePath(QStringLiteral("new.csv"));
    QString error;
    const bool savedNew = writer.save(fresh, r.cells.data(), 1, &error);
    ::umask(previous);
    QVERIFY2(savedNew, qPrintable(error));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(fresh).constData(), &st), 0);
    // 0666 without the bits of 027 is 0640.
    QCOMPARE(st.st_mode & 0777, mode_t(0640));

    const QString replaced = folder.filePath(QStringLiteral("old.csv"));
    QFile old(replaced);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.close();
    // A mode that a common umask such as 022 would not produce, since that gives 0644; finding it
    // again shows that it was carried over.
    QCOMPARE(::chmod(QFile::encodeName(replaced).constData(), 0604), 0);
    QVERIFY2(writer.save(replaced, r.cells.data(), 1, &error), qPrintable(error));
    QCOMPARE(::stat(QFile::encodeName(replaced).constData(), &st), 0);
    QCOMPARE(st.st_mode & 0777, mode_t(0604));
}

void tst_CaptureExport::failedSaveNamesTheCause_data()
{
    QTest::addColumn<int>("size");
    // Both sizes exceed the limit of 1024 bytes. The small one fits into the file's write buffer,
    // so writing seems to succeed and the refusal comes later; the large one meets the limit
    // during the write itself.
    QTest::newRow("fails as the file is put in place") << 3000;
    QTest::newRow("fails while the content is written") << (1 << 20);
}

// A save the file system refuses says why, whether the refusal comes while the content is
// written or with the last buffered bytes as the file is put in place; the old file stays.
void tst_CaptureExport::failedSaveNamesTheCause()
{
    QFETCH(int, size);
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("data.csv"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old\n");
    old.close();
    const QByteArray content(size, 'x');
    QString error;
    bool saved = true;
    {
        // Lives only for the save. The checks come after the block because the limit would also
        // hit a log file that the test run writes.
        const FileSizeLimit limit(1024);
        QVERIFY(limit.active());
        saved = SafeFileWriter::save(
            target,
            [&](QIODevice &device, QString *why) {
                // A short count is treated as a failure too, and the device's text is handed on as
                // the reason.
                if (device.write(content) == content.size())
                    return true;
                *why = device.errorString();
                return false;
            },
            &error);
    }
    QVERIFY(!saved);
    // The message must be the system's own text for EFBIG, in the local encoding, with no general
    // phrase in its place.
    QCOMPARE(error, QString::fromLocal8Bit(std::strerror(EFBIG)));
    QCOMPARE(readAll(target), QByteArray("old\n"));
    // The old file is the only entry left, so the abandoned new content has been cleared away.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("data.csv")});
}

QTEST_GUILESS_MAIN(tst_CaptureExport)
#include "tst_captureexport.moc"
