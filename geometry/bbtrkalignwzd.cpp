/*
 * Checks that a tracker standing outside the two targets sees them in nearly the same direction.
 * The constructor configures BirdbathAlignPage and attaches the form's widgets. testPair compares
 * the two picks held by the base, keeps the differences in divAZ and divEL and logs them before
 * giving its verdict, which passed or failed then logs.
 */
#include "bbtrkalignwzd.h"

#include "Azimuth.h"
#include "ProcedureLog.h"
#include "birdbathwzd.h"
#include "ui_bbtrkalignwzd.h"

#include <cmath>

bbtrkalignwzd::bbtrkalignwzd(ProcedureHost *host)
    : BirdbathAlignPage(host,
                        {birdbathwzd::OutsideAlignPage, birdbathwzd::OutsideMeasurePage,
                         QT_TRANSLATE_NOOP("BirdbathAlignPage", "Birdbath Tracker Outside Alignment"),
                         ":/rsc/image/BB_Align_Out.png",
                         ":/rsc/image/Align_out_complete.png", ":/rsc/image/BB_Align_Error.png",
                         {":/rsc/image/Align_out_A.png", ":/rsc/image/Align_out_B.png", ":/rsc/image/Align_out_B2.png"},
                         coordinateRows(host), OperatorStep::outsideTarget(1)})
    , ui(new Ui::bbtrkalignwzdClass)
{
    ui->setupUi(this);
    attachForm(ui->trk1Val, ui->trk2Val, ui->textEdit);
}

bbtrkalignwzd::~bbtrkalignwzd()
{
    delete ui;
}

void bbtrkalignwzd::shown()
{
    ProcedureLog::line(QStringLiteral("Taking Tracker Outside Alignment"));
}

bool bbtrkalignwzd::testPair()
{
    // Taken the short way round, so azimuths of 359.5 and 1.5 lie 2 degrees apart, not 358. Unlike
    // the inside alignment, no 180 is removed, as the ideal here is 0.
    divAZ = float(Azimuth::difference(target1Data.azimuth, target2Data.azimuth));
    divEL = target2Data.elevation - target1Data.elevation;
    ProcedureLog::endLine(QStringLiteral("Tracker Outside Alignment: divAZ = %1").arg(double(divAZ), 10, 'f', 5));
    ProcedureLog::endLine(QStringLiteral("Tracker Outside Alignment: divEL = %1").arg(double(divEL), 10, 'f', 5));
    // Both differences must be within the limit, which itself still passes; a NaN fails.
    return std::fabs(divAZ) <= kLimitDeg && std::fabs(divEL) <= kLimitDeg;
}

void bbtrkalignwzd::passed()
{
    ProcedureLog::endLine(QStringLiteral("Tracker outside alignment: Divergence Verified ---> TRUE"));
}

void bbtrkalignwzd::failed()
{
    ProcedureLog::endLine(QStringLiteral("Tracker outside alignment: Divergence Verified ---> FALSE"));
}
