// Every data page over the simulated tracker with the beam on, broken before the point, and lost
// while the point is measured: with the beam a point is counted and saved; without it the page
// refuses or leaves the point out and says so, counts nothing and saves nothing; a pulse capture
// keeps its records and its file shows which hold no valid distance. The static page asks for its
// lost point again, and once the beam is back it is taken.

#include "CoordinateDisplay.h"
#include "DataRun.h"
#include "WizardDriver.h"
#include "diagnosticDataMeasure.h"
#include "diagnosticDataWzd.h"
#include "dynamicMeasure.h"
#include "dynamicWzd.h"
#include "sigmaMeasure.h"
#include "sigmaWzd.h"
#include "staticMeasure.h"
#include "staticWzd.h"
#include "ttlMeasure.h"
#include "ttlWzd.h"

#include <FileDialog.h>
#include <MessageBox.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <functional>
#include <memory>

enum class Beam { On, BrokenBefore, LostDuring };
Q_DECLARE_METATYPE(Beam)

namespace {

// One page as the user drives it: its wizard opened on the measuring page, the action that takes
// a point (a trigger, a run, pulses) and what the page counts.
struct Page
{
    std::unique_ptr<QWizard> wizard;
    std::function<void()> take;
    std::function<unsigned()> counted;
    // The page polls no more: its run or its pulses are complete.
    std::function<bool()> complete = [] { return false; };
    // With the beam back, the point that was lost while measured is taken again (pages that ask
    // for it again).
    std::function<void()> takeAgain;
    int headLines = 1;   // lines of the file before its first record
    std::function<QByteArray(const QString &)> readBack = WizardDriver::readFile;
};

Page openPage(const QString &name, DataRun &run)
{
    FakeProcedureHost *host = &run.host;
    Page page;
    if (name == QLatin1String("static")) {
        auto *wizard = new staticWzd(host);
        page.wizard.reset(wizard);
        wizard->show();
        WizardDriver::type(*wizard, "samplePts", QStringLiteral("1"));
        WizardDriver::type(*wizard, "avgPeriod", QStringLiteral("1"));
        page.take = [wizard] { wizard->button(QWizard::CustomButton1)->click(); };
        page.counted = [wizard] { return wizard->measurePage()->recordsCaptured(); };
        page.complete = [wizard] {
            const auto *progress = wizard->currentPage()->findChild<QLineEdit *>(QStringLiteral("lineEdit"));
            return progress->text().startsWith(QStringLiteral("Static data collection complete"));
        };
        page.takeAgain = [wizard, &run] {
            QVERIFY(run.host.simulator().restoreBeam());
            auto *live = wizard->currentPage()->findChild<CoordinateDisplay *>(QStringLiteral("rt_value"));
            QVERIFY(run.ticksUntil([live] { return live->lastState() == 2; }, 200));
            wizard->button(QWizard::CustomButton1)->click();
        };
    } else if (name == QLatin1String("sigma")) {
        auto *wizard = new sigmaWzd(host);
        page.wizard.reset(wizard);
        wizard->show();
        page.take = [wizard] { wizard->button(QWizard::CustomButton1)->click(); };
        page.counted = [wizard] { return wizard->measurePage()->resultCount(); };
    } else if (name == QLatin1String("dynamic")) {
        auto *wizard = new dynamicWzd(host);
        page.wizard.reset(wizard);
        wizard->show();
        WizardDriver::type(*wizard, "inputPoints", QStringLiteral("20"));
        WizardDriver::type(*wizard, "inputPoints_2", QStringLiteral("10"));
        page.take = [wizard] { wizard->button(QWizard::CustomButton1)->click(); };
        page.counted = [wizard] { return wizard->measurePage()->collectedCount(); };
        page.complete = [wizard] { return wizard->button(QWizard::CustomButton1)->isEnabled(); };
        page.headLines = 5;
    } else if (name.startsWith(QLatin1String("diagnostic"))) {
        auto *wizard = new diagnosticDataWzd(host);
        page.wizard.reset(wizard);
        wizard->show();
        WizardDriver::type(*wizard, "inputPoints", QStringLiteral("20"));
        wizard->findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(2);   // 10 per second
        wizard->button(QWizard::NextButton)->click();
        // Every field, the two flags among them; or the user's choice of time stamp and X, Y, Z.
        if (name.endsWith(QLatin1String("chosen"))) {
            for (const char *box : {"rad_options", "chk_timestamp", "chk_curX", "chk_curY", "chk_curZ"})
                wizard->currentPage()->findChild<QAbstractButton *>(QLatin1String(box))->click();
        }
        page.take = [wizard] { wizard->button(QWizard::CustomButton1)->click(); };
        page.counted = [wizard] { return wizard->measurePage()->recordsCaptured(); };
        page.complete = [wizard] { return wizard->button(QWizard::CustomButton1)->isEnabled(); };
        page.readBack = DataRun::descrambled;
    } else {
        auto *wizard = new ttlWzd(host);
        page.wizard.reset(wizard);
        wizard->show();
        WizardDriver::type(*wizard, "inputPoints", QStringLiteral("3"));
        page.take = [wizard, &run] {
            wizard->button(QWizard::CustomButton1)->click();
            run.host.simulator().ttlPulses(3);
        };
        page.counted = [wizard] { return wizard->measurePage()->recordsCaptured(); };
        page.complete = [wizard] { return wizard->measurePage()->recordsCaptured() == 3; };
    }
    page.wizard->button(QWizard::NextButton)->click();
    return page;
}

QString beamNote(QWizard &wizard)
{
    auto *note = wizard.currentPage()->findChild<QLabel *>(QStringLiteral("beamNote"));
    return note && note->isVisible() ? note->text() : QString();
}

} // namespace

class TestPointsWithoutBeam : public QObject
{
    Q_OBJECT

private slots:
    void pointNeedsTheBeam_data();
    void pointNeedsTheBeam();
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
        << "ttl" << Beam::BrokenBefore << 3u << 3u << "" << "" << "" << 3;
    QTest::newRow("diagnostic data, beam on") << "diagnostic" << Beam::On << 20u << 20u << "" << "" << "" << 0;
    QTest::newRow("diagnostic data, beam broken: every record kept, flagged")
        << "diagnostic" << Beam::BrokenBefore << 20u << 20u << "" << "" << "" << 20;
    QTest::newRow("diagnostic data without the flags, beam on")
        << "diagnostic, chosen" << Beam::On << 20u << 20u << "" << "" << "" << 0;
    QTest::newRow("diagnostic data without the flags, beam broken")
        << "diagnostic, chosen" << Beam::BrokenBefore << 0u << 0u << "" << "The beam was lost: 20 records"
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
    run.ticksUntil(p.complete, 80);   // longer than any point, result or run of the table takes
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

QTEST_MAIN(TestPointsWithoutBeam)
#include "tst_datapointswithoutbeam.moc"
