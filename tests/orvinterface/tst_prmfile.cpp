// The tracker's parameter file at the connection: a file that cannot be read whole is reported,
// renamed beside itself before anything replaces it, and the tracker runs on its factory values.
#include "DeviceFixture.h"
#include "FilePermissionsBindRoot.h"

#include <orvinterface/CDevController.h>

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>
#include <QScopeGuard>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr double factoryIntercept = 0.030;

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

QString text(const unsigned short* buffer)
{
    return QString::fromUtf16(buffer);
}

// The file a calibrated tracker wrote: its ADM intercept 0.5, birdbath distance 209.5 and a key
// of its own last.
QByteArray calibratedFile()
{
    DeviceFixture f;
    if (!f.connect())
        return QByteArray();
    f.control().setPrmValue(QStringLiteral("ADM.UserParam0"), 0.5);
    f.control().setPrmValue(QStringLiteral("BirdBath.Distance0"), 209.5);
    f.control().setPrmValue(QStringLiteral("Custom.Key"), 7.25);
    if (CDevController(&f.device()).uploadPRMFile() != ORV_OK)
        return QByteArray();
    return readAll(f.control().prmFilePath());
}

// What stands at the parameter file's place instead of a parameter file.
enum class Entry { LinkToZero, Pipe, Oversized };

bool isPipe(const QString& path)
{
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

float admIntercept(CORVDevice& device)
{
    float params[4] = {};
    CDevController(&device).getAdmUserParam(params);
    return params[0];
}

}  // namespace

class TestPrmFile : public QObject {
    Q_OBJECT

private slots:
    void wholeFileIsReadAndReportedWhole();
    void damagedFileIsKeptAsideAndReported_data();
    void damagedFileIsKeptAsideAndReported();
    void entryThatIsNoParameterFileIsKeptAsideUnread_data();
    void entryThatIsNoParameterFileIsKeptAsideUnread();
    void anEarlierKeptCopyIsNeverReplaced();
    void damagedFileThatCannotBeMovedIsNeverReplaced();
};

void TestPrmFile::wholeFileIsReadAndReportedWhole()
{
    const QByteArray whole = calibratedFile();
    QVERIFY(whole.endsWith("Custom.Key = 7.25\n"));
    DeviceFixture f;
    QVERIFY(writeFile(f.control().prmFilePath(), whole));
    QVERIFY(f.connect());
    PRM_FILE_STATE state;
    QCOMPARE(CDevController(&f.device()).getPRMFileState(state), int(ORV_OK));
    QCOMPARE(state.fault, PRM_FILE_WHOLE);
    QCOMPARE(text(state.keptAs), QString());
    QCOMPARE(admIntercept(f.device()), 0.5f);
    QCOMPARE(QDir(f.stateDirectory()).entryList(QDir::Files), QStringList{QStringLiteral("tracker-40123.prm")});
}

void TestPrmFile::damagedFileIsKeptAsideAndReported_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("fault");
    QTest::addColumn<int>("line");   // -1: the last line
    QTest::addColumn<QString>("lineText");

    const QByteArray whole = calibratedFile();
    QVERIFY(whole.contains("\nADM.UserParam0 = 0.5\n"));
    const int admLine = whole.left(whole.indexOf("ADM.UserParam0")).count('\n') + 1;
    QTest::newRow("cut") << whole.left(whole.size() - 3) << int(PRM_FILE_CUT) << -1 << "Custom.Key = 7.";
    QTest::newRow("empty") << QByteArray() << int(PRM_FILE_EMPTY) << 0 << "";
    QTest::newRow("huge") << QByteArray(whole).replace("ADM.UserParam0 = 0.5", "ADM.UserParam0 = 1e305")
                          << int(PRM_FILE_OUT_OF_RANGE) << admLine << "ADM.UserParam0 = 1e305";
    QTest::newRow("NaN") << QByteArray(whole).replace("ADM.UserParam0 = 0.5", "ADM.UserParam0 = nan")
                         << int(PRM_FILE_NOT_FINITE) << admLine << "ADM.UserParam0 = nan";
    QTest::newRow("key given twice") << whole + "ADM.UserParam0 = 0.75\n" << int(PRM_FILE_DUPLICATE_KEY)
                                     << whole.count('\n') + 1 << "ADM.UserParam0 = 0.75";
}

// The tracker says what it found, keeps the damaged bytes under a new name and runs on the
// factory values; the next upload writes a new file and leaves the kept copy as it was.
void TestPrmFile::damagedFileIsKeptAsideAndReported()
{
    QFETCH(QByteArray, content);
    QFETCH(int, fault);
    QFETCH(int, line);
    QFETCH(QString, lineText);

    DeviceFixture f;
    const QString path = f.control().prmFilePath();
    QVERIFY(writeFile(path, content));
    f.control().setPrmValue(QStringLiteral("ADM.UserParam0"), 0.25);   // what an earlier connection left
    QVERIFY(f.connect());

    PRM_FILE_STATE state;
    QCOMPARE(CDevController(&f.device()).getPRMFileState(state), int(ORV_OK));
    QCOMPARE(int(state.fault), fault);
    QCOMPARE(state.line, line < 0 ? content.count('\n') + 1 : line);
    QCOMPARE(text(state.text), lineText);
    QCOMPARE(text(state.file), path);
    QCOMPARE(text(state.keptAs), QStringLiteral("tracker-40123.prm.damaged"));
    const QString kept = QDir(f.stateDirectory()).filePath(QStringLiteral("tracker-40123.prm.damaged"));
    QCOMPARE(readAll(kept), content);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(admIntercept(f.device()), float(factoryIntercept));
    QCOMPARE(f.control().prmValue(QStringLiteral("Custom.Key"), -1.0), -1.0);

    float params[4] = {0.125f, 20e-6f, 0.0f, 210.0f};
    QCOMPARE(CDevController(&f.device()).updateAdmUserParam(params), int(ORV_OK));
    QCOMPARE(CDevController(&f.device()).uploadPRMFile(), int(ORV_OK));
    QVERIFY(readAll(path).contains("\nADM.UserParam0 = 0.125\n"));
    QCOMPARE(readAll(kept), content);

    // The new file is whole: the next connection reads it and reports nothing.
    QVERIFY(f.connect());
    QCOMPARE(CDevController(&f.device()).getPRMFileState(state), int(ORV_OK));
    QCOMPARE(state.fault, PRM_FILE_WHOLE);
    QCOMPARE(admIntercept(f.device()), 0.125f);
}

void TestPrmFile::entryThatIsNoParameterFileIsKeptAsideUnread_data()
{
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("reason");
    QTest::newRow("link to /dev/zero") << int(Entry::LinkToZero) << "not a regular file";
    QTest::newRow("named pipe") << int(Entry::Pipe) << "not a regular file";
    QTest::newRow("over 1 MiB") << int(Entry::Oversized) << "too large";
}

// A link to a device, a named pipe or a file far larger than any parameter file is refused
// without being read (what waits in the pipe stays there) and set aside like a damaged file:
// the entry itself is renamed, a link still pointing where it pointed.
void TestPrmFile::entryThatIsNoParameterFileIsKeptAsideUnread()
{
    QFETCH(int, entry);
    QFETCH(QString, reason);

    const QByteArray whole = calibratedFile();
    QVERIFY(whole.endsWith("Custom.Key = 7.25\n"));
    DeviceFixture f;
    const QString path = f.control().prmFilePath();
    const QByteArray name = QFile::encodeName(path);
    QByteArray oversized = whole;
    int pipe = -1;
    const auto closePipe = qScopeGuard([&pipe] {
        if (pipe >= 0)
            ::close(pipe);
    });
    switch (Entry(entry)) {
    case Entry::LinkToZero:
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        break;
    case Entry::Pipe:
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
        pipe = ::open(name.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);   // a writer that never closes
        QVERIFY(pipe >= 0);
        QCOMPARE(::write(pipe, whole.constData(), size_t(whole.size())), ssize_t(whole.size()));
        break;
    case Entry::Oversized:
        while (oversized.size() <= 1024 * 1024)
            oversized += "# a comment line that makes the file larger than any parameter file\n";
        QVERIFY(writeFile(path, oversized));
        break;
    }
    QVERIFY(f.connect());

    PRM_FILE_STATE state;
    QCOMPARE(CDevController(&f.device()).getPRMFileState(state), int(ORV_OK));
    QCOMPARE(state.fault, PRM_FILE_UNREADABLE);
    QCOMPARE(state.line, 0);
    QVERIFY2(text(state.text).startsWith(reason), qPrintable(text(state.text)));
    QCOMPARE(text(state.keptAs), QStringLiteral("tracker-40123.prm.damaged"));
    QVERIFY(!QFileInfo(path).exists() && !QFileInfo(path).isSymLink());
    QCOMPARE(admIntercept(f.device()), float(factoryIntercept));
    QCOMPARE(f.control().prmValue(QStringLiteral("Custom.Key"), -1.0), -1.0);

    const QString kept = QDir(f.stateDirectory()).filePath(QStringLiteral("tracker-40123.prm.damaged"));
    switch (Entry(entry)) {
    case Entry::LinkToZero:
        QVERIFY(QFileInfo(kept).isSymLink());
        QCOMPARE(QFileInfo(kept).symLinkTarget(), QStringLiteral("/dev/zero"));
        break;
    case Entry::Pipe: {
        QVERIFY(isPipe(kept));
        QByteArray waiting(whole.size() + 1, '\0');
        QCOMPARE(::read(pipe, waiting.data(), size_t(waiting.size())), ssize_t(whole.size()));
        QCOMPARE(waiting.left(whole.size()), whole);
        break;
    }
    case Entry::Oversized:
        QCOMPARE(readAll(kept), oversized);
        break;
    }
}

void TestPrmFile::anEarlierKeptCopyIsNeverReplaced()
{
    DeviceFixture f;
    const QString path = f.control().prmFilePath();
    const QDir folder(f.stateDirectory());
    QVERIFY(writeFile(folder.filePath(QStringLiteral("tracker-40123.prm.damaged")), "first\n"));
    QVERIFY(writeFile(path, "second"));
    QVERIFY(f.connect());
    PRM_FILE_STATE state;
    QCOMPARE(CDevController(&f.device()).getPRMFileState(state), int(ORV_OK));
    QCOMPARE(text(state.keptAs), QStringLiteral("tracker-40123.prm.damaged-2"));

    QVERIFY(writeFile(path, "third\n"));
    QVERIFY(f.connect());
    QCOMPARE(CDevController(&f.device()).getPRMFileState(state), int(ORV_OK));
    QCOMPARE(text(state.keptAs), QStringLiteral("tracker-40123.prm.damaged-3"));
    QCOMPARE(readAll(folder.filePath(QStringLiteral("tracker-40123.prm.damaged"))), QByteArray("first\n"));
    QCOMPARE(readAll(folder.filePath(QStringLiteral("tracker-40123.prm.damaged-2"))), QByteArray("second"));
    QCOMPARE(readAll(folder.filePath(QStringLiteral("tracker-40123.prm.damaged-3"))), QByteArray("third\n"));
}

// A damaged file in a folder where it cannot be renamed stays as it is: the tracker says so
// and refuses every upload, also once the folder is writable again, until a connection finds
// the file readable or gone.
void TestPrmFile::damagedFileThatCannotBeMovedIsNeverReplaced()
{
    DeviceFixture f;
    const QString path = f.control().prmFilePath();
    const QByteArray damaged = "ADM.UserParam0 = 0.5\nBirdBath.Distance0 = 20";
    QVERIFY(writeFile(path, damaged));
    QFile folder(f.stateDirectory());
    const QFileDevice::Permissions writable = folder.permissions();
    QVERIFY(folder.setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    bool connected = false;
    {
        FilePermissionsBindRoot bound;
        connected = f.connect();
    }
    QVERIFY(folder.setPermissions(writable));
    QVERIFY(connected);

    PRM_FILE_STATE state;
    QCOMPARE(CDevController(&f.device()).getPRMFileState(state), int(ORV_OK));
    QCOMPARE(state.fault, PRM_FILE_CUT);
    QCOMPARE(state.line, 2);
    QCOMPARE(text(state.keptAs), QString());
    QCOMPARE(admIntercept(f.device()), float(factoryIntercept));
    QCOMPARE(CDevController(&f.device()).uploadPRMFile(), int(ORV_ERR_PRM_WRITE));
    QCOMPARE(readAll(path), damaged);

    QVERIFY(QFile::remove(path));   // taken away by hand: the tracker writes its file again
    QCOMPARE(CDevController(&f.device()).uploadPRMFile(), int(ORV_OK));
    QVERIFY(QFile::exists(path));
}

QTEST_MAIN(TestPrmFile)
#include "tst_prmfile.moc"
