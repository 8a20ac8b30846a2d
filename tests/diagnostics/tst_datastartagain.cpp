// A new Start on a data page that holds records not saved asks first: Cancel keeps the records
// and the capture they came from, OK starts a new capture whose records are the ones saved.

#include "DataPages.h"

#include <FileDialog.h>
#include <MessageBox.h>

#include <QFile>
#include <QtTest>

using namespace DataPages;

class TestDataStartAgain : public QObject
{
    Q_OBJECT

private slots:
    void startAgainAsksBeforeDroppingRecords_data();
    void startAgainAsksBeforeDroppingRecords();
};

void TestDataStartAgain::startAgainAsksBeforeDroppingRecords_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<unsigned>("records");
    QTest::newRow("ttl") << "ttl" << 3u;
    QTest::newRow("diagnostic data") << "diagnostic" << 20u;
    QTest::newRow("dynamic") << "dynamic" << 20u;
}

void TestDataStartAgain::startAgainAsksBeforeDroppingRecords()
{
    QFETCH(QString, page);
    QFETCH(unsigned, records);
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    run.host.simulator().setLazyCaptureWrites(true);
    Page p = openPage(page, run);
    QWizard &wizard = *p.wizard;
    p.take();
    QVERIFY(run.ticksUntil(p.complete, 120));
    QCOMPARE(p.counted(), records);
    const QString question = QStringLiteral("Records collected and not saved: %1. Starting again discards them.\n"
                                            "Start anyway?")
                                 .arg(records);

    // Cancel: the records and their capture stay.
    run.host.simulator().clearCallLog();
    MessageBox::clearShown();
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    WizardDriver::press(wizard, QWizard::CustomButton1);
    QCOMPARE(MessageBox::lastText(), question);
    QTest::qWait(20);
    QCOMPARE(p.counted(), records);
    QVERIFY(run.calls(QStringLiteral("TrackerCapturingOperation")).isEmpty());
    QVERIFY(run.calls(QStringLiteral("stopMeasure")).isEmpty());

    // OK: a new capture, counted from nothing, and its records are saved.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    p.take();
    QCOMPARE(run.calls(QStringLiteral("TrackerCapturingOperation")).size(), 1);
    QVERIFY(run.ticksUntil(p.complete, 120));
    QCOMPARE(p.counted(), records);
    const QString file = run.host.workingFolder() + QStringLiteral("/again.csv");
    FileDialog::setNextAnswer(file);
    WizardDriver::press(wizard, QWizard::FinishButton);
    QVERIFY(!wizard.isVisible());
    QCOMPARE(p.readBack(file).count('\n'), p.headLines + int(records));
}

QTEST_MAIN(TestDataStartAgain)
#include "tst_datastartagain.moc"
