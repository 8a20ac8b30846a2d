#include "CaptureColumnTable.h"
#include "CaptureCsvWriter.h"
#include "DiagnosticDataFile.h"
#include "TestWait.h"
#include "WriteProgress.h"

#include <orvinterface/ORVRecords.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr quint64 timeAndDistance = 0x11;   // time stamp and laser distance

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The files the process pid has open in folder that already hold bytes.
QStringList writtenFilesOf(pid_t pid, const QString &folder)
{
    QStringList found;
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    for (const QString &fd : QDir(fds).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        const QString link = fds + QLatin1Char('/') + fd;
        struct stat status {};
        if (QFileInfo(link).symLinkTarget().startsWith(folder)
            && ::stat(QFile::encodeName(link).constData(), &status) == 0 && status.st_size > 0)
            found << link;
    }
    return found;
}

} // namespace

class tst_DiagnosticDataFile : public QObject
{
    Q_OBJECT

private slots:
    void killedSaveLeavesTheOldFileAndNothingReadable();
};

// The program killed in the middle of saving a long capture over an existing file: the old file
// is there as it was and nothing else is, and no byte of the plain text was on the disk meanwhile.
void tst_DiagnosticDataFile::killedSaveLeavesTheOldFileAndNothingReadable()
{
    constexpr unsigned records = 300000;
    std::vector<GDATCAP_TYPE> cells(2 * records);
    for (unsigned r = 0; r < records; ++r) {
        cells[2 * r].i = qint32(r);
        cells[2 * r + 1].f = 1000.0f + float(r);
    }
    const CaptureCsvWriter writer =
        CaptureCsvWriter::forVariant(CaptureColumnTable::diagnostic(0), timeAndDistance, 2, {});
    QTemporaryDir folder;
    const QString target = folder.filePath(QStringLiteral("diag.csv"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the earlier capture\n");
    old.close();

    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // The save stops after its first block and waits there to be killed.
        WriteProgress::holdWritersForTest(true);
        WriteProgress progress;
        QString error;
        DiagnosticDataFile::save(target, writer, cells.data(), records, &error, &progress);
        ::_exit(0);
    }
    QStringList written;
    const bool writing = QTest::qWaitFor([&] { return !(written = writtenFilesOf(child, folder.path())).isEmpty(); },
                                         TestWait::kMs);
    QByteArray onDisk;
    for (const QString &file : written)
        onDisk += readAll(file);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);

    QVERIFY(writing);
    QVERIFY(!onDisk.isEmpty());
    QVERIFY2(!onDisk.contains("Time_Stamp") && !onDisk.contains("1000.00000"), onDisk.left(80).constData());
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("diag.csv")});
    QCOMPARE(readAll(target), QByteArray("the earlier capture\n"));
}

QTEST_GUILESS_MAIN(tst_DiagnosticDataFile)
#include "tst_diagnosticdatafile.moc"
