/*
 * Sets up the main window's actions, keeps the Operations menu and the tray menu in step with
 * whether the window is shown, and takes the program down in order. The menus share the window's
 * own QAction objects, so a shortcut, a tip or a disabled state applies wherever an action
 * appears. Closing first goes through what may refuse, and saves the settings and releases objects
 * after that; a refusal therefore leaves the connection and the stored settings as they were.
 */
#include "MainWindow.h"

#include "ALCWizard.h"
#include "AdmVrfWzd.h"
#include "AppVersion.h"
#include "DataSampler.h"
#include "ProgramKey.h"
#include "ProvisionalValues.h"
#include "WaitDlg.h"
#include "configuration.h"
#include "ui_mainwindow.h"

#include <MessageBox.h>
#include <RegistryKey.h>
#include <SystemTray.h>

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QWindow>

#include <algorithm>

// ---------------------------------------------------------------------------------------------
// Shell: actions, tray menu, hide and show, closing.

void MainWindow::createActions()
{
    // The texts stay untranslated in the table: QT_TR_NOOP marks them for the translation tools,
    // and tr() looks them up in the loop that applies them.
    struct ActionTips
    {
        QAction *action;
        // Null where the action gets no shortcut here.
        const char *shortcut;
        const char *statusTip;
        const char *toolTip;   // null: the same as the status tip
    };
    const ActionTips table[] = {
        {ui->action_Connect, "Ctrl+C", QT_TR_NOOP("Connect to any ORV tracking device"), nullptr},
        {ui->action_Home, "F8", QT_TR_NOOP("Bring the tracking device to its Home position"), nullptr},
        {ui->action_Exit, "Ctrl+Q", QT_TR_NOOP("Exit the application"), nullptr},
        {ui->actionH_ide, "Ctrl+I", QT_TR_NOOP("Hide VeltarCAL-Pro application window"), nullptr},
        {ui->action_Show, nullptr, QT_TR_NOOP("Show VeltarCAL-Pro application window"), nullptr},
        {ui->actionHome_Manager, "Ctrl+M", QT_TR_NOOP("Open Home Manager"), nullptr},
        {ui->action_SwitchCooridinates, "Ctrl+Alt+S", QT_TR_NOOP("Switch Coordinates"), nullptr},
        {ui->action_Diagnosis, "Ctrl+D", QT_TR_NOOP("Open Diagnosis window"), nullptr},
        {ui->action_Configuration, "Ctrl+C", QT_TR_NOOP("System and Configuration"), nullptr},
        {ui->action_About, "F1", QT_TR_NOOP("About the ORV tracking device"), nullptr},
        {ui->action_ADMLinear, "Ctrl+L", QT_TR_NOOP("Start ADM Calibration"), nullptr},
        {ui->actionADM_Verify, "Ctrl+V", QT_TR_NOOP("Start ADM Calibration Verification"), nullptr},
        {ui->action_OnePointQVC, "Ctrl+P", QT_TR_NOOP("Start One Point QVC"), nullptr},
        {ui->actionOnePointFBCheck, "Ctrl+F", QT_TR_NOOP("Start Front-Back Sight Check"), nullptr},
        {ui->action_Qvc, "Ctrl+Shift+Q", QT_TR_NOOP("Start Quick Volumentric Calibration"), nullptr},
        {ui->actionSigmaMeasurement, "Ctrl+Shift+S", QT_TR_NOOP("Take Sigma Measurement"), nullptr},
        {ui->actionDynamic, "Ctrl+Shift+D", QT_TR_NOOP("Take Dynamic Measurement"), nullptr},
        {ui->actionTTL_On, "Ctrl+T", QT_TR_NOOP("Start TTL Data Collection"), nullptr},
        {ui->actionBasic, "Ctrl+R", QT_TR_NOOP("Generate Report"), nullptr},
        {ui->actionBirdbath, "Ctrl+B", QT_TR_NOOP("Start Birdbath Calibration"), nullptr},
        {ui->actionStatic_Measurement, "Ctrl+Shift+G", QT_TR_NOOP("Take Static Measurement"), nullptr},
        {ui->actionAbout_Software, "F2", QT_TR_NOOP("About VeltarCAL-Pro Software"), nullptr},
        {ui->actionADM_Verification, "Ctrl+V", QT_TR_NOOP("Start ADM Calibration Verification"), nullptr},
        {ui->actionOne_Point_QVC, "Ctrl+P", QT_TR_NOOP("Start One Point QVC"), nullptr},
        {ui->actionFront_Back_Sight_Check, "Ctrl+F", QT_TR_NOOP("Start Front-Back Sight Check"), nullptr},
        {ui->action_NormalUser, "Ctrl+N", QT_TR_NOOP("Operate as a Normal User"), nullptr},
        {ui->actionCustom_Selection, nullptr, QT_TR_NOOP("Choose options to enable or disable for the normal user"), nullptr},
        {ui->actionLogin, nullptr, QT_TR_NOOP("Logon to access administrator previlages"), nullptr},
        {ui->actionKivoProbe_Calibration, nullptr, QT_TR_NOOP("Open Probe Tip-offset calibration dialog"), nullptr},
        {ui->actionVirtual_Level, nullptr, QT_TR_NOOP("Perform Virtual Level"), nullptr},
        {ui->actionEncoder_Calib, nullptr, QT_TR_NOOP("Encoder Calibration"), nullptr},
        {ui->actionPID_Calibration, nullptr, QT_TR_NOOP("PID Calibration"), nullptr},
        {ui->actionRtdata, nullptr, QT_TR_NOOP("Realtime Data"), nullptr},
        {ui->actionLaseralign, nullptr, QT_TR_NOOP("Laser Alignment"), nullptr},
        {ui->actionDynamic_Data, nullptr, QT_TR_NOOP("Dynamic Data"), nullptr},
        {ui->actionTemperature_Comp, nullptr, QT_TR_NOOP("Temperature Comp"), nullptr},
        {ui->actionDiagnostic_Data, "Ctrl+Shift+A", QT_TR_NOOP("Take Diagnostic Data"),
         QT_TR_NOOP("Take Dynamic Diagnostic Measurement")},
        {ui->actionPRM_Recovery, "F3", QT_TR_NOOP("About PRM Recovery"), nullptr},
        {ui->actionProbe_Scanning, nullptr, QT_TR_NOOP("Start Probe Scanning"), nullptr},
        {ui->actionAbort_Task, nullptr, QT_TR_NOOP("Abort On-going Task"), nullptr},
        {ui->actionLanguageSettings, nullptr, QT_TR_NOOP("Open Language Settings"), nullptr},
    };
    for (const ActionTips &entry : table) {
        if (entry.shortcut)
            entry.action->setShortcut(QKeySequence(QString::fromLatin1(entry.shortcut)));
        entry.action->setStatusTip(tr(entry.statusTip));
        entry.action->setToolTip(tr(entry.toolTip ? entry.toolTip : entry.statusTip));
    }

    // Exit goes to close(), so it passes through closeEvent as the window's own close button does.
    // Home goes to homeAsked, which refuses while something holds the tracker, and not straight to
    // homeDevice. The service and alignment actions are wired in connectServiceActions and
    // connectAlignmentActions.
    connect(ui->action_Connect, &QAction::triggered, this, &MainWindow::connectDisconnect);
    connect(ui->action_Home, &QAction::triggered, this, &MainWindow::homeAsked);
    connect(ui->action_Exit, &QAction::triggered, this, &MainWindow::close);
    connect(ui->actionH_ide, &QAction::triggered, this, &MainWindow::hideWindow);
    connect(ui->action_Show, &QAction::triggered, this, &MainWindow::showWindow);
    connect(ui->action_SwitchCooridinates, &QAction::triggered, this, &MainWindow::switchCoordinates);
    connect(ui->actionAbort_Task, &QAction::triggered, this, &MainWindow::abortOngoingTask);
    connect(ui->action_ADMLinear, &QAction::triggered, this, &MainWindow::openADMLinear);
    connect(ui->actionADM_Verify, &QAction::triggered, this, &MainWindow::openADMVerify);
    connect(ui->actionADM_Verification, &QAction::triggered, this, &MainWindow::openADMVerify);
    connect(ui->actionTemperature_Comp, &QAction::triggered, this, &MainWindow::TempCompDlgStart);
    connect(ui->actionHome_Manager, &QAction::triggered, this, &MainWindow::openHomeManager);
    connect(ui->actionBasic, &QAction::triggered, this, &MainWindow::generateReport);
    connect(ui->action_About, &QAction::triggered, this, &MainWindow::aboutDlg);
    connect(ui->actionAbout_Software, &QAction::triggered, this, &MainWindow::call_aboutPlim);
}

// Needs trayMenu to exist. Adding an action does not hand over its ownership, so the menu can be
// cleared or destroyed and the actions live on. Exit is not in this list, which decides where
// updateGUI puts Show or Hide.
void MainWindow::fillTrayMenu()
{
    for (QAction *action : {ui->action_Connect, ui->action_Home, ui->action_Jog, ui->action_Show,
                            ui->action_AccSearch, ui->action_Configuration, ui->action_Diagnosis,
                            ui->action_Virtual_Level, ui->actionHome_Manager, ui->action_SwitchCooridinates,
                            ui->actionSigmaMeasurement, ui->actionBirdbath})
        trayMenu->addAction(action);
}

// Does nothing before the menu is made or after releaseOwnedObjects has dropped it, so callers
// need no check of their own.
void MainWindow::setTrayMenuEnabled(bool enabled)
{
    if (trayMenu)
        trayMenu->setEnabled(enabled);
}

// A missing menu counts as disabled.
bool MainWindow::trayMenuEnabled() const
{
    return trayMenu && trayMenu->isEnabled();
}

// Needs trayMenu to exist. Neither Show nor Hide is put back here: the next updateGUI() adds the
// one that fits, just before Exit.
void MainWindow::resetTrayMenuToBasics()
{
    trayMenu->clear();
    trayMenu->addAction(ui->action_Connect);
    trayMenu->addAction(ui->action_Configuration);
    trayMenu->addAction(ui->action_Exit);
}

void MainWindow::hideWindow()
{
    if (!SystemTray::isAvailable())
        return;   // without a tray nothing would bring the window back
    // updateGUI reads this flag and not isVisible(), so it is set before that call.
    windowVisible = false;
    hide();
    updateGUI();
}

void MainWindow::showWindow()
{
    windowVisible = true;
    show();
    updateGUI();
}

void MainWindow::updateGUI()
{
    QAction *offered = windowVisible ? ui->actionH_ide : ui->action_Show;
    QAction *withdrawn = windowVisible ? ui->action_Show : ui->actionH_ide;
    offered->setIcon(QIcon(windowVisible ? QStringLiteral(":/rsc/image/Hide_NonHighlighted.png")
                                         : QStringLiteral(":/rsc/image/Show_NonHighlighted.png")));
    for (QMenu *menu : {ui->menu_Operations, trayMenu.get()}) {
        if (!menu)
            continue;
        // Both come out before one goes in, so the menu ends up with exactly one of the pair, at
        // its proper place.
        menu->removeAction(withdrawn);
        menu->removeAction(offered);
        // Without Exit in the menu this is null, and insertAction then appends. A tray menu of
        // Connect, Configuration and Exit becomes Connect, Configuration, Hide, Exit while the
        // window is shown; after fillTrayMenu the action goes to the end instead.
        QAction *exit = menu->actions().contains(ui->action_Exit) ? ui->action_Exit : nullptr;
        menu->insertAction(exit, offered);
    }
}

// Three checks can refuse, in this order: records still offered for saving, the user's answer
// while connected, and a window that will not close. Windows that had closed before a later one
// refused stay closed. Without a connection the question, the saving and the release are skipped,
// but the other two checks still apply.
void MainWindow::closeEvent(QCloseEvent *event)
{
    if (serviceRecordsOffered()) {
        MessageBox::warning(this, tr(appTitle),
                            tr("The records of the data capture in the Dynamic Data window are offered for saving. "
                               "Save them or let them go there before you close VeltarCAL-Pro."));
        event->ignore();
        return;
    }
    if (connected
        && MessageBox::question(this, tr(appTitle), tr("You are about to close VeltarCAL-Pro. Is it Ok?"),
                                QMessageBox::Ok | QMessageBox::Cancel)
               != QMessageBox::Ok) {
        event->ignore();
        return;
    }
    // A window whose close the user has refused (a capture that would be lost) keeps the program.
    if (!closeOwnedWindows()) {
        event->ignore();
        return;
    }
    if (connected) {
        // An empty path is not written, so the one stored earlier remains.
        if (!lastFilePath.isEmpty()) {
            RegistryKey key(QString::fromLatin1(programRegistryKey));
            key.setValue(QStringLiteral("Path"), QFileInfo(lastFilePath).absoluteFilePath());
            key.sync();
        }
        // Stopped before the message boxes that may follow: their event loops would go on
        // delivering ticks to displayTick, which can start a home.
        displayTimer.stop();
        saveIniParameters();
    }
    // Comes after closeOwnedWindows, which has deleted the ADM wizards and so given them their
    // chance to put values back: what still stands now is what stays.
    tellValuesLeftInForce();
    if (connected)
        releaseOwnedObjects();
    event->accept();
    // Each refusal returns before this point, so a close that was turned down does not set the
    // flag.
    closeAccepted = true;
}

// A task started before the window appeared (the first connection) keeps its wait window in
// front of it.
void MainWindow::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!waitDialog)
        return;
    // The wait window blocks this window and those it opened: it stands for this one (shown
    // already, for the first connection, it blocks this window as soon as it shows).
    waitDialog->winId();
    // winId() has made the native window by now; before that, windowHandle() of the wait window
    // could be null.
    waitDialog->windowHandle()->setTransientParent(windowHandle());
    if (waitDialog->isVisible())
        waitDialog->raise();
}

// Every other window of the program closes with the main window, so that the event loop ends.
// The first that refuses ends it, with every window after it (the ADM wizards and the "Simulated
// tracker" window last of all) as it was.
bool MainWindow::closeOwnedWindows()
{
    // Guarded before the first close: a window may take others with it as it closes.
    QList<QPointer<QWidget>> windows;
    for (QWidget *window : windowsInClosingOrder())
        windows << window;
    for (const QPointer<QWidget> &window : qAsConst(windows)) {
        // A window destroyed along with an earlier one is null here, and one hidden meanwhile is
        // skipped. close() returns false when the window's own closeEvent ignored the event.
        if (window && window->isVisible() && !window->close())
            return false;
    }
    // Deleting cannot be refused or taken back, so it waits until the windows that may refuse have
    // closed.
    deleteAdmWizards();
    // The answer is not read: this window cannot hold the program back.
    if (simWindow && simWindow->isVisible())
        simWindow->close();
    return true;
}

// The shown windows that may ask before they close, those that ask first in front: a dialog over
// another window (a capture's own window), then windows opened by others before their openers.
// The ADM wizards go without asking (deleted, they put the tracker's values back), and with them
// the windows they opened.
QWidgetList MainWindow::windowsInClosingOrder() const
{
    const QWidgetList wizards = {admCalibrationWizard.get(), admVerificationWizard.get()};
    const auto ownedByWizard = [&wizards](const QWidget *window) {
        return std::any_of(wizards.begin(), wizards.end(), [window](const QWidget *wizard) {
            return wizard && (window == wizard || wizard->isAncestorOf(window));
        });
    };
    QWidgetList windows;
    // Hidden windows have nothing to ask. The wait window and the simulated tracker's window are
    // dealt with elsewhere: releaseOwnedObjects drops the first, and closeOwnedWindows closes the
    // second at its end.
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != this && window != waitDialog.get() && window != simWindow.get() && window->isVisible()
            && !ownedByWizard(window))
            windows << window;
    }
    // Counts the whole parent chain, across window borders: a window without a parent gives 0, a
    // child of the main window 1, a dialog on that child 2.
    const auto owners = [](const QWidget *window) {
        int count = 0;
        for (const QWidget *owner = window->parentWidget(); owner; owner = owner->parentWidget())
            ++count;
        return count;
    };
    // Modal windows come first whatever their depth: a modal dialog with 1 owner goes before a
    // modeless window with 2. Among equals in that, the deeper one goes first, and full ties keep
    // the order of topLevelWidgets(), since the sort is stable.
    std::stable_sort(windows.begin(), windows.end(), [&owners](const QWidget *a, const QWidget *b) {
        if (a->isModal() != b->isModal())
            return a->isModal();
        return owners(a) > owners(b);
    });
    return windows;
}

// Values that a procedure could not put back stay in force on the tracker after the program.
void MainWindow::tellValuesLeftInForce()
{
    QStringList held;
    for (const ProvisionalValues::Standing &standing : ProvisionalValues::standingOn(device())) {
        // A standing without a text for its values gets a general phrase, so that its line does
        // not end at the colon.
        const QString values = standing.valuesInForce.isEmpty() ? tr("the values of its run") : standing.valuesInForce;
        held << tr("%1: %2").arg(standing.procedure, values);
    }
    if (held.isEmpty())
        return;
    // Both texts go into one arg() call, which replaces the markers in a single pass: a percent
    // sign with a digit in a procedure's values is not taken for a marker.
    MessageBox::warning(this, tr(appTitle),
                        tr("The tracker keeps what these procedures could not put back, until it restarts or is "
                           "connected again (%1); its PRM file still holds its own values.\n%2")
                            .arg(ProvisionalValues::reconnectText(), held.join(QLatin1Char('\n'))));
}

// On the way through closeEvent the wizards have been deleted once already, so deleteAdmWizards
// must bear a second call. The windows that work on the tracker go before the sampler. The
// pointers reset here are null afterwards, which displayTick, the wait window's functions and
// setTrayMenuEnabled test for.
void MainWindow::releaseOwnedObjects()
{
    deleteAdmWizards();
    deleteServiceWindows();
    deleteDiagnosisWindow();
    sampler.reset();   // stopped and joined
    waitDialog.reset();
    // QSystemTrayIcon does not own a context menu given to it, so the icon goes first and is not
    // left pointing at a destroyed menu.
    trayIcon.reset();
    trayMenu.reset();
}

