#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>

class CORVDevice;
namespace orv {
class SimulatorControl;
}

// The operator at the simulated tracker: when a page asks for something (the SMR onto a target,
// to a QVC position, on along the ADM line, trigger pulses), it does it a moment later, as a
// careful operator would: never while the tracker's head is moving, and never before the page
// has said it took what it needed. Following, it also keeps the target where the page asks: a
// target a home or a hand took from there goes back once the head is still. It stands in for the
// simulated tracker's scripted operator, whose own moves it switches off; not following, it
// moves the target only when told to (placeNextAsked), and otherwise the target stays where the
// user put it.
class SimulatedOperator : public QObject
{
    Q_OBJECT

public:
    enum class Ask {
        None,
        IntoNest,
        OutsideTarget,     // index 1 or 2
        InsideTarget,      // index 1 or 2
        ScaleBarEnd,       // index 1 or 2
        QvcPosition,       // index 0 A .. 3 D
        BeyondTwoMetres,
        ThermalStation,    // 0.5 to 1 m in front, level: the thermal run's resting place
        HoldStill,         // to rest at a new station, held there until the point is taken
        WalkAdmLine,
        TtlPulses,         // index: the number of pulses
    };

    // The scale bar the operator carries: its true length, between its ends' nests.
    static constexpr double scaleBarLengthMm = 1000.0;
    // How long after an ask the operator has done it (real time).
    static constexpr int reactionMs = 250;

    // The device (not null) must outlive the operator.
    explicit SimulatedOperator(CORVDevice *device, QObject *parent = nullptr);
    ~SimulatedOperator() override;

    bool followsProcedure() const { return following; }
    void setFollowsProcedure(bool on);

    // Does what the page last asked, now, following or not: the target goes to the place the page
    // asks even when it was there before and has been moved since; a step that moves no target
    // to a place (a station further, pulses) is done once only.
    void placeNextAsked();
    // What the page asks now, in the operator's words; empty when it asks nothing.
    QString lastAskedText() const;
    // An ask in the operator's words; empty for none. A page that takes its point once the target
    // rests names the error band it waits for (mm, above 0).
    static QString askedText(Ask what, int index, double restBandMm = 0.0);
    // Every ask in the operator's words, with the widest of its indexes.
    static QStringList everyAskedText();

    // What the pages say, in the operator's words; restBandMm as for askedText.
    void ask(Ask what, int index = 0, double restBandMm = 0.0);
    void pointTaken();
    void pageLeft();
    // A home found no SMR in the nest: the page waits for it there, before it goes on with what it
    // asked; homedAgain() brings that ask back, as it stood.
    void askIntoNest(int smrIndex);
    void homedAgain();

    Ask lastAsked() const { return asked; }
    int lastAskedIndex() const { return askedIndex; }

    // Where the operator puts the target for an ask (mm, the tracker's frame); false for asks
    // that place nothing.
    static bool placeFor(Ask what, int index, double xyz[3]);

signals:
    void followsProcedureChanged(bool on);
    // The page asks a new step (lastAskedText), or nothing more (an empty text).
    void stepAsked(const QString &text);

private:
    void actSoon();
    void act();
    void askAgain(Ask what, int index, double restBandMm);
    void keepInPlace();

    std::unique_ptr<orv::SimulatorControl> simulator;   // the shell's windows see none of it
    QTimer reaction;
    QTimer watch;   // following: is the target still where the page asks?
    bool following = true;
    Ask asked = Ask::None;
    int askedIndex = 0;
    double askedRestBand = 0.0;
    bool done = true;   // the last ask has been carried out
    // The ask a wait for the SMR in the nest interrupted.
    Ask interrupted = Ask::None;
    int interruptedIndex = 0;
    double interruptedRestBand = 0.0;
    bool interruptedDone = true;
};
