/*
 * Checks the dialog that shows the tracker's diagnostic data: the text made from a single record,
 * the switching of the diagnostic mode, and the refresh while the tracker runs. The text test
 * calls the static dumpText() and needs no tracker. The other two each build their own DataRun and
 * connect it before they construct the dialog, because the constructor already switches the
 * diagnostic mode on. Closing the dialog has to switch it off again.
 */
#include "DataRun.h"
#include "realtimedatadlg.h"

#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

class tst_RealTimeDump : public QObject
{
    Q_OBJECT

private slots:
    void sixteenLinesOfAKnownRecord();
    void closingSwitchesTheDiagnosticModeOffOnce_data();
    void closingSwitchesTheDiagnosticModeOffOnce();
    void dumpFollowsTheTracker();
};

void tst_RealTimeDump::sixteenLinesOfAKnownRecord()
{
    // Every field gets a different value, so two lines swapped in the dump cannot go unnoticed.
    TCKDIAGDATA record;
    record.heartBeat = -1;
    record.mode = 2;
    record.curPosX = 12.5f;
    record.curPosY = -0.000125f;
    record.sensorXIntensity = 1845.7998f;
    record.sensorXDistance = 31.0f;
    record.elR1Sin = 0;
    record.elR1Cos = 255;
    record.elR2Sin = 128;
    record.elR2Cos = 1;
    record.azR1Sin = 200;
    record.azR1Cos = 17;
    record.azR2Sin = 99;
    record.azR2Cos = 254;
    record.elDiff = 0.0015f;
    // Seven digits are one more than the dump prints: six significant digits turn this into
    // -1.23457e+06, and 1845.7998 above into 1845.8.
    record.azDiff = -1234567.0f;
    const QString expected = QStringLiteral("AZDiff:\t-1.23457e+06\n"
                                            "ELDiff:\t0.0015\n"
                                            "AZR1Cos:\t17\n"
                                            "AZR1Sin:\t200\n"
                                            "AZR2Cos:\t254\n"
                                            "AZR2Sin:\t99\n"
                                            "ELR1Cos:\t255\n"
                                            "ELR1Sin:\t0\n"
                                            "ELR2Cos:\t1\n"
                                            "ELR2Sin:\t128\n"
                                            "BasePhotoX:\t1845.8\n"
                                            "BasePhotoY:\t31\n"
                                            "CurPosX:\t12.5\n"
                                            "CurPosY:\t-0.000125\n"
                                            "HeartBeat:\t-1\n"
                                            "Mode:\t2\n");
    QCOMPARE(realtimedatadlg::dumpText(record), expected);
}

void tst_RealTimeDump::closingSwitchesTheDiagnosticModeOffOnce_data()
{
    QTest::addColumn<bool>("viaOk");
    QTest::newRow("OK") << true;
    QTest::newRow("Escape") << false;
}

void tst_RealTimeDump::closingSwitchesTheDiagnosticModeOffOnce()
{
    QFETCH(bool, viaOk);
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    for (int round = 0; round < 2; ++round) {   // opened twice in a row
        // Cleared before the dialog is constructed, so that the log holds both the switching on
        // and the switching off of this round.
        run.host.simulator().clearCallLog();
        realtimedatadlg dialog(&run.host);
        QVERIFY(run.host.simulator().diagnosticMode());
        dialog.show();
        if (viaOk)
            dialog.findChild<QPushButton *>(QStringLiteral("okButton"))->click();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        // The full list is compared: a second SetDiagnostic(false) from another step of the
        // closing would fail here.
        QCOMPARE(run.calls(QStringLiteral("SetDiagnostic")),
                 (QStringList{QStringLiteral("SetDiagnostic(true) -> 0"), QStringLiteral("SetDiagnostic(false) -> 0")}));
        QVERIFY(!run.host.simulator().diagnosticMode());
    }
}

void tst_RealTimeDump::dumpFollowsTheTracker()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    realtimedatadlg dialog(&run.host);
    dialog.show();
    auto *text = dialog.findChild<QTextEdit *>(QStringLiteral("dataTextEdit"));
    // The text is empty until the first data arrive, so the test waits up to five ticks for it.
    QVERIFY(run.ticksUntil([&] { return !text->toPlainText().isEmpty(); }, 5));
    const QStringList lines = text->toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines.at(15), QStringLiteral("Mode:\t2"));
    const QString first = lines.at(14);
    run.runTicks(2);
    QVERIFY(text->toPlainText().split(QLatin1Char('\n')).at(14) != first);   // the heartbeat moves on
    dialog.reject();
}

QTEST_MAIN(tst_RealTimeDump)
#include "tst_realtimedump.moc"
