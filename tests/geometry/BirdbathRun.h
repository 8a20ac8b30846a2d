#pragma once

#include "FakeProcedureHost.h"
#include "birdbathwzd.h"

#include <orvinterface/ORVMessageHook.h>

#include <QStringList>
#include <QWizard>

#include <functional>
#include <memory>

// One birdbath calibration on the simulated tracker, driven as a user drives the wizard. The
// procedure clock is coupled to the tracker's: each poll tick moves the simulated clock on by
// its period. Targets are placed by the scripted operator: a pair of rest positions given by
// their directions and distances, the target put on the first; each triggered Pick then
// carries it to the other.
class BirdbathRun
{
public:
    struct Sighting
    {
        double azimuth;
        double elevation;
        double distance;
    };

    BirdbathRun();
    ~BirdbathRun();
    BirdbathRun(const BirdbathRun &) = delete;
    BirdbathRun &operator=(const BirdbathRun &) = delete;

    FakeProcedureHost host;
    std::unique_ptr<birdbathwzd> wizard;
    QStringList deviceMessages;

    void open();
    void close();
    bool runUntil(const std::function<bool()> &done, int steps = 4000);
    void letPagesTick(int intervals);
    int procedureTicks = 0;
    bool homed();
    void click(QWizard::WizardButton which);
    bool next();   // clicks Next; true when the wizard moved to another page
    void place(const Sighting &first, const Sighting &second);

    // Pages 0 .. 1 of each route.
    void choose(bool scaleBar, std::initializer_list<int> sizes);
    // An alignment page: Pick on the first sighting, then on the second.
    void align(const Sighting &first, const Sighting &second);
    // A capture page: the series of the size now measured, alternately on the two targets.
    void capturePicks(QWizard::WizardButton pick, const Sighting &first, const Sighting &second, int picks);

    // A measuring page: the series of every size chosen, each followed by afterSeries (when
    // given) and Next once the page offers it.
    void measureEverySize(QWizard::WizardButton pick, const Sighting &first, const Sighting &second, int picks,
                          size_t sizes, const std::function<void()> &afterSeries = {});

    // The routes up to the inside and the scale-bar alignment pages (the outside distances
    // measured on the way to the inside one).
    void conventionalToInsideAlign(std::initializer_list<int> sizes);
    void scaleBarToAlign(std::initializer_list<int> sizes, double *typedLength = nullptr);
    // The routes up to their measuring pages: the outside and inside distance pages (the outside
    // one measured on the way) and the scale-bar page.
    void conventionalToOutsideMeasure(std::initializer_list<int> sizes);
    void conventionalToInsideMeasure(std::initializer_list<int> sizes);
    void scaleBarToMeasure(std::initializer_list<int> sizes, double *typedLength = nullptr);
    // Whole routes up to the result page, for the sizes chosen.
    void conventionalToResult(std::initializer_list<int> sizes);
    void scaleBarToResult(std::initializer_list<int> sizes, double *typedLength = nullptr);
    // Ticks the result page's Apply box of the size, when it is not ticked already.
    void tickApply(int size);
    bool finish();

    QString trackerLog() const;

    static const Sighting outside1, outside2, inside1, inside2, bar1, bar2;

private:
    orv::MessageHook previousHook;
};
