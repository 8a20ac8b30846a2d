/*
 * Checks that a parameter store written to disk reads back unchanged, and that a file which cannot
 * be read whole is refused without touching what the store held. Most tests take the same path: a
 * store with factory values is changed and saved, the bytes are read or damaged, and a second
 * store loads them. The second store matters, since values left in the first would hide a failed
 * load. Files live in a temporary folder of each test, so the tests share nothing on disk. The
 * expected texts and line numbers pin down the file format, so changing how values are written or
 * faults reported means changing them too.
 */
#include "PrmStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

using orv::PrmStore;

namespace {

// Gives the same values on each call, so a test can compare a store with a fresh one to prove that
// nothing changed. The three numbers are nest distances; the remaining values come from
// factoryDefaults.
PrmStore someStore()
{
    const double nests[3] = {210.0, 204.65, 207.45};
    return PrmStore::factoryDefaults(nests);
}

// A file as the first versions wrote it: every digit, no temperature compensation.
const char* const firstVersionFile =
    "# Parameter file of simulated tracker 1\n"
    "ADM.UserParam0 = 2.0000000000000002e-05\n"
    "ADM.UserParam1 = 0.029999999999999999\n"
    "ADM.UserParam2 = 0\n"
    "ADM.UserParam3 = 0\n"
    "BirdBath.Distance0 = 210.01200000000000\n"
    "BirdBath.Distance1 = 204.64200000000000\n"
    "BirdBath.Distance2 = 207.46499999999997\n";

// A short write counts as a failure. Opening truncates the file, so a shorter content written over
// a longer one leaves no old tail, and the file is closed on return, ready to be loaded.
bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that cannot be opened and an empty one both give an empty array.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

TEST(PrmStore, SavedFileReadsBackTheSameValues)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrmStore store = someStore();
    // One third has no finite decimal or binary form, so the exact comparison below fails if even
    // the last digit is lost in the text.
    store.setValue(QStringLiteral("Test.Value"), 1.0 / 3.0);
    // The folder "sub" does not exist yet, so save has to create it.
    const QString path = dir.filePath(QStringLiteral("sub/tracker.prm"));
    QString error;
    ASSERT_TRUE(store.save(path, 7, &error)) << error.toStdString();

    PrmStore loaded;
    PrmStore::LoadFailure failure;
    ASSERT_TRUE(loaded.load(path, &failure)) << failure.describe(path).toStdString();
    // Compared before the values, because the loop below walks the saved keys and would not notice
    // extra ones in the loaded store.
    EXPECT_EQ(loaded.keys(), store.keys());
    for (const QString& key : store.keys())
        EXPECT_EQ(loaded.value(key), store.value(key)) << key.toStdString();
    // The number passed to save ends up in the heading comment, which load skips.
    EXPECT_TRUE(readAll(path).startsWith("# Parameter file of simulated tracker 7\n"));
}

TEST(PrmStore, FailedSaveReportsAndLeavesTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("tracker.prm"));
    PrmStore store = someStore();
    ASSERT_TRUE(store.save(path, 1, nullptr));
    const QByteArray before = readAll(path);

    // A folder that cannot exist: its parent is a file (fails for root too).
    const QString blocker = dir.filePath(QStringLiteral("blocker"));
    // Creates an empty file at this name; the temporary QFile closes it at once.
    QFile(blocker).open(QIODevice::WriteOnly);
    QString error;
    EXPECT_FALSE(store.save(blocker + QStringLiteral("/tracker.prm"), 1, &error));
    EXPECT_FALSE(error.isEmpty());

    // A target that is a folder cannot be replaced; the store says so and nothing changes.
    store.setValue(QStringLiteral("Changed"), 5.0);
    // The store was changed just before, so if the failed save wrote to the first file after all,
    // its bytes would differ from those kept in "before".
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.prm")));
    EXPECT_FALSE(store.save(dir.filePath(QStringLiteral("taken.prm")), 1, &error));
    EXPECT_EQ(readAll(path), before);
}

TEST(PrmStore, BadFileIsRefusedAndTheStoreKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.prm"));
    // The valid line "A = 1" comes before the bad one. If load stored values as it went, A would
    // be left behind; the comparison of the keys shows that a file is taken whole or not at all.
    ASSERT_TRUE(writeFile(path, "# fine\nA = 1\nB = not a number\n"));
    PrmStore store = someStore();
    const QStringList keys = store.keys();
    PrmStore::LoadFailure failure;
    EXPECT_FALSE(store.load(path, &failure));
    EXPECT_EQ(failure.line, 3);
    EXPECT_TRUE(failure.describe(path).contains(QStringLiteral("line 3")));
    EXPECT_EQ(store.keys(), keys);
    // The failure object is reused on purpose of the check that follows: load must replace the
    // fault left by the earlier file.
    EXPECT_FALSE(store.load(dir.filePath(QStringLiteral("missing.prm")), &failure));
    EXPECT_EQ(failure.fault, PRM_FILE_UNREADABLE);
}

TEST(PrmStore, StateDirectoryComesFromTheEnvironment)
{
    // The variable is used as it stands, with nothing appended. It belongs to the whole process,
    // so it is removed again below, which also brings up the default folder.
    qputenv("VELTAR_SIM_STATE_DIR", "/tmp/veltar-sim-test-state");
    EXPECT_EQ(PrmStore::defaultStateDirectory(), QStringLiteral("/tmp/veltar-sim-test-state"));
    qunsetenv("VELTAR_SIM_STATE_DIR");
    EXPECT_TRUE(PrmStore::defaultStateDirectory().endsWith(QStringLiteral("/simulated-tracker")));
}

// Each value is written as the shortest text that reads back to it: a double to the same
// double, a value the tracker keeps in single precision to the same float, not with the float's
// binary tail.
TEST(PrmStore, ValuesAreWrittenAsTheirShortestText)
{
    // A row's "single" says whether the value is set as a float or as a double, and "text" is what
    // must then stand in the file.
    struct Case {
        const char* key;
        double value;
        bool single;
        const char* text;
    };
    // One third appears both ways: as a float eight digits are enough (0.33333334), as a double
    // sixteen are needed. The sum 0.1 + 0.2 must keep its last digit, because 0.3 would read back
    // as a different double.
    const Case cases[] = {
        {"Servo1.I", 0.001, true, "0.001"},
        {"ADM.UserParam1", 2.1534e-05, true, "2.1534e-05"},
        {"BirdBath.Temperature0", 20.3, true, "20.3"},
        {"Servo2.P", 1.0 / 3.0, true, "0.33333334"},
        {"BirdBath.Distance0", 209.99999997, false, "209.99999997"},
        {"QVC.Param0", 0.1 + 0.2, false, "0.30000000000000004"},
        {"Test.Third", 1.0 / 3.0, false, "0.3333333333333333"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrmStore store = someStore();
    for (const Case& c : cases) {
        // The argument's type selects how the value is kept, so the cast is essential: passed as a
        // double, one third would be written with sixteen digits.
        if (c.single)
            store.setValue(QString::fromLatin1(c.key), float(c.value));
        else
            store.setValue(QString::fromLatin1(c.key), c.value);
    }
    const QString path = dir.filePath(QStringLiteral("tracker.prm"));
    ASSERT_TRUE(store.save(path, 1, nullptr));
    const QString text = QString::fromUtf8(readAll(path));
    PrmStore loaded;
    ASSERT_TRUE(loaded.load(path, nullptr));
    for (const Case& c : cases) {
        const QString key = QString::fromLatin1(c.key);
        // The line breaks on both sides make this match a whole line. Without the closing one,
        // "0.001" would also be found at the start of 0.0010000000474974513.
        EXPECT_TRUE(text.contains(QStringLiteral("\n%1 = %2\n").arg(key, QLatin1String(c.text)))) << c.key << "\n"
                                                                                                  << text.toStdString();
        // The text 0.001 reads back as the double nearest to 0.001, which is not the value of the
        // float 0.001f. Single values are therefore narrowed on both sides before comparing.
        if (c.single)
            EXPECT_EQ(float(loaded.value(key)), float(c.value)) << c.key;
        else
            EXPECT_EQ(loaded.value(key), c.value) << c.key;
    }
}

// Files written with every digit of a float, as the first versions wrote them, still read, to
// the same float.
TEST(PrmStore, FilesWithTheFloatsBinaryTailStillRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.prm"));
    // The added value is 0.001f with all its digits. The older text has no BirdBath.Temperature
    // keys, so this load also shows that they are not required.
    ASSERT_TRUE(writeFile(path, QByteArray(firstVersionFile) + "Servo1.I = 0.0010000000474974513\n"));
    // Starts without factory values, so what is read below can only come from the file.
    PrmStore store;
    PrmStore::LoadFailure failure;
    ASSERT_TRUE(store.load(path, &failure)) << failure.describe(path).toStdString();
    EXPECT_EQ(float(store.value(QStringLiteral("Servo1.I"))), 0.001f);
    EXPECT_EQ(store.value(QStringLiteral("BirdBath.Distance0")), 210.012);
}

// A file that cannot be read whole is refused with the fault and the line at fault, and the store
// keeps what it held. Each case damages a file the store wrote (its last line "Custom.Key = 7.25").
TEST(PrmStore, DamagedFilesAreRefusedWithTheLineAtFault)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    PrmStore calibrated = someStore();
    calibrated.setValue(QStringLiteral("ADM.UserParam0"), 0.5f);
    calibrated.setValue(QStringLiteral("BirdBath.Distance0"), 209.5);
    calibrated.setValue(QStringLiteral("Custom.Key"), 7.25);
    const QString path = dir.filePath(QStringLiteral("tracker.prm"));
    ASSERT_TRUE(calibrated.save(path, 1, nullptr));
    const QByteArray whole = readAll(path);
    // The file ends with a line break, as checked next, so the number of breaks is also the number
    // of its last line.
    const int lines = whole.count('\n');
    ASSERT_TRUE(whole.endsWith("\nCustom.Key = 7.25\n")) << whole.toStdString();
    ASSERT_TRUE(whole.contains("\nADM.UserParam0 = 0.5\n"));
    const int admLine = whole.left(whole.indexOf("ADM.UserParam0")).count('\n') + 1;
    // Replaces the value in a copy, so each case starts from the undamaged bytes.
    auto withAdmValue = [&](const char* value) {
        return QByteArray(whole).replace("ADM.UserParam0 = 0.5", QByteArray("ADM.UserParam0 = ") + value);
    };

    struct Case {
        const char* name;
        QByteArray content;
        PRM_FILE_FAULT fault;
        int line;
        QString text;
    };
    // The first cut drops "25" and the line break, leaving "7.", which still looks like a number:
    // only the missing line end reveals it. 1e305 fits a double, so its refusal shows that the
    // float range is the limit. The garbage is given its length of 11 because a plain string would
    // end at the first NUL. The last case lacks its line end too, yet the NUL is reported rather
    // than the cut. A repeated key is reported where it comes the second time.
    const Case cases[] = {
        {"cut in its last line", whole.left(whole.size() - 3), PRM_FILE_CUT, lines, "Custom.Key = 7."},
        {"cut at a line end", whole.left(whole.indexOf("BirdBath.")), PRM_FILE_MISSING, 0, "BirdBath.Distance0"},
        {"empty", QByteArray(), PRM_FILE_EMPTY, 0, QString()},
        {"comments only", "# Parameter file of simulated tracker 1\n", PRM_FILE_EMPTY, 0, QString()},
        {"huge", withAdmValue("1e305"), PRM_FILE_OUT_OF_RANGE, admLine, "ADM.UserParam0 = 1e305"},
        {"beyond a double", withAdmValue("1e400"), PRM_FILE_OUT_OF_RANGE, admLine, "ADM.UserParam0 = 1e400"},
        {"NaN", withAdmValue("nan"), PRM_FILE_NOT_FINITE, admLine, "ADM.UserParam0 = nan"},
        {"infinite", withAdmValue("-inf"), PRM_FILE_NOT_FINITE, admLine, "ADM.UserParam0 = -inf"},
        {"trailing text", withAdmValue("0.5x"), PRM_FILE_NOT_A_PARAMETER, admLine, "ADM.UserParam0 = 0.5x"},
        {"no value", withAdmValue(""), PRM_FILE_NOT_A_PARAMETER, admLine, "ADM.UserParam0 ="},
        {"garbage", QByteArray("\x7f" "ELF\x02\x01\n\x00\x00\x00\n", 11) + whole, PRM_FILE_NOT_A_PARAMETER, 1,
         QStringLiteral("\uFFFDELF\uFFFD\uFFFD")},
        {"key given twice", QByteArray(whole).replace("Custom.Key = 7.25\n", "BirdBath.Distance0 = 209.75\nCustom.Key = 7.25\n"),
         PRM_FILE_DUPLICATE_KEY, lines, "BirdBath.Distance0 = 209.75"},
        // The line is told whole, with its NUL shown: the text does not stop at it.
        {"a NUL byte in a value",
         QByteArray(whole).replace("ADM.UserParam0 = 0.5", QByteArray("ADM.UserParam0 = 0") + '\0' + "5"),
         PRM_FILE_NOT_TEXT, admLine, QStringLiteral("ADM.UserParam0 = 0\uFFFD5")},
        {"a NUL byte in its last line",
         QByteArray(whole).replace("Custom.Key = 7.25\n", QByteArray("Custom.Key = 7") + '\0' + "25"),
         PRM_FILE_NOT_TEXT, lines, QStringLiteral("Custom.Key = 7\uFFFD25")},
    };
    for (const Case& c : cases) {
        // Adds the case's name to any failure inside the loop, as all cases share the same checks
        // and file name.
        SCOPED_TRACE(c.name);
        const QString damaged = dir.filePath(QStringLiteral("damaged.prm"));
        ASSERT_TRUE(writeFile(damaged, c.content));
        PrmStore store = someStore();
        PrmStore::LoadFailure failure;
        EXPECT_FALSE(store.load(damaged, &failure));
        EXPECT_EQ(failure.fault, c.fault);
        EXPECT_EQ(failure.line, c.line);
        EXPECT_EQ(failure.text, c.text) << failure.text.toStdString();
        // The factory value, not the 0.5 of the damaged files, so no value from a refused file has
        // reached the store.
        EXPECT_EQ(store.value(QStringLiteral("ADM.UserParam0")), 0.030);
        EXPECT_EQ(store.keys(), someStore().keys());
    }
}

// A value within the float range, however large, and a file with Windows line ends still read.
TEST(PrmStore, LargestFloatAndWindowsLineEndsRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tracker.prm"));
    // The carriage return must be dropped with the line end; left on the value it would be
    // trailing text, which makes a line no parameter.
    QByteArray content = QByteArray(firstVersionFile).replace("\n", "\r\n");
    // Slightly below the largest float, but closer to it than to the next smaller one, so
    // narrowing gives exactly the maximum.
    content += "Custom.Key = 3.4028234e38\r\n";
    ASSERT_TRUE(writeFile(path, content));
    PrmStore store;
    PrmStore::LoadFailure failure;
    ASSERT_TRUE(store.load(path, &failure)) << failure.describe(path).toStdString();
    EXPECT_EQ(float(store.value(QStringLiteral("Custom.Key"))), std::numeric_limits<float>::max());
}

// A link to a whole parameter file is followed and read like the file itself.
TEST(PrmStore, LinkToAWholeFileIsRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("elsewhere.prm"));
    ASSERT_TRUE(writeFile(target, firstVersionFile));
    const QString path = dir.filePath(QStringLiteral("tracker.prm"));
    // The link carries the name that is loaded and the values stand only in its target, so reading
    // 210.012 proves that the link was followed.
    ASSERT_TRUE(QFile::link(target, path));
    PrmStore store;
    PrmStore::LoadFailure failure;
    ASSERT_TRUE(store.load(path, &failure)) << failure.describe(path).toStdString();
    EXPECT_EQ(store.value(QStringLiteral("BirdBath.Distance0")), 210.012);
}
