#include "PrmStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using orv::PrmStore;

namespace {

PrmStore someStore()
{
    const double nests[3] = {210.0, 204.65, 207.45};
    return PrmStore::factoryDefaults(nests);
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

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
    store.setValue(QStringLiteral("Test.Value"), 1.0 / 3.0);
    const QString path = dir.filePath(QStringLiteral("sub/tracker.prm"));
    QString error;
    ASSERT_TRUE(store.save(path, 7, &error)) << error.toStdString();

    PrmStore loaded;
    ASSERT_TRUE(loaded.load(path, &error)) << error.toStdString();
    EXPECT_EQ(loaded.keys(), store.keys());
    for (const QString& key : store.keys())
        EXPECT_EQ(loaded.value(key), store.value(key)) << key.toStdString();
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
    QFile(blocker).open(QIODevice::WriteOnly);
    QString error;
    EXPECT_FALSE(store.save(blocker + QStringLiteral("/tracker.prm"), 1, &error));
    EXPECT_FALSE(error.isEmpty());

    // A target that is a folder cannot be replaced; the store says so and nothing changes.
    store.setValue(QStringLiteral("Changed"), 5.0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.prm")));
    EXPECT_FALSE(store.save(dir.filePath(QStringLiteral("taken.prm")), 1, &error));
    EXPECT_EQ(readAll(path), before);
}

TEST(PrmStore, BadFileIsRefusedAndTheStoreKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.prm"));
    ASSERT_TRUE(writeFile(path, "# fine\nA = 1\nB = not a number\n"));
    PrmStore store = someStore();
    const QStringList keys = store.keys();
    QString error;
    EXPECT_FALSE(store.load(path, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("line 3")));
    EXPECT_EQ(store.keys(), keys);
    EXPECT_FALSE(store.load(dir.filePath(QStringLiteral("missing.prm")), &error));
}

TEST(PrmStore, StateDirectoryComesFromTheEnvironment)
{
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
    struct Case {
        const char* key;
        double value;
        bool single;
        const char* text;
    };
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
    PrmStore store;
    for (const Case& c : cases) {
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
        EXPECT_TRUE(text.contains(QStringLiteral("\n%1 = %2\n").arg(key, QLatin1String(c.text)))) << c.key << "\n"
                                                                                                  << text.toStdString();
        if (c.single)
            EXPECT_EQ(float(loaded.value(key)), float(c.value)) << c.key;
        else
            EXPECT_EQ(loaded.value(key), c.value) << c.key;
    }
}

// Files written with every digit of a float still read, to the same float.
TEST(PrmStore, FilesWithTheFloatsBinaryTailStillRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.prm"));
    ASSERT_TRUE(writeFile(path, "# Parameter file of simulated tracker 1\nServo1.I = 0.0010000000474974513\n"));
    PrmStore store;
    ASSERT_TRUE(store.load(path, nullptr));
    EXPECT_EQ(float(store.value(QStringLiteral("Servo1.I"))), 0.001f);
}
