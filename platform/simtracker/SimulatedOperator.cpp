#include "SimulatedOperator.h"

#include <orvinterface/ORVRecords.h>
#include <orvinterface/SimulatorControl.h>

#include <cmath>
#include <utility>

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;

// Where the pairs of birdbath targets stand: one line through the tracker, in this direction.
constexpr double kPairAzimuthDeg = 30.0;
// The outside pair lies beyond the tracker on that line; the inside pair on either side of it,
// the same length apart.
constexpr double kOutsideNearMm = 1500.0;
constexpr double kPairLengthMm = 1500.0;
// The scale bar stands crosswise this far in front of the tracker: its ends are seen 90 degrees apart.
constexpr double kScaleBarDepthMm = 500.0;
// A thermal run wants the target between 500 and 1000 mm in front of the tracker, level with it.
constexpr double kThermalStationMm = 750.0;
// A target this near the place the page asks for stands there.
constexpr double kInPlaceMm = 0.5;

void polar(double azimuthDeg, double elevationDeg, double distanceMm, double xyz[3])
{
    const double az = azimuthDeg * kDegToRad;
    const double el = elevationDeg * kDegToRad;
    xyz[0] = distanceMm * std::cos(el) * std::cos(az);
    xyz[1] = distanceMm * std::cos(el) * std::sin(az);
    xyz[2] = distanceMm * std::sin(el);
}

// Tasks that turn the head: a target moved meanwhile would break the beam.
bool headTurns(int task)
{
    return task == ORV_TASK_HOME || task == ORV_TASK_JOG_BY || task == ORV_TASK_JOG_TO
           || task == ORV_TASK_TARGET_SEARCH || task == ORV_TASK_BACKSIGHT_CHECK;
}

bool isPair(SimulatedOperator::Ask what)
{
    using Ask = SimulatedOperator::Ask;
    return what == Ask::OutsideTarget || what == Ask::InsideTarget || what == Ask::ScaleBarEnd;
}

} // namespace

SimulatedOperator::SimulatedOperator(CORVDevice *device, QObject *parent)
    : QObject(parent)
    , simulator(std::make_unique<orv::SimulatorControl>(device))
{
    // The operator stands in for the tracker's scripted operator, whether it follows or not:
    // not following, the target stays where the user put it, a home too finds it there.
    simulator->setScriptedOperator(false);
    simulator->setPutsTargetIntoNestForHome(following);
    reaction.setSingleShot(true);
    connect(&reaction, &QTimer::timeout, this, &SimulatedOperator::act);
    watch.setInterval(reactionMs);
    connect(&watch, &QTimer::timeout, this, &SimulatedOperator::keepInPlace);
    watch.start();
}

SimulatedOperator::~SimulatedOperator() = default;

void SimulatedOperator::setFollowsProcedure(bool on)
{
    if (on == following)
        return;
    following = on;
    simulator->setPutsTargetIntoNestForHome(on);
    if (following && !done)
        actSoon();
    if (!following)
        reaction.stop();
    emit followsProcedureChanged(on);
}

bool SimulatedOperator::placeFor(Ask what, int index, double xyz[3])
{
    const bool second = index == 2;
    switch (what) {
    case Ask::OutsideTarget:
        polar(kPairAzimuthDeg, 0.0, kOutsideNearMm + (second ? kPairLengthMm : 0.0), xyz);
        return true;
    case Ask::InsideTarget:
        polar(kPairAzimuthDeg + (second ? 180.0 : 0.0), 0.0, kPairLengthMm / 2.0, xyz);
        return true;
    case Ask::ScaleBarEnd:
        xyz[0] = kScaleBarDepthMm;
        xyz[1] = (second ? 0.5 : -0.5) * scaleBarLengthMm;
        xyz[2] = 0.0;
        return true;
    case Ask::QvcPosition: {
        // A near and a far point level with the tracker, then one high and one low.
        static const double stations[4][3] = {{0.0, 0.0, 800.0}, {0.0, 0.0, 3500.0}, {0.0, 55.0, 2000.0},
                                              {0.0, -55.0, 2000.0}};
        if (index < 0 || index > 3)
            return false;
        polar(stations[index][0], stations[index][1], stations[index][2], xyz);
        return true;
    }
    case Ask::BeyondTwoMetres:
        polar(0.0, 0.0, 3000.0, xyz);
        return true;
    case Ask::ThermalStation:
        polar(0.0, 0.0, kThermalStationMm, xyz);
        return true;
    default: return false;
    }
}

QString SimulatedOperator::lastAskedText() const
{
    return askedText(asked, askedIndex, askedRestBand);
}

QString SimulatedOperator::askedText(Ask what, int index, double restBandMm)
{
    const QString band = QString::number(restBandMm);
    const bool waitsForRest = restBandMm > 0.0;
    switch (what) {
    case Ask::None: return QString();
    case Ask::IntoNest: return tr("SMR into the birdbath nest");
    case Ask::OutsideTarget: return tr("SMR onto outside target %1").arg(index);
    case Ask::InsideTarget: return tr("SMR onto inside target %1").arg(index);
    case Ask::ScaleBarEnd: return tr("SMR onto scale-bar end %1 (bar %2 mm)").arg(index).arg(scaleBarLengthMm, 0, 'f', 3);
    case Ask::QvcPosition: return tr("SMR to QVC position %1").arg(QChar(QLatin1Char('A').unicode() + index));
    case Ask::BeyondTwoMetres: return tr("SMR beyond 2 m");
    case Ask::ThermalStation: return tr("SMR %1 mm in front of the tracker, level, for the thermal run").arg(kThermalStationMm, 0, 'f', 0);
    case Ask::HoldStill:
        return waitsForRest ? tr("SMR to the next position, then hold it still until its distance scatters less "
                                 "than the error band, %1 mm")
                                  .arg(band)
                            : tr("SMR to the next position, then hold it still");
    case Ask::WalkAdmLine:
        return waitsForRest ? tr("SMR on to the next station of the ADM line, then hold it still until its "
                                 "distance scatters less than the error band, %1 mm")
                                  .arg(band)
                            : tr("SMR on to the next station of the ADM line");
    case Ask::TtlPulses: return tr("Send %1 trigger pulses").arg(index);
    }
    return QString();
}

QStringList SimulatedOperator::everyAskedText()
{
    const std::pair<Ask, int> widest[] = {
        {Ask::IntoNest, 2},    {Ask::OutsideTarget, 2},   {Ask::InsideTarget, 2},   {Ask::ScaleBarEnd, 2},
        {Ask::QvcPosition, 3}, {Ask::BeyondTwoMetres, 0}, {Ask::ThermalStation, 0}, {Ask::HoldStill, 0},
        {Ask::WalkAdmLine, 0}, {Ask::TtlPulses, 10000},
    };
    QStringList texts;
    for (const auto &ask : widest)
        texts << askedText(ask.first, ask.second);
    constexpr double widestBand = 0.00123457;
    for (const Ask waitsForRest : {Ask::HoldStill, Ask::WalkAdmLine})
        texts << askedText(waitsForRest, 0, widestBand);
    return texts;
}

void SimulatedOperator::ask(Ask what, int index, double restBandMm)
{
    askAgain(what, index, restBandMm);
    emit stepAsked(lastAskedText());
}

void SimulatedOperator::askAgain(Ask what, int index, double restBandMm)
{
    asked = what;
    askedIndex = index;
    askedRestBand = restBandMm;
    done = false;
    if (following)
        actSoon();
}

void SimulatedOperator::pointTaken()
{
    // On a pair the operator goes to the other target; on the ADM line, or holding still for
    // points, on to the next station.
    if (isPair(asked))
        ask(asked, askedIndex == 1 ? 2 : 1);
    else if (asked == Ask::WalkAdmLine || asked == Ask::HoldStill)
        ask(asked, askedIndex, askedRestBand);
}

// Nothing more is asked: the operator leaves the target where it is, at rest.
void SimulatedOperator::pageLeft()
{
    reaction.stop();
    asked = Ask::None;
    askedIndex = 0;
    askedRestBand = 0.0;
    done = true;
    emit stepAsked(lastAskedText());
}

void SimulatedOperator::askIntoNest(int smrIndex)
{
    if (asked != Ask::IntoNest) {
        interrupted = asked;
        interruptedIndex = askedIndex;
        interruptedRestBand = askedRestBand;
        interruptedDone = done;
    }
    ask(Ask::IntoNest, smrIndex);
}

void SimulatedOperator::homedAgain()
{
    if (asked != Ask::IntoNest)
        return;
    reaction.stop();
    asked = interrupted;
    askedIndex = interruptedIndex;
    askedRestBand = interruptedRestBand;
    done = interruptedDone;
    if (following && !done)
        actSoon();
    emit stepAsked(lastAskedText());
}

void SimulatedOperator::placeNextAsked()
{
    reaction.stop();
    double xyz[3];
    if (asked == Ask::IntoNest || placeFor(asked, askedIndex, xyz))
        done = false;
    act();
}

// A target taken from the place the page asks for (a re-home puts it into the nest, a hand
// moves it) goes back there once the head is still; not while the user walks it.
void SimulatedOperator::keepInPlace()
{
    double xyz[3];
    if (!following || !done || !placeFor(asked, askedIndex, xyz) || headTurns(simulator->runningTask()))
        return;
    const orv::ShopFloorState state = simulator->shopFloorState();
    if (state.walking)
        return;
    double now[3];
    polar(state.azimuthDeg, state.elevationDeg, state.distanceMm, now);
    if (std::hypot(now[0] - xyz[0], now[1] - xyz[1], now[2] - xyz[2]) > kInPlaceMm)
        simulator->setTargetPosition(xyz[0], xyz[1], xyz[2]);
}

void SimulatedOperator::actSoon()
{
    reaction.start(reactionMs);
}

void SimulatedOperator::act()
{
    if (done)
        return;
    // Not while the head turns: the operator waits for the tracker to be still.
    if (headTurns(simulator->runningTask())) {
        actSoon();
        return;
    }
    double xyz[3];
    if (asked == Ask::IntoNest) {
        simulator->placeTargetInNest(askedIndex);
    } else if (placeFor(asked, askedIndex, xyz)) {
        simulator->setTargetPosition(xyz[0], xyz[1], xyz[2]);
    } else if (asked == Ask::WalkAdmLine || asked == Ask::HoldStill) {
        if (!simulator->carryToNextStation()) {
            actSoon();
            return;
        }
    } else if (asked == Ask::TtlPulses) {
        simulator->ttlPulses(askedIndex);
    }
    done = true;
}
