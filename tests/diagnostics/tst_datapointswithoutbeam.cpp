// Every data page over the simulated tracker with the beam on, broken before the point, and lost
// while the point is measured: with the beam a point is counted and saved; without it the page
// refuses or leaves the point out and says so, counts nothing and saves nothing; a capture whose
// file shows either flag keeps its records, its file shows which hold no valid distance and the
// page says how many. The static page asks for its
// lost point again, and once the beam is back it is taken.

#include "DataPages.h"

#include <FileDialog.h>
#include <MessageBox.h>

#include <QFile>
#include <QtTest>

enum class Beam { On, BrokenBefore, LostDuring };
Q_DECLARE_METATYPE(Beam)

using namespace DataPages;

class TestPointsWithoutBeam : public QObject
{
    Q_OBJECT

private slots:
    void pointNeedsTheBeam_data();
    void pointNeedsTheBeam();
    void recordsLeftOutAreMadeUpFor();
};

void TestPointsWithoutBeam::pointNeedsTheBeam_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<Beam>("beam");
    QTest::addColumn<unsigned>("minCounted");
    QTest::addColumn<unsigned>("maxCounted");
    QTest::addColumn<QString>("refusal");   // what the device library says; empty: nothing
    QTest::addColumn<QString>("note");      // what the page says of the beam; empty: nothing
    QTest::addColumn<QString>("saveWarning");   // the warning instead of a file; empty: a file
    QTest::addColumn<int>("flaggedRows");       // rows of the file that show no valid distance

    const QString refused = QStringLiteral("The laser beam is broken.");
    QTest::newRow("static, beam on") << "static" << Beam::On << 1u << 1u << "" << "" << "" << 0;
    QTest::newRow("static, beam broken") << "static" << Beam::BrokenBefore << 0u << 0u << refused << ""
                                         << "No Static Measurement Data Collected." << 0;
    QTest::newRow("static, beam lost while averaging: the point taken again")
        << "static" << Beam::LostDuring << 1u << 1u << "" << "Points not counted" << "" << 0;
    QTest::newRow("sigma, beam on") << "sigma" << Beam::On << 1u << 1u << "" << "" << "" << 0;
    QTest::newRow("sigma, beam broken") << "sigma" << Beam::BrokenBefore << 0u << 0u << refused << ""
                                        << "No Sigma Measurement Data Collected." << 0;
    QTest::newRow("sigma, beam lost while measuring")
        << "sigma" << Beam::LostDuring << 0u << 0u << "" << "The beam was broken while the result was measured"
        << "No Sigma Measurement Data Collected." << 0;
    QTest::newRow("dynamic, beam on") << "dynamic" << Beam::On << 20u << 20u << "" << "" << "" << 0;
    QTest::newRow("dynamic, beam broken")
        << "dynamic" << Beam::BrokenBefore << 0u << 0u << "" << "The beam was lost: 20 records"
        << "No record holds a valid distance: the beam was lost. Nothing is saved." << 0;
    QTest::newRow("dynamic, beam lost during the run")
        << "dynamic" << Beam::LostDuring << 1u << 19u << "" << "The beam was lost" << "" << 0;
    QTest::newRow("ttl, beam on") << "ttl" << Beam::On << 3u << 3u << "" << "" << "" << 0;
    QTest::newRow("ttl, beam broken: the pulses keep their records, flagged")
        << "ttl" << Beam::BrokenBefore << 3u << 3u << "" << "The beam was lost: 3 records hold no valid distance" << ""
        << 3;
    QTest::newRow("diagnostic data, beam on") << "diagnostic" << Beam::On << 20u << 20u << "" << "" << "" << 0;
    QTest::newRow("diagnostic data, beam broken: every record kept, flagged")
        << "diagnostic" << Beam::BrokenBefore << 20u << 20u << "" << "The beam was lost: 20 records hold no valid distance"
        << "" << 20;
    QTest::newRow("diagnostic data with the distance error only, beam on")
        << "diagnostic, distance error" << Beam::On << 20u << 20u << "" << "" << "" << 0;
    QTest::newRow("diagnostic data with the distance error only, beam broken: every record kept, flagged")
        << "diagnostic, distance error" << Beam::BrokenBefore << 20u << 20u << ""
        << "The beam was lost: 20 records hold no valid distance" << "" << 20;
    QTest::newRow("diagnostic data without the flags, beam on")
        << "diagnostic, chosen" << Beam::On << 20u << 20u << "" << "" << "" << 0;
    // The capture goes on for as many records again, for points with a valid distance.
    QTest::newRow("diagnostic data without the flags, beam broken")
        << "diagnostic, chosen" << Beam::BrokenBefore << 0u << 0u << "" << "The beam was lost: 40 records"
        << "No record holds a valid distance: the beam was lost. Nothing is saved." << 0;
    QTest::newRow("diagnostic data without the flags, beam lost during the run")
        << "diagnostic, chosen" << Beam::LostDuring << 1u << 19u << "" << "The beam was lost" << "" << 0;
}

void TestPointsWithoutBeam::pointNeedsTheBeam()
{
    QFETCH(QString, page);
    QFETCH(Beam, beam);
    QFETCH(unsigned, minCounted);
    QFETCH(unsigned, maxCounted);
    QFETCH(QString, refusal);
    QFETCH(QString, note);
    QFETCH(QString, saveWarning);
    QFETCH(int, flaggedRows);

    DataRun run;
    QVERIFY(run.host.connectAndHome());
    run.host.simulator().setLazyCaptureWrites(true);
    Page p = openPage(page, run);
    QWizard &wizard = *p.wizard;
    QCOMPARE(wizard.currentId(), wizard.pageIds().last());
    if (beam == Beam::BrokenBefore)
        run.host.simulator().breakBeam();
    run.deviceMessages.clear();
    MessageBox::clearShown();
    p.take();
    if (beam == Beam::LostDuring) {
        run.runTicks(5);
        run.host.simulator().breakBeam();
    }
    run.ticksUntil(p.complete, 120);   // longer than any point, result or run of the table takes
    if (beam == Beam::LostDuring && p.takeAgain) {
        p.takeAgain();
        QVERIFY(run.ticksUntil(p.complete, 80));
    }

    const unsigned counted = p.counted();
    QVERIFY2(counted >= minCounted && counted <= maxCounted, qPrintable(QString::number(counted)));
    if (refusal.isEmpty())
        QVERIFY2(run.deviceMessages.isEmpty(), qPrintable(run.deviceMessages.join('\n')));
    else
        QVERIFY2(run.deviceMessages.size() == 1 && run.deviceMessages.first().startsWith(refusal),
                 qPrintable(run.deviceMessages.join('\n')));
    if (note.isEmpty())
        QCOMPARE(beamNote(wizard), QString());
    else
        QVERIFY2(beamNote(wizard).startsWith(note), qPrintable(beamNote(wizard)));
    // An ended run shows the finished picture exactly when the page says nothing of the beam.
    if (!p.finishedPicture.isEmpty() && p.complete()) {
        const QImage shown = wizard.currentPage()->pixmap(QWizard::WatermarkPixmap).toImage();
        QCOMPARE(shown == QPixmap(p.finishedPicture).toImage(), beamNote(wizard).isEmpty());
    }

    const QString file = run.host.workingFolder() + QStringLiteral("/points.csv");
    FileDialog::setNextAnswer(file);
    MessageBox::clearShown();
    wizard.button(QWizard::FinishButton)->click();
    if (!saveWarning.isEmpty()) {
        QCOMPARE(MessageBox::lastText(), saveWarning);
        QVERIFY(!QFile::exists(file));
    } else {
        const QList<QByteArray> lines = p.readBack(file).split('\n');
        QCOMPARE(lines.size() - 1, p.headLines + int(counted));   // the last line end leaves an empty piece
        int flagged = 0;
        for (const QByteArray &line : lines)
            flagged += line.contains(",True,") ? 1 : 0;
        QCOMPARE(flagged, flaggedRows);
    }
    MessageBox::setNextAnswer(QMessageBox::Ok);
    wizard.reject();
}

// A capture whose file leaves out the records without a distance goes on until the points asked
// for hold one: the beam broken for a while costs the file nothing.
void TestPointsWithoutBeam::recordsLeftOutAreMadeUpFor()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    run.host.simulator().setLazyCaptureWrites(true);
    Page p = openPage(QStringLiteral("diagnostic, chosen"), run);
    QWizard &wizard = *p.wizard;
    p.take();
    run.runTicks(4);
    run.host.simulator().breakBeam();
    run.runTicks(10);
    QVERIFY(run.host.simulator().restoreBeam());
    QVERIFY(run.ticksUntil(p.complete, 200));
    QCOMPARE(p.counted(), 20u);
    QVERIFY2(beamNote(wizard).startsWith(QStringLiteral("The beam was lost: ")), qPrintable(beamNote(wizard)));
    QVERIFY(beamNote(wizard).contains(QStringLiteral("left out")));

    const QString file = run.host.workingFolder() + QStringLiteral("/points.csv");
    FileDialog::setNextAnswer(file);
    WizardDriver::press(wizard, QWizard::FinishButton);
    QVERIFY(!wizard.isVisible());
    QCOMPARE(p.readBack(file).count('\n'), p.headLines + 20);
}

QTEST_MAIN(TestPointsWithoutBeam)
#include "tst_datapointswithoutbeam.moc"
