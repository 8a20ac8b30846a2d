// The settings dialog as the main window runs it: what OK applies, what Cancel restores, and the
// round trip through "Plimcal-4.ini".
#include "CoordinateDisplay.h"
#include "AcFormatLabel.h"
#include "MainWindowHarness.h"
#include "UserClicks.h"
#include "ModalDriver.h"
#include "SettingsInput.h"
#include "Units.h"
#include "configuration.h"
#include "convert_unit.h"
#include "defaultHome.h"

#include <FileDialog.h>
#include <MessageBox.h>
#include <RegistryKey.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTest>

#include <algorithm>

namespace {

// The tests read the chosen folder back from this key, under Directory and Directory_Value.
const QString programKey = QStringLiteral("HKEY_CURRENT_USER\\Software\\ORV Divavedud\\VeltarCal-Pro");
// The calls that a choice in the mode box can send, as the simulator's log names them. Checks that
// nothing was sent look for the whole list.
const QStringList modeCommands = {"SwitchToTrack", "SwitchToIdle", "SwitchToPosition", "PowerEnable",
                                  "PowerDisable", "IndexSearch", "AccSearch"};

// Picks the log entries of the given calls in the order they were made. The opening bracket
// belongs to the comparison, so that a name does not also match a longer one beginning with it. An
// entry reads like "setSIUnit(true) -> 0", with the arguments and the result.
QStringList callsNamed(orv::SimulatorControl &simulator, const QStringList &names)
{
    QStringList calls;
    for (const QString &call : simulator.callLog())
        if (std::any_of(names.begin(), names.end(), [&](const QString &name) { return call.startsWith(name + QLatin1Char('(')); }))
            calls << call;
    return calls;
}

// Finds a control by type and object name. A missing one ends the program, because a failed
// QVERIFY would only leave the helper and the caller would go on with a null pointer.
template <typename T>
T *part(QWidget *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("The settings dialog has no %s", name);
    return found;
}

using namespace SettingsInput;

// The texts a combo box offers, in their order, for checks of what can be chosen at all.
QStringList items(QWidget *dialog, const char *boxName)
{
    QComboBox *box = part<QComboBox>(dialog, boxName);
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Opens the settings through the Configuration action and lets `edit` act on the open dialog.
void runSettings(MainWindowHarness &h, std::function<void(QWidget *)> edit, const char *action = "action_Configuration")
{
    // The edit has to end the dialog itself; those in this file do it with OK, Cancel or close().
    // The tests read the variables their edits fill as soon as this returns.
    h.useSettings(std::move(edit), action);
}

// The device type the window passed to the tracker library's last Connect.
int deviceTypeOfLastConnect(MainWindowHarness &h)
{
    const QStringList calls = h.calls(QStringLiteral("Connect"));
    // Without any Connect in the log the text stays empty and the result is 0, the same as the
    // first device type, so callers connect first.
    const QString call = calls.isEmpty() ? QString() : calls.last();
    const QString arguments = call.mid(call.indexOf(QLatin1Char('(')) + 1);
    // The log writes the arguments with a comma and a space between them: the folder is number 0,
    // the device type number 1.
    return arguments.section(QStringLiteral(", "), 1, 1).toInt();
}

// The host's temperature conversion as the pages use it: factor and offset.
std::pair<double, double> temperatureConversion(const MainWindow *w)
{
    std::pair<double, double> conversion;
    // Celsius gives 1.0 and 0.0, Fahrenheit 1.8 and 32.0, so 20 degrees Celsius become 20 x 1.8 +
    // 32 = 68.
    w->temperatureConversion(&conversion.first, &conversion.second);
    return conversion;
}

int coordinateDecimals(MainWindowHarness &h)
{
    // Read from the first coordinate's label, so it tells what is on the screen and not merely
    // what the window has stored.
    return h.child<CoordinateDisplay>("coordinates")->valueLabel(0)->precision();
}

QVariant savedValue(const char *key)
{
    // The name is relative, so this reads the file in the current folder. What the dialog changed
    // is looked up after closeWindow, since the window writes its settings at its close.
    return QSettings(QStringLiteral("Plimcal-4.ini"), QSettings::IniFormat).value(QStringLiteral("Parameters/") + QString::fromLatin1(key));
}

// What the window took from a key of the settings file at its start.
int loadedSetting(MainWindowHarness &h, const QString &key)
{
    // Each key is looked up where its value takes effect: mostly in the window, for the language
    // on the units page, for the device in the last Connect, for the SI switch in the simulator.
    MainWindow *w = h.window();
    if (key == QLatin1String("Unit"))
        return w->lengthUnit();
    if (key == QLatin1String("SMR"))
        return w->homeSmrIndex();
    if (key == QLatin1String("Temperature"))
        return w->temperatureUnit();
    if (key == QLatin1String("Language"))
        return w->findChild<configuration *>()->unitsPage()->languageIndex();
    if (key == QLatin1String("Device"))
        return deviceTypeOfLastConnect(h);
    if (key == QLatin1String("Precision"))
        return w->precision();
    if (key == QLatin1String("Pressure"))
        return w->pressureUnit();
    if (key == QLatin1String("SIUnit"))
        return h.simulator().siUnit() ? 1 : 0;
    // A key added to the table without a branch here stops the run instead of passing unnoticed.
    qFatal("No setting %s", qPrintable(key));
}

void closeWindow(MainWindow *w)
{
    // Closing asks a question first, so the answer has to be ready before close() is called.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QVERIFY(w->close());
}

} // namespace

// Each test has a MainWindowHarness of its own. Starting values go into the settings file before
// the window is first used, because the window reads them at its start. The dialog is then worked
// through runSettings, and the outcome is read from the window, from the simulator with its call
// log, and after closeWindow from the settings file. Tests clear the call log after connecting
// where they judge the dialog's own calls.
class tst_Settings : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void cancelRestores();
    void closeButtonIsCancel();
    void modeCommandOnlyWhenChosen_data();
    void modeCommandOnlyWhenChosen();
    void systemValuesApplied();
    void anOffsetTheTrackerRefusesIsShown();
    void directoryChoice();
    void workingDirectoryWithoutTheSettingsDialog();
    void chosenDirectoryMovesNoFile();
    void siModeOffersOnlySiUnits();
    void unshowableLanguageIsKept();
    void valuesOutsideTheChoicesFallBack_data();
    void valuesOutsideTheChoicesFallBack();
    void deviceIsSavedFromTheTracker();
    void languageActionOpensTheUnitsPage();
    void trackerAddressIsShownOnly();
    void unwritableSettingsAreReportedAtClose();
};

void tst_Settings::roundTrip_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<bool>("fahrenheit");
    QTest::addColumn<QString>("pressure");
    QTest::addColumn<double>("lengthFactor");
    // The precision is not chosen in the dialog: it follows the length unit, 3 decimals for
    // millimetres and 4 for inches.
    QTest::addColumn<int>("precision");
    QTest::addColumn<double>("temperatureFactor");
    QTest::addColumn<double>("temperatureOffset");
    // Follows the pressure unit in the same way: Pascal turns the tracker's SI switch on, mmHg
    // turns it off.
    QTest::addColumn<bool>("siSwitch");

    QTest::newRow("mm, Celsius, mmHg") << "Millimeter" << false << "mmHg" << 1.0 << 3 << 1.0 << 0.0 << false;
    QTest::newRow("inch, Fahrenheit, Pa") << "Inch" << true << "Pascal" << convert_unit::inchesPerMillimetre << 4 << 1.8 << 32.0 << true;
    QTest::newRow("inch, Celsius, mmHg") << "Inch" << false << "mmHg" << convert_unit::inchesPerMillimetre << 4 << 1.0 << 0.0 << false;
    QTest::newRow("mm, Fahrenheit, Pa") << "Millimeter" << true << "Pascal" << 1.0 << 3 << 1.8 << 32.0 << true;
}

void tst_Settings::roundTrip()
{
    QFETCH(QString, length);
    QFETCH(bool, fahrenheit);
    QFETCH(QString, pressure);
    QFETCH(double, lengthFactor);
    QFETCH(int, precision);
    QFETCH(double, temperatureFactor);
    QFETCH(double, temperatureOffset);
    QFETCH(bool, siSwitch);

    MainWindowHarness h;
    // Inch with three decimals, as another run may have left it: kept until the first OK.
    h.setIniValue(QStringLiteral("Unit"), 1);
    h.setIniValue(QStringLiteral("Precision"), 3);
    // The dialog is not asked to change this one; it has to come through the OK and the save
    // unaltered.
    h.setIniValue(QStringLiteral("SMR"), 2);
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    // Inches alone would give 4, so this shows that the start takes the saved precision and does
    // not derive it from the unit.
    QCOMPARE(w->precision(), 3);
    QCOMPARE(w->homeSmrIndex(), 2);

    runSettings(h, [&](QWidget *dialog) {
        click(dialog, "pushButton_Units");
        choose(dialog, "comboBox", length);
        choose(dialog, "comboBox_3", pressure);
        click(dialog, fahrenheit ? "fahrenheit" : "centigrade");
        click(dialog, "okButton");
    });

    QCOMPARE(w->lengthFactor(), lengthFactor);
    QCOMPARE(w->precision(), precision);
    // The label has to follow too, not only the window's own number.
    QCOMPARE(coordinateDecimals(h), precision);
    QCOMPARE(temperatureConversion(w), std::make_pair(temperatureFactor, temperatureOffset));
    QCOMPARE(h.simulator().siUnit(), siSwitch);
    QCOMPARE(w->homeSmrIndex(), 2);

    closeWindow(w);
    // The file holds the position of the choice: 0 for millimetres, 1 for inches.
    QCOMPARE(savedValue("Unit").toInt(), length == QLatin1String("Inch") ? 1 : 0);
    QCOMPARE(savedValue("Temperature").toInt(), fahrenheit ? 1 : 0);
    QCOMPARE(savedValue("Pressure").toInt(), siSwitch ? 1 : 0);
    QCOMPARE(savedValue("Precision").toInt(), precision);
    QCOMPARE(savedValue("SMR").toInt(), 2);
    // The SI setting of the file is separate from the tracker's switch: it stays 0 even in the
    // rows where Pascal has turned the switch on.
    QCOMPARE(savedValue("SIUnit").toInt(), 0);

    // The next run starts with what was saved.
    MainWindowHarness next;
    // The saved values are carried over into the second harness's file before its window is used.
    // The full path leads to the first harness's file whichever folder is current now.
    for (const char *key : {"Unit", "Temperature", "Pressure", "Precision", "SMR"})
        next.setIniValue(QString::fromLatin1(key),
                         QSettings(h.workingFolder() + QStringLiteral("/Plimcal-4.ini"), QSettings::IniFormat)
                             .value(QStringLiteral("Parameters/") + QString::fromLatin1(key)));
    QCOMPARE(next.window()->lengthFactor(), lengthFactor);
    QCOMPARE(temperatureConversion(next.window()).first, temperatureFactor);
    QCOMPARE(next.window()->precision(), precision);
}

void tst_Settings::cancelRestores()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    // The calls made while connecting must not count as the dialog's.
    h.simulator().clearCallLog();

    // Both start with values that the checks below refuse, so an edit that never ran cannot pass.
    int decimalsWhileOpen = 0;
    bool siWhileOpen = false;
    runSettings(h, [&](QWidget *dialog) {
        click(dialog, "pushButton_Units");
        choose(dialog, "comboBox", QStringLiteral("Inch"));
        choose(dialog, "comboBox_3", QStringLiteral("Pascal"));
        click(dialog, "fahrenheit");
        click(dialog, "pushButton_System");
        choose(dialog, "comboSMRSize", QStringLiteral("0.5 Inch"));
        choose(dialog, "comboMode", QStringLiteral("Power Disable"));
        type(dialog, "lineEditErrorBand", QStringLiteral("0.25"));
        // Taken before Cancel, as the preview is gone once the dialog has closed.
        decimalsWhileOpen = coordinateDecimals(h);
        siWhileOpen = h.simulator().siUnit();
        click(dialog, "cancelButton");
    });

    QCOMPARE(decimalsWhileOpen, 4);   // the display follows the length unit at once
    QVERIFY(siWhileOpen);             // and the tracker the pressure unit
    QCOMPARE(coordinateDecimals(h), 3);
    QVERIFY(!h.simulator().siUnit());
    QCOMPARE(w->lengthFactor(), 1.0);
    QCOMPARE(temperatureConversion(w).first, 1.0);
    QCOMPARE(w->homeSmrIndex(), 0);
    QCOMPARE(w->stabilityThreshold(), 0.005f);
    // "Power Disable" was chosen but not confirmed, so no mode command may have gone out and the
    // power must still be on.
    QVERIFY(callsNamed(h.simulator(), modeCommands).isEmpty());
    QVERIFY(h.simulator().powerEnabled());

    // The dialog object outlives its closing. Its controls have to go back as well, or the next
    // opening would show the dropped choices and an OK there would apply them.
    configuration *dialog = w->findChild<configuration *>();
    QCOMPARE(part<QComboBox>(dialog, "comboBox")->currentText(), QStringLiteral("Millimeter"));
    QCOMPARE(part<QComboBox>(dialog, "comboBox_3")->currentText(), QStringLiteral("mmHg"));
    QVERIFY(part<QRadioButton>(dialog, "centigrade")->isChecked());
    QCOMPARE(part<QComboBox>(dialog, "comboSMRSize")->currentText(), QStringLiteral("1.5 Inch"));
    QCOMPARE(dialog->unitsPage()->temperatureIndex(), 0);
    QVERIFY(h.trayMenu()->isEnabled());
}

void tst_Settings::closeButtonIsCancel()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    // Starts as true, the value the check refuses, so that the edit has to have run.
    bool trayEnabledWhileOpen = true;
    runSettings(h, [&](QWidget *dialog) {
        trayEnabledWhileOpen = h.trayMenu()->isEnabled();
        click(dialog, "pushButton_Units");
        choose(dialog, "comboBox", QStringLiteral("Inch"));
        dialog->close();
    });
    QVERIFY(!trayEnabledWhileOpen);
    QVERIFY(h.trayMenu()->isEnabled());
    QCOMPARE(w->lengthUnit(), 0);
    QCOMPARE(w->findChild<configuration *>()->unitsPage()->lengthIndex(), 0);
}

void tst_Settings::modeCommandOnlyWhenChosen_data()
{
    QTest::addColumn<QString>("mode");   // empty: the box is not touched
    QTest::addColumn<QString>("command");
    // The box shows an entry from the start; an OK without touching it must not be taken as a
    // choice.
    QTest::newRow("untouched") << "" << "";
    QTest::newRow("Track") << "Track" << "SwitchToTrack";
    QTest::newRow("Idle") << "Idle" << "SwitchToIdle";
    QTest::newRow("Position") << "Position" << "SwitchToPosition";
    QTest::newRow("Power Enable") << "Power Enable" << "PowerEnable";
    QTest::newRow("Power Disable") << "Power Disable" << "PowerDisable";
    QTest::newRow("Index Search") << "Index Search" << "IndexSearch";
    QTest::newRow("Accessory Search") << "Accessory Search" << "AccSearch";
}

void tst_Settings::modeCommandOnlyWhenChosen()
{
    QFETCH(QString, mode);
    QFETCH(QString, command);
    MainWindowHarness h;
    h.simulator().setAccessoryModel(ORV_MODEL_KIVO_PROBE);
    QVERIFY(h.connectAndHome());
    h.simulator().clearCallLog();

    runSettings(h, [&](QWidget *dialog) {
        if (!mode.isEmpty()) {
            // Chosen away and back, so that "Track" is a choice too.
            choose(dialog, "comboMode", QStringLiteral("Accessory Search"));
            // Two choices are made but one command is expected: what is sent is the last choice,
            // not each step on the way. In the "Accessory Search" row both steps are the same
            // choice.
            choose(dialog, "comboMode", mode);
        }
        click(dialog, "pushButton_Units");
        // Gives the OK something to apply in the untouched row too, so that applying other
        // settings is shown to send no mode command.
        choose(dialog, "comboBox", QStringLiteral("Inch"));
        click(dialog, "okButton");
    });
    const QStringList sent = callsNamed(h.simulator(), modeCommands);
    if (command.isEmpty()) {
        QCOMPARE(sent, QStringList());
    } else {
        QCOMPARE(sent.size(), 1);
        QVERIFY2(sent.first().startsWith(command + QLatin1Char('(')), qPrintable(sent.first()));
    }

    // The box keeps the choice, but an OK in the next opening sends nothing again.
    h.simulator().clearCallLog();
    for (int i = 0; i < 3; ++i)
        h.advance();
    // Drops whatever was logged while the window went on for three steps, so that the list below
    // holds the second OK's calls alone.
    h.simulator().clearCallLog();
    runSettings(h, [&](QWidget *dialog) { click(dialog, "okButton"); });
    QCOMPARE(callsNamed(h.simulator(), modeCommands), QStringList());
}

void tst_Settings::systemValuesApplied()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    h.simulator().clearCallLog();
    QString shownBand;
    runSettings(h, [&](QWidget *dialog) {
        shownBand = part<QLineEdit>(dialog, "lineEditErrorBand")->text();
        choose(dialog, "comboSMRSize", QStringLiteral("0.875 Inch"));
        choose(dialog, "comboDevType", QStringLiteral("ZT"));
        type(dialog, "lineEditErrorBand", QStringLiteral("0.02"));
        // An offset of 0 is the value the tracker has already, and it is still sent once, as the
        // log check below shows.
        type(dialog, "lineEditSMROffset", QStringLiteral("0"));
        click(dialog, "okButton");
    });
    QCOMPARE(shownBand, QStringLiteral("0.005"));
    // The sizes are kept by position: "1.5 Inch" is 0 and "0.875 Inch" is 2. The same number is
    // handed to Home further down.
    QCOMPARE(w->homeSmrIndex(), 2);
    QCOMPARE(w->stabilityThreshold(), 0.02f);
    QCOMPARE(callsNamed(h.simulator(), {"setSMRADMOffset"}), QStringList({"setSMRADMOffset(0) -> 0"}));
    QCOMPARE(callsNamed(h.simulator(), {"setIFMOnly"}), QStringList({"setIFMOnly(false) -> 0"}));
    QVERIFY(!h.simulator().ifmOnly());

    // The next home uses the new SMR size; the device type waits for the next connection.
    h.simulator().clearCallLog();
    h.child<QAction>("action_Home")->trigger();
    // value(0) gives an empty text if no Home was logged, so the test fails with a comparison
    // instead of reading past the list.
    QCOMPARE(callsNamed(h.simulator(), {"Home"}).value(0), QStringLiteral("Home(2) -> 0"));

    // Error band and offset live for the run only; the band returns at the next connection.
    QVERIFY(h.runUntilHomed());
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QCOMPARE(h.pressDisconnect(), 0);
    QVERIFY(h.connectAndHome());
    QCOMPARE(w->stabilityThreshold(), 0.005f);
    // "ZT" is type 1. It shows up only here because the device type is an argument of Connect, and
    // this is the first Connect since the choice.
    QCOMPARE(deviceTypeOfLastConnect(h), 1);
}

void tst_Settings::anOffsetTheTrackerRefusesIsShown()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    // Makes the simulator refuse the next offset it is given; the box that follows has to be a
    // critical one.
    h.simulator().failNextCall(QStringLiteral("setSMRADMOffset"), ORV_ERR_INVALID_ARGUMENT);
    // Boxes from the connection would spoil the count below.
    MessageBox::clearShown();
    runSettings(h, [&](QWidget *dialog) {
        type(dialog, "lineEditSMROffset", QStringLiteral("7.5"));
        click(dialog, "okButton");
    });
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().icon, QMessageBox::Critical);
    QCOMPARE(h.simulator().smrAdmOffset(), 0.0f);
    QString shownOffset;   // the window keeps the offset the tracker has
    runSettings(h, [&](QWidget *dialog) {
        shownOffset = part<QLineEdit>(dialog, "lineEditSMROffset")->text();
        click(dialog, "cancelButton");
    });
    // Compared as a number, so the check does not depend on how many decimals the field shows.
    QCOMPARE(shownOffset.toFloat(), 0.0f);

    // Within the tracker's range the offset is taken without a word.
    MessageBox::clearShown();
    runSettings(h, [&](QWidget *dialog) {
        type(dialog, "lineEditSMROffset", QStringLiteral("2.5"));
        click(dialog, "okButton");
    });
    QVERIFY(MessageBox::shown().isEmpty());
    QCOMPARE(h.simulator().smrAdmOffset(), 2.5f);
}

void tst_Settings::directoryChoice()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    const QString chosen = h.workingFolder() + QStringLiteral("/prm");

    // Cancelling the folder dialog chooses nothing.
    runSettings(h, [&](QWidget *dialog) {
        // An empty answer stands for a cancelled folder dialog.
        FileDialog::setNextAnswer(QString());
        click(dialog, "chkDirPath");
        click(dialog, "okButton");
    });
    QVERIFY(!h.window()->findChild<configuration *>()->systemPage()->directoryChosen());
    // The OK after a cancelled choice must not even create the value in the registry.
    QVERIFY(!RegistryKey(programKey).contains(QStringLiteral("Directory_Value")));

    runSettings(h, [&](QWidget *dialog) {
        click(dialog, "chkDirPath");   // unchecks
        // Set after the first click, because that one merely unchecks the box; the second click
        // opens the folder dialog and uses the answer up.
        FileDialog::setNextAnswer(chosen);
        click(dialog, "chkDirPath");
        click(dialog, "okButton");
    });
    const RegistryKey key(programKey);
    QCOMPARE(key.value(QStringLiteral("Directory")).toString(), chosen);
    QCOMPARE(key.value(QStringLiteral("Directory_Value")).toInt(), 1);
}

void tst_Settings::workingDirectoryWithoutTheSettingsDialog()
{
    MainWindowHarness h;
    MainWindow *w = h.window();
    FileDialog::setNextAnswer(QStringLiteral("/data/tracker"));
    // Called on the window directly, with no settings dialog open, and the choice is stored at
    // once without an OK.
    w->setPrmDirectory();
    QCOMPARE(FileDialog::lastCaption(), QStringLiteral("QFileDialog::getExistingDirectory()"));
    QCOMPARE(RegistryKey(programKey).value(QStringLiteral("Directory")).toString(), QStringLiteral("/data/tracker"));
    QCOMPARE(RegistryKey(programKey).value(QStringLiteral("Directory_Value")).toInt(), 1);

    FileDialog::setNextAnswer(QString());
    w->setPrmDirectory();
    // Cancelling here is not the same as in the settings dialog: it clears the folder stored
    // before and sets Directory_Value back to 0.
    QCOMPARE(RegistryKey(programKey).value(QStringLiteral("Directory")).toString(), QString());
    QCOMPARE(RegistryKey(programKey).value(QStringLiteral("Directory_Value")).toInt(), 0);
}

// The folder chosen under Settings > System is kept, and nothing goes there: the tracker log and the
// settings file stay in the folder the program was started from, and the tracker is connected
// with that folder.
void tst_Settings::chosenDirectoryMovesNoFile()
{
    MainWindowHarness h;
    // The tracker's number names its log, so the file looked for at the end is 4321.log.
    h.simulator().setTrackerId(4321);
    QVERIFY(h.connectAndHome());
    QDir chosen(h.workingFolder() + QStringLiteral("/chosen"));
    // mkpath with a dot creates the folder the QDir itself stands for. It has to exist so that the
    // empty listing at the end means something.
    QVERIFY(chosen.mkpath(QStringLiteral(".")));
    runSettings(h, [&](QWidget *dialog) {
        FileDialog::setNextAnswer(chosen.path());
        click(dialog, "chkDirPath");
        click(dialog, "okButton");
    });
    QCOMPARE(RegistryKey(programKey).value(QStringLiteral("Directory")).toString(), chosen.path());

    MessageBox::setNextAnswer(QMessageBox::Ok);
    QCOMPARE(h.pressDisconnect(), 0);
    h.simulator().clearCallLog();
    QVERIFY(h.connectAndHome());
    // The part before the first comma is the call's name with the folder, so this compares the
    // folder given to the tracker library after the new choice.
    QCOMPARE(h.calls(QStringLiteral("Connect")).value(0).section(QStringLiteral(", "), 0, 0),
             QStringLiteral("Connect(%1").arg(h.workingFolder()));
    closeWindow(h.window());
    // One title line for each of the two connections: the second one still wrote to the log in the
    // working folder.
    QCOMPARE(h.readFile(QStringLiteral("4321.log")).count(QStringLiteral("Device connected at : ")), 2);
    QVERIFY(QFile::exists(QDir(h.workingFolder()).filePath(QStringLiteral("Plimcal-4.ini"))));
    QCOMPARE(chosen.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void tst_Settings::siModeOffersOnlySiUnits()
{
    MainWindowHarness h;
    h.setIniValue(QStringLiteral("SIUnit"), true);
    // Inches, Fahrenheit and mmHg are saved on purpose: each contradicts the SI setting and has to
    // give way to it.
    h.setIniValue(QStringLiteral("Unit"), 1);
    h.setIniValue(QStringLiteral("Temperature"), 1);
    h.setIniValue(QStringLiteral("Pressure"), 0);
    MainWindow *w = h.window();
    QCOMPARE(w->lengthUnit(), 0);
    QCOMPARE(w->temperatureUnit(), 0);
    // Pascal is position 1, so the saved 0 has been replaced, while millimetres and Celsius are
    // position 0.
    QCOMPARE(w->pressureUnit(), 1);
    QVERIFY(!callsNamed(h.simulator(), {"setSIUnit"}).isEmpty());   // made before any connection
    QVERIFY(h.connectAndHome());
    h.simulator().clearCallLog();

    QStringList lengths;
    QStringList pressures;
    bool fahrenheitOffered = true;
    runSettings(h, [&](QWidget *dialog) {
        click(dialog, "pushButton_Units");
        lengths = items(dialog, "comboBox");
        pressures = items(dialog, "comboBox_3");
        // isVisible is also false for a button on a page that is not shown, so the units page has
        // to be opened before this is asked.
        fahrenheitOffered = part<QRadioButton>(dialog, "fahrenheit")->isVisible();
        click(dialog, "cancelButton");
    });
    QCOMPARE(lengths, QStringList({"Millimeter"}));
    QCOMPARE(pressures, QStringList({"Pascal"}));
    QVERIFY(!fahrenheitOffered);
    // Cancel keeps Pascal shown and the tracker's SI units on throughout.
    QCOMPARE(part<QComboBox>(w->findChild<configuration *>(), "comboBox_3")->currentText(), QStringLiteral("Pascal"));
    // Cancel sets the saved pressure unit again, which gives this one call with true; a false at
    // any moment would show in the list.
    QCOMPARE(callsNamed(h.simulator(), {"setSIUnit"}), QStringList({"setSIUnit(true) -> 0"}));
    QVERIFY(h.simulator().siUnit());

    closeWindow(w);
    QCOMPARE(savedValue("SIUnit").toInt(), 1);
    // The units forced at the start are saved in place of the old ones: the file said 1 for the
    // length unit and now says 0.
    QCOMPARE(savedValue("Unit").toInt(), 0);
    QCOMPARE(savedValue("Pressure").toInt(), 1);
}

void tst_Settings::unshowableLanguageIsKept()
{
    MainWindowHarness h;
    h.setIniValue(QStringLiteral("Language"), 3);   // a translation the page does not offer
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    // -1 means that no entry is chosen. The OK below must not take that for a choice and write it
    // over the saved 3.
    QCOMPARE(w->findChild<configuration *>()->unitsPage()->languageIndex(), -1);
    runSettings(h, [&](QWidget *dialog) { click(dialog, "okButton"); });
    closeWindow(w);
    QCOMPARE(savedValue("Language").toInt(), 3);
}

void tst_Settings::valuesOutsideTheChoicesFallBack_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");   // the text in the settings file
    QTest::addColumn<int>("taken");        // what the window uses and writes back at its close

    // For each key the texts that must be refused and the value used instead. They cover numbers
    // just outside the range, numbers far off, and text that is no whole number. SMR holds a
    // position, so "1.5" is refused although a size of that name exists; Precision takes 3 and 4,
    // so 2 and 5 are refused.
    const struct
    {
        const char *key;
        QStringList wrong;
        int fallback;
    } keys[] = {
        {"Unit", {"2", "-1", "inch"}, 0},
        {"SMR", {"3", "-1", "1.5"}, 0},
        {"Temperature", {"2", "F"}, 0},
        {"Language", {"99", "-5", "zh"}, 0},
        {"Device", {"2", "ZT"}, 0},
        {"Precision", {"999999", "-5", "2", "5", "3.5", "three"}, 3},
        {"Pressure", {"2", "Pa"}, 0},
        {"SIUnit", {"maybe", "2", "-1"}, 0},
    };
    // Makes one row for each wrong text, named like "Unit=2", so that a failure tells the key and
    // the text.
    for (const auto &k : keys)
        for (const QString &wrong : k.wrong)
            QTest::addRow("%s=%s", k.key, qPrintable(wrong)) << QString::fromLatin1(k.key) << wrong << k.fallback;
    // Within the choices a value is taken as it stands.
    QTest::newRow("Precision=4") << "Precision" << "4" << 4;
    // The highest position the box offers, next to the 3 that is refused above.
    QTest::newRow("SMR=2") << "SMR" << "2" << 2;
    QTest::newRow("SIUnit=true") << "SIUnit" << "true" << 1;
    QTest::newRow("SIUnit=1") << "SIUnit" << "1" << 1;
}

// A value of the settings file outside what the settings dialog offers (out of range, or no number
// at all) is not used: the window starts with the key's default and writes that back at its close.
void tst_Settings::valuesOutsideTheChoicesFallBack()
{
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(int, taken);
    MainWindowHarness h;
    h.setIniValue(key, stored);
    // The connection is needed for the Device rows, whose value is read from the arguments of
    // Connect.
    QVERIFY(h.connectAndHome());
    QCOMPARE(loadedSetting(h, key), taken);
    closeWindow(h.window());
    // Compared as text, so the file must hold the number itself: a stored "true" comes back as
    // "1", a refused "inch" as "0".
    QCOMPARE(savedValue(qPrintable(key)).toString(), QString::number(taken));
}

void tst_Settings::deviceIsSavedFromTheTracker()
{
    MainWindowHarness h;
    // The tracker reports a type that differs from the one the window connects with, so the two
    // can be told apart below.
    h.simulator().setTrackerTypeName(QStringLiteral("ZandorTracker"));
    QVERIFY(h.connectAndHome());
    runSettings(h, [&](QWidget *dialog) {
        click(dialog, "pushButton_Units");
        choose(dialog, "comboLanguage", QStringLiteral("Chinese"));
        click(dialog, "okButton");
    });
    // The choice of the dialog is kept: the next connection is for a tracker of the first type.
    MessageBox::setNextAnswer(QMessageBox::Ok);
    QCOMPARE(h.pressDisconnect(), 0);
    QVERIFY(h.connectAndHome());
    QCOMPARE(deviceTypeOfLastConnect(h), 0);
    closeWindow(h.window());
    // The file gets the type the tracker reported, 1, although the connection just before was made
    // with the dialog's 0.
    QCOMPARE(savedValue("Device").toInt(), 1);
    QCOMPARE(savedValue("Language").toInt(), 1);
}

void tst_Settings::languageActionOpensTheUnitsPage()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    QWidget *shownPage = nullptr;
    QString address;
    runSettings(h, [&](QWidget *dialog) {
        // Read before any page button is clicked: the action itself has to bring up the units
        // page.
        shownPage = part<QStackedWidget>(dialog, "stackedWidget")->currentWidget();
        address = part<QLineEdit>(dialog, "lineEdit_defaultTrackerIP")->text();
        click(dialog, "cancelButton");
    }, "actionLanguageSettings");
    QCOMPARE(shownPage, static_cast<QWidget *>(h.window()->findChild<configuration *>()->unitsPage()));
    QCOMPARE(address, QStringLiteral("192.168.0.170"));
    // The dialog is closed by now, so isVisible would be false for any of its controls; isHidden
    // tells that this button was hidden itself.
    QVERIFY(h.window()->findChild<configuration *>()->ifmOnlyButton()->isHidden());
}

// The address of the connected tracker is shown, not taken: what is typed there changes nothing.
void tst_Settings::trackerAddressIsShownOnly()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    QString shown;
    runSettings(h, [&](QWidget *dialog) {
        type(dialog, "lineEdit_defaultTrackerIP", QStringLiteral("10.1.2.3"));
        // Read after the typing and before the OK, so it shows whether the field took the keys at
        // all.
        shown = part<QLineEdit>(dialog, "lineEdit_defaultTrackerIP")->text();
        click(dialog, "okButton");
    });
    QCOMPARE(shown, QStringLiteral("192.168.0.170"));
}

void tst_Settings::unwritableSettingsAreReportedAtClose()
{
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    // Shown first, so that the last check can tell a closed window from one that was never open.
    w->show();
    // A folder where the settings file belongs: no user, root included, can write the file.
    QDir folder(h.workingFolder());
    // The file has to go before a folder can take its name, and this has to come after the
    // connection, which writes it.
    folder.remove(QStringLiteral("Plimcal-4.ini"));   // written at connect (the tracker address)
    QVERIFY(folder.mkdir(QStringLiteral("Plimcal-4.ini")));
    MessageBox::clearShown();
    closeWindow(w);
    QCOMPARE(MessageBox::shown().size(), 2);   // the close question, then the warning
    QVERIFY2(MessageBox::lastText().startsWith(QStringLiteral("The settings could not be saved: ")),
             qPrintable(MessageBox::lastText()));
    QVERIFY(MessageBox::lastText().contains(QStringLiteral("Plimcal-4.ini")));
    // A failed save is reported but does not keep the window open.
    QVERIFY(!w->isVisible());
}

QTEST_MAIN(tst_Settings)
#include "tst_settings.moc"
