/*
 * Checks that the tracker stands close enough to the scale bar for its two ends to appear far
 * apart in azimuth. The constructor hands the page ids, pictures and row labels to
 * BirdbathAlignPage, and shown homes the tracker. Picks are shown through columnValues and judged
 * by testPair, with the verdict logged by passed or failed.
 */
#include "bbtrkalignsbarwzd.h"

#include "Azimuth.h"
#include "ProcedureHost.h"
#include "ProcedureLog.h"
#include "ProcedureSounds.h"
#include "birdbathwzd.h"
#include "ui_bbtrkalignsbarwzd.h"

#include <orvinterface/CORVDevice.h>

#include <cmath>

namespace {

QStringList polarRows(const convert_unit &units)
{
    QString unit;
    units.lengthUnit(unit);
    return {bbtrkalignsbarwzd::tr("Azimuth(deg)"), bbtrkalignsbarwzd::tr("Elevation(deg)"),
            bbtrkalignsbarwzd::tr("Distance(%1)").arg(unit)};
}

} // namespace

// The row labels use a temporary convert_unit because the inherited units member does not exist
// yet while the base's arguments are built.
bbtrkalignsbarwzd::bbtrkalignsbarwzd(ProcedureHost *host)
    : BirdbathAlignPage(host,
                        {birdbathwzd::ScaleBarAlignPage, birdbathwzd::ScaleBarMeasurePage,
                         QT_TRANSLATE_NOOP("BirdbathAlignPage", "ORV Laser Tracker and Scalebar Alignment"),
                         ":/rsc/image/BB_SBar_setup.png",
                         ":/rsc/image/BB_SBar_Alignment_Complete.png",
                         ":/rsc/image/BB_SBar_Alignment_Complete_Error.png",
                         {":/rsc/image/BB_SBar_setup.png", ":/rsc/image/BB_SBar_measure_point_1.png",
                          ":/rsc/image/BB_SBar_measure_point_2.png"},
                         polarRows(convert_unit(host)), OperatorStep::scaleBarEnd(1)})
    , ui(new Ui::bbtrkalignsbarwzdClass)
{
    ui->setupUi(this);
    attachForm(ui->trk1Val, ui->trk2Val, ui->textEdit);
}

bbtrkalignsbarwzd::~bbtrkalignsbarwzd()
{
    delete ui;
}

void bbtrkalignsbarwzd::shown()
{
    CORVDevice *device = host->device();
    // A homing already under way is left to run instead of being commanded again.
    if (device->getCurrentTask() != BeamLossRehome::kHomeTask)
        device->Home(host->homeSmrIndex());
}

QList<double> bbtrkalignsbarwzd::columnValues(const REALTIME_INFO &record) const
{
    // The order must match the labels from polarRows: azimuth, elevation, then distance in the
    // display unit.
    return {record.azimuth, record.elevation, units.convertLength(record.distance)};
}

bool bbtrkalignsbarwzd::testPair()
{
    const double separation = Azimuth::difference(target1Data.azimuth, target2Data.azimuth);
    // The sign only tells which end was picked first, so -95 passes just as 95 does, while 79.9
    // fails. Elevation is not considered.
    return std::fabs(separation) >= kMinimumSeparationDeg;
}

void bbtrkalignsbarwzd::passed()
{
    ProcedureLog::endLine(QStringLiteral("Tracker scalebar alignment: Divergence Verified ---> TRUE"));
}

void bbtrkalignsbarwzd::failed()
{
    ProcedureLog::endLine(QStringLiteral("Tracker scalebar alignment: Divergence Verified ---> FALSE"));
}

void bbtrkalignsbarwzd::beamLost()
{
    ProcedureSounds::play(ProcedureSounds::kBeamBreak);
}
