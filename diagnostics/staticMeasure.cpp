#include "staticMeasure.h"

#include "AppVersion.h"
#include "DataWizard.h"
#include "GeneralCaptureExport.h"
#include "MessageBox.h"
#include "OperatorStep.h"
#include "ProcedureHost.h"
#include "SoundCue.h"
#include "staticIntro.h"
#include "ui_staticmeasure.h"

#include <orvinterface/CDevController.h>

#include <QAbstractButton>

namespace {

constexpr quint64 plainMask = 0x0000E01Dull;
constexpr quint64 drxMask = 0xF000E01Dull | (0x00000007ull << 32);
constexpr quint64 drxServiceMask = 0xF000E01Dull | (0x00000037ull << 32);

} // namespace

staticMeasure::staticMeasure(ProcedureHost *host, const staticIntro *intro)
    : DataMeasurePage(host)
    , ui(std::make_unique<Ui::staticMeasureClass>())
    , m_intro(intro)
    , m_buffer(host->device())
{
    ui->setupUi(this);
    ui->rt_value->setUnitHost(host);
    setWatermark(":/rsc/image/static_Measure.png");
    ui->rt_value->refreshUnit();
}

staticMeasure::~staticMeasure() = default;

void staticMeasure::setWatermark(const char *name)
{
    const QString picture = QString::fromLatin1(name);
    if (picture == m_watermark)
        return;
    m_watermark = picture;
    setPixmap(QWizard::WatermarkPixmap, QPixmap(picture));
}

void staticMeasure::setVisible(bool visible)
{
    DataMeasurePage::setVisible(visible);
    if (!visible) {
        if (dataWizard())
            dataWizard()->hideCustomButton();
        stopPolling();
        OperatorStep::ask(OperatorStep::pageLeft());
        return;
    }
    m_recordsCaptured = 0;
    m_loop.reset();
    offerCustomButton(tr("Trigger"), OwnButton::TakesAPoint);
    setBeamNote(QString());
    arm();
    startPolling(pollMs);
}

void staticMeasure::takeChoices()
{
    m_period = m_intro->averagingPeriod();
    m_points = m_intro->samplePoints();
    m_capacity = BeamCheckedRecords::roomFor(m_points);
    chooseMask();
}

bool staticMeasure::allocateCapture(QString *why)
{
    return m_buffer.allocate(m_checked.captureFields(), m_capacity, why);
}

void staticMeasure::chooseMask()
{
    unsigned long target = 0;
    if (CDevController(host()->device()).getTckTargetModelNum(target) != 0)
        target = 0;
    const bool drx = target == 340 || target == 380;
    const quint64 fileMask = !drx ? plainMask : host()->serviceMode() ? drxServiceMask : drxMask;
    m_checked = BeamCheckedRecords(fileMask);
}

void staticMeasure::arm()
{
    if (m_buffer.isNull())
        return;
    CDevController controller(host()->device());
    const int armed = controller.TrackerCapturingOperation(TCK_CAPTURE_TRIGGERED_AVERAGED, m_buffer.data(),
                                                           TCKDATAMASK(m_checked.captureMask()), m_capacity, m_period,
                                                           m_status, false);
    if (armed != 0) {
        m_buffer.release();
        showDeviceError(armed);
        return;
    }
    m_buffer.setArmed();
    m_recordsCaptured = 0;
    m_pointsTaken = 0;
    m_checked.reset();
}

// The points with a valid distance and those triggered whose record has not come in yet.
quint32 staticMeasure::pointsInOrOnTheirWay() const
{
    return m_pointsTaken > m_checked.invalid() ? m_pointsTaken - m_checked.invalid() : 0;
}

bool staticMeasure::wantsAnotherPoint() const
{
    return !runComplete() && pointsInOrOnTheirWay() < m_points && m_pointsTaken < m_capacity;
}

// Every point asked for has a valid distance, or the capture is full (spoiled records took its room).
bool staticMeasure::runComplete() const
{
    return m_points != 0 && m_checked.holdsEnough(m_points, m_recordsCaptured, m_capacity);
}

void staticMeasure::onCustomButton(int)
{
    if (!wantsAnotherPoint())
        return;
    const int result = host()->device()->TrackerCommandTrigger();
    if (result != 0) {
        showDeviceError(result);
        return;
    }
    m_loop.noteManualPoint();
    pointTaken();
    SoundCue::play(QStringLiteral("ORV_Sound/Triggered.wav"));
}

void staticMeasure::poll()
{
    const bool read = host()->device()->getRTData(m_info) == 0;
    showLive(m_info);
    readRecordsCaptured();
    const bool noDistance = !read || m_info.pathError || m_info.distanceError;
    const int stability = host()->stabilityTest(m_info.distance);
    const StableTargetLoop::Tick tick = m_loop.step(stability, noDistance, m_info.admIntensity);
    askForTheNextPoint();
    if (tick.trigger)
        triggerByItself();
    showPicture(tick.picture);
    showProgress();
}

// The automatic point needs the target moved to a new position and held still there: that is what
// the operator is asked, once the beam has held long enough for a point.
void staticMeasure::askForTheNextPoint()
{
    if (m_loop.pathClearCount() == StableTargetLoop::pathClearTicks + 1 && wantsAnotherPoint())
        OperatorStep::ask(OperatorStep::holdStill(host()->stabilityThreshold()));
}

// The automatic point: no sound. A refused one is not a point, and the page says why.
void staticMeasure::triggerByItself()
{
    if (!wantsAnotherPoint())
        return;
    const int result = host()->device()->TrackerCommandTrigger();
    if (result != 0) {
        setBeamNote(tr("The automatic point was refused: %1").arg(deviceErrorText(result)));
        return;
    }
    setBeamNote(QString());
    pointTaken();
}

// After the last point the operator is asked nothing more: the target stays where it was measured.
void staticMeasure::pointTaken()
{
    ++m_pointsTaken;
    OperatorStep::ask(wantsAnotherPoint() ? OperatorStep::pointTaken() : OperatorStep::allTaken());
}

// A spoiled record that comes in after the operator was told that every point is taken gives its
// point back: the operator is asked for the next one again.
void staticMeasure::readRecordsCaptured()
{
    const bool wanted = wantsAnotherPoint();
    FIFO_INFO fifo;
    if (CDevController(host()->device()).TrackerFIFOinformation(fifo) == 0)
        m_recordsCaptured = m_buffer.clamp(fifo.recordsCaptured);
    const unsigned leftOut = m_checked.invalid();
    m_checked.scan(m_buffer.data(), m_recordsCaptured);
    if (m_checked.invalid() != leftOut) {
        showLeftOut();
        if (!wanted && wantsAnotherPoint())
            OperatorStep::ask(OperatorStep::holdStill(host()->stabilityThreshold()));
    }
    followTheAsk();
}

void staticMeasure::showLeftOut()
{
    setBeamNote(tr("Points not counted, the beam having left the target while they were averaged: %1")
                    .arg(m_checked.invalid()));
}

void staticMeasure::showLive(const REALTIME_INFO &info)
{
    const int state = info.operationMode == ORV_MODE_TRACK && !info.distanceError ? 2 : 0;
    ui->rt_value->setValues(info.azimuth, info.elevation, float(double(info.distance) * host()->lengthFactor()), state);
    ui->rt_value->setDisplayMode(1);
}

void staticMeasure::showPicture(StableTargetLoop::Picture picture)
{
    switch (picture) {
    case StableTargetLoop::Picture::TakePoint: setWatermark(":/rsc/image/Static_TakePoint.PNG"); break;
    case StableTargetLoop::Picture::TargetWait: setWatermark(":/rsc/image/Static_TargetWait.PNG"); break;
    case StableTargetLoop::Picture::NextPosition: setWatermark(":/rsc/image/Static_NextPos.PNG"); break;
    case StableTargetLoop::Picture::Unchanged: break;
    }
}

// The count shows the points with a valid distance. Trigger waits while the points asked for are
// in or on their way.
void staticMeasure::showProgress()
{
    if (wizard())
        wizard()->button(QWizard::CustomButton1)->setEnabled(wantsAnotherPoint());
    if (!runComplete()) {
        ui->lineEdit->setText(QString::number(validPoints()));
        return;
    }
    if (m_loop.takingPoint()) {
        SoundCue::play(QStringLiteral("ORV_Sound/MeasureDone"));
        m_loop.clearTakingPoint();
    }
    ui->lineEdit->setStyleSheet(QStringLiteral("color:black;font-size:18px"));
    ui->lineEdit->setText(m_checked.valid() >= m_points
                              ? tr("Static data collection complete")
                              : tr("Static data collection complete: %1 points").arg(m_checked.valid()));
    setWatermark(":/rsc/image/static_data_finished.png");
}

void staticMeasure::releaseRecords()
{
    stopPolling();
    m_buffer.release();
}

bool staticMeasure::saveData()
{
    // Nothing recorded yet: the page stays with its capture armed, so points can still be taken.
    if (m_buffer.armed())
        readRecordsCaptured();
    if (validPoints() == 0) {
        MessageBox::warning(this, tr(appTitle), tr("No Static Measurement Data Collected."));
        return false;
    }
    // The poll rests while the file is chosen, so that no point is taken that the file would miss;
    // the capture stays armed. Saved or discarded, the records are released and the capture ends;
    // kept, the run goes on where it was.
    stopPolling();
    // The points asked for and no more: a valid record beyond them came from no trigger of this page.
    std::vector<GDATCAP_TYPE> points = m_checked.keptRecords(m_buffer.data(), m_recordsCaptured);
    points.resize(qMin<std::size_t>(points.size(), std::size_t(validPoints()) * m_checked.fileFields()));
    const RecordSaver::Outcome outcome = saveRecords(GeneralCaptureExport::request(
        host(), TCKDATAMASK(m_checked.fileMask()), m_checked.fileFields(), points.data(), validPoints()));
    if (outcome != RecordSaver::Outcome::Kept)
        return true;
    startPolling(pollMs);
    return false;
}

void staticMeasure::stopCollection()
{
    const int stopped = host()->device()->stopMeasure();
    if (stopped != 0) {
        showDeviceError(stopped);
        return;
    }
    m_buffer.markStopped();
    releaseRecords();
}
