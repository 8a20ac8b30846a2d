/*
 * Checks the program's and the tracker's about boxes against the version functions and a simulated
 * tracker, and the conversions of type codes into names and of minutes into days. The tests of the
 * tracker box connect the simulator first, then build the box on the main window and compare its
 * fields with fixed texts or with a direct read of the device. init() and cleanup() run around
 * each data row, so a simulator setting does not carry over into the next one.
 */
#include "AboutDlg.h"
#include "AppVersion.h"
#include "DialogTestSupport.h"
#include "DeviceInformation.h"
#include "DeviceNames.h"
#include "FileVersion.h"
#include "SoundCue.h"
#include "TestWait.h"
#include "aboutPlim.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QtTest>

class AboutBoxesTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void programBoxShowsBothVersions();
    void trackerBoxShowsWhatTrackerReports_data();
    void trackerBoxShowsWhatTrackerReports();
    void okPlaysSoundAndEndsBox();
    void licenseeShowsWholeUnderABlueTitle();
    void workingDaysAreWholeDays_data();
    void workingDaysAreWholeDays();
    void trackerNames_data();
    void trackerNames();

private:
    // The name must belong to a QLineEdit inside the box: the result of findChild() is used
    // without a null check.
    QString field(QWidget *box, const char *name) { return box->findChild<QLineEdit *>(name)->text(); }

    std::unique_ptr<MainWindowHarness> m_tracker;
};

void AboutBoxesTest::init()
{
    m_tracker = std::make_unique<MainWindowHarness>();
    // The list of requested sounds is static and outlives the harness. okPlaysSoundAndEndsBox()
    // compares the whole list, so it has to start empty.
    SoundCue::clearRequested();
}

void AboutBoxesTest::cleanup()
{
    // The boxes are locals of the test functions with the main window as parent, so they are
    // already gone when the harness goes here.
    m_tracker.reset();
}

void AboutBoxesTest::programBoxShowsBothVersions()
{
    aboutPlim box(m_tracker->window());
    int library[4] = {0, 0, 0, 0};
    int program[4] = {0, 0, 0, 0};
    getFileVersion(library, program);
    // Fills both arrays. The library version shows four parts, while the program version below
    // shows three and comes from FileVersion.
    QCOMPARE(box.findChild<QTextEdit *>("sdkVersion")->toPlainText(),
             QString("%1.%2.%3.%4").arg(library[0]).arg(library[1]).arg(library[2]).arg(library[3]));
    QCOMPARE(box.findChild<QTextEdit *>("plimVersion")->toPlainText(),
             QString("%1.%2.%3").arg(FileVersion::major()).arg(FileVersion::minor()).arg(FileVersion::patch()));
    QVERIFY(!box.findChild<QTextEdit *>("plimVersion")->isEnabled());
    QCOMPARE(box.windowTitle(), QString("About VeltarCal-Pro Application"));
}

void AboutBoxesTest::trackerBoxShowsWhatTrackerReports_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("accessory");
    QTest::addColumn<QString>("serial");
    QTest::newRow("no accessory") << 320 << "No accessory" << "0";
    // The expected serial is 70000 plus the model code, so 380 gives 70380. Without an accessory
    // it is 0.
    QTest::newRow("second DRX code") << 380 << "DRX" << "70380";
    QTest::newRow("second lumoProbe code") << 400 << "lumoProbe" << "70400";
    // A code without a name still shows its serial number.
    QTest::newRow("unknown code") << 370 << "Unknown" << "70370";
}

void AboutBoxesTest::trackerBoxShowsWhatTrackerReports()
{
    QFETCH(int, model);
    QFETCH(QString, accessory);
    QFETCH(QString, serial);
    m_tracker->simulator().setTrackerId(20517);
    // The cast lets codes through that have no name, such as 370 in the last row.
    m_tracker->simulator().setAccessoryModel(ORVDEVICE_MODEL(model));
    QVERIFY(m_tracker->connectAndHome());

    AboutDlg box(m_tracker->window());
    DeviceInformation reported = DeviceInformation::read(*m_tracker->window()->device());
    QCOMPARE(field(&box, "licenseeName"), QString("Service Training Laboratory"));
    QCOMPARE(field(&box, "trackerName"), QString("Veltar"));
    QCOMPARE(field(&box, "trackerSN"), QString("20517"));
    QCOMPARE(field(&box, "accessoryName"), accessory);
    QCOMPARE(field(&box, "accessoryID"), serial);
    QCOMPARE(field(&box, "trackerFW"), QString("%1.%2").arg(reported.firmwareMajor).arg(reported.firmwareMinor));
    // Integer division drops the started day: 1439 minutes give 0 and 2880 give 2.
    QCOMPARE(field(&box, "trackerUpTime"), QString::number(reported.uptimeMinutes / 1440));
    // Without a full day of uptime the field above would read 0, which an unfilled value could
    // match by chance.
    QVERIFY(reported.uptimeMinutes >= 1440);
}

void AboutBoxesTest::licenseeShowsWholeUnderABlueTitle()
{
    QVERIFY(m_tracker->connectAndHome());
    m_tracker->window()->show();   // the box inherits the main window's look
    AboutDlg box(m_tracker->window());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, TestWait::kMs));

    auto *name = box.findChild<QLineEdit *>("licenseeName");
    QCOMPARE(name->text(), QString("Service Training Laboratory"));
    // The field needs 8 pixels beyond the bare text width, as its frame and margins take some of
    // the room.
    QVERIFY2(name->width() >= name->fontMetrics().horizontalAdvance(name->text()) + 8,
             qPrintable(QString("field %1 px for a %2 px name").arg(name->width())
                            .arg(name->fontMetrics().horizontalAdvance(name->text()))));
    QCOMPARE(name->toolTip(), name->text());

    auto *title = box.findChild<QLabel *>("title");
    const QImage picture = title->grab().toImage();
    int blue = 0, dark = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Each comparison adds 0 or 1. Pure blue (0, 0, 255) counts as blue and black (0, 0,
            // 0) as dark, while blended pixels at the edges of letters may count as neither.
            blue += c.blue() > 200 && c.red() < 80 && c.green() < 80;
            dark += c.blue() < 60 && c.red() < 60 && c.green() < 60;
        }
    QVERIFY2(blue > 20, qPrintable(QString("%1 blue, %2 dark pixels").arg(blue).arg(dark)));
    // A single near-black pixel fails the test, so the title may not be drawn even partly in a
    // dark text colour.
    QCOMPARE(dark, 0);
}

void AboutBoxesTest::okPlaysSoundAndEndsBox()
{
    QVERIFY(m_tracker->connectAndHome());
    AboutDlg box(m_tracker->window());
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box, TestWait::kMs));
    QTest::mouseClick(box.findChild<QPushButton *>("okButton"), Qt::LeftButton);
    QVERIFY(!box.isVisible());
    // Comparing the whole list also proves that the sound was requested once and that no other
    // sound was.
    QCOMPARE(SoundCue::requested(), QStringList{"ORV_Sound/Connected.wav"});
}

void AboutBoxesTest::workingDaysAreWholeDays_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("days");
    QTest::newRow("almost a day") << 1439 << 0;
    QTest::newRow("one day") << 1440 << 1;
    QTest::newRow("two days") << 2880 << 2;
}

void AboutBoxesTest::workingDaysAreWholeDays()
{
    QFETCH(int, minutes);
    QFETCH(int, days);
    DeviceInformation info;
    info.uptimeMinutes = minutes;
    QCOMPARE(info.workingDays(), days);
}

void AboutBoxesTest::trackerNames_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("name");
    QTest::newRow("Morvik") << 0 << "Morvik";
    QTest::newRow("Zandor") << 1 << "Zandor-Tracker";
    QTest::newRow("Veltar") << 2 << "Veltar";
    // Types 0 and 3 share one name, so a name cannot be turned back into its type.
    QTest::newRow("Morvik Plus") << 3 << "Morvik";
    QTest::newRow("unknown") << 4 << "Unknown";
}

void AboutBoxesTest::trackerNames()
{
    QFETCH(int, type);
    QFETCH(QString, name);
    QCOMPARE(DeviceNames::trackerName(type), name);
}

QTEST_MAIN(AboutBoxesTest)
#include "tst_aboutboxes.moc"
