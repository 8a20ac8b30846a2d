#pragma once

#include "WindowPlacement.h"

#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class CORVDevice;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class StateLine;
class TrackerErrorsTab;

namespace orv {
class SimulatorControl;
struct ShopFloorState;
}

// The "Simulated tracker" window: what the operator and the shop floor can do by hand to the
// simulated tracker behind a device (place and move the target, break the beam, set up a scale
// bar, trigger pulses, the accessory, the tracker's own errors, faults and the clock).
// The device must outlive the window.
class SimulatorWindow : public QWidget
{
    Q_OBJECT

public:
    explicit SimulatorWindow(CORVDevice *device, QWidget *parent = nullptr);
    ~SimulatorWindow() override;

    // The simulated operator behind the "Follow the procedure" check box and the "Place where
    // the page asks" button; both stay disabled until the hooks are set.
    void setOperatorHooks(std::function<bool()> followsProcedure, std::function<void(bool)> setFollowsProcedure,
                          std::function<void()> placeNextAsked);

    // Asked before the tracker is made fresh: why that must wait, or nothing when it may go on.
    void setFactoryResetGuard(std::function<QString()> refusal);

    // The window opens beside the main window at start unless VELTAR_SIM_PANEL is "0".
    static bool opensAtStart();

    // Places the window beside the main window, within its screen's available area, where its
    // frame never covers the main window's bars (title, menus, tool bar) and covers its read-outs
    // (their areas in screen coordinates) only when the screen leaves no other place
    // (WindowPlacement); shorter than it wants where the screen is too low, it scrolls.
    void placeBeside(const QWidget *mainWindow, const QRect &bars, const QRect &readouts);
    // The same on a screen of that available area, for a frame of those margins.
    void placeBeside(const QRect &screen, const WindowPlacement::MainWindowAreas &mainWindow, const QMargins &frame);

    // The whole of its content, unscrolled.
    QSize sizeHint() const override;

signals:
    // The user set the simulated clock's speed.
    void clockSpeedChanged(double speed);
    // The tracker went back to its factory values: nothing a procedure left in force remains.
    void trackerMadeFresh();

public slots:
    // The step the page asks of the operator now; none when empty.
    void showAskedStep(const QString &text);
    // A procedure's window opens or closes: what this window reported while it was open (the
    // pulses sent for it, a scale bar placed for it) goes when it closes.
    void procedureOpened();
    void procedureClosed();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Measures the window's content laid out as it will show (a hidden window is shown off screen
    // meanwhile).
    QRect geometryBeside(const QRect &screen, const WindowPlacement::MainWindowAreas &mainWindow,
                         const QMargins &frame);
    QWidget *createContent();
    int heightAt(int width) const;
    QWidget *createTargetTab();
    QWidget *createShopFloorTab();
    QWidget *createFaultsTab();
    void report(const QString &text);
    void keepRoomForTheLongestLines();
    void showShopFloorState();
    QString targetText(const orv::ShopFloorState &state) const;
    static QString faultText(const orv::ShopFloorState &state);
    static QString beamNotRestoredText();
    static QString ttlPulsesText(int pulses, int taken);
    void changed();
    void refreshFromTracker();

    void placeInNest();
    void placeTarget();
    void setWalking(bool walking);
    void breakBeam();
    void restoreBeam();
    void placeScaleBar();
    void sendTtlPulses();
    void chooseAccessory(int index);
    void setWeatherStation(bool present);
    void failNextTask();
    void failNextUpload();
    void failNextRead();
    void failNextWrite();
    void applyClockSpeed();
    void freshTracker();

    std::unique_ptr<orv::SimulatorControl> m_control;
    std::function<bool()> m_followsProcedure;
    std::function<void(bool)> m_setFollowsProcedure;
    std::function<void()> m_placeNextAsked;
    std::function<QString()> m_factoryResetRefusal;

    QScrollArea *m_scroll = nullptr;
    QCheckBox *m_followProcedure = nullptr;
    QPushButton *m_placeAsked = nullptr;
    StateLine *m_askedStep = nullptr;
    QComboBox *m_nestSize = nullptr;
    QLineEdit *m_azimuth = nullptr;
    QLineEdit *m_elevation = nullptr;
    QLineEdit *m_distance = nullptr;
    QRadioButton *m_walk = nullptr;
    QLineEdit *m_barEnds[2][3] = {};
    QSpinBox *m_pulseCount = nullptr;
    QComboBox *m_accessory = nullptr;
    TrackerErrorsTab *m_errorsTab = nullptr;
    QLineEdit *m_clockSpeed = nullptr;
    StateLine *m_targetState = nullptr;
    StateLine *m_faultState = nullptr;
    StateLine *m_status = nullptr;
    int m_openProcedures = 0;
    int m_statusProcedures = 0;   // procedures open when the status line was written
    QTimer m_watch;
};
