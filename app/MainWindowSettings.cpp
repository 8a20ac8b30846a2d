/*
 * Carries the user's units, precision and SMR choice between the stored settings, the coordinate
 * display and the sampler, and decides which calibration actions the current user may start.
 * Loading fills the index members first and then derives the conversion factors from them; saving
 * reads the members back, but takes units and language from the configuration dialog if there is
 * one. The user-mode functions share administratorMode: the account check, enabling the
 * administrator actions and applying the mask each set it.
 */
#include "MainWindow.h"

#include "AppVersion.h"
#include "CoordinateDisplay.h"
#include "DataSampler.h"
#include "ProcedureMask.h"
#include "ProcedureRun.h"
#include "SettingsStore.h"
#include "Units.h"
#include "WaitDlg.h"
#include "configuration.h"
#include "convert_unit.h"
#include "customAdminSelection.h"
#include "loginDlg.h"
#include "defaultHome.h"
#include "ui_mainwindow.h"

#include <MessageBox.h>
#include <UserAccount.h>

#include <QStatusBar>

namespace {

constexpr int waitAnimationMs = 100;

} // namespace

// ---------------------------------------------------------------------------------------------
// Shared services.

int MainWindow::stabilityTest(float value)
{
    return stability.test(value, stableThreshold);
}

// Shows nothing without a connection. The overload that takes a period and a text asks just for
// the dialog, so it also serves before a connection stands.
void MainWindow::showWaitDialog()
{
    if (!isConnected() || !waitDialog)
        return;
    waitDialog->show();
    waitDialog->start(waitAnimationMs);
}

void MainWindow::showWaitDialog(int periodMs, QString text)
{
    if (!waitDialog)
        return;
    waitDialog->show();
    waitDialog->start(periodMs, text);
}

void MainWindow::hideWaitDialog()
{
    if (!waitDialog)
        return;
    waitDialog->stop();
    waitDialog->hide();
}

QStatusBar *MainWindow::mainStatusBar() const
{
    return ui->statusBar;
}

// Both pointers are written without a test, so neither may be null.
void MainWindow::temperatureConversion(double *factor, double *offset) const
{
    *factor = temperatureFactor;
    *offset = temperatureOffset;
}

void MainWindow::setDisplayPrecision(int decimals)
{
    ui->coordinates->setPrecision(decimals);
}

// ---------------------------------------------------------------------------------------------
// Settings and user mode.

void MainWindow::applyUnitFactors()
{
    // An index other than 0 or 1 leaves the earlier factor in force; the same goes for the
    // temperature below.
    if (lengthUnitIndex == 0)
        displayLengthFactor = 1.0;
    else if (lengthUnitIndex == 1)
        displayLengthFactor = convert_unit::inchesPerMillimetre;
    if (temperatureUnitIndex == 0) {
        temperatureFactor = 1.0;
        temperatureOffset = 0.0;
    } else if (temperatureUnitIndex == 1) {
        temperatureFactor = convert_unit::fahrenheitFactor;
        temperatureOffset = convert_unit::fahrenheitOffset;
    }
    ui->coordinates->setLengthUnit(lengthUnitIndex);
    // Without a sampler the factors stay in the members alone.
    if (sampler) {
        sampler->setDistanceScale(displayLengthFactor);
        sampler->setTemperatureTransform(temperatureFactor, temperatureOffset);
    }
}

void MainWindow::loadIniParameters()
{
    const StoredSettings stored = SettingsStore::load();
    languageIndex = stored.language;
    displayPrecision = stored.precision;
    siUnit = stored.siUnit;

    int length = stored.lengthUnit;
    int temperature = stored.temperatureUnit;
    int pressure = stored.pressureUnit;
    CDevController controller(device());
    // SI overrides the stored units: with length 1, temperature 1 and pressure 0 stored, the
    // indices become 0, 0 and 1. Without it, a stored pressure index of 1 still switches the
    // controller to SI.
    if (siUnit) {
        length = 0;
        temperature = 0;
        pressure = 1;
        controller.setSIUnit(true);
    } else if (pressure == 1) {
        controller.setSIUnit(true);
    }

    temperatureUnitIndex = temperature;
    homeSmr = stored.smrIndex;
    lengthUnitIndex = length;
    pressureUnitIndex = pressure;
    deviceType = stored.deviceType;
    // Reads the indices assigned above, so it has to follow them.
    applyUnitFactors();
    showSettingsInConfigDialog();
}

void MainWindow::saveIniParameters()
{
    StoredSettings settings;
    // A tracker type other than 1 is stored as 0.
    settings.deviceType = trackerType() == 1 ? 1 : 0;
    // After a load with SI on, the members hold the overridden units, so a save writes those and
    // not the ones stored before, unless the dialog's page says otherwise.
    settings.lengthUnit = lengthUnitIndex;
    settings.temperatureUnit = temperatureUnitIndex;
    settings.language = languageIndex;
    if (configDialog) {
        const Units *units = configDialog->unitsPage();
        settings.lengthUnit = units->lengthIndex();
        settings.temperatureUnit = units->temperatureIndex();
        // A language the page cannot show keeps the value it was loaded with.
        if (units->languageIndex() >= 0)
            settings.language = units->languageIndex();
    }
    settings.smrIndex = homeSmr;
    settings.precision = displayPrecision;
    settings.pressureUnit = pressureUnitIndex;
    settings.siUnit = siUnit;
    QString error;
    // Saved while the window closes: a status-bar message would never be seen.
    if (!SettingsStore::save(settings, &error))
        MessageBox::warning(this, tr(appTitle), tr("The settings could not be saved: %1").arg(error));
}

// Stores the answer as well as returning it: under an ordinary account a call also ends an
// administrator mode gained by login.
bool MainWindow::isBuiltInAdministrator()
{
    administratorMode = UserAccount::isBuiltInAdministrator();
    return administratorMode;
}

void MainWindow::applyStartupUserMode()
{
    if (isBuiltInAdministrator())
        enableAdministratorActions();
    else
        applyProcedureMask();
}

// ---------------------------------------------------------------------------------------------
// User modes: the built-in administrator, a logged-in administrator, a normal user by the mask.

void MainWindow::enableAdministratorActions()
{
    for (QAction *action : {ui->action_ADMLinear, ui->action_Qvc, ui->actionBirdbath, ui->actionCustom_Selection})
        action->setEnabled(true);
    administratorMode = true;
}

void MainWindow::applyProcedureMask()
{
    customMaskBits = ProcedureMask::stored();
    ProcedureMask::apply(customMaskBits, ui->action_ADMLinear, ui->action_Qvc, ui->actionBirdbath);
    // Stays enabled for a normal user, because adminCustomSelection itself turns away whoever is
    // not the built-in administrator.
    ui->actionCustom_Selection->setEnabled(true);
    administratorMode = false;
}

void MainWindow::startNormalUse()
{
    applyProcedureMask();
}

void MainWindow::resetAdminUse()
{
    // Asks UserAccount directly: isBuiltInAdministrator() would overwrite administratorMode and so
    // end the login that the message speaks of.
    if (administratorMode && !UserAccount::isBuiltInAdministrator()) {
        MessageBox::warning(this, tr(appTitle), tr("You are already running in Administrator mode."));
        return;
    }
    {
        loginDlg dialog(this);
        ProcedureRun::runModal(this, dialog);
    }
    // The outcome of the login is read from administratorMode, not from a return value of the
    // dialog.
    if (!administratorMode) {
        MessageBox::warning(this, tr(appTitle), tr("Authentication failure. Try again with correct Username and Password."));
        return;
    }
    enableAdministratorActions();
}

void MainWindow::adminCustomSelection()
{
    if (!isBuiltInAdministrator()) {
        MessageBox::warning(this, tr(appTitle), tr("You should be an administrator to choose custom actions."));
        return;
    }
    customAdminSelection dialog(this);
    ProcedureRun::runModal(this, dialog);
}

