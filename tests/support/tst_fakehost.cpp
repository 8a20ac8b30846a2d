#include "FakeProcedureHost.h"
#include "convert_unit.h"

#include <MessageBox.h>

#include <QtTest>

// The fake host must behave as the main window does where windows rely on it: task reports
// arrive once per task, after the task has ended, and homing refuses without a connection.
class TestFakeHost : public QObject
{
    Q_OBJECT

private slots:
    void connectsHomesAndReportsEachTaskOnce()
    {
        FakeProcedureHost host;
        QList<TASK_RESULT> reports;
        QObject::connect(host.taskReports(), &TaskReportSource::taskReport,
                         [&](TASK_RESULT *report) { reports << *report; });
        QVERIFY(host.connectAndHome());
        QCOMPARE(reports.count(), 2);   // connect, home
        QCOMPARE(host.currentTask(), 0);
        QVERIFY(!host.waitDialogVisible);

        host.homeWithMode(1);
        QCOMPARE(host.currentTask(), int(ORV_TASK_HOME));
        QVERIFY(host.waitDialogVisible);
        QVERIFY(host.advanceUntil([&] { return reports.count() == 3; }));
        QCOMPARE(reports.last().taskCode, int(ORV_TASK_HOME));
        QVERIFY(reports.last().success);
    }

    // A window converting through the fake shows the units the test chose, as it would the main
    // window's.
    void unitChoiceReachesItsConverters()
    {
        FakeProcedureHost host;
        host.chooseInchFahrenheitPascal();
        const convert_unit units(&host);
        QString label;
        QCOMPARE(units.lengthUnit(label), 4);
        QCOMPARE(label, QStringLiteral("inch"));
        QCOMPARE(units.convertLength(25.4f), 1.0f);
        units.temperatureUnit(label);
        QCOMPARE(label, QStringLiteral("F"));
        QCOMPARE(units.convertTemperature(100.0f), 212.0f);
    }

    void homeWithoutConnectionOnlyWarns()
    {
        FakeProcedureHost host;
        host.homeWithMode(0);
        QCOMPARE(host.homeRequests, 0);
        QCOMPARE(MessageBox::lastText(), QStringLiteral("No ORV instrument is connected."));
    }
};

QTEST_MAIN(TestFakeHost)
#include "tst_fakehost.moc"
