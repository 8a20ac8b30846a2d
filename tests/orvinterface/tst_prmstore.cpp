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
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("# fine\nA = 1\nB = not a number\n");
    file.close();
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
