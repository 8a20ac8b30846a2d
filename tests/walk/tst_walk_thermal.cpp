// The ADM temperature compensation as a user runs it, at the clock speeds a user may choose: the
// operator rests the SMR in front of the tracker as the dialog asks, a one-hour run collects its
// records, the scrambled data file is written, and Update PRM File stores the fitted T0 and
// slopes in the tracker's PRM file.

#include "WalkSession.h"

#include <MessageBox.h>

#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QLCDNumber>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <cmath>

namespace {

// What a fresh simulated tracker holds before its first thermal run.
constexpr double kFreshT0 = 6.5;
constexpr double kFreshFirst0 = 20.0;

// What the dialog showed when its run ended: the values the user is about to write.
struct ShownResult {
    double t0 = std::nan("");
    double slopes[2] = {std::nan(""), std::nan("")};
};

template <typename T>
T *child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QString::fromLatin1(name));
}

bool walkThermalRun(QWidget *dialog, ShownResult *shown)
{
    auto *duration = child<QComboBox>(dialog, "DurationComboBox");
    auto *start = child<QPushButton>(dialog, "StartDataCollectButton");
    auto *results = child<QPushButton>(dialog, "ResultButton");
    auto *update = child<QPushButton>(dialog, "UpdatePRMButton");
    WALK(duration && start && results && update);
    duration->setFocus();
    QTest::keyClick(duration, Qt::Key_End);   // "1 Hour", the shortest run
    WALK(duration->currentIndex() == 2);
    WALK(walk::waitForOperator());   // the operator carries the SMR from the nest to in front of the tracker
    walk::click(start);
    // An hour of records on the tracker's clock, a minute at x60; the user waits for the results.
    WALK(WalkSession::waitFor([results] { return results->isEnabled(); }, 2 * TestWait::kMs));
    walk::click(results);
    shown->t0 = child<QLCDNumber>(dialog, "lcdT0")->value();
    shown->slopes[0] = child<QLCDNumber>(dialog, "lcdS1")->value();
    shown->slopes[1] = child<QLCDNumber>(dialog, "lcdS2")->value();
    WALK(update->isVisible());
    walk::click(update);
    return WalkSession::waitFor([dialog] { return !dialog->isVisible(); });
}

// A one-hour run from which the weather station is taken away at about 11 %, in the "Simulated
// tracker" window, and brought back once the run has said that it waits for it.
bool walkRunWithoutStationAWhile(QWidget *dialog, QWidget *simulator, QStringList *seen)
{
    auto *duration = child<QComboBox>(dialog, "DurationComboBox");
    auto *start = child<QPushButton>(dialog, "StartDataCollectButton");
    auto *results = child<QPushButton>(dialog, "ResultButton");
    auto *update = child<QPushButton>(dialog, "UpdatePRMButton");
    auto *bar = child<QProgressBar>(dialog, "progressBar");
    WALK(duration && start && results && update && bar);
    duration->setFocus();
    QTest::keyClick(duration, Qt::Key_End);   // "1 Hour"
    WALK(walk::waitForOperator());
    walk::click(start);
    WALK(WalkSession::waitFor([bar] { return bar->value() >= 11; }, 2 * TestWait::kMs));
    walk::press(simulator, "weatherStationCheck");
    WALK(WalkSession::waitFor([bar] { return bar->text().startsWith(QStringLiteral("No weather station")); }));
    const int waitedAt = bar->value();
    *seen << bar->text();
    // As long as the user looks, the run stays where it was: a record on its way may still come in.
    WalkSession::waitFor([] { return false; }, 1000);
    WALK(bar->value() <= waitedAt + 1);
    *seen << bar->text();
    walk::press(simulator, "weatherStationCheck");
    WALK(WalkSession::waitFor([results] { return results->isEnabled(); }, 2 * TestWait::kMs));
    *seen << bar->text();
    walk::click(results);
    walk::click(update);
    return WalkSession::waitFor([dialog] { return !dialog->isVisible(); });
}

bool wasShown(const QString &text)
{
    for (const MessageBox::Shown &box : MessageBox::shown()) {
        if (box.text.contains(text))
            return true;
    }
    return false;
}

// The LCDs show a few digits of what is written.
bool closeTo(double written, double shown)
{
    return std::fabs(written - shown) <= 1e-3 + 1e-3 * std::fabs(shown);
}

} // namespace

class WalkThermal : public QObject
{
    Q_OBJECT

private slots:
    void thermalRunAtEveryClockSpeed_data()
    {
        QTest::addColumn<QByteArray>("speed");
        QTest::newRow("x60") << QByteArray("60");
        QTest::newRow("x600") << QByteArray("600");
    }

    void thermalRunAtEveryClockSpeed()
    {
        QFETCH(QByteArray, speed);
        WalkSession session(speed);
        QVERIFY(session.start());
        int outcome = 0;
        ShownResult shown;
        const auto watch = walk::whenWindowShows(
            "TempCompStart", [&](QWidget *dialog) { return walkThermalRun(dialog, &shown); }, &outcome);
        QVERIFY(session.runProcedure("actionTemperature_Comp", outcome));

        // The SMR was where the run wants it, and the run ended in a result the tracker took.
        QVERIFY(!wasShown(QStringLiteral("ADM distance is larger than 1 meter!")));
        QVERIFY(!wasShown(QStringLiteral("EL is out of range!")));
        QVERIFY(wasShown(QStringLiteral("Updating ATC Parameters in the PRM file was successful!")));

        const QFileInfo data(session.workingFolder() + QStringLiteral("/ATC_Data_*.csv"));
        const QStringList files = data.dir().entryList({data.fileName()}, QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY(data.dir().entryInfoList({data.fileName()}, QDir::Files).first().size() > 3600 * 20);

        const double t0 = session.prmValue(QStringLiteral("ATC.T0"));
        QVERIFY2(closeTo(t0, shown.t0), qPrintable(QStringLiteral("%1 / %2").arg(t0).arg(shown.t0)));
        QVERIFY(t0 != kFreshT0);
        for (int i = 0; i < 2; ++i) {
            const double slope = session.prmValue(QStringLiteral("ATC.Second%1").arg(i));
            QVERIFY2(closeTo(slope, shown.slopes[i]), qPrintable(QStringLiteral("%1 / %2").arg(slope).arg(shown.slopes[i])));
            // The tracker's ADM keeps no drift of its own: the fitted slopes are its noise only.
            QVERIFY2(std::fabs(slope) < 0.05, qPrintable(QString::number(slope)));
        }
        // The first coefficients are kept as they were.
        QCOMPARE(session.prmValue(QStringLiteral("ATC.First0")), kFreshFirst0);
    }

    // Without the weather station the tracker's air temperature is measured by nothing: the run
    // waits for the station, as it waits for the beam, and goes on to a result once it is back.
    void aRunWaitsForTheWeatherStationTakenAway()
    {
        WalkSession session("600");
        QVERIFY(session.start());
        QWidget *simulator = session.openSimulatorWindow();
        QVERIFY(simulator);
        int outcome = 0;
        QStringList seen;
        const auto watch = walk::whenWindowShows(
            "TempCompStart", [&](QWidget *dialog) { return walkRunWithoutStationAWhile(dialog, simulator, &seen); },
            &outcome);
        QVERIFY(session.runProcedure("actionTemperature_Comp", outcome));
        QCOMPARE(seen.size(), 3);
        QVERIFY2(seen.at(0).startsWith(QStringLiteral("No weather station is attached: the run waits for it (")),
                 qPrintable(seen.at(0)));
        QVERIFY2(seen.at(1).startsWith(QStringLiteral("No weather station is attached")), qPrintable(seen.at(1)));
        QCOMPARE(seen.at(2), QStringLiteral("100%"));
        QVERIFY(wasShown(QStringLiteral("Updating ATC Parameters in the PRM file was successful!")));
        QVERIFY(session.prmValue(QStringLiteral("ATC.T0")) != kFreshT0);
    }
};

QTEST_MAIN(WalkThermal)
#include "tst_walk_thermal.moc"
