/*
 * Builds the window from which a user plays the shop floor around the simulated tracker. Its
 * controls call slots, the slots call SimulatorControl, and the outcome comes back through
 * changed(), which renews the state lines, or through report(), which writes the status line.
 * While the window is shown, a timer reads the shop floor state again, since the target and the
 * waiting faults also change without the window. The simulated operator is reached through
 * functions given to setOperatorHooks(); until then its controls are disabled. The size methods
 * measure the content inside the scroll area, which must be laid out for that.
 */
#include "SimulatorWindow.h"

#include "SimulatedOperator.h"
#include "StateLine.h"
#include "TrackerErrorsTab.h"
#include "TypedNumber.h"

#include <MessageBox.h>
#include <ModalOwner.h>
#include <ScreenFit.h>
#include <orvinterface/ORVErrors.h>
#include <orvinterface/SimulatedClock.h>
#include <orvinterface/SimulatorControl.h>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

// The head's reach: azimuth, elevation (degrees) and distance (mm) a target can be placed at.
constexpr double azimuthLimitDeg = 270.0;
constexpr double elevationLowDeg = -60.0;
constexpr double elevationHighDeg = 79.0;
constexpr double nearestMm = 150.0;
constexpr double farthestMm = 80000.0;

struct Accessory
{
    ORVDEVICE_MODEL model;
    const char *name;
};

// QT_TRANSLATE_NOOP only marks the names for translation; createShopFloorTab() passes them through
// tr() when it fills the combo box. The first entry is the one chosen at the start.
constexpr Accessory kAccessories[] = {
    {ORV_MODEL_NONE, QT_TRANSLATE_NOOP("SimulatorWindow", "No accessory (SMR)")},
    {ORV_MODEL_KIVO_PROBE, QT_TRANSLATE_NOOP("SimulatorWindow", "Kivo-Probe")},
    {ORV_MODEL_KV360, QT_TRANSLATE_NOOP("SimulatorWindow", "KV-360")},
    {ORV_MODEL_DRX, QT_TRANSLATE_NOOP("SimulatorWindow", "DRX")},
    {ORV_MODEL_DRX2, QT_TRANSLATE_NOOP("SimulatorWindow", "DRX 2")},
    {ORV_MODEL_KS360, QT_TRANSLATE_NOOP("SimulatorWindow", "KS-360")},
    {ORV_MODEL_LUMOPROBE, QT_TRANSLATE_NOOP("SimulatorWindow", "lumoProbe")},
    {ORV_MODEL_LUMOPROBE2, QT_TRANSLATE_NOOP("SimulatorWindow", "lumoProbe 2")},
    {ORV_MODEL_KIVOSCAN3D, QT_TRANSLATE_NOOP("SimulatorWindow", "KivoScan3D")},
};

// How often the window looks at the shop floor: the operator, a walk or a home may have moved
// the target, and a fault asked for may have been used.
constexpr int watchMs = 250;

// A hidden window shown off screen for as long as it is measured: a show fills its lines and
// lays them out at their width, as the window will show.
class ShownOffScreen
{
public:
    explicit ShownOffScreen(QWidget &window)
        : m_window(window)
        , m_hidden(!window.isVisible())
    {
        // The show runs showEvent(), which fills the lines and starts the watch; the hide in the
        // destructor stops it again. A window already visible is left alone, and m_hidden
        // remembers which case it was.
        if (m_hidden) {
            m_window.setAttribute(Qt::WA_DontShowOnScreen);
            m_window.show();
        }
    }
    ~ShownOffScreen()
    {
        if (m_hidden) {
            m_window.hide();
            // Left set, the attribute would keep the next ordinary show off the screen too.
            m_window.setAttribute(Qt::WA_DontShowOnScreen, false);
        }
    }
    ShownOffScreen(const ShownOffScreen &) = delete;
    ShownOffScreen &operator=(const ShownOffScreen &) = delete;

private:
    QWidget &m_window;
    const bool m_hidden;
};

// The button is made without a parent; the layout it is added to gives it to the box that layout
// belongs to.
QPushButton *button(const QString &text, const char *objectName)
{
    auto *b = new QPushButton(text);
    b->setObjectName(QString::fromLatin1(objectName));
    return b;
}

} // namespace

SimulatorWindow::SimulatorWindow(CORVDevice *device, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_control(std::make_unique<orv::SimulatorControl>(device))
{
    setObjectName(QStringLiteral("simulatorWindow"));
    setWindowTitle(tr("Simulated tracker"));
    ModalOwner::keepApart(this);   // the shop floor goes on whatever the program asks

    m_scroll = new QScrollArea;
    m_scroll->setObjectName(QStringLiteral("simulatorScroll"));
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QWidget *content = createContent();
    m_scroll->setWidget(content);
    // As narrow as the content allows; where the window scrolls, its scroll bar takes the place
    // of the content's right margin first, and whatever more it needs comes on top.
    const int scrollBar = m_scroll->verticalScrollBar()->sizeHint().width();
    // With a scroll bar 14 pixels wide and a right margin of 9, 5 pixels are added to the
    // content's minimum; with a margin of 14 or more, none. The horizontal scroll bar is switched
    // off, so a narrower window would cut the content.
    m_scroll->setMinimumWidth(content->minimumSizeHint().width()
                              + std::max(0, scrollBar - content->layout()->contentsMargins().right()));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(QMargins());
    layout->addWidget(m_scroll);
    // Needs the check box and radio button that createContent() made. No operator hooks are set
    // yet, so only the walking state is read here.
    refreshFromTracker();
}

SimulatorWindow::~SimulatorWindow() = default;

// ---------------------------------------------------------------------------------------------
// Layout

// The tabs, and under them the lines on the shop floor's state and the last report.
QWidget *SimulatorWindow::createContent()
{
    auto *tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("simulatorTabs"));
    tabs->addTab(createTargetTab(), tr("Target"));
    tabs->addTab(createShopFloorTab(), tr("Shop floor"));
    m_errorsTab = new TrackerErrorsTab(*m_control);
    connect(m_errorsTab, &TrackerErrorsTab::reported, this, &SimulatorWindow::report);
    tabs->addTab(m_errorsTab, tr("Tracker errors"));
    tabs->addTab(createFaultsTab(), tr("Faults and clock"));

    m_targetState = new StateLine("targetStateLabel");
    m_faultState = new StateLine("faultStateLabel");
    m_status = new StateLine("simulatorStatus");
    // Needs the three lines made just above, since it sets the room each of them holds.
    keepRoomForTheLongestLines();
    // Only the interval is set here; showEvent() starts the watch and hideEvent() stops it.
    m_watch.setInterval(watchMs);
    connect(&m_watch, &QTimer::timeout, this, &SimulatorWindow::showShopFloorState);

    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    layout->addWidget(tabs);
    layout->addWidget(m_targetState);
    layout->addWidget(m_faultState);
    layout->addWidget(m_status);
    return content;
}

QSize SimulatorWindow::sizeHint() const
{
    // A scroll area's own hint stops at a few lines of text.
    const int width = m_scroll->widget()->sizeHint().width();
    // The height belongs to this width: the lines wrap, so the two cannot be chosen apart.
    return QSize(width, heightAt(width));
}

// The height the content takes at that width: its lines wrap into more rows on a narrower one.
int SimulatorWindow::heightAt(int width) const
{
    const QWidget *content = m_scroll->widget();
    const int height = content->heightForWidth(width);
    // heightForWidth() gives a negative value when the layout's height does not depend on its
    // width; the plain hint serves then.
    return height >= 0 ? height : content->sizeHint().height();
}

QWidget *SimulatorWindow::createTargetTab()
{
    auto *operatorBox = new QGroupBox(tr("Operator"));
    m_followProcedure = new QCheckBox(tr("Follow the procedure"));
    m_followProcedure->setObjectName(QStringLiteral("followProcedureCheck"));
    // Both controls stay disabled until setOperatorHooks() brings the functions they call.
    m_followProcedure->setEnabled(false);
    m_placeAsked = button(tr("Place where the page asks"), "placeAskedButton");
    m_placeAsked->setEnabled(false);
    m_askedStep = new StateLine("askedStepLabel");
    QStringList asks{tr("The page asks for nothing.")};
    for (const QString &step : SimulatedOperator::everyAskedText())
        asks << tr("The page asks: %1").arg(step);
    // The line holds room for the idle text and for the operator's asks with their widest indexes,
    // so a new step does not push the boxes below it about.
    m_askedStep->keepRoomFor(asks);
    showAskedStep(QString());
    // One control a row, here and below: the window stays narrow enough to stand beside the
    // main window's read-outs on a screen of common size.
    auto *operatorLayout = new QVBoxLayout(operatorBox);
    operatorLayout->addWidget(m_followProcedure);
    operatorLayout->addWidget(m_placeAsked, 0, Qt::AlignLeft);
    operatorLayout->addWidget(m_askedStep);
    connect(m_followProcedure, &QCheckBox::toggled, this, [this](bool on) {
        if (m_setFollowsProcedure)
            m_setFollowsProcedure(on);
    });
    connect(m_placeAsked, &QPushButton::clicked, this, [this] {
        if (m_placeNextAsked)
            m_placeNextAsked();
    });

    auto *placeBox = new QGroupBox(tr("Place the target"));
    m_nestSize = new QComboBox;
    m_nestSize->setObjectName(QStringLiteral("nestSizeCombo"));
    // The order of the items is the nest's index: placeInNest() sends the current row to the
    // control, and targetText() looks up the name of state.nest here. A new order would put the
    // target into another nest than the one named.
    m_nestSize->addItems({tr("1.5\" nest"), tr("0.5\" nest"), tr("7/8\" nest")});
    auto *intoNest = button(tr("Into the nest"), "placeInNestButton");
    m_azimuth = TypedNumber::field("azimuthEdit", tr("Azimuth, degrees"));
    m_elevation = TypedNumber::field("elevationEdit", tr("Elevation, degrees"));
    m_distance = TypedNumber::field("distanceEdit", tr("Distance, mm"));
    // The starting values stand for a target straight ahead, level and 2.5 m away, well within the
    // ranges that placeTarget() accepts.
    m_azimuth->setText(QStringLiteral("0"));
    m_elevation->setText(QStringLiteral("0"));
    m_distance->setText(QStringLiteral("2500"));
    auto *place = button(tr("Place"), "placeTargetButton");
    auto *placeLayout = new QFormLayout(placeBox);
    placeLayout->addRow(m_nestSize, intoNest);
    placeLayout->addRow(tr("Azimuth (deg)"), m_azimuth);
    placeLayout->addRow(tr("Elevation (deg)"), m_elevation);
    placeLayout->addRow(tr("Distance (mm)"), m_distance);
    placeLayout->addRow(QString(), place);
    connect(intoNest, &QPushButton::clicked, this, &SimulatorWindow::placeInNest);
    connect(place, &QPushButton::clicked, this, &SimulatorWindow::placeTarget);

    auto *handBox = new QGroupBox(tr("Target in hand"));
    auto *holdStill = new QRadioButton(tr("Hold still"));
    holdStill->setObjectName(QStringLiteral("holdStillRadio"));
    holdStill->setChecked(true);
    m_walk = new QRadioButton(tr("Walk along the beam"));
    m_walk->setObjectName(QStringLiteral("walkRadio"));
    auto *motion = new QButtonGroup(handBox);
    motion->addButton(holdStill);
    motion->addButton(m_walk);
    auto *breakBeamButton = button(tr("Break the beam"), "breakBeamButton");
    auto *restoreBeamButton = button(tr("Restore the beam"), "restoreBeamButton");
    auto *handLayout = new QGridLayout(handBox);
    handLayout->addWidget(holdStill, 0, 0);
    handLayout->addWidget(m_walk, 0, 1);
    handLayout->addWidget(breakBeamButton, 1, 0);
    handLayout->addWidget(restoreBeamButton, 1, 1);
    // One connection serves both radio buttons. The group is exclusive, so choosing to hold still
    // switches m_walk off and calls setWalking(false).
    connect(m_walk, &QRadioButton::toggled, this, &SimulatorWindow::setWalking);
    connect(breakBeamButton, &QPushButton::clicked, this, &SimulatorWindow::breakBeam);
    connect(restoreBeamButton, &QPushButton::clicked, this, &SimulatorWindow::restoreBeam);

    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(operatorBox);
    layout->addWidget(placeBox);
    layout->addWidget(handBox);
    layout->addStretch();
    return tab;
}

QWidget *SimulatorWindow::createShopFloorTab()
{
    auto *barBox = new QGroupBox(tr("Scale bar"));
    // An end a column, a coordinate a row.
    auto *barLayout = new QGridLayout(barBox);
    const QString coordinates[3] = {tr("Azimuth (deg)"), tr("Elevation (deg)"), tr("Distance (mm)")};
    // The first index is the end, the second the coordinate: azimuth, elevation, distance. The
    // defaults, m_barEnds and the values in placeScaleBar() keep the same order and must change
    // together.
    static const char *const names[2][3] = {{"barAzimuth1Edit", "barElevation1Edit", "barDistance1Edit"},
                                            {"barAzimuth2Edit", "barElevation2Edit", "barDistance2Edit"}};
    // Both ends are level and 3000 mm away, 20 degrees apart, so they stand 2 x 3000 x sin(10
    // deg), about 1041.9 mm, from each other.
    static const double defaults[2][3] = {{-10.0, 0.0, 3000.0}, {10.0, 0.0, 3000.0}};
    for (int i = 0; i < 3; ++i)
        barLayout->addWidget(new QLabel(coordinates[i]), i + 1, 0);
    for (int end = 0; end < 2; ++end) {
        barLayout->addWidget(new QLabel(tr("End %1").arg(end + 1)), 0, end + 1);
        for (int i = 0; i < 3; ++i) {
            m_barEnds[end][i] = TypedNumber::field(names[end][i], coordinates[i]);
            m_barEnds[end][i]->setText(TypedNumber::text(defaults[end][i]));
            // Row 0 and column 0 hold the headings, hence the added ones: the distance of the
            // second end lands in row 3, column 2.
            barLayout->addWidget(m_barEnds[end][i], i + 1, end + 1);
        }
    }
    auto *placeBar = button(tr("Place the scale bar"), "placeScaleBarButton");
    barLayout->addWidget(placeBar, 4, 0, 1, 3, Qt::AlignLeft);
    connect(placeBar, &QPushButton::clicked, this, &SimulatorWindow::placeScaleBar);

    auto *ttlBox = new QGroupBox(tr("Trigger pulses (TTL)"));
    m_pulseCount = new QSpinBox;
    m_pulseCount->setObjectName(QStringLiteral("ttlPulseCountSpin"));
    // The upper limit is also the count for which keepRoomForTheLongestLines() reserves the status
    // line, so a higher one needs more room there.
    m_pulseCount->setRange(1, 10000);
    m_pulseCount->setValue(10);
    auto *send = button(tr("Send"), "sendTtlPulsesButton");
    auto *ttlLayout = new QHBoxLayout(ttlBox);
    ttlLayout->addWidget(new QLabel(tr("Pulses")));
    ttlLayout->addWidget(m_pulseCount);
    ttlLayout->addWidget(send);
    connect(send, &QPushButton::clicked, this, &SimulatorWindow::sendTtlPulses);

    auto *equipmentBox = new QGroupBox(tr("Equipment"));
    m_accessory = new QComboBox;
    m_accessory->setObjectName(QStringLiteral("accessoryCombo"));
    // The model travels as the item's data, so chooseAccessory() does not depend on the order of
    // the rows.
    for (const Accessory &accessory : kAccessories)
        m_accessory->addItem(tr(accessory.name), int(accessory.model));
    auto *weather = new QCheckBox(tr("Weather station attached"));
    weather->setObjectName(QStringLiteral("weatherStationCheck"));
    weather->setChecked(true);
    auto *equipmentLayout = new QFormLayout(equipmentBox);
    equipmentLayout->addRow(tr("Accessory"), m_accessory);
    equipmentLayout->addRow(weather);
    // Connected after the combo box is filled: the first item added changes the current index from
    // -1 to 0, and chooseAccessory() would then report into a status line that createContent() has
    // not made yet. The check box above is ticked before its connection for the same reason.
    connect(m_accessory, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SimulatorWindow::chooseAccessory);
    connect(weather, &QCheckBox::toggled, this, &SimulatorWindow::setWeatherStation);

    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(barBox);
    layout->addWidget(ttlBox);
    layout->addWidget(equipmentBox);
    layout->addStretch();
    return tab;
}

QWidget *SimulatorWindow::createFaultsTab()
{
    // A press here does not make anything fail by itself. It arms a fault in the control, and the
    // fault line shows it as waiting until the matching call uses it up.
    auto *faultBox = new QGroupBox(tr("Faults"));
    auto *failTask = button(tr("Fail the next task"), "failNextTaskButton");
    auto *failUpload = button(tr("Fail the next PRM upload"), "failNextUploadButton");
    auto *failRead = button(tr("Fail the next parameter read"), "failNextReadButton");
    auto *failWrite = button(tr("Refuse the next parameter write"), "failNextWriteButton");
    auto *faultLayout = new QVBoxLayout(faultBox);
    faultLayout->addWidget(failTask);
    faultLayout->addWidget(failUpload);
    faultLayout->addWidget(failRead);
    faultLayout->addWidget(failWrite);
    connect(failTask, &QPushButton::clicked, this, &SimulatorWindow::failNextTask);
    connect(failUpload, &QPushButton::clicked, this, &SimulatorWindow::failNextUpload);
    connect(failRead, &QPushButton::clicked, this, &SimulatorWindow::failNextRead);
    connect(failWrite, &QPushButton::clicked, this, &SimulatorWindow::failNextWrite);

    auto *clockBox = new QGroupBox(tr("Clock"));
    m_clockSpeed = TypedNumber::field("clockSpeedEdit", tr("Simulated ms per real ms"));
    // The field starts with the speed the clock has now, which need not be 1.
    m_clockSpeed->setText(TypedNumber::text(simulatedClockSpeed()));
    auto *applySpeed = button(tr("Set the speed"), "applyClockSpeedButton");
    auto *clockLayout = new QHBoxLayout(clockBox);
    clockLayout->addWidget(new QLabel(tr("Speed x")));
    clockLayout->addWidget(m_clockSpeed);
    clockLayout->addWidget(applySpeed);
    connect(applySpeed, &QPushButton::clicked, this, &SimulatorWindow::applyClockSpeed);

    auto *trackerBox = new QGroupBox(tr("Tracker"));
    auto *fresh = button(tr("Fresh uncalibrated tracker"), "freshTrackerButton");
    auto *trackerLayout = new QVBoxLayout(trackerBox);
    trackerLayout->addWidget(fresh);
    connect(fresh, &QPushButton::clicked, this, &SimulatorWindow::freshTracker);

    auto *tab = new QWidget;
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(faultBox);
    layout->addWidget(clockBox);
    layout->addWidget(trackerBox);
    layout->addStretch();
    return tab;
}

// ---------------------------------------------------------------------------------------------
// The operator

void SimulatorWindow::setOperatorHooks(std::function<bool()> followsProcedure,
                                       std::function<void(bool)> setFollowsProcedure,
                                       std::function<void()> placeNextAsked)
{
    m_followsProcedure = std::move(followsProcedure);
    m_setFollowsProcedure = std::move(setFollowsProcedure);
    m_placeNextAsked = std::move(placeNextAsked);
    // The box needs both functions, one to show the operator's setting and one to change it; with
    // only one of them it stays disabled.
    m_followProcedure->setEnabled(m_followsProcedure && m_setFollowsProcedure);
    m_placeAsked->setEnabled(bool(m_placeNextAsked));
    // Shows the operator's present setting at once, without calling the setter just stored.
    refreshFromTracker();
}

// The function is asked at each press of the fresh tracker button. A text it returns is shown as
// the reason and stops the reset; an empty text lets it go on.
void SimulatorWindow::setFactoryResetGuard(std::function<QString()> refusal)
{
    m_factoryResetRefusal = std::move(refusal);
}

// An empty text means that nothing is asked, which is also what SimulatedOperator::stepAsked()
// sends when a page is left.
void SimulatorWindow::showAskedStep(const QString &text)
{
    m_askedStep->setText(text.isEmpty() ? tr("The page asks for nothing.") : tr("The page asks: %1").arg(text));
}

bool SimulatorWindow::opensAtStart()
{
    // Only "0", with or without blanks around it, keeps the window closed at the start. An unset
    // variable reads as an empty text and so opens it.
    return qEnvironmentVariable("VELTAR_SIM_PANEL").trimmed() != QLatin1String("0");
}

void SimulatorWindow::placeBeside(const QWidget *mainWindow, const QRect &bars, const QRect &readouts)
{
    const QScreen *screen = mainWindow->screen();
    if (!screen)
        return;
    const QMargins frame = ScreenFit::expectedFrame(ScreenFit::frameOf(*this), ScreenFit::frameOf(*mainWindow));
    // The three areas go in the order whole main window with its frame, bars, read-outs. The free
    // area of the main window's own screen bounds the placement.
    placeBeside(screen->availableGeometry(), {mainWindow->frameGeometry(), bars, readouts}, frame);
}

void SimulatorWindow::placeBeside(const QRect &screen, const WindowPlacement::MainWindowAreas &mainWindow,
                                  const QMargins &frame)
{
    // The geometry inside the frame: a window not shown yet is framed around it where it is put.
    setGeometry(geometryBeside(screen, mainWindow, frame));
}

// Finds the place in up to two passes, because the height depends on the width and the width is
// known only once the window is placed. It changes no geometry itself; placeBeside() applies the
// result.
QRect SimulatorWindow::geometryBeside(const QRect &screen, const WindowPlacement::MainWindowAreas &mainWindow,
                                      const QMargins &frame)
{
    // Must live until the return: heightAt() in the second pass measures the laid out lines as
    // well.
    const ShownOffScreen shown(*this);
    WindowPlacement::Wanted wanted{sizeHint(), minimumSizeHint().width()};
    QRect placed = WindowPlacement::beside(screen, mainWindow, wanted, frame);
    // If 420 pixels were wanted and 360 given, the lines wrap into more rows, so the height is
    // measured again at 360 and the placement repeated. The preferred width stays 420 in that
    // second pass.
    if (placed.width() != wanted.preferred.width()) {
        wanted.preferred.setHeight(heightAt(placed.width()));
        placed = WindowPlacement::beside(screen, mainWindow, wanted, frame);
    }
    return placed;
}

void SimulatorWindow::showEvent(QShowEvent *event)
{
    refreshFromTracker();
    // The watch ticks for the first time only after its interval, so the lines are filled here.
    // geometryBeside() relies on this too when it shows the window off screen to measure it.
    showShopFloorState();
    m_watch.start();
    QWidget::showEvent(event);
}

void SimulatorWindow::hideEvent(QHideEvent *event)
{
    m_watch.stop();
    QWidget::hideEvent(event);
}

// What the fields show: the tracker's present settings.
void SimulatorWindow::refreshFromTracker()
{
    if (m_followsProcedure) {
        // Without the blocker, setChecked() would emit toggled and hand the value just read back
        // to the operator's setter.
        const QSignalBlocker blocker(m_followProcedure);
        m_followProcedure->setChecked(m_followsProcedure());
    }
    // A toggled signal from here would run setWalking(), which sends the value back to the control
    // and clears the last report.
    const QSignalBlocker blocker(m_walk);
    m_walk->setChecked(m_control->operatorWalking());
}

void SimulatorWindow::report(const QString &text)
{
    m_status->setText(text);
    // The text is stamped with the number of procedures open when it was written;
    // procedureClosed() uses the stamp to tell whether the report has outlived its procedure.
    m_statusProcedures = m_openProcedures;
}

void SimulatorWindow::procedureOpened()
{
    ++m_openProcedures;
}

void SimulatorWindow::procedureClosed()
{
    // A close without an open before it leaves the count at 0.
    if (m_openProcedures > 0)
        --m_openProcedures;
    // A report made with two procedures open carries the stamp 2 and goes when one of them closes,
    // as 2 > 1. One made with none open carries 0 and outlasts each close. Clearing goes through
    // report(), so the stamp is renewed with the lower count.
    if (m_statusProcedures > m_openProcedures)
        report(QString());
}

// The lines hold the room of their longest texts from the start: the target walked at the far
// ends of the head's reach with the beam broken, every fault waiting, the longest reports.
void SimulatorWindow::keepRoomForTheLongestLines()
{
    orv::ShopFloorState farthest;
    // The negative limits give the longest numbers in the text: "-270.000" for the azimuth, and
    // "-60.000" rather than "79.000" for the elevation.
    farthest.azimuthDeg = -azimuthLimitDeg;
    farthest.elevationDeg = elevationLowDeg;
    farthest.distanceMm = farthestMm;
    farthest.walking = true;
    farthest.taskFailureWaiting = farthest.uploadFailureWaiting = farthest.readFailureWaiting = true;
    farthest.writeFailureWaiting = true;
    m_targetState->keepRoomFor({targetText(farthest)});
    m_faultState->keepRoomFor({faultText(farthest)});
    m_status->keepRoomFor({beamNotRestoredText(), ttlPulsesText(10000, 10000), TrackerErrorsTab::noneEditedText(),
                           TrackerErrorsTab::notKeptText(), TrackerErrorsTab::damagedFileText()});
}

// What is true of the shop floor now: where the target is, whether the beam holds it, and the
// faults still waiting for their call. A damaged file of the errors is told over the window once it
// is on the screen (the watch comes back to it), not while it is still being shown.
void SimulatorWindow::showShopFloorState()
{
    // One snapshot feeds both lines and the errors tab, so they describe the same moment.
    const orv::ShopFloorState state = m_control->shopFloorState();
    m_targetState->setText(targetText(state));
    m_faultState->setText(faultText(state));
    m_errorsTab->followReadings(state.errorsReadings);
    // windowHandle() is null until the window has a native one, so it is tested before the
    // exposure is asked.
    if (windowHandle() && windowHandle()->isExposed())
        m_errorsTab->reportDamagedErrorsFile();
}

QString SimulatorWindow::targetText(const orv::ShopFloorState &state) const
{
    const QString azimuth = QString::number(state.azimuthDeg, 'f', 3);
    const QString elevation = QString::number(state.elevationDeg, 'f', 3);
    const QString distance = QString::number(state.distanceMm, 'f', 1);
    QString where;
    // A nest index of 0 or more wins over walking, so the coordinates are left out for a target in
    // a nest. A negative index means that it is in none.
    if (state.nest >= 0)
        where = tr("The target rests in the %1.").arg(m_nestSize->itemText(state.nest));
    else if (state.walking)
        where = tr("The operator walks the target along the beam, now at azimuth %1 deg, elevation %2 deg, %3 mm.")
                    .arg(azimuth, elevation, distance);
    else
        where = tr("The target rests at azimuth %1 deg, elevation %2 deg, %3 mm.").arg(azimuth, elevation, distance);
    return where + QLatin1Char(' ') + (state.beamOnTarget ? tr("The beam holds it.") : tr("The beam is broken."));
}

QString SimulatorWindow::faultText(const orv::ShopFloorState &state)
{
    // The four flags are independent. With a task failure and a read failure waiting, the line
    // holds both sentences, separated by a blank.
    QStringList faults;
    if (state.taskFailureWaiting)
        faults << tr("The next task will fail.");
    if (state.uploadFailureWaiting)
        faults << tr("The next PRM upload will fail.");
    if (state.readFailureWaiting)
        faults << tr("The next parameter read will fail.");
    if (state.writeFailureWaiting)
        faults << tr("The next parameter write will be refused.");
    return faults.isEmpty() ? tr("No fault is waiting.") : faults.join(QLatin1Char(' '));
}

// After a change the state lines show, the last report would only repeat or contradict them.
void SimulatorWindow::changed()
{
    // Stamps the emptied status line with the present number of procedures, like any other report.
    report(QString());
    showShopFloorState();
}

// ---------------------------------------------------------------------------------------------
// The target

void SimulatorWindow::placeInNest()
{
    m_control->placeTargetInNest(m_nestSize->currentIndex());
    changed();
}

void SimulatorWindow::placeTarget()
{
    double azimuth = 0.0;
    double elevation = 0.0;
    double distance = 0.0;
    // The reading stops at the first field that is refused, so the target moves only when all
    // three values are within the head's reach.
    if (!TypedNumber::read(this, m_azimuth, {tr("Azimuth"), -azimuthLimitDeg, azimuthLimitDeg}, azimuth)
        || !TypedNumber::read(this, m_elevation, {tr("Elevation"), elevationLowDeg, elevationHighDeg}, elevation)
        || !TypedNumber::read(this, m_distance, {tr("Distance"), nearestMm, farthestMm}, distance))
        return;
    m_control->placeTargetAt(azimuth, elevation, distance);
    changed();
}

void SimulatorWindow::setWalking(bool walking)
{
    // The control gets the new state both when the walk starts and when it ends.
    m_control->setOperatorWalking(walking);
    changed();
}

void SimulatorWindow::breakBeam()
{
    m_control->breakBeam();
    changed();
}

void SimulatorWindow::restoreBeam()
{
    // Success shows in the target line through changed(). A refusal changes nothing there, so it
    // needs a report of its own.
    if (m_control->restoreBeam())
        changed();
    else
        report(beamNotRestoredText());
}

QString SimulatorWindow::beamNotRestoredText()
{
    return tr("The beam cannot be restored: the tracker is not connected, has no motor power or is turning.");
}

// ---------------------------------------------------------------------------------------------
// The shop floor

void SimulatorWindow::placeScaleBar()
{
    // All six values are read before the control is called: a refused distance at the second end
    // leaves the shop floor as it was.
    double values[2][3] = {};
    for (int end = 0; end < 2; ++end) {
        const QString which = tr("End %1").arg(end + 1);
        // The names carry the end, as in "End 2, distance", because the two columns hold fields of
        // the same kind.
        const TypedNumber::Range ranges[3] = {{tr("%1, azimuth").arg(which), -azimuthLimitDeg, azimuthLimitDeg},
                                       {tr("%1, elevation").arg(which), elevationLowDeg, elevationHighDeg},
                                       {tr("%1, distance").arg(which), nearestMm, farthestMm}};
        for (int i = 0; i < 3; ++i) {
            if (!TypedNumber::read(this, m_barEnds[end][i], ranges[i], values[end][i]))
                return;
        }
    }
    const double length = m_control->placeScaleBar(values[0][0], values[0][1], values[0][2], values[1][0],
                                                    values[1][1], values[1][2]);
    // The state lines are renewed directly and not through changed(), because the status line is
    // to carry the length the control returned.
    showShopFloorState();
    report(tr("A scale bar %1 mm long is placed.").arg(length, 0, 'f', 3));
}

void SimulatorWindow::sendTtlPulses()
{
    const int pulses = m_pulseCount->value();
    // The pulses are sent while the text is put together. The second number is the count that the
    // control returns, not the one asked for.
    report(ttlPulsesText(pulses, m_control->ttlPulses(pulses)));
}

// A text for one and one for more, each with its plural forms: the English words agree with the
// count, and a translation gives each count the form its language wants.
QString SimulatorWindow::ttlPulsesText(int pulses, int taken)
{
    // The test picks the source text and %n fills in the count: 1 pulse with no record gives "1
    // pulse sent, 0 records taken."
    const QString sent = pulses == 1 ? tr("%n pulse sent", nullptr, pulses) : tr("%n pulses sent", nullptr, pulses);
    const QString records =
        taken == 1 ? tr("%n record taken", nullptr, taken) : tr("%n records taken", nullptr, taken);
    // The second argument of tr() is a note for translators, who would otherwise see only two
    // placeholders; it is never shown.
    return tr("%1, %2.", "pulses sent, records taken").arg(sent, records);
}

void SimulatorWindow::chooseAccessory(int index)
{
    // The item data went in as an int and is cast back to the model here.
    m_control->setAccessoryModel(ORVDEVICE_MODEL(m_accessory->itemData(index).toInt()));
    report(tr("Accessory: %1.").arg(m_accessory->itemText(index)));
}

void SimulatorWindow::setWeatherStation(bool present)
{
    m_control->setWeatherStation(present);
    // The state lines say nothing about the equipment, so the change is confirmed by a report.
    report(present ? tr("The weather station is attached.") : tr("The weather station is removed."));
}

// ---------------------------------------------------------------------------------------------
// Faults, clock and a fresh tracker

void SimulatorWindow::failNextTask()
{
    // Arms a failing result for the next task; changed() then shows it in the fault line.
    m_control->forceNextTaskResult(false, ORV_ERR_TASK_FAILED);
    changed();
}

void SimulatorWindow::failNextUpload()
{
    m_control->failNextPrmUpload(ORV_ERR_PRM_WRITE);
    changed();
}

void SimulatorWindow::failNextRead()
{
    m_control->failNextRead(ORV_ERR_TIMEOUT);
    changed();
}

void SimulatorWindow::failNextWrite()
{
    // The write will be answered with the refusal code, whereas failNextRead() arms a timeout.
    m_control->failNextWrite(ORV_ERR_WRITE_REFUSED);
    changed();
}

void SimulatorWindow::applyClockSpeed()
{
    double speed = 1.0;
    // The range is 0.1 to 1000 simulated ms per real ms. At 10, a simulated wait of 250 ms takes
    // 25 real ms.
    if (!TypedNumber::read(this, m_clockSpeed, {tr("Clock speed"), 0.1, 1000.0}, speed))
        return;
    m_control->setClockSpeed(speed);
    // Sent after the control has the new speed, so a listener that asks the clock finds it in
    // force.
    emit clockSpeedChanged(speed);
    report(tr("The simulated clock runs x%1.").arg(TypedNumber::text(speed)));
}

void SimulatorWindow::freshTracker()
{
    // With no guard set the text is empty, which counts as permission. The guard comes before the
    // question, so the user is not asked about a reset that would be refused.
    const QString refused = m_factoryResetRefusal ? m_factoryResetRefusal() : QString();
    if (!refused.isEmpty()) {
        MessageBox::warning(this, windowTitle(), refused);
        return;
    }
    // No is the default button: the Enter key alone does not throw the calibration away.
    const auto answer = MessageBox::question(
        this, windowTitle(),
        tr("Replace the tracker's calibration with its factory values, give it the errors of a new tracker and "
           "remove its parameter file and the file of its errors?"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    QString error;
    // A failure ends here, before trackerMadeFresh() is sent, so listeners hear only of a reset
    // that took place.
    if (!m_control->resetToFactory(&error)) {
        MessageBox::critical(this, windowTitle(),
                             tr("The tracker keeps its calibration and its errors: a file of them cannot be removed (%1).")
                                 .arg(error));
        return;
    }
    // Listeners act before the fields are read again, so the window shows the settings as they
    // leave them.
    emit trackerMadeFresh();
    refreshFromTracker();
    report(tr("The tracker is fresh and uncalibrated."));
}
