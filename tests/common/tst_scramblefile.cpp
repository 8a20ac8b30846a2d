/*
 * Checks that scrambling a file in place and scrambling data as it is written give the same bytes,
 * and that a failed run leaves the source as it was. Known results come from one vector file:
 * short cases hold the bytes in hex, long ones a length and a digest. The file tests write a
 * source into a fresh temporary folder, call scrambleFile on it, read the file back and look for a
 * leftover ".temp" beside it. The device tests feed the same plain data through ScramblingDevice
 * in pieces of several sizes. The remaining tests each set up one obstacle, such as a missing
 * source, a locked folder or a full disk, and expect a false return.
 */
#include "scrambleFile.h"

#include "FailingDevice.h"
#include "FilePermissionsBindRoot.h"
#include "ScramblingDevice.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// An unreadable file yields a marker text instead of empty bytes, so a vanished file cannot pass
// for an empty one in a comparison.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// Empty data counts as success, since write() then returns 0 and that equals the size. The file is
// closed and flushed when the function returns, before scrambleFile opens it.
bool writeAll(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

// Gives bytes that depend on their position: 3, 10, 17 and so on, up to 255 at i = 36, then 262 %
// 256 = 6. As 7 is odd, all 256 byte values occur before the sequence repeats. The digests in the
// vector file rest on this formula, so changing it breaks them.
QByteArray pattern(int length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        bytes[i] = char((7 * i + 3) % 256);
    return bytes;
}

bool scramble(const QString &path, unsigned key, int mode)
{
    // The encoded name is a temporary that lives until the end of this statement, so the pointer
    // stays valid for the whole call.
    return scrambleFile(QFile::encodeName(path).constData(), key, mode);
}

// What the scrambling device makes of plain, written to it in pieces of pieceSize bytes.
QByteArray scrambledInPieces(const QByteArray &plain, unsigned key, int pieceSize)
{
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    ScramblingDevice device(target, key);
    // mid() shortens the last piece, and qMin expects the same: 7 bytes in pieces of 3 go out as
    // 3, 3 and 1. pieceSize must be above zero or the loop would not advance.
    for (int at = 0; at < plain.size(); at += pieceSize) {
        if (device.write(plain.mid(at, pieceSize)) != qMin(pieceSize, plain.size() - at))
            return "<write failed>";
    }
    // Bytes still waiting for their group reach the target here, so the result may be read only
    // after finish(). Empty input makes no write at all and rests on this call alone.
    if (!device.finish())
        return "<finish failed>";
    return target.data();
}

} // namespace

class ScrambleFileTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void matchesGoldenVectors_data();
    void matchesGoldenVectors();
    void longFilesMatchGoldenDigests_data();
    void longFilesMatchGoldenDigests();
    // Qt Test finds a test's rows through the slot of the same name with _data added. Forwarding
    // gives the device the same rows as the file tests.
    void scramblingWhileWritingMatchesGoldenVectors_data() { matchesGoldenVectors_data(); }
    void scramblingWhileWritingMatchesGoldenVectors();
    void scramblingWhileWritingMatchesGoldenDigests_data() { longFilesMatchGoldenDigests_data(); }
    void scramblingWhileWritingMatchesGoldenDigests();
    void scramblingWhileWritingReportsARefusingTarget();
    void anyNonZeroModeScrambles();
    void missingSourceCreatesNothing();
    void readOnlyFolderLeavesSourceIntact();
    void uncreatableTemporaryFileLeavesSourceIntact();
    void fullDiskLeavesSourceIntact();
    void readErrorLeavesNoTemporaryFile();
    void overlongPathIsRefused();

private:
    QString filePath(const QString &name) const { return m_dir->filePath(name); }
    void verifyNoTemporaryFile(const QString &path);

    // Replaced by init(), so filePath() may be used only after that. Dropping the old object
    // removes its folder with everything in it.
    std::unique_ptr<QTemporaryDir> m_dir;
};

// Runs before each test function and each data row, so no file from an earlier row can affect the
// next.
void ScrambleFileTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void ScrambleFileTest::verifyNoTemporaryFile(const QString &path)
{
    // exists() follows links and is false for a dangling one, so a leftover link needs the second
    // check.
    QVERIFY2(!QFileInfo(path + ".temp").exists() && !QFileInfo(path + ".temp").isSymLink(),
             qPrintable(path + ".temp remained"));
}

// Each line used has three fields parted by single blanks: key, plain bytes and scrambled bytes in
// hex. Lines with another number of fields are skipped, and "pattern:" lines are left to the
// digest tests.
void ScrambleFileTest::matchesGoldenVectors_data()
{
    QTest::addColumn<uint>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("scrambled");

    QFile vectors(QStringLiteral(SCRAMBLE_VECTORS));
    QVERIFY(vectors.open(QIODevice::ReadOnly | QIODevice::Text));
    int line = 0;
    while (!vectors.atEnd()) {
        const QList<QByteArray> fields = vectors.readLine().trimmed().split(' ');
        ++line;
        if (fields.size() != 3 || fields.at(1).startsWith("pattern:"))
            continue;
        // A lone "-" stands for no bytes, because an empty field could not be told apart in a line
        // split at blanks.
        auto bytes = [](const QByteArray &hex) { return hex == "-" ? QByteArray() : QByteArray::fromHex(hex); };
        QTest::addRow("line %d, %d bytes, key %s", line, bytes(fields.at(1)).size(), fields.at(0).constData())
            << fields.at(0).toUInt() << bytes(fields.at(1)) << bytes(fields.at(2));
    }
    // Counts all lines read, skipped ones too, so an empty or cut-off vector file fails instead of
    // yielding hardly any rows.
    QVERIFY(line > 10);
}

void ScrambleFileTest::matchesGoldenVectors()
{
    QFETCH(uint, key);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, scrambled);
    const QString path = filePath("data.csv");
    QVERIFY(writeAll(path, plain));

    QVERIFY(scramble(path, key, 1));
    QCOMPARE(readAll(path).toHex(), scrambled.toHex());
    verifyNoTemporaryFile(path);

    // Mode 0 runs on the file just scrambled, so this half proves the way back with the same key.
    QVERIFY(scramble(path, key, 0));
    QCOMPARE(readAll(path).toHex(), plain.toHex());
    verifyNoTemporaryFile(path);
}

void ScrambleFileTest::longFilesMatchGoldenDigests_data()
{
    QTest::addColumn<uint>("key");
    QTest::addColumn<int>("length");
    QTest::addColumn<QByteArray>("digest");

    QFile vectors(QStringLiteral(SCRAMBLE_VECTORS));
    QVERIFY(vectors.open(QIODevice::ReadOnly | QIODevice::Text));
    while (!vectors.atEnd()) {
        const QList<QByteArray> fields = vectors.readLine().trimmed().split(' ');
        if (fields.size() != 3 || !fields.at(1).startsWith("pattern:"))
            continue;
        // The number follows the prefix: "pattern:65536" gives 65536. The digest likewise loses
        // its "sha256:" and must be lowercase hex, as toHex() produces.
        const int length = fields.at(1).mid(int(qstrlen("pattern:"))).toInt();
        QTest::addRow("%d bytes", length) << fields.at(0).toUInt() << length << fields.at(2).mid(int(qstrlen("sha256:")));
    }
}

void ScrambleFileTest::longFilesMatchGoldenDigests()
{
    QFETCH(uint, key);
    QFETCH(int, length);
    QFETCH(QByteArray, digest);
    const QString path = filePath("long.csv");
    const QByteArray plain = pattern(length);
    QVERIFY(writeAll(path, plain));

    QVERIFY(scramble(path, key, 1));
    const QByteArray scrambled = readAll(path);
    // Compared before the digest, so that a wrong length shows as such and not just as a different
    // hash.
    QCOMPARE(scrambled.size(), plain.size());
    QCOMPARE(QCryptographicHash::hash(scrambled, QCryptographicHash::Sha256).toHex(), digest);

    QVERIFY(scramble(path, key, 0));
    QVERIFY(readAll(path) == plain);
}

// However the writer cuts the text into pieces, the bytes that come out are those of the file
// scrambled in place.
void ScrambleFileTest::scramblingWhileWritingMatchesGoldenVectors()
{
    QFETCH(uint, key);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, scrambled);
    // Sizes 1, 3 and 5 cut the data at many different places, and the last size writes it in one
    // go. qMax keeps the piece size positive for the row with no bytes.
    for (int piece : {1, 3, 5, qMax(1, plain.size())})
        QCOMPARE(scrambledInPieces(plain, key, piece).toHex(), scrambled.toHex());
}

void ScrambleFileTest::scramblingWhileWritingMatchesGoldenDigests()
{
    QFETCH(uint, key);
    QFETCH(int, length);
    QFETCH(QByteArray, digest);
    // 4099 is odd, so its cuts shift against any even grouping, while the whole length gives a
    // single write.
    for (int piece : {4099, 65536, length}) {
        const QByteArray scrambled = scrambledInPieces(pattern(length), key, piece);
        QCOMPARE(scrambled.size(), length);
        QCOMPARE(QCryptographicHash::hash(scrambled, QCryptographicHash::Sha256).toHex(), digest);
    }
}

// A target that refuses the bytes, at once or with the last ones that wait for their group,
// makes the write fail with the target's reason.
void ScrambleFileTest::scramblingWhileWritingReportsARefusingTarget()
{
    const QByteArray plain = pattern(4003);
    // Of 4003 bytes, capacity 0 takes none and 4000 leaves three without room.
    for (qint64 capacity : {qint64(0), qint64(4000)}) {
        FailingDevice target(capacity);
        target.open(QIODevice::WriteOnly);
        ScramblingDevice device(target, 4713);
        // Either call may report the failure; the test asks just that they do not both succeed.
        // After a failed write, finish() is not called.
        const bool written = device.write(plain) == plain.size() && device.finish();
        QVERIFY(!written);
        QCOMPARE(device.errorString(), QStringLiteral("No space left on device"));
    }
}

void ScrambleFileTest::anyNonZeroModeScrambles()
{
    const QByteArray plain = pattern(37);
    const QString one = filePath("one.csv");
    const QString other = filePath("other.csv");
    QVERIFY(writeAll(one, plain));
    QVERIFY(writeAll(other, plain));
    QVERIFY(scramble(one, 4713, 1));
    QVERIFY(scramble(other, 4713, -5));
    QCOMPARE(readAll(other), readAll(one));
    // Two untouched files would be equal as well, so this shows that scrambling took place.
    QVERIFY(readAll(one) != plain);
}

void ScrambleFileTest::missingSourceCreatesNothing()
{
    const QString path = filePath("absent.csv");
    QVERIFY(!scramble(path, 4713, 1));
    QVERIFY(!QFileInfo::exists(path));
    verifyNoTemporaryFile(path);
}

void ScrambleFileTest::readOnlyFolderLeavesSourceIntact()
{
    const QString folder = filePath("locked");
    QVERIFY(QDir().mkdir(folder));
    const QString path = folder + "/data.csv";
    const QByteArray plain = pattern(41);
    QVERIFY(writeAll(path, plain));
    // Without write permission on the folder no file can be created or renamed in it, though the
    // source can still be read.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    bool result = true;
    {
        // Root normally bypasses permission bits. The object lives around this one call, so the
        // permissions are changed back outside its scope.
        const FilePermissionsBindRoot bound;
        result = scramble(path, 4713, 1);
    }
    // Restored before the first check that could leave the function, since the temporary folder
    // cannot be emptied while this one is locked. That is why the result is kept in a variable.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!result);
    QCOMPARE(readAll(path), plain);
    verifyNoTemporaryFile(path);
}

void ScrambleFileTest::uncreatableTemporaryFileLeavesSourceIntact()
{
    // A folder standing where the temporary file would go cannot be opened for writing, even by root.
    const QString path = filePath("data.csv");
    const QByteArray plain = pattern(19);
    QVERIFY(writeAll(path, plain));
    QVERIFY(QDir().mkdir(path + ".temp"));

    QVERIFY(!scramble(path, 4713, 1));
    QCOMPARE(readAll(path), plain);
    // The obstacle must still be there: a failed run may not clear away something it did not
    // create.
    QVERIFY(QFileInfo(path + ".temp").isDir());
}

void ScrambleFileTest::fullDiskLeavesSourceIntact()
{
    if (!QFileInfo::exists("/dev/full"))
        QSKIP("no /dev/full on this system");
    const QString path = filePath("data.csv");
    // Nine bytes fit in a write buffer, so a buffering writer meets the error only on flushing or
    // closing; 200003 bytes can meet it while writing.
    for (int length : {9, 200003}) {
        const QByteArray plain = pattern(length);
        QVERIFY(writeAll(path, plain));
        // Writes to /dev/full fail for lack of space. link() also fails if the name is taken, so
        // the second round depends on the first having removed the link.
        QVERIFY(QFile::link("/dev/full", path + ".temp"));

        QVERIFY(!scramble(path, 4713, 1));
        QCOMPARE(readAll(path), plain);
        verifyNoTemporaryFile(path);
    }
}

void ScrambleFileTest::readErrorLeavesNoTemporaryFile()
{
    // Opening a folder for reading succeeds; reading from it fails.
    const QString path = filePath("folder.csv");
    QVERIFY(QDir().mkdir(path));
    QVERIFY(!scramble(path, 4713, 1));
    QVERIFY(QFileInfo(path).isDir());
    verifyNoTemporaryFile(path);
}

void ScrambleFileTest::overlongPathIsRefused()
{
    // Linux file systems commonly limit a name to 255 bytes, so no file is written first; the call
    // just has to return false.
    const QString path = filePath(QString(9995, QLatin1Char('x')));
    QVERIFY(!scramble(path, 4713, 1));
    QVERIFY(!QFileInfo::exists(path + ".temp"));
}

QTEST_GUILESS_MAIN(ScrambleFileTest)
#include "tst_scramblefile.moc"
