// The main window's common dialogs: settings, home manager, report, about boxes, jog and target
// search.
#include "MainWindow.h"

#include "AboutDlg.h"
#include "ProcedureRun.h"
#include "QJogDlg.h"
#include "TrackerHold.h"
#include "Units.h"
#include "aboutPlim.h"
#include "configuration.h"
#include "defaultHome.h"
#include "homeManager.h"
#include "newreport.h"

#include <FileDialog.h>
#include <WindowRecall.h>

#include <orvinterface/CDevController.h>

#include <QMenu>
#include <QMutexLocker>
#include <QRadioButton>
#include <QStatusBar>

namespace {

constexpr int statusNoticeMs = 6000;

} // namespace

// ---------------------------------------------------------------------------------------------
// Settings dialog.

// Built once, after the window's first paint (it is not needed before) or when the connection or
// the user asks for it first, and shown with the window's settings.
void MainWindow::createConfigDialog()
{
    if (configDialog)
        return;
    configDialog = std::make_unique<configuration>(this);
    connect(configDialog->unitsPage(), &Units::emitcomboBox_3_currentIndexChanged, this,
            &MainWindow::on_comboBox_3_currentIndexChanged);
    QRadioButton *ifmOnly = configDialog->ifmOnlyButton();
    ifmOnly->setEnabled(false);
    ifmOnly->setChecked(false);
    ifmOnly->hide();
    showSettingsInConfigDialog();
}

void MainWindow::showSettingsInConfigDialog()
{
    if (!configDialog)
        return;
    configDialog->systemPage()->setDefaultValues(homeSmr, deviceType, stableThreshold, smrAdmOffset);
    configDialog->unitsPage()->setValues(lengthUnitIndex, temperatureUnitIndex, pressureUnitIndex, languageIndex, siUnit);
}

void MainWindow::on_comboBox_3_currentIndexChanged(int index)
{
    CDevController(device()).setSIUnit(index == 1);
}

void MainWindow::openConfig()
{
    openConfigDialogBasedOnPage(configuration::SystemPage);
}

void MainWindow::openLanguageSettingsPage()
{
    openConfigDialogBasedOnPage(configuration::UnitsPage);
}

void MainWindow::openConfigDialogBasedOnPage(int page_number)
{
    const ProcedureRun run(this, ProcedureRun::LockTray | ProcedureRun::NoProcedure);
    createConfigDialog();
    defaultHome *system = configDialog->systemPage();
    system->setErrorBand(stableThreshold);
    system->setADMOffset(smrAdmOffset);
    system->forgetModeChoice();
    configDialog->setPage(page_number);
    if (ProcedureRun::runModal(this, *configDialog) == QDialog::Accepted) {
        applyConfiguration();
        return;
    }
    system->setDefaultValues(homeSmr, deviceType, stableThreshold, smrAdmOffset);
    configDialog->unitsPage()->setValues(lengthUnitIndex, temperatureUnitIndex, pressureUnitIndex, languageIndex, false);
}

void MainWindow::applyConfiguration()
{
    const Units *units = configDialog->unitsPage();
    const defaultHome *system = configDialog->systemPage();

    lengthUnitIndex = units->lengthIndex();
    temperatureUnitIndex = units->temperatureIndex();
    applyUnitFactors();
    displayPrecision = lengthUnitIndex == 1 ? 4 : 3;

    if (system->directoryChosen()
        && !writeProgramKey({{QStringLiteral("Directory"), system->directoryPath()},
                             {QStringLiteral("Directory_Value"), 1}}))
        statusBar()->showMessage(tr("The working directory could not be stored."), longMessageMs);

    deviceType = system->deviceTypeIndex();
    pressureUnitIndex = units->pressureIndex();
    if (units->languageIndex() >= 0)
        languageIndex = units->languageIndex();
    dynamicAdmCode = system->dynamicAdmCode();
    {
        QMutexLocker lock(&taskMutex);
        stableThreshold = system->errorBand();
    }
    const QStringList notApplied = applyMeasuringSettings(*system);
    if (notApplied.isEmpty())
        return;
    // The pages show what is in force.
    configDialog->systemPage()->setDefaultValues(homeSmr, deviceType, stableThreshold, smrAdmOffset);
    configDialog->ifmOnlyButton()->setChecked(ifmOnlyOn);
    hold->refuses(this, tr("These settings are not applied while it runs: %1. The other settings are applied.")
                            .arg(notApplied.join(QStringLiteral(", "))));
}

// What changes what the tracker measures (its mode and power, the home SMR size, the ADM offset,
// the IFM-only mode) is applied only while nothing holds the tracker; the names of those that
// were chosen and not applied. What only changes how values show is applied in any case.
QStringList MainWindow::applyMeasuringSettings(const defaultHome &system)
{
    QStringList notApplied;
    const bool held = !hold->holder().isEmpty();
    // The mode box keeps its last choice: only a choice made in this opening is a command.
    if (system.modeChosen()) {
        if (held)
            notApplied << tr("the tracker's mode and power");
        else
            sendTrackerMode(system.modeIndex());
    }
    if (held && system.smrSizeIndex() != homeSmr)
        notApplied << tr("the home SMR size");
    else
        homeSmr = system.smrSizeIndex();
    if (!held)
        applyAdmOffset(system.admOffset());
    else if (system.admOffset() != smrAdmOffset)
        notApplied << tr("the ADM offset");
    if (!held)
        applyIfmOnly();
    else if (configDialog->ifmOnlyButton()->isChecked() != ifmOnlyOn)
        notApplied << tr("the IFM-only mode");
    return notApplied;
}

// Without a tracker the offset has nowhere to go (a connection starts from 0); any other refusal
// is shown, and the offset stays the one the tracker has.
void MainWindow::applyAdmOffset(float offset)
{
    const float previousOffset = smrAdmOffset;
    {
        QMutexLocker lock(&taskMutex);
        smrAdmOffset = offset;
    }
    const int offsetResult = orvDevice->setSMRADMOffset(smrAdmOffset);
    if (offsetResult != ORV_OK && offsetResult != ORV_ERR_NOT_CONNECTED) {
        orvDevice->DisplayORVErrorMessage(offsetResult);
        QMutexLocker lock(&taskMutex);
        smrAdmOffset = previousOffset;
    }
}

void MainWindow::sendTrackerMode(int modeIndex)
{
    switch (modeIndex) {
    case 1: orvDevice->SwitchToIdle(); break;
    case 2: orvDevice->SwitchToPosition(); break;
    case 3: orvDevice->PowerEnable(); break;
    case 4: orvDevice->PowerDisable(); break;
    case 5: orvDevice->IndexSearch(); break;
    case 6: orvDevice->AccSearch(); break;
    default: orvDevice->SwitchToTrack(); break;
    }
}

void MainWindow::applyIfmOnly()
{
    CDevController controller(device());
    QRadioButton *ifmOnly = configDialog->ifmOnlyButton();
    if (!ifmOnly->isChecked()) {
        controller.setIFMOnly(false);
        ifmOnlyOn = false;
        return;
    }
    if (controller.setIFMOnly(true) != ORV_OK) {
        statusBar()->showMessage(tr("Unknown issue with setting only IFM mode. Please try again later."), statusNoticeMs);
        ifmOnly->setChecked(false);
    } else {
        statusBar()->showMessage(tr("Only IFM Mode Enabled."), statusNoticeMs);
        ifmOnlyOn = true;
    }
}

void MainWindow::setPrmDirectory()
{
    const QString path = FileDialog::getExistingDirectory(this, tr("QFileDialog::getExistingDirectory()"),
                                                          QStringLiteral("/"));
    if (!writeProgramKey({{QStringLiteral("Directory"), path},
                          {QStringLiteral("Directory_Value"), path.isEmpty() ? 0 : 1}}))
        statusBar()->showMessage(tr("The working directory could not be stored."), longMessageMs);
}

// ---------------------------------------------------------------------------------------------
// Home manager, report, about boxes, jog.

// The home manager moves the tracker and keeps positions it measured: it starts as a procedure
// does.
void MainWindow::openHomeManager()
{
    if (!isConnected())
        return;
    const ProcedureRun run(this, ProcedureRun::LockTray | ProcedureRun::KeptWindow);
    if (!run.mayStart())
        return;
    if (!homeManagerDialog)
        homeManagerDialog = std::make_unique<homeManager>(dataSampler(), this, *hold);
    WindowRecall::bringBack(homeManagerDialog.get());
}

void MainWindow::generateReport()
{
    if (!isConnected())
        return;
    newreport report(this);
    dialogRunning = true;
    ProcedureRun::runModal(this, report);
    dialogRunning = false;
}

void MainWindow::on_push_report_clicked()
{
    generateReport();
}

void MainWindow::aboutDlg()
{
    if (!isConnected())
        return;
    AboutDlg box(this);
    ProcedureRun::runModal(this, box);
}

void MainWindow::call_aboutPlim()
{
    aboutPlim box(this);
    ProcedureRun::runModal(this, box);
}

void MainWindow::jog()
{
    if (!isConnected())
        return;
    if (!jogDialog)
        jogDialog = std::make_unique<QJogDlg>(this);
    ProcedureRun::runModal(this, *jogDialog);
}

void MainWindow::targetSearch()
{
    jog();
}
