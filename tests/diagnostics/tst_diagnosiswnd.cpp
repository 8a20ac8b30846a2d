// The live diagnosis window over the simulated tracker: which rows each accessory model shows,
// what a record's values and colours look like, a failed first read, pause and resume.

#include "DiagnosisWnd.h"
#include "FakeProcedureHost.h"
#include "ProcedureClock.h"

#include <SoundCue.h>

#include <QPushButton>
#include <QTimerEvent>
#include <QTranslator>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// The order is the tree's own: a name's position here serves as the top-level index in the checks
// below. "Kivo-Probe" is therefore root 2 and "DRX" root 3, the literals some tests pass to the
// helpers. A root added or moved in the window has to move here too.
const QStringList rootNames = {"Tracker", "KV-360", "Kivo-Probe", "DRX", "lumoProbe", "lumoProbe2"};

// The tree is private to the window, so it is looked up by its object name. A renamed tree gives a
// null pointer here, and the helpers below use the result without checking it.
QTreeWidget *treeOf(DiagnosisWnd &window)
{
    return window.findChild<QTreeWidget *>(QStringLiteral("DeviceList"));
}

// "group/label" of every row under a root, in tree order.
QStringList rowsUnder(DiagnosisWnd &window, int root)
{
    QStringList rows;
    QTreeWidgetItem *rootItem = treeOf(window)->topLevelItem(root);
    // Rows sit two levels below the root, and a group without rows adds nothing. An empty list
    // therefore means "no rows", whether or not the group items already exist.
    for (int g = 0; g < rootItem->childCount(); ++g) {
        QTreeWidgetItem *group = rootItem->child(g);
        for (int r = 0; r < group->childCount(); ++r)
            rows << group->text(0) + QLatin1Char('/') + group->child(r)->text(0);
    }
    return rows;
}

// The rows of every root as "group number/label": where each row landed, whatever the group names read.
QStringList rowPlaces(DiagnosisWnd &window)
{
    QStringList places;
    QTreeWidget *tree = treeOf(window);
    for (int root = 0; root < tree->topLevelItemCount(); ++root) {
        QTreeWidgetItem *rootItem = tree->topLevelItem(root);
        for (int g = 0; g < rootItem->childCount(); ++g) {
            // Position numbers stand in for the group name, which changes with the language: a row
            // of the tracker's third group starts with "0.2/". The label is appended after the
            // arg() calls, so a percent sign in it is never taken for a placeholder.
            for (int r = 0; r < rootItem->child(g)->childCount(); ++r)
                places << QStringLiteral("%1.%2/").arg(root).arg(g) + rootItem->child(g)->child(r)->text(0);
        }
    }
    return places;
}

// Accessory roots that don't apply stay in the tree as hidden items, so counting top-level items
// would not tell which model is shown. Only the hidden flag does.
QStringList visibleRoots(DiagnosisWnd &window)
{
    QStringList roots;
    QTreeWidget *tree = treeOf(window);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (!tree->topLevelItem(i)->isHidden())
            roots << tree->topLevelItem(i)->text(0);
    }
    return roots;
}

// Finds a row by the exact group and label texts, trailing colon and spaces included, and returns
// the first match or null. The label must be the one shown at that moment, since a refresh
// rewrites some of them. The item belongs to the tree, so the pointer ends with the window.
QTreeWidgetItem *row(DiagnosisWnd &window, int root, const QString &group, const QString &label)
{
    QTreeWidgetItem *rootItem = treeOf(window)->topLevelItem(root);
    for (int g = 0; g < rootItem->childCount(); ++g) {
        if (rootItem->child(g)->text(0) != group)
            continue;
        for (int r = 0; r < rootItem->child(g)->childCount(); ++r) {
            if (rootItem->child(g)->child(r)->text(0) == label)
                return rootItem->child(g)->child(r);
        }
    }
    return nullptr;
}

// Column 1 holds the value. An absent row reads as "<no row>" and not as an empty text, so a check
// that expects an empty value still fails when the row itself is gone.
QString value(DiagnosisWnd &window, const QString &group, const QString &label, int root = 0)
{
    QTreeWidgetItem *item = row(window, root, group, label);
    return item ? item->text(1) : QStringLiteral("<no row>");
}

// An absent row gives an invalid QColor, which equals none of the expected colours. A cell that
// was never painted reads as black, the colour of Qt's default brush.
QColor colour(DiagnosisWnd &window, const QString &group, const QString &label, int root = 0)
{
    QTreeWidgetItem *item = row(window, root, group, label);
    return item ? item->foreground(1).color() : QColor();
}

} // namespace

// QtTest runs init() and cleanup() around each test and around each data row, so every case starts
// with a new host and no window. A test first sets the model, units and faults on the host, then
// calls open(), because the window already reads the tracker while it is being built.
class TestDiagnosisWnd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rowsOfEachAccessoryModel_data();
    void rowsOfEachAccessoryModel();
    void chineseGroupNamesKeepEveryRowInItsGroup_data();
    void chineseGroupNamesKeepEveryRowInItsGroup();
    void valuesOfARecord();
    void operationModes_data();
    void operationModes();
    void beamStateColours();
    void pressureInPascals();
    void displayUnits();
    void failedFirstReadBuildsTheRowsAtTheFirstGoodRead();
    void failedModelReadIsAskedAgainWithTheRows();
    void pauseAndResumeKeepTheRows();
    void closedWindowDoesNotPoll();
    void refreshRewritesOnlyWhatChanged();

private:
    DiagnosisWnd *open();
    void tick();

    // Declared before the window, so it is destroyed after it should cleanup() not have run: the
    // window is built on the host's sampler and on the host itself.
    std::unique_ptr<FakeProcedureHost> host;
    std::unique_ptr<DiagnosisWnd> window;
};

void TestDiagnosisWnd::init()
{
    // Refreshes come only from the test's ticks on the simulated clock.
    ProcedureClock::setSpeed(1e-6);
    host = std::make_unique<FakeProcedureHost>();
    // Exact texts are compared after a tick, for example "-2.25000" for a yaw set to -2.25. Noise
    // on the readings could change their last digits.
    host->simulator().setNoiseEnabled(false);
}

// The window goes first because it was given pointers into the host. The clock speed is static
// state, so it is put back for whatever runs next in the same process.
void TestDiagnosisWnd::cleanup()
{
    window.reset();
    host.reset();
    ProcedureClock::setSpeed(1.0);
}

// The new window is constructed before the assignment deletes an old one. Tests that open a second
// window therefore reset the first themselves, so that two windows never read the same host at
// once. The fixture keeps ownership of the returned pointer.
DiagnosisWnd *TestDiagnosisWnd::open()
{
    window = std::make_unique<DiagnosisWnd>(host->dataSampler(), host.get());
    return window.get();
}

// One refresh by hand: the simulated clock moves on by a refresh period, then the timer handler is
// called directly. sendEvent() returns after the handler has run, so the new values can be checked
// at once. The id 0 belongs to no timer the test started, so the handler must not depend on it.
void TestDiagnosisWnd::tick()
{
    host->advance(DiagnosisWnd::refreshMs);
    QTimerEvent event(0);
    QCoreApplication::sendEvent(window.get(), &event);
}

void TestDiagnosisWnd::rowsOfEachAccessoryModel_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("root");   // the one accessory root shown, empty for none
    QTest::addColumn<QStringList>("rows");
    // Two models, KV-360 and KS-360, share this list because both are expected under the same root
    // with the same rows. Labels are compared letter by letter, so the spellings here must match
    // those in the window.
    const QStringList kv360 = {"Kv360_Status/Level X :", "Kv360_Status/Indicator :", "Kv360_Encoders/Yaw (deg) :",
                               "Kv360_Encoders/Roll (deg) :", "Kv360_Angles/Pitch (deg) :",
                               "Kv360_Angles/Yaw (deg) :", "Kv360_Angles/Roll (deg) :", "Kv360_Optics/Centriod X :",
                               "Kv360_Optics/Centriod Y :"};
    QTest::newRow("no accessory") << int(ORV_MODEL_NONE) << QString() << QStringList();
    // A model of its own that still gets no accessory root: the expected tree is the same as with
    // no accessory at all.
    QTest::newRow("second DRX model") << int(ORV_MODEL_DRX2) << QString() << QStringList();
    QTest::newRow("KV-360") << int(ORV_MODEL_KV360) << "KV-360" << kv360;
    QTest::newRow("KS-360") << int(ORV_MODEL_KS360) << "KV-360" << kv360;
    QTest::newRow("Kivo-Probe") << int(ORV_MODEL_KIVO_PROBE) << "Kivo-Probe"
                                << QStringList{"Kv_Status/Level X :",     "Kv_Status/Indicator :",
                                               "Kv_Encoders/Yaw (deg) :", "Kv_Encoders/Roll (deg) :",
                                               "Kv_Angles/Pitch (deg) :", "Kv_Angles/Yaw (deg) :",
                                               "Kv_Angles/IRoll (deg) :", "Kv_Optics/Centriod X :",
                                               "Kv_Optics/Centriod Y :"};
    QTest::newRow("DRX") << int(ORV_MODEL_DRX) << "DRX"
                         << QStringList{"Drx_Level/DRX LevelX (deg) :", "Drx_Level/DRX LevelY (deg) :",
                                        "Drx_Encoders/Pitch (deg) :",   "Drx_Encoders/Yaw (deg) :",
                                        "Drx_Encoders/IRoll (deg) :",   "Drx_Angles/DRX AZ (deg) :",
                                        "Drx_Angles/DRX EL (deg) :",    "Drx_Status/Operation Mode :"};
    QTest::newRow("lumoProbe") << int(ORV_MODEL_LUMOPROBE) << "lumoProbe"
                               << QStringList{"lumoProbe_Status/Level X :",      "lumoProbe_Status/Indicator :",
                                              "lumoProbe_Encoder/Roll (deg) :",  "lumoProbe_Angles/Pitch (deg) :",
                                              "lumoProbe_Angles/Yaw (deg) :",    "lumoProbe_Angles/Roll (deg) :",
                                              "lumoProbe_Optics/Centriod X :",   "lumoProbe_Optics/Centriod Y :"};
    QTest::newRow("lumoProbe2") << int(ORV_MODEL_LUMOPROBE2) << "lumoProbe2"
                                << QStringList{"Probe_Status/Probe Trigger :", "Probe_Status/Probe Stylus :",
                                               "Probe_Angles/Pitch (deg) :",   "Probe_Angles/Yaw (deg) :",
                                               "Probe_Angles/Roll (deg) :",    "Probe_Optics/Centriod X :",
                                               "Probe_Optics/Centriod Y :"};
}

// Checks the tree in two steps. Right after opening, only the roots and rows matter: the tracker's
// 26 rows, the accessory's list, nothing elsewhere. After one tick, each of those rows must also
// have a value.
void TestDiagnosisWnd::rowsOfEachAccessoryModel()
{
    QFETCH(int, model);
    QFETCH(QString, root);
    QFETCH(QStringList, rows);
    host->simulator().setAccessoryModel(ORVDEVICE_MODEL(model));
    // The arguments come back as pitch, yaw and roll: the -2.25 in second place is the yaw checked
    // at the end for the lumoProbe2.
    host->simulator().setAccessoryAttitude(1.5, -2.25, 30.0);
    host->simulator().setProbeButtons(true, 2);
    QVERIFY(host->connectAndHome());
    open();

    QStringList expectedRoots = {"Tracker"};
    if (!root.isEmpty())
        expectedRoots << root;
    QCOMPARE(visibleRoots(*window), expectedRoots);
    QCOMPARE(rowsUnder(*window, 0).size(), 26);
    // An empty root name is not in the list, so the index is -1. The loop below then skips nothing
    // and requires all five accessory roots to be empty.
    const int rootIndex = rootNames.indexOf(root);
    for (int other = 1; other < rootNames.size(); ++other) {
        if (other != rootIndex)
            QVERIFY(rowsUnder(*window, other).isEmpty());
    }
    if (rootIndex > 0)
        QCOMPARE(rowsUnder(*window, rootIndex), rows);

    // Until the first refresh the values are empty; then every shown row has one.
    QCOMPARE(value(*window, "General Info", "Time Stamp :"), QString());
    tick();
    // Covers the tracker and the accessory shown. Without an accessory the second entry is -1,
    // which is not a valid tree index and has to be skipped.
    for (int r : {0, rootIndex}) {
        if (r < 0)
            continue;
        for (const QString &path : rowsUnder(*window, r)) {
            // Takes the path of rowsUnder() apart again, which relies on neither the group name
            // nor the label holding a slash.
            const QStringList parts = path.split(QLatin1Char('/'));
            QVERIFY2(!value(*window, parts[0], parts[1], r).isEmpty(), qPrintable(path));
        }
    }
    if (model == ORV_MODEL_LUMOPROBE2) {
        QCOMPARE(value(*window, "Probe_Status", "Probe Trigger :", rootIndex), QStringLiteral("True"));
        // The stylus number 2 goes through the same five-decimal format as the angles, hence
        // "2.00000" and not "2".
        QCOMPARE(value(*window, "Probe_Status", "Probe Stylus :", rootIndex), QStringLiteral("2.00000"));
        QCOMPARE(value(*window, "Probe_Angles", "Yaw (deg) :", rootIndex), QStringLiteral("-2.25000"));
    }
    if (model == ORV_MODEL_DRX)
        QCOMPARE(value(*window, "Drx_Status", "Operation Mode :", rootIndex), QStringLiteral("Track"));
}

// Reuses the table of the English test, so a model added there is checked under the Chinese
// catalogue as well. The test itself fetches just the model column.
void TestDiagnosisWnd::chineseGroupNamesKeepEveryRowInItsGroup_data()
{
    rowsOfEachAccessoryModel_data();
}

// The window finds a row's group by its translated name within the group items' texts: under
// the Chinese catalogue every row must land in the same group as in English, its label translated.
void TestDiagnosisWnd::chineseGroupNamesKeepEveryRowInItsGroup()
{
    QFETCH(int, model);
    host->simulator().setAccessoryModel(ORVDEVICE_MODEL(model));
    QVERIFY(host->connectAndHome());
    open();
    const QStringList english = rowPlaces(*window);
    // The tracker alone has 26 rows. Without this lower bound, two empty lists would compare as
    // equal further down and the test would prove nothing.
    QVERIFY(english.size() >= 26);
    // The English window must be gone before the translator is installed, so that the next one is
    // built from its first item under the catalogue.
    window.reset();

    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(VELTAR_CHINESE_CATALOGUE)));
    QCoreApplication::installTranslator(&chinese);
    open();
    const QString generalInfo = treeOf(*window)->topLevelItem(0)->child(0)->text(0);
    const QStringList translated = rowPlaces(*window);
    // Window and translator are taken away before the checks. A failing check returns from the
    // test at once, and Chinese texts must not reach the tests that follow.
    window.reset();
    QCoreApplication::removeTranslator(&chinese);

    QVERIFY2(generalInfo != QLatin1String("General Info"), "the group names were not translated");
    // Cuts each place after its slash, so "0.0/Time Stamp :" becomes "0.0/". The list is passed by
    // value, which leaves the full places intact for the label comparison below.
    const auto groupsOnly = [](QStringList places) {
        for (QString &place : places)
            place.truncate(place.indexOf(QLatin1Char('/')) + 1);
        return places;
    };
    // Equal lists also mean equal lengths, which the loop below needs, as it walks both lists with
    // one index.
    QCOMPARE(groupsOnly(translated), groupsOnly(english));
    // The row labels go through the catalogue as the group names do: none stays English.
    for (int i = 0; i < english.size(); ++i)
        QVERIFY2(translated.at(i) != english.at(i), qPrintable(english.at(i)));
}

// Hands a record straight to the window, without a tick, so that each expected text follows from a
// known input. The number of decimals differs by row: five for distance and angles, four for the
// velocity, three for air temperature and pressure, one for humidity.
void TestDiagnosisWnd::valuesOfARecord()
{
    QVERIFY(host->connectAndHome());
    open();
    // Fetched under the long label the row has before its first refresh. The pointer is kept
    // because the lookup by this label fails once the text has been shortened.
    QTreeWidgetItem *tube = row(*window, 0, "ADM IFM Diagnosis", "Tube Temperature (C) :");
    QVERIFY(tube);

    REALTIME_INFO r;
    r.timeStamp = 123456;
    r.operationMode = 2;
    r.trueIFM = true;
    // The nearest float is 2500.12353515625, so the five decimals shown read 2500.12354 and not
    // 2500.12346.
    r.distance = 2500.123456f;
    r.targetVelocity = 0.5f;
    r.azimuth = -150.0f;
    r.admIntensity = 2.25f;
    r.tubeTemperature = 35.25f;
    r.airTemperature = 20.5f;
    r.airPressure = 760.0f;
    r.humidity = 42.5f;
    r.materialTemperature = 20.625f;
    r.bodyTemperature = -3.0f;
    window->updateValues(r);

    QCOMPARE(value(*window, "General Info", "Time Stamp :"), QStringLiteral("123456"));
    QCOMPARE(value(*window, "General Info", "Target Velocity: "), QStringLiteral("0.5000"));
    QCOMPARE(value(*window, "Spherical", "Distance (mm) :"), QStringLiteral("2500.12354"));
    QCOMPARE(value(*window, "Spherical", "Azimuth (deg) :"), QStringLiteral("-150.00000"));
    QCOMPARE(value(*window, "ADM IFM Diagnosis", "ADM Intensity (V) :"), QStringLiteral("2.25000(V)"));
    QCOMPARE(value(*window, "Environmental", "Air Temperature (C) :"), QStringLiteral("20.500"));
    QCOMPARE(value(*window, "Environmental", "Air Pressure (mmHg) :"), QStringLiteral("760.000"));
    QCOMPARE(value(*window, "Environmental", "Air Humidity (%) :"), QStringLiteral("42.5"));
    QCOMPARE(value(*window, "Environmental", "Mat Temperature (C) :"), QStringLiteral("20.625"));
    // The record holds -3.0 here: a negative body temperature is expected as a plain "0", without
    // decimals.
    QCOMPARE(value(*window, "Environmental", "Body Temperature (C) :"), QStringLiteral("0"));
    // The tube temperature's label is shortened at the first refresh; its item stays.
    QCOMPARE(tube->text(0), QStringLiteral("Tube Temp (C) :"));
    QCOMPARE(tube->text(1), QStringLiteral("35.25000"));
}

// Pairs a tracker mode with a DRX mode in each row, as the two go through separate fields. Codes
// without a name, such as 4, 6, 8 and 10, must read "Unknown" and, for the tracker, red. The names
// differ in one place: 0 is "Idle" for the tracker but "OIdle" for the DRX.
void TestDiagnosisWnd::operationModes_data()
{
    QTest::addColumn<int>("trackerMode");
    QTest::addColumn<int>("drxMode");
    QTest::addColumn<QString>("trackerName");
    QTest::addColumn<QColor>("trackerColour");
    QTest::addColumn<QString>("drxName");
    QTest::newRow("idle") << 0 << 0 << "Idle" << QColor(Qt::red) << "OIdle";
    QTest::newRow("position") << 1 << 1 << "Position" << QColor(Qt::green) << "Position";
    QTest::newRow("track") << 2 << 2 << "Track" << QColor(Qt::black) << "Track";
    QTest::newRow("track idle") << 3 << 3 << "TrackIdle" << QColor(255, 170, 0) << "TrackIdle";
    QTest::newRow("four") << 4 << 4 << "Unknown" << QColor(Qt::red) << "Unknown";
    QTest::newRow("index search") << 5 << 5 << "Index Search" << QColor(Qt::gray) << "Index Search";
    QTest::newRow("six") << 6 << -1 << "Unknown" << QColor(Qt::red) << "Unknown";
    QTest::newRow("target search") << 7 << 7 << "Target Search" << QColor(Qt::cyan) << "Target Search";
    QTest::newRow("eight") << 8 << 10 << "Unknown" << QColor(Qt::red) << "Unknown";
    // The tracker's own camera search is black. Together with the last row this shows that the
    // cyan comes from the DRX code 9 and not from the tracker's 9.
    QTest::newRow("camera search") << 9 << 2 << "Camera Search" << QColor(Qt::black) << "Track";
    QTest::newRow("above nine") << 10 << 8 << "Unknown" << QColor(Qt::red) << "Unknown";
    // A DRX in camera search paints the tracker's mode cyan, whatever it is.
    QTest::newRow("DRX camera search") << 2 << 9 << "Track" << QColor(Qt::cyan) << "Camera Search";
}

void TestDiagnosisWnd::operationModes()
{
    QFETCH(int, trackerMode);
    QFETCH(int, drxMode);
    QFETCH(QString, trackerName);
    QFETCH(QColor, trackerColour);
    QFETCH(QString, drxName);
    host->simulator().setAccessoryModel(ORV_MODEL_DRX);
    QVERIFY(host->connectAndHome());
    open();
    REALTIME_INFO r;
    // The tracker's mode is an unsigned field and the DRX mode a signed 16-bit one, so the -1 of
    // row "six" arrives as a negative number and must still give "Unknown".
    r.operationMode = quint32(trackerMode);
    r.drxOperationMode = qint16(drxMode);
    window->updateValues(r);
    QCOMPARE(value(*window, "General Info", "Operation Mode :"), trackerName);
    QCOMPARE(colour(*window, "General Info", "Operation Mode :"), trackerColour);
    // Root 3 is "DRX" in rootNames. Its rows exist because the DRX model was set before the window
    // opened.
    QCOMPARE(value(*window, "Drx_Status", "Operation Mode :", 3), drxName);
}

// Follows three states through the same window: beam locked, beam broken, homed again. Colours
// must change both ways, since a refresh that only set the alarm colours would leave red and
// orange behind.
void TestDiagnosisWnd::beamStateColours()
{
    QVERIFY(host->connectAndHome());
    open();
    tick();
    const QColor orange(255, 170, 0);
    QCOMPARE(value(*window, "ADM IFM Diagnosis", "True IFM :"), QStringLiteral("True"));
    QCOMPARE(colour(*window, "ADM IFM Diagnosis", "True IFM :"), QColor(Qt::black));
    QCOMPARE(colour(*window, "Spherical", "Distance (mm) :"), QColor(Qt::black));
    QCOMPARE(value(*window, "General Info", "Path Error :"), QStringLiteral("False"));
    QCOMPARE(colour(*window, "General Info", "Path Error :"), QColor(Qt::black));

    host->simulator().breakBeam();
    tick();
    QCOMPARE(value(*window, "ADM IFM Diagnosis", "True IFM :"), QStringLiteral("False"));
    QCOMPARE(colour(*window, "ADM IFM Diagnosis", "True IFM :"), QColor(Qt::red));
    QCOMPARE(colour(*window, "Spherical", "Distance (mm) :"), orange);
    QCOMPARE(value(*window, "General Info", "Path Error :"), QStringLiteral("True"));
    QCOMPARE(colour(*window, "General Info", "Path Error :"), QColor(Qt::red));
    QCOMPARE(value(*window, "General Info", "Distance Error :"), QStringLiteral("True"));
    QCOMPARE(value(*window, "General Info", "Operation Mode :"), QStringLiteral("TrackIdle"));

    host->homeWithMode(0);
    // Homing takes simulated time. A tick before the task is back to 0 could read the tracker
    // while the beam is still broken.
    QVERIFY(host->advanceUntil([this] { return host->currentTask() == 0; }));
    tick();
    QCOMPARE(colour(*window, "ADM IFM Diagnosis", "True IFM :"), QColor(Qt::black));
    QCOMPARE(colour(*window, "Spherical", "Distance (mm) :"), QColor(Qt::black));
}

void TestDiagnosisWnd::pressureInPascals()
{
    // Set before the window opens, because the row is looked up by its label with "(Pa)" before
    // any refresh has run.
    host->pressureUnitValue = 1;
    QVERIFY(host->connectAndHome());
    open();
    QTreeWidgetItem *pressure = row(*window, 0, "Environmental", "Air Pressure (Pa) :");
    QVERIFY(pressure);
    REALTIME_INFO r;
    r.airPressure = 760.0f;
    window->updateValues(r);
    // 760 mmHg x 133.322 Pa, rounded to a float.
    QCOMPARE(pressure->text(0), QStringLiteral("Air Pressure (Pa) :"));
    // 760 x 133.322 is 101324.72. Floats of this size are 0.0078125 apart, and the nearest one is
    // 101324.71875, which shows as 101324.719 with three decimals.
    QCOMPARE(pressure->text(1), QStringLiteral("101324.719"));
}

void TestDiagnosisWnd::displayUnits()
{
    host->lengthUnitValue = 1;
    host->lengthFactorValue = 1.0 / 25.4;
    host->temperatureUnitValue = 1;
    host->temperatureFactorValue = 1.8;
    host->temperatureOffsetValue = 32.0;
    QVERIFY(host->connectAndHome());
    open();
    REALTIME_INFO r;
    r.distance = 254.0f;
    r.targetVelocity = 0.25f;
    r.azimuth = 10.0f;
    r.bodyTemperature = 0.0f;
    r.tubeTemperature = 100.0f;
    window->updateValues(r);
    // 254 mm x 1/25.4 = 10 inches. Inches get six decimals where millimetres get five, and the
    // azimuth and tube temperature follow that count although they are not lengths.
    QCOMPARE(value(*window, "Spherical", "Distance (inch) :"), QStringLiteral("10.000000"));
    QCOMPARE(value(*window, "Spherical", "Azimuth (deg) :"), QStringLiteral("10.000000"));
    // The velocity also gains a decimal, from four to five, but its number stays 0.25: the length
    // factor is not applied to it.
    QCOMPARE(value(*window, "General Info", "Target Velocity: "), QStringLiteral("0.25000"));
    // 0 x 1.8 + 32 = 32 for the body, and 100 x 1.8 + 32 = 212 for the tube. The body temperature
    // keeps its format without decimals.
    QCOMPARE(value(*window, "Environmental", "Body Temperature (F) :"), QStringLiteral("32"));
    QCOMPARE(value(*window, "ADM IFM Diagnosis", "Tube Temp (F) :"), QStringLiteral("212.000000"));

    // A unit changed while the window is open shows at the next refresh in the rewritten labels.
    host->lengthUnitValue = 0;
    host->lengthFactorValue = 1.0;
    // The same record is written again, so the change of label, number and decimals can only come
    // from the unit: 10.000000 inches turns back into 254.00000 mm.
    window->updateValues(r);
    QCOMPARE(value(*window, "Spherical", "Distance (mm) :"), QStringLiteral("254.00000"));
}

void TestDiagnosisWnd::failedFirstReadBuildsTheRowsAtTheFirstGoodRead()
{
    host->simulator().setAccessoryModel(ORV_MODEL_KIVO_PROBE);
    QVERIFY(host->connectAndHome());
    // Set after connecting, so the connection can't use the failures up. Opening the window takes
    // the first of the three and the two ticks below take the others, which makes the third tick
    // the first good read.
    host->simulator().failNextCall(QStringLiteral("getRTData"), ORV_ERR_TIMEOUT, 3);
    open();
    QVERIFY(!window->rowsBuilt());
    QVERIFY(rowsUnder(*window, 0).isEmpty());
    QCOMPARE(visibleRoots(*window), rootNames);   // nothing hidden before the rows exist
    tick();
    tick();   // two more failed reads: still nothing, no crash
    QVERIFY(rowsUnder(*window, 0).isEmpty());
    window->updateValues(REALTIME_INFO());   // a record with no rows to write changes nothing
    QVERIFY(rowsUnder(*window, 0).isEmpty());

    // This one refresh builds the rows, hides the roots that don't apply and fills in the values:
    // the operation mode checked below is there without another tick.
    tick();
    QVERIFY(window->rowsBuilt());
    QCOMPARE(visibleRoots(*window), (QStringList{"Tracker", "Kivo-Probe"}));
    QCOMPARE(rowsUnder(*window, 0).size(), 26);
    // Root 2 is "Kivo-Probe", with the nine rows listed for it in the accessory table.
    QCOMPARE(rowsUnder(*window, 2).size(), 9);
    QCOMPARE(value(*window, "General Info", "Operation Mode :"), QStringLiteral("Track"));
}

void TestDiagnosisWnd::failedModelReadIsAskedAgainWithTheRows()
{
    host->simulator().setAccessoryModel(ORV_MODEL_LUMOPROBE);
    QVERIFY(host->connectAndHome());
    host->simulator().failNextCall(QStringLiteral("getModel"), ORV_ERR_TIMEOUT);
    // With the first record failing too, no rows are built at opening. The tick then reads a good
    // record and has to ask for the model again, or the lumoProbe root would stay hidden.
    host->simulator().failNextCall(QStringLiteral("getRTData"), ORV_ERR_TIMEOUT);
    open();
    tick();
    QCOMPARE(visibleRoots(*window), (QStringList{"Tracker", "lumoProbe"}));

    // A model that cannot be read at all shows the tracker alone.
    window.reset();
    // Here the records can be read but the model fails twice, so the repeated question fails as
    // well. The window must then show the tracker's rows and not wait for a model.
    host->simulator().failNextCall(QStringLiteral("getModel"), ORV_ERR_TIMEOUT, 2);
    open();
    QCOMPARE(visibleRoots(*window), QStringList{"Tracker"});
}

void TestDiagnosisWnd::pauseAndResumeKeepTheRows()
{
    QVERIFY(host->connectAndHome());
    open();
    tick();
    const QStringList rowsBefore = rowsUnder(*window, 0);
    const QString stampBefore = value(*window, "General Info", "Time Stamp :");
    // Clears what opening may have asked for, so the two sounds compared at the end are those of
    // the two clicks below.
    SoundCue::clearRequested();
    auto *button = window->findChild<QPushButton *>(QStringLiteral("stopButton"));
    QVERIFY(button);

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!window->isRefreshing());
    QCOMPARE(button->text(), QStringLiteral("Pause < > Resume"));
    QCOMPARE(rowsUnder(*window, 0), rowsBefore);
    QCOMPARE(value(*window, "General Info", "Time Stamp :"), stampBefore);

    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(window->isRefreshing());
    tick();
    QCOMPARE(rowsUnder(*window, 0), rowsBefore);
    // The tick moves the simulated clock on, so a resumed window must show a later time stamp than
    // the one kept through the pause.
    QVERIFY(value(*window, "General Info", "Time Stamp :") != stampBefore);
    QCOMPARE(SoundCue::requested(), (QStringList{"ORV_Sound/Connected.wav", "ORV_Sound/Connected.wav"}));
}

// Closing the window hides it (the main window keeps it until the next one): nobody sees its
// values, so it stops asking the tracker for them until it shows again.
void TestDiagnosisWnd::closedWindowDoesNotPoll()
{
    QVERIFY(host->connectAndHome());
    open();
    window->show();
    QVERIFY(window->isPolling());
    window->close();
    // Two separate states are checked: isPolling() tells whether the window asks the tracker now,
    // isRefreshing() whether the user wants it to. Closing ends only the first, which is why
    // showing the window again can start it.
    QVERIFY(!window->isPolling());
    QVERIFY(window->isRefreshing());
    window->show();
    QVERIFY(window->isPolling());

    auto *button = window->findChild<QPushButton *>(QStringLiteral("stopButton"));
    QTest::mouseClick(button, Qt::LeftButton);   // paused: showing again does not resume
    window->close();
    window->show();
    QVERIFY(!window->isPolling());
}

void TestDiagnosisWnd::refreshRewritesOnlyWhatChanged()
{
    // With this model the tree has 26 + 9 = 35 rows, enough for more than 30 change signals at the
    // first refresh.
    host->simulator().setAccessoryModel(ORV_MODEL_KV360);
    QVERIFY(host->connectAndHome());
    open();
    // The spies listen to the tree's own model and are attached after the rows exist. Each
    // insertion they count would therefore come from a refresh.
    QAbstractItemModel *model = treeOf(*window)->model();
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);
    QTreeWidgetItem *stamp = row(*window, 0, "General Info", "Time Stamp :");
    REALTIME_INFO r;
    r.timeStamp = 1;
    window->updateValues(r);
    QVERIFY(changed.count() > 30);   // every value and colour at the first refresh
    changed.clear();
    window->updateValues(r);
    // An identical record must not touch a single cell, so neither texts nor colours may be set to
    // something else and back during a refresh.
    QCOMPARE(changed.count(), 0);
    r.timeStamp = 2;
    window->updateValues(r);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(inserted.count(), 0);
    // The same item pointer as before the refreshes: the row was updated in place and not replaced
    // by a new one with the same label.
    QCOMPARE(row(*window, 0, "General Info", "Time Stamp :"), stamp);
}

// The test class is declared in this source and not in a header, so its moc output has to be
// included below. Without it the class with Q_OBJECT would not link.
QTEST_MAIN(TestDiagnosisWnd)
#include "tst_diagnosiswnd.moc"
