/*
 * Drives a live view of a tracker's sensors and the capture dialog it opens, against a simulated
 * tracker. The view polls records into its read-outs; the dialog builds a field mask, arms a
 * capture, follows its progress and writes the records to a text log. Answers for the file and
 * message dialogs are queued before the click that needs them, because those questions come up in
 * the middle of the dialog's own work. The results are then read from the widgets, the log file,
 * the shown messages and the simulator's call log. Windows polled in these tests mostly run on a
 * test clock, and waits have a time limit.
 */
#include "CaptureBuffer.h"
#include "ClickedBoxes.h"
#include "FakeProcedureHost.h"
#include "ServiceTestClock.h"
#include "TestWait.h"
#include "TrackerHold.h"
#include "WriteProgress.h"
#include "dynamicDataCapt.h"
#include "convert_unit.h"
#include "dynamicDataDlg.h"

#include <FileDialog.h>
#include <MessageBox.h>
#include <SoundCue.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

namespace {

// Finds a widget by its object name and type. A name that matches nothing gives null, and callers
// mostly use the result straight away, so these names must follow the form's.
template <typename T>
T *child(QWidget &window, const char *name)
{
    return window.findChild<T *>(QLatin1String(name));
}

QStringList logLines(const QString &path)
{
    // A file that cannot be opened gives an empty list, so a log that was never written fails the
    // callers' line counts. Empty lines are dropped, which takes out the blank line in the log's
    // head and moves what follows up by one.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// The data rows of a data log: those after its five lines and its header.
QStringList logRows(const QString &path)
{
    // With the blank line gone, six lines come before the records: title, serial number, packet
    // size, creation time, duration and column names. A shorter log gives an empty list.
    return logLines(path).mid(6);
}

// Rows that were never measured: a record the device never wrote reads time 0.
int unmeasuredRows(const QStringList &rows)
{
    // Looks at the start of the row, so it is meaningful where the time is the first column. The
    // space after the zero belongs to the match and keeps a longer number that begins with 0 from
    // counting.
    return int(std::count_if(rows.begin(), rows.end(), [](const QString &row) { return row.startsWith(QLatin1String("0 ")); }));
}

// Acts on the capture dialog once the live view's "Capture Data" has opened it, from inside its
// exec as a user would; the dialog is closed afterwards when the action leaves it open.
void whenCaptureShows(std::function<void(dynamicDataCapt &)> act)
{
    // The click that opens the dialog does not return until the dialog is closed, so the action
    // cannot simply follow it. A timer started beforehand runs in the dialog's own event loop and
    // looks for it there.
    auto *poll = new QTimer;
    poll->setInterval(2);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto *capture = qobject_cast<dynamicDataCapt *>(QApplication::activeModalWidget());
        if (!capture)
            return;
        // Stopped before the action runs, since the action waits in event loops of its own and a
        // running timer would start it a second time.
        poll->stop();
        poll->deleteLater();
        // The action may close the dialog, and the dialog may then be deleted, so it is watched
        // before it is touched again.
        const QPointer<dynamicDataCapt> open(capture);
        act(*capture);
        // Ends the dialog's loop even when a check inside the action failed and returned early.
        // Without this the opening click would never return and the test would hang.
        if (open && open->isVisible())
            open->done(QDialog::Rejected);
    });
    poll->start();
}

// The capture's progress as its bar shows it, in percent.
int progress(dynamicDataCapt &capture)
{
    return capture.findChild<QProgressBar *>(QStringLiteral("progressBar"))->value();
}

// Entry 0 of the list stands for no rate, and a start with it is refused; several tests use that
// to have the mask built without starting anything.
void chooseRate(dynamicDataCapt &capture, int index)
{
    capture.findChild<QComboBox *>(QStringLiteral("comboBoxRate"))->setCurrentIndex(index);
}

constexpr int ratePerSecond = 1;   // the slowest rate: one record per poll of the fast test clock

QString readout(dynamicDataDlg &dialog, const char *name)
{
    return child<QLineEdit>(dialog, name)->text();
}

QString labelText(dynamicDataDlg &dialog, const char *name)
{
    return child<QLabel>(dialog, name)->text();
}

// The display units as the settings dialog sets them on the main window.
void chooseUnits(FakeProcedureHost &host, bool inchAndFahrenheit)
{
    // Unit and factor are separate members of the host, and both are set so that the label and the
    // number under it speak of the same unit. Temperatures take a factor and an offset, 20 x 1.8 +
    // 32 = 68, while lengths take a factor alone.
    host.lengthUnitValue = inchAndFahrenheit ? 1 : 0;
    host.lengthFactorValue = inchAndFahrenheit ? convert_unit::inchesPerMillimetre : 1.0;
    host.temperatureUnitValue = inchAndFahrenheit ? 1 : 0;
    host.temperatureFactorValue = inchAndFahrenheit ? convert_unit::fahrenheitFactor : 1.0;
    host.temperatureOffsetValue = inchAndFahrenheit ? convert_unit::fahrenheitOffset : 0.0;
}

// A connected host on the fast clock with the capture dialog shown and its point count typed.
struct CaptureBench
{
    // The order of the members matters. The host is connected before the clock and the dialog are
    // built on it, and on the way out the dialog goes first and the host last.
    FakeProcedureHost host;
    // A QVERIFY in the constructor would leave just the constructor and not the test, so the
    // result is kept for the test to check as its first step.
    bool connected = host.connectAndHome();
    ServiceTestClock clock{host};
    TrackerHold hold;
    dynamicDataCapt capture{&host, hold};

    explicit CaptureBench(const QString &points)
    {
        capture.show();
        child<QLineEdit>(capture, "lineEditPoints")->setText(points);
    }
};

} // namespace

class LiveSensorsTest : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Runs before each test and each data row, so none of them starts with what an earlier one
        // left behind.
        resetServiceSeams();
    }

    void readoutsFollowTheDisplayUnitsInFixedWidths()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        // Only the factors and the offset are changed here, not the unit numbers, since this test
        // looks at values and widths and not at labels.
        host.temperatureFactorValue = 1.8;
        host.temperatureOffsetValue = 32.0;
        host.lengthFactorValue = 1.0 / 25.4;
        ServiceTestClock clock(host);
        TrackerHold hold;
        dynamicDataDlg dialog(&host, hold);
        dialog.show();
        // The fields are empty until the first record arrives, so one filled field is the sign
        // that the others can be read.
        QTRY_VERIFY_WITH_TIMEOUT(!readout(dialog, "airTempLineEdit").isEmpty(), TestWait::kMs);
        const struct
        {
            const char *name;
            int decimals;
        } expected[] = {{"xIntensityLineEdit", 0}, {"airTempLineEdit", 1}, {"admIntensityLineEdit", 2},
                        {"admDistanceLineEdit", 3}, {"yLevelLineEdit", 0}};
        for (const auto &e : expected) {
            const QString text = readout(dialog, e.name);
            // Texts are padded with leading spaces to at least 12 characters, so that the numbers
            // keep their place as digits come and go.
            QVERIFY2(text.size() >= 12 && text.startsWith(QLatin1Char(' ')), e.name);
            const int point = text.indexOf(QLatin1Char('.'));
            // Counts the digits behind the point: in a text of 12 characters with the point at
            // index 10 there is 12 - 10 - 1 = 1. Without a point there are no decimals.
            QCOMPARE(point < 0 ? 0 : text.size() - point - 1, e.decimals);
        }
        // Air near 20 degC reads near 68 in Fahrenheit; the ADM distance is shown in inches.
        const double air = readout(dialog, "airTempLineEdit").toDouble();
        // The range is about 15.6 to 26.7 degrees Celsius, so a value left unconverted near 20
        // falls outside it.
        QVERIFY2(air > 60.0 && air < 80.0, qPrintable(readout(dialog, "airTempLineEdit")));
        QCOMPARE(child<QLineEdit>(dialog, "airTempLineEdit")->alignment(), Qt::AlignRight);
    }

    void labelsNameTheUnitsOfTheValuesUnderThem()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        host.simulator().setNoiseEnabled(false);
        // A fixed target without noise gives a known distance: 3000 mm, which is 3000 / 25.4 =
        // 118.11 inch.
        host.simulator().setTargetPosition(3000.0, 0.0, 0.0);
        chooseUnits(host, true);
        ServiceTestClock clock(host);
        TrackerHold hold;
        dynamicDataDlg dialog(&host, hold);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(!readout(dialog, "admDistanceLineEdit").isEmpty(), TestWait::kMs);
        const struct
        {
            const char *label;
            const char *inchAndFahrenheit;
            const char *mmAndCelsius;
        } labels[] = {
            {"airTempLabel", "Air Temp(F):", "Air Temp(c):"},
            {"materialTempLabel", "Material Temp(F):", "Material Temp(c):"},
            {"admTempLabel", "ADM Temp(F):", "ADM Temp(c):"},
            {"shaftTempLabel", "Shaft Temp(F):", "Shaft Temp(c):"},
            {"tubeTempLabel", "Tube Temp(F):", "Tube Temp(c):"},
            {"admDistanceLabel", "ADM Distance(inch):", "ADM Distance(mm):"},
        };
        // Labels and values are checked in the same pass because a label that names the wrong unit
        // makes a correct number misleading.
        for (const auto &l : labels)
            QCOMPARE(labelText(dialog, l.label), QLatin1String(l.inchAndFahrenheit));
        QVERIFY2(qAbs(readout(dialog, "admDistanceLineEdit").toDouble() - 3000.0 / 25.4) < 0.5,
                 qPrintable(readout(dialog, "admDistanceLineEdit")));
        const double fahrenheit = readout(dialog, "airTempLineEdit").toDouble();
        QVERIFY2(fahrenheit > 60.0 && fahrenheit < 80.0, qPrintable(readout(dialog, "airTempLineEdit")));

        // Units changed in the settings while the window is open: labels and values change together.
        chooseUnits(host, false);
        // One label is waited for and the others are then read at once, so the units must change
        // on all labels in a single refresh.
        QTRY_COMPARE_WITH_TIMEOUT(labelText(dialog, "admDistanceLabel"), QStringLiteral("ADM Distance(mm):"),
                                  TestWait::kMs);
        for (const auto &l : labels)
            QCOMPARE(labelText(dialog, l.label), QLatin1String(l.mmAndCelsius));
        // 118.11 would be far outside the 10 mm allowed here, so a value still in inches keeps the
        // wait going.
        QTRY_VERIFY_WITH_TIMEOUT(qAbs(readout(dialog, "admDistanceLineEdit").toDouble() - 3000.0) < 10.0,
                                 TestWait::kMs);
        const double celsius = readout(dialog, "airTempLineEdit").toDouble();
        // Roughly the same band as the 60 to 80 degrees Fahrenheit above, so the same air
        // temperature has to pass under both units.
        QVERIFY2(celsius > 15.0 && celsius < 27.0, qPrintable(readout(dialog, "airTempLineEdit")));
    }

    void aFailingReadShowsNoValues()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        ServiceTestClock clock(host);
        TrackerHold hold;
        dynamicDataDlg dialog(&host, hold);
        dialog.show();
        QTRY_VERIFY_WITH_TIMEOUT(!readout(dialog, "pressureLineEdit").isEmpty(), TestWait::kMs);
        // Switched off through a controller of the test's own on the same device, so the view
        // learns of it only by its reads failing.
        CDevController(host.device()).SetDiagnostic(false);   // the tracker stops answering the reads
        QTRY_VERIFY_WITH_TIMEOUT(readout(dialog, "pressureLineEdit").isEmpty(), TestWait::kMs);
        // All line edits of the view are looked at, not just the one waited for: a single old
        // value left standing could be taken for a live one.
        for (QLineEdit *edit : dialog.findChildren<QLineEdit *>())
            QVERIFY(edit->text().isEmpty());
    }

    void clickOnTheWindowPausesAndAClickOnAReadoutDoesNot()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        TrackerHold hold;
        dynamicDataDlg dialog(&host, hold);
        dialog.show();
        // The line edit handles the press itself, so it does not reach the window. Clicking into a
        // read-out, to select its text for instance, must not stop the display.
        QTest::mouseClick(child<QLineEdit>(dialog, "xLevelLineEdit"), Qt::LeftButton);
        QVERIFY(!dialog.isPaused());
        // A point in the corner, on the window's own background. The same click again takes the
        // pause back.
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(dialog.isPaused());
        QTest::mouseClick(&dialog, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(!dialog.isPaused());
    }

    void diagnosticModeStaysOnWhileTheCaptureDialogClosesAndEndsWithTheView()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        TrackerHold hold;
        dynamicDataDlg dialog(&host, hold);
        dialog.show();
        QVERIFY(host.simulator().diagnosticMode());
        // Queued before the click because the click blocks in the capture dialog's loop. The timer
        // fires inside that loop and closes whatever modal window is then active.
        QTimer::singleShot(0, [] {
            if (QWidget *capture = QApplication::activeModalWidget())
                capture->close();
        });
        child<QPushButton>(dialog, "pushBtn_captureData")->click();
        // Both windows need the diagnostic mode. The capture dialog must not end it on closing,
        // since the view behind it still reads; it ends with the view itself.
        QVERIFY(host.simulator().diagnosticMode());
        dialog.close();
        QVERIFY(!host.simulator().diagnosticMode());
    }

    void captureSelectionsBuildTheMask()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        TrackerHold hold;
        dynamicDataCapt capture(&host, hold);
        capture.show();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        // A bad point count is refused first. The count is then made valid, so that the next
        // refusal comes from the rate.
        child<QLineEdit>(capture, "lineEditPoints")->setText(QStringLiteral("-5"));   // nothing starts, mask built on Start only
        child<QPushButton>(capture, "pushBtnStart")->click();
        child<QLineEdit>(capture, "lineEditPoints")->setText(QStringLiteral("3000"));

        child<QComboBox>(capture, "comboBoxRate")->setCurrentIndex(0);   // no rate: the mask is built first
        child<QPushButton>(capture, "pushBtnStart")->click();
        // The boxes ticked by default: 0x1FD has bits 0 and 2 to 8 set, which is eight fields, and
        // 0x2000000 adds bit 25 as the ninth.
        QCOMPARE(capture.mask(), quint64(0x200'01FD));
        QCOMPARE(capture.fieldCount(), 9u);

        child<QCheckBox>(capture, "chk_AirHumidty")->setChecked(true);
        // Selecting all fields overrides the single boxes and disables their group, but does not
        // change them. The box ticked just before is still ticked at the end, so the user's own
        // choice is not lost.
        child<QRadioButton>(capture, "rad_selectAll")->click();
        QVERIFY(!child<QGroupBox>(capture, "groupBox")->isEnabled());
        child<QPushButton>(capture, "pushBtnStart")->click();
        // With everything selected the count is 19, whatever the single boxes say.
        QCOMPARE(capture.fieldCount(), 19u);
        QVERIFY(child<QCheckBox>(capture, "chk_AirHumidty")->isChecked());
    }

    // Bit 2 holds the azimuth and bit 3 the elevation, as in every other file of the program.
    void angleBoxesSelectTheAngleTheyName_data()
    {
        // Each row ties the box's object name, its visible text and its mask bit together, so a
        // swap between azimuth and elevation in any of the three is noticed.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint64>("mask");
        QTest::newRow("azimuth") << QStringLiteral("chk_baseAz") << QStringLiteral("Base Az") << quint64(0x4);
        QTest::newRow("elevation") << QStringLiteral("chk_baseEl") << QStringLiteral("Base El") << quint64(0x8);
    }
    void angleBoxesSelectTheAngleTheyName()
    {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(quint64, mask);
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        TrackerHold hold;
        dynamicDataCapt capture(&host, hold);
        capture.show();
        // Clears the default fields, so that the mask can be compared as a whole and not just
        // tested for one bit.
        child<QRadioButton>(capture, "rad_unselectAll")->click();
        auto *angle = capture.findChild<QCheckBox *>(box);
        QCOMPARE(angle->text(), text);
        angle->setChecked(true);
        child<QComboBox>(capture, "comboBoxRate")->setCurrentIndex(0);   // no rate: the mask is built, nothing starts
        MessageBox::setNextAnswer(QMessageBox::Ok);
        child<QPushButton>(capture, "pushBtnStart")->click();
        QCOMPARE(capture.mask(), mask);
    }

    // Each row has a single mistake, so the message can be put down to it. Zero, a negative number
    // and text that is no number share the message about points; no fields and no rate share the
    // other.
    void startRefusesBadInput_data()
    {
        QTest::addColumn<QString>("points");
        QTest::addColumn<int>("rate");
        QTest::addColumn<bool>("unselectAll");
        QTest::addColumn<QString>("message");
        const QString pointText = QStringLiteral("Please check input point number is correct.");
        const QString paramText = QStringLiteral("Please check the parameter number /or rate input is correct.");
        QTest::newRow("zero") << "0" << 2 << false << pointText;
        QTest::newRow("negative") << "-5" << 2 << false << pointText;
        QTest::newRow("text") << "many" << 2 << false << pointText;
        QTest::newRow("no fields") << "100" << 2 << true << paramText;
        QTest::newRow("no rate") << "100" << 0 << false << paramText;
    }
    void startRefusesBadInput()
    {
        QFETCH(QString, points);
        QFETCH(int, rate);
        QFETCH(bool, unselectAll);
        QFETCH(QString, message);
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        TrackerHold hold;
        dynamicDataCapt capture(&host, hold);
        capture.show();
        if (unselectAll)
            child<QRadioButton>(capture, "rad_unselectAll")->click();
        child<QLineEdit>(capture, "lineEditPoints")->setText(points);
        child<QComboBox>(capture, "comboBoxRate")->setCurrentIndex(rate);
        // Connecting may have logged calls already. From here on the log holds what the refused
        // start does, and it must not contain a capture operation.
        host.simulator().clearCallLog();
        child<QPushButton>(capture, "pushBtnStart")->click();
        QCOMPARE(MessageBox::lastText(), message);
        QVERIFY(MessageBox::shown().constLast().title.isEmpty());
        // Besides the message, the refusal must leave the dialog idle and the tracker untouched,
        // or a later start would meet a capture nobody waits for.
        QVERIFY(!capture.capturing());
        QVERIFY(host.simulator().callLog().filter(QStringLiteral("TrackerCapturingOperation")).isEmpty());
    }

    // Follows a short capture from Start to the finished file and compares the log's head line by
    // line. The points are typed by the bench, and the fields and the rate are the dialog's
    // defaults.
    void completedCaptureWritesTheDataLog()
    {
        CaptureBench bench(QStringLiteral("10"));
        QVERIFY(bench.connected);
        FakeProcedureHost &host = bench.host;
        dynamicDataCapt &capture = bench.capture;
        const QString file = host.workingFolder() + QStringLiteral("/log.txt");
        FileDialog::setNextAnswer(file);
        child<QPushButton>(capture, "pushBtnStart")->click();
        // A rate changed to "Choose Rate" during the capture does not reach the file's figures.
        child<QComboBox>(capture, "comboBoxRate")->setCurrentIndex(0);
        // The end of the capture takes in the save, so the file, the remembered path and the sound
        // can all be checked after this wait.
        QTRY_VERIFY_WITH_TIMEOUT(!capture.capturing(), TestWait::kMs);
        QVERIFY(FileDialog::lastCaption() == QStringLiteral("Save File"));
        QCOMPARE(host.lastPathValue, file);
        QCOMPARE(SoundCue::requested().count(QStringLiteral("ORV_Sound/MeasureDone")), 1);
        QVERIFY(child<QPushButton>(capture, "pushBtnStart")->isEnabled());

        QFile log(file);
        QVERIFY(log.open(QIODevice::ReadOnly | QIODevice::Text));
        // Split with its empty parts kept, unlike in logLines, because the blank line is checked
        // here. The duration is therefore at index 5 and the column names at 6.
        const QStringList lines = QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(lines[0], QStringLiteral("Pathmor Data Log"));
        int id = 0;
        host.device()->getTrackerID(id);
        QCOMPARE(lines[1], QStringLiteral("Tracker S/N: %1").arg(id));
        // The fields chosen make the file, and beside the distance the two beam flags that tell
        // whether it is valid.
        QCOMPARE(lines[2], QStringLiteral("PacketSize: 11, Record: 10"));
        QVERIFY(lines[3].startsWith(QStringLiteral("Created: ")));
        QCOMPARE(lines[4], QString());
        // 10 records at a period of 100 ms last 1 s. The figures come from the rate at the start,
        // although the rate list has been changed since.
        QCOMPARE(lines[5], QStringLiteral("Duration: 1s, Period: 100ms, DataSet: 10"));
        QCOMPARE(lines[6], QStringLiteral("TIME AZ EL PHOTOX-DISP PHOTOX-INT PHOTOY-DISP PHOTOY-INT Laser_Distance "
                                          "LASERTube_Int Distance_Error Path_Error "));
        // Seven lines of head, ten records, and one empty part behind the last line break.
        QCOMPARE(lines.size(), 7 + 10 + 1);
        // Each of the 11 values is followed by a space, the last one too, so the spaces count the
        // columns.
        QCOMPARE(lines[7].count(QLatin1Char(' ')), 11);
        // The beam was never broken, so both flags read False in the last two columns.
        QVERIFY2(lines[7].endsWith(QLatin1String(" False False ")), qPrintable(lines[7]));
    }

    void recordsWithoutADistanceAreCountedOnTheDialogAndFlaggedInTheLog_data()
    {
        // A broken beam matters to the log only when a distance is chosen. The last row breaks the
        // beam while recording nothing but a temperature, and then neither flags nor a count may
        // appear.
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("brokenAt");   // the record count at which the beam breaks; -1: never
        QTest::addColumn<bool>("distance");  // the log holds a distance, and so the beam flags
        QTest::newRow("laser distance, beam broken") << QStringLiteral("chk_laserDist") << 0 << true;
        QTest::newRow("ADM distance, beam broken") << QStringLiteral("chk_admDist") << 0 << true;
        QTest::newRow("laser distance, beam held") << QStringLiteral("chk_laserDist") << -1 << true;
        QTest::newRow("laser distance, beam broken mid-capture") << QStringLiteral("chk_laserDist") << 3 << true;
        QTest::newRow("no distance") << QStringLiteral("chk_airTemp") << 0 << false;
    }
    // Records taken while the beam is broken keep their place in the log; beside a distance the
    // log holds the two beam flags, so that each record without a valid distance can be told from
    // the good ones, and the dialog counts as many of them as the log flags.
    void recordsWithoutADistanceAreCountedOnTheDialogAndFlaggedInTheLog()
    {
        QFETCH(QString, box);
        QFETCH(int, brokenAt);
        QFETCH(bool, distance);
        constexpr int points = 10;
        CaptureBench bench(QString::number(points));
        QVERIFY(bench.connected);
        dynamicDataCapt &capture = bench.capture;
        // One field is left, so the log has one column without a distance, or three with it: the
        // distance and its two flags.
        child<QRadioButton>(capture, "rad_unselectAll")->click();
        capture.findChild<QCheckBox *>(box)->setChecked(true);
        chooseRate(capture, ratePerSecond);
        const QString file = bench.host.workingFolder() + QStringLiteral("/flags.txt");
        FileDialog::setNextAnswer(file);
        if (brokenAt == 0)
            bench.host.simulator().breakBeam();
        // At one record a second, the beam breaks once the tracker's clock has gone on that long.
        int sinceStart = 0;
        // The observer takes the simulator's clock forward itself, since the capture would
        // otherwise get no records, and adds up the time to know when the beam is due to break.
        ProcedureClock::setObserver([&](int ms) {
            bench.host.simulator().advanceClock(ms);
            sinceStart += ms;
            // True in exactly one call, the one whose step crosses the moment. With 3000 ms due, a
            // step of 20 from 2990 gives 3010 now and 2990 before it.
            if (brokenAt > 0 && sinceStart >= brokenAt * 1000 && sinceStart - ms < brokenAt * 1000)
                bench.host.simulator().breakBeam();
        });
        child<QPushButton>(capture, "pushBtnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!capture.capturing(), TestWait::kMs);

        const QStringList lines = logLines(file);
        QCOMPARE(lines.size(), 6 + points);
        const int columns = distance ? 3 : 1;
        QVERIFY2(lines[2].startsWith(QStringLiteral("PacketSize: %1, ").arg(columns)), qPrintable(lines[2]));
        QCOMPARE(lines[5].endsWith(QLatin1String(" Distance_Error Path_Error ")), distance);
        int flagged = 0;
        int firstFlagged = -1;
        for (int row = 0; row < points; ++row) {
            const QStringList cells = lines[6 + row].split(QLatin1Char(' '), Qt::SkipEmptyParts);
            QCOMPARE(cells.size(), columns);
            // The columns after the distance are the two flags, and either one makes the record
            // invalid. The short circuit on distance keeps a row with one column from being
            // indexed beyond its end.
            if (distance && (cells[1] == QLatin1String("True") || cells[2] == QLatin1String("True"))) {
                ++flagged;
                firstFlagged = firstFlagged < 0 ? row : firstFlagged;
            }
        }
        auto *label = child<QLabel>(capture, "withoutDistanceLabel");
        QVERIFY(label);
        // The count is shown on the dialog just when a distance is recorded; for other fields the
        // label stays hidden.
        QCOMPARE(label->isVisible(), distance);
        if (!distance)
            return;
        QCOMPARE(label->text(), QStringLiteral("Records without a valid distance: %1").arg(flagged));
        // Three outcomes: no record flagged, all of them, or a clean cut. If the first flagged row
        // is 3, then 10 - 3 = 7 must be flagged, which holds only when no good record comes after
        // the break. The first flagged row may come later than the break, but not before it.
        if (brokenAt < 0) {
            QCOMPARE(flagged, 0);
        } else if (brokenAt == 0) {
            QCOMPARE(flagged, points);
        } else {
            // The good records before the break, then only flagged ones.
            QVERIFY2(firstFlagged >= brokenAt && flagged == points - firstFlagged && flagged > 0,
                     qPrintable(lines.mid(6).join(QLatin1Char('|'))));
        }
    }

    // A save that fails, or a save dialog that is cancelled without discarding, asks for a name
    // again; the records are written to the next name in full.
    void unsavedLogIsOfferedAgain_data()
    {
        // An empty first name stands for a cancelled save dialog. The other two names make the
        // save itself fail, one through a folder that does not exist and one because the path is a
        // device and not a file.
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing folder") << QStringLiteral("missing/folder/log.txt")
                                        << QStringLiteral("The records could not be saved");
        QTest::newRow("full device") << QStringLiteral("/dev/full") << QStringLiteral("not a regular file");
        QTest::newRow("cancelled, then not discarded") << QString() << QStringLiteral("Discard them anyway?");
    }
    void unsavedLogIsOfferedAgain()
    {
        QFETCH(QString, first);
        QFETCH(QString, message);
        CaptureBench bench(QStringLiteral("5"));
        QVERIFY(bench.connected);
        dynamicDataCapt &capture = bench.capture;
        const QString second = bench.host.workingFolder() + QStringLiteral("/second.txt");
        FileDialog::setNextAnswer(first);
        // The two cases need different answers. After a failed save the message just has to be
        // acknowledged, while at the question about discarding, Cancel means that the records are
        // kept and a name is asked for again.
        MessageBox::setNextAnswer(first.isEmpty() ? QMessageBox::Cancel : QMessageBox::Ok);
        FileDialog::setNextAnswer(second);
        child<QPushButton>(capture, "pushBtnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!capture.capturing(), TestWait::kMs);
        // One message for the one failure: the second name is taken without a further question.
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY2(MessageBox::lastText().contains(message), qPrintable(MessageBox::lastText()));
        QCOMPARE(logLines(second).size(), 6 + 5);   // five lines before the header, the header, the records
        QCOMPARE(bench.host.lastPathValue, second);
        // The sound belongs to the end of the capture, not to the save, so a second attempt does
        // not play it again.
        QCOMPARE(SoundCue::requested().count(QStringLiteral("ORV_Sound/MeasureDone")), 1);
        // The folder holds nothing but the second file, so the failed attempt leaves no partial or
        // temporary file behind.
        QCOMPARE(QDir(bench.host.workingFolder()).entryList(QDir::Files), QStringList{QStringLiteral("second.txt")});
    }

    void unsavedLogIsDiscardedOnlyWhenTheUserAgrees()
    {
        CaptureBench bench(QStringLiteral("5"));
        QVERIFY(bench.connected);
        dynamicDataCapt &capture = bench.capture;
        FileDialog::setNextAnswer(QString());
        // The same question as for a cancelled name above, answered the other way: OK lets the
        // records go and no further name is asked for.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        child<QPushButton>(capture, "pushBtnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!capture.capturing(), TestWait::kMs);
        QCOMPARE(MessageBox::shown().size(), 1);
        QCOMPARE(MessageBox::lastText(),
                 QStringLiteral("Records captured and not saved: 5. Without a file name they are discarded.\n"
                                "Discard them anyway?"));
        // The capture itself was complete, so the bar stays full although nothing was saved.
        QCOMPARE(child<QProgressBar>(capture, "progressBar")->value(), 100);
        QVERIFY(QDir(bench.host.workingFolder()).entryList({QStringLiteral("*.txt")}).isEmpty());
        QVERIFY(child<QPushButton>(capture, "pushBtnStart")->isEnabled());
    }

    // While a long data log is written the bar shows the whole capture; Cancel in the save's
    // progress dialog leaves no file and asks for a name again.
    void cancelledLongSaveAsksForANameAgain()
    {
        // Enough records for the save to take a while and to show its own progress dialog, at a
        // fast rate so that the capture stays short.
        CaptureBench bench(QStringLiteral("30000"));
        QVERIFY(bench.connected);
        dynamicDataCapt &capture = bench.capture;
        child<QComboBox>(capture, "comboBoxRate")->setCurrentIndex(5);   // 333 per second
        const QString first = bench.host.workingFolder() + QStringLiteral("/first.txt");
        const QString second = bench.host.workingFolder() + QStringLiteral("/second.txt");
        FileDialog::setNextAnswer(first);
        FileDialog::setNextAnswer(second);
        // Holds the writers so that the save is still going on when the probe looks. On a fast
        // machine it could otherwise be finished before Cancel can be clicked.
        WriteProgress::holdWritersForTest(true);
        // Releases the writers on every way out, including a failed check that returns early, so
        // that later tests do not wait on a held writer.
        const auto release = qScopeGuard([] { WriteProgress::holdWritersForTest(false); });
        // Stays at -1 when the probe never finds the progress dialog, which then fails the
        // comparison with 100.
        int barWhileSaving = -1;
        QTimer probe;
        QObject::connect(&probe, &QTimer::timeout, [&] {
            auto *saving = capture.findChild<QProgressDialog *>(QStringLiteral("saveProgress"));
            // Waits until some progress is shown, so that the cancel falls into a write that has
            // begun and not into one about to start.
            if (!saving || !saving->isVisible() || saving->value() <= 0)
                return;
            barWhileSaving = child<QProgressBar>(capture, "progressBar")->value();
            // The progress dialog's push button is its Cancel button, so it is found by type
            // without a name.
            saving->findChild<QPushButton *>()->click();
            WriteProgress::holdWritersForTest(false);   // for the save under the next name
            probe.stop();
        });
        probe.start(5);
        child<QPushButton>(capture, "pushBtnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(!capture.capturing(), TestWait::kMs);
        QCOMPARE(barWhileSaving, 100);
        // Cancelling the save is the user's own decision, so no message follows, just the next
        // question for a name.
        QVERIFY(MessageBox::shown().isEmpty());
        // The interrupted file must be gone entirely. A part of it left under the chosen name
        // could be mistaken for a full log.
        QVERIFY(!QFile::exists(first));
        // The cancelled write has used up none of the records; all 30000 go to the second name.
        QCOMPARE(logLines(second).size(), 6 + 30000);
    }

    void closingAsksWhileACaptureHasTakenRecords_data()
    {
        // Cancel answers the question in the first row and OK in the second. In the third no
        // capture runs, so the dialog closes without asking and the queued Cancel must have no
        // effect.
        QTest::addColumn<bool>("started");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("capture kept") << true << int(QMessageBox::Cancel) << false;
        QTest::newRow("capture dropped") << true << int(QMessageBox::Ok) << true;
        QTest::newRow("nothing taken") << false << int(QMessageBox::Cancel) << true;
    }
    void closingAsksWhileACaptureHasTakenRecords()
    {
        QFETCH(bool, started);
        QFETCH(int, answer);
        QFETCH(bool, closed);
        CaptureBench bench(QStringLiteral("1000"));
        QVERIFY(bench.connected);
        dynamicDataCapt &capture = bench.capture;
        if (started) {
            child<QPushButton>(capture, "pushBtnStart")->click();
            // Records must have come before the dialog is closed, as the question is about losing
            // them.
            QTRY_VERIFY_WITH_TIMEOUT(progress(capture) > 0, TestWait::kMs);
        }
        MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
        // Escape takes the dialog's way of rejecting rather than the window's close button, and
        // has to ask all the same.
        QTest::keyClick(&capture, Qt::Key_Escape);
        QCOMPARE(!capture.isVisible(), closed);
        QCOMPARE(MessageBox::shown().size(), started ? 1 : 0);
        if (started)
            QVERIFY(MessageBox::lastText().startsWith(QStringLiteral("A data capture is running (")));
        if (!closed)
            QVERIFY(capture.capturing());
    }

    // Stop ends the capture and keeps what it took, ready to save: saved under the name given, or
    // kept while the user does not agree to let it go.
    void stopKeepsTheRecordsTakenReadyToSave_data()
    {
        // The second row sends the first name away empty and then refuses to discard, so the
        // records have to survive a round of questions before they are written.
        QTest::addColumn<bool>("cancelFirstName");
        QTest::newRow("saved") << false;
        QTest::newRow("name cancelled, records kept") << true;
    }
    void stopKeepsTheRecordsTakenReadyToSave()
    {
        QFETCH(bool, cancelFirstName);
        CaptureBench bench(QStringLiteral("3000"));
        QVERIFY(bench.connected);
        dynamicDataCapt &capture = bench.capture;
        chooseRate(capture, ratePerSecond);
        ClickedBoxes boxes;
        const QString file = bench.host.workingFolder() + QStringLiteral("/stopped.txt");
        if (cancelFirstName) {
            FileDialog::setNextAnswer(QString());
            // Queued before Start, like the names, because the question comes up while the click
            // on Stop is still being handled.
            boxes.answerNext(QMessageBox::Cancel);   // "Discard them anyway?"
        }
        FileDialog::setNextAnswer(file);
        child<QPushButton>(capture, "pushBtnStart")->click();
        // One percent of 3000 points is 30 records, which is where the lower bound on the saved
        // rows comes from.
        QTRY_VERIFY_WITH_TIMEOUT(progress(capture) >= 1, TestWait::kMs);
        child<QPushButton>(capture, "pushBtnStop")->click();

        // Checked without a wait: stopping, asking for the name and writing the file all happen
        // within the click on Stop.
        QVERIFY(!capture.capturing());
        // No answer may be left over and no box may have appeared that was not expected. Together
        // these show that the questions asked were exactly the ones prepared for.
        QCOMPARE(boxes.waitingAnswers(), 0);
        QCOMPARE(boxes.unexpected(), QStringList());
        const QStringList rows = logRows(file);
        const int taken = rows.size();
        // At least the one percent waited for, and fewer than asked for, or the capture would have
        // run to its end before Stop.
        QVERIFY2(taken >= 30 && taken < 3000, qPrintable(QString::number(taken)));
        const QStringList lines = logLines(file);
        // The head of the log states the records that were taken, not the 3000 asked for. A reader
        // that relies on it would otherwise look for rows that do not exist.
        QCOMPARE(lines.value(2), QStringLiteral("PacketSize: 11, Record: %1").arg(taken));
        // At one record a second the duration in seconds equals the number of records. It is at
        // index 4 because logLines has dropped the blank line.
        QCOMPARE(lines.value(4), QStringLiteral("Duration: %1s, Period: 1000ms, DataSet: %2").arg(taken).arg(taken));
        // The buffer was made for 3000 records and its rest was never written. None of that rest
        // may reach the file.
        QCOMPARE(unmeasuredRows(rows), 0);
        QVERIFY(child<QPushButton>(capture, "pushBtnStart")->isEnabled());
        QVERIFY(!child<QPushButton>(capture, "pushBtnStop")->isEnabled());
    }

    // The capture ends without the dialog: the dialog says so and offers only the records that
    // came while the capture was its own; a capture armed since by another window runs on.
    void aLostCaptureIsToldAndKeepsOnlyItsRecords_data()
    {
        // The first column picks how the capture is taken away. The second is the part of the
        // message that tells the user which of the three it was.
        QTest::addColumn<int>("how");
        QTest::addColumn<QString>("told");
        QTest::newRow("another capture armed") << 0 << QStringLiteral("another capture took");
        QTest::newRow("tracker disconnected") << 1 << QStringLiteral("no longer connected");
        QTest::newRow("the tracker ended it") << 2 << QStringLiteral("holds it no longer");
    }
    void aLostCaptureIsToldAndKeepsOnlyItsRecords()
    {
        QFETCH(int, how);
        QFETCH(QString, told);
        CaptureBench bench(QStringLiteral("3000"));
        QVERIFY(bench.connected);
        FakeProcedureHost &host = bench.host;
        dynamicDataCapt &capture = bench.capture;
        chooseRate(capture, ratePerSecond);
        ClickedBoxes boxes({QMessageBox::Ok});
        const QString file = host.workingFolder() + QStringLiteral("/lost.txt");
        FileDialog::setNextAnswer(file);
        child<QPushButton>(capture, "pushBtnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(progress(capture) >= 1, TestWait::kMs);

        // The buffer of the rival capture. It is declared outside the branch because the end of
        // the test still asks whether it is armed.
        CaptureBuffer other(host.device());
        QString error;
        QVERIFY(other.allocate(1, 500, &error));
        CDevController controller(host.device());
        void *status = nullptr;
        // All three ways go to the device directly and past the dialog, which has to find out by
        // itself: 0 arms and triggers another capture, 1 disconnects, 2 stops the data collection.
        if (how == 0) {
            QCOMPARE(controller.TrackerCapturingOperation(TCK_CAPTURE_CONTINUOUS, other.data(), TCKDATAMASK(0x1), 500,
                                                          9, status, false),
                     0);
            // The capture was armed by calling the controller directly, so the buffer has to be
            // told that the tracker now writes into it.
            other.setArmed();
            QCOMPARE(host.device()->TrackerCommandTrigger(), 0);
        } else if (how == 1) {
            QCOMPARE(host.device()->DisConnect(), 0);
        } else {
            QCOMPARE(controller.TrackerStopDataCollection(), 0);
        }
        // Removes the test's own calls, among them the stop of the third way, so that the check on
        // stop commands sees the dialog's reaction alone.
        host.simulator().clearCallLog();
        QTRY_VERIFY_WITH_TIMEOUT(!capture.capturing(), TestWait::kMs);

        QCOMPARE(boxes.unexpected(), QStringList());
        QCOMPARE(MessageBox::shown().size(), 1);
        const QString text = MessageBox::lastText();
        // The start of the text is common to all three ways and the reason is the part that
        // differs.
        QVERIFY2(text.startsWith(QStringLiteral("The data capture has ended: ")) && text.contains(told), qPrintable(text));
        const QStringList rows = logRows(file);
        QVERIFY(rows.size() >= 30);
        // The number told to the user has to be the number of rows in the file, so the message and
        // the log cannot disagree.
        QVERIFY2(text.contains(QStringLiteral("Records that came: %1 of 3000.").arg(rows.size())), qPrintable(text));
        QCOMPARE(unmeasuredRows(rows), 0);
        QVERIFY(child<QPushButton>(capture, "pushBtnStart")->isEnabled());
        if (how == 0) {
            // The dialog must send neither of the two stop commands here. The tracker now works
            // for the other capture, and a stop meant for the lost one would end that instead.
            QVERIFY(host.simulator().callLog().filter(QRegularExpression(QStringLiteral("^(stopMeasure|TrackerStopDataCollection)\\("))).isEmpty());
            QVERIFY(other.armed());
        }
    }

    // Closing the capture dialog, or the live view it belongs to (as the program's Exit does),
    // asks while a capture runs; Cancel keeps both windows, the capture and every record.
    void cancelledCloseKeepsTheCaptureAndItsRecords_data()
    {
        QTest::addColumn<bool>("closeTheView");
        QTest::newRow("the capture dialog") << false;
        QTest::newRow("the live view") << true;
    }
    void cancelledCloseKeepsTheCaptureAndItsRecords()
    {
        QFETCH(bool, closeTheView);
        // Built by hand and not with the bench, since the capture dialog has to be the one that
        // the live view opens.
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        ServiceTestClock clock(host);
        TrackerHold hold;
        dynamicDataDlg view(&host, hold);
        view.show();
        ClickedBoxes boxes({QMessageBox::Cancel});
        const QString file = host.workingFolder() + QStringLiteral("/kept.txt");
        FileDialog::setNextAnswer(file);
        // Each of the four starts at the value that fails its check, so the test cannot pass when
        // the action below never runs.
        bool closed = true;
        bool viewShown = false;
        bool captureShown = false;
        bool ranOn = false;
        whenCaptureShows([&](dynamicDataCapt &capture) {
            child<QLineEdit>(capture, "lineEditPoints")->setText(QStringLiteral("300"));
            chooseRate(capture, ratePerSecond);
            child<QPushButton>(capture, "pushBtnStart")->click();
            QTRY_VERIFY_WITH_TIMEOUT(progress(capture) > 0, TestWait::kMs);
            // close returns false when the window refuses, which here follows from the Cancel in
            // the message box.
            closed = closeTheView ? view.close() : capture.close();
            viewShown = view.isVisible();
            captureShown = capture.isVisible();
            // The capture is left to finish inside the action, because the capture dialog is
            // closed as soon as the action returns.
            QTRY_VERIFY_WITH_TIMEOUT(!capture.capturing(), TestWait::kMs);
            ranOn = progress(capture) == 100;
        });
        // Blocks until the capture dialog has closed, so the action above has done its work when
        // the checks begin.
        child<QPushButton>(view, "pushBtn_captureData")->click();
        QCOMPARE(boxes.waitingAnswers(), 0);
        QVERIFY(MessageBox::shown().constFirst().text.startsWith(QStringLiteral("A data capture is running (")));
        QVERIFY(!closed);
        QVERIFY(viewShown);
        QVERIFY(captureShown);
        QVERIFY(ranOn);
        // The full 300 records show that asking the question neither stopped the capture nor cost
        // it any data.
        QCOMPARE(logRows(file).size(), 300);
    }

    // While no tracker answers, the live view empties its own read-outs and says why; what the
    // user types into the capture dialog stays.
    void typedPointsStayWhileNoTrackerAnswers()
    {
        // With no connection the reads fail from the start, so the view never has a value to show
        // and has to explain the empty fields with its label.
        FakeProcedureHost host;   // no tracker connected
        ServiceTestClock clock(host);
        TrackerHold hold;
        dynamicDataDlg view(&host, hold);
        view.show();
        auto *noAnswer = child<QLabel>(view, "noAnswerLabel");
        QVERIFY(noAnswer);
        QTRY_VERIFY_WITH_TIMEOUT(noAnswer->isVisible(), TestWait::kMs);
        QCOMPARE(noAnswer->text(), QStringLiteral("No tracker answers: no values are shown."));
        QString typed;
        whenCaptureShows([&](dynamicDataCapt &capture) {
            auto *points = child<QLineEdit>(capture, "lineEditPoints");
            // Selects what is there so that the typed digits replace it and are not added to it.
            points->selectAll();
            QTest::keyClicks(points, QStringLiteral("250"));
            QTest::qWait(50);   // the view's refresh ticks meanwhile
            typed = points->text();
        });
        child<QPushButton>(view, "pushBtn_captureData")->click();
        // The view goes on emptying its own read-outs while the digits are typed. They would be
        // lost if it emptied the fields of the capture dialog as well.
        QCOMPARE(typed, QStringLiteral("250"));
        QVERIFY(readout(view, "airTempLineEdit").isEmpty());
    }

    void stopLeavesStartUsable()
    {
        CaptureBench bench(QStringLiteral("1000"));
        QVERIFY(bench.connected);
        FakeProcedureHost &host = bench.host;
        dynamicDataCapt &capture = bench.capture;
        // Queued because a stop can leave records to save, and the dialog then asks for a name
        // before Start can be used again.
        FileDialog::setNextAnswer(host.workingFolder() + QStringLiteral("/stopped.txt"));
        child<QPushButton>(capture, "pushBtnStart")->click();
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(capture, "pushBtnStop")->isEnabled(), TestWait::kMs);
        child<QPushButton>(capture, "pushBtnStop")->click();
        // Start has to come back and the capture has to be over at the same time; either alone
        // would leave the dialog half stopped.
        QTRY_VERIFY_WITH_TIMEOUT(child<QPushButton>(capture, "pushBtnStart")->isEnabled() && !capture.capturing(),
                                 TestWait::kMs);
        // The tracker is told to stop once. A second stop, sent on the way out of the capture for
        // instance, would show up here.
        QVERIFY(host.simulator().callLog().filter(QStringLiteral("TrackerStopDataCollection")).size() == 1);
    }
};

QTEST_MAIN(LiveSensorsTest)
#include "tst_livesensors.moc"
