// The working folder, where the thermal data file goes, deleted during an hour's run: the failure
// names the folder as it was and says that it is gone, and the records are saved elsewhere.

#include "AtcRun.h"
#include "FileDialog.h"
#include "WorkingFolder.h"

#include <MessageBox.h>

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

class TestTempCompFolder : public QObject
{
    Q_OBJECT

private slots:
    void aDeletedWorkingFolderIsToldAndTheRecordsSavedElsewhere();
};

void TestTempCompFolder::aDeletedWorkingFolderIsToldAndTheRecordsSavedElsewhere()
{
    AtcRun run;
    WorkingFolder::note();   // as the program does as it starts
    const QString working = QDir::currentPath();
    const QString name = QDir(working).absoluteFilePath(QStringLiteral("ATC_Data_%1.csv").arg(kTrackerId));
    QTemporaryDir elsewhere;
    const QString other = elsewhere.filePath(QStringLiteral("hour.csv"));
    // The tracker keeps its files out of the folder that goes.
    run.h.simulator().setStateDirectory(elsewhere.filePath(QStringLiteral("tracker")));
    run.atTick = [&working](int tick) {
        if (tick == 1800)
            QDir(working).removeRecursively();
    };
    TempCompStart dialog(&run.h);
    dialog.show();
    MessageBox::setNextAnswer(QMessageBox::Ok);   // the failure told
    FileDialog::setNextAnswer(other);
    run.startHourRun(dialog);
    QVERIFY(run.runToEnd(dialog));

    QVERIFY(!QDir(working).exists());
    const QList<MessageBox::Shown> shown = MessageBox::shown();
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown.first().text, QStringLiteral("The records could not be saved as %1: the folder no longer exists\n"
                                                "The records are kept: please choose another name.")
                                     .arg(QDir::toNativeSeparators(name)));
    QCOMPARE(FileDialog::lastStartPath(), name);
    QVERIFY2(shown.last().text.startsWith(QStringLiteral("The data are encrypted and saved in ") + other),
             qPrintable(shown.last().text));
    QCOMPARE(restoredDataFile(other).count("\r\n"), 3601);
    QVERIFY(dialog.hasResults());
}

QTEST_MAIN(TestTempCompFolder)
#include "tst_tempcompfolder.moc"
