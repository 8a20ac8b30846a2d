// The records of a data page not saved yet: a new Start asks first (Cancel keeps the records and
// the capture they came from, OK starts a new capture whose records are the ones saved), and a
// Save the user does not complete mid-run ends the run visibly, its records kept.

#include "DataPages.h"

#include <FileDialog.h>
#include <MessageBox.h>

#include <OperatorStep.h>

#include <QFile>
#include <QScopeGuard>
#include <QtTest>

using namespace DataPages;

class TestDataStartAgain : public QObject
{
    Q_OBJECT

private slots:
    void startAgainAsksBeforeDroppingRecords_data();
    void startAgainAsksBeforeDroppingRecords();
    void keptSaveMidRunEndsTheRunVisibly_data();
    void keptSaveMidRunEndsTheRunVisibly();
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
    QCOMPARE(run.callCount(QStringLiteral("TrackerCapturingOperation")), 0);
    QCOMPARE(run.callCount(QStringLiteral("stopMeasure")), 0);

    // OK: a new capture, counted from nothing, and its records are saved.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    p.take();
    QCOMPARE(run.callCount(QStringLiteral("TrackerCapturingOperation")), 1);
    QVERIFY(run.ticksUntil(p.complete, 120));
    QCOMPARE(p.counted(), records);
    const QString file = run.host.workingFolder() + QStringLiteral("/again.csv");
    FileDialog::setNextAnswer(file);
    WizardDriver::press(wizard, QWizard::FinishButton);
    QVERIFY(!wizard.isVisible());
    QCOMPARE(p.readBack(file).count('\n'), p.headLines + int(records));
}

void TestDataStartAgain::keptSaveMidRunEndsTheRunVisibly_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("hourglass");
    QTest::newRow("ttl") << "ttl" << ":/rsc/image/TTL_Measure.PNG";
    QTest::newRow("diagnostic data") << "diagnostic" << ":/rsc/image/Diagnostic_Data_Progress.png";
    QTest::newRow("dynamic") << "dynamic" << ":/rsc/image/Dyn_Data_Progress.png";
}

// Save mid-run, Cancel in the file dialog, Cancel at "Discard them anyway?": the capture has
// ended, so the page shows no hourglass, asks nothing more of the operator and offers Start.
void TestDataStartAgain::keptSaveMidRunEndsTheRunVisibly()
{
    QFETCH(QString, page);
    QFETCH(QString, hourglass);
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    run.host.simulator().setLazyCaptureWrites(true);
    OperatorStep::Kind lastAsked = OperatorStep::Kind::PageLeft;
    OperatorStep::setListener([&](const OperatorStep &step) { lastAsked = step.kind; });
    const auto noListener = qScopeGuard([] { OperatorStep::setListener({}); });
    Page p = openPage(page, run);
    QWizard &wizard = *p.wizard;
    WizardDriver::press(wizard, QWizard::CustomButton1);
    if (page == QLatin1String("ttl"))
        QCOMPARE(run.host.simulator().ttlPulses(1), 1);
    QVERIFY(run.ticksUntil([&] { return p.counted() > 0; }, 40));
    const QImage running = wizard.currentPage()->pixmap(QWizard::WatermarkPixmap).toImage();
    QVERIFY(running == QPixmap(hourglass).toImage());

    FileDialog::setNextAnswer(QString());
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    WizardDriver::press(wizard, QWizard::FinishButton);
    QVERIFY(wizard.isVisible());
    const unsigned kept = p.counted();
    QVERIFY(kept > 0);
    QVERIFY(wizard.button(QWizard::CustomButton1)->isEnabled());
    QVERIFY(wizard.currentPage()->pixmap(QWizard::WatermarkPixmap).toImage() != running);
    QVERIFY(lastAsked != OperatorStep::Kind::TtlPulses);
    QTest::qWait(20);
    QCOMPARE(p.counted(), kept);

    MessageBox::setNextAnswer(QMessageBox::Ok);   // the records kept go
    WizardDriver::press(wizard, QWizard::CancelButton);
    QVERIFY(!wizard.isVisible());
}

QTEST_MAIN(TestDataStartAgain)
#include "tst_datastartagain.moc"
