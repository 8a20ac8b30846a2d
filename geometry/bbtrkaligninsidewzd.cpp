/*
 * Checks that a tracker standing between two targets sees them in nearly opposite directions. The
 * constructor gives BirdbathAlignPage the page ids, pictures and table rows, then attaches the
 * form's widgets; the picks themselves come from the base as target1Data and target2Data. testPair
 * reduces them to divAZ and divEL, logs both and returns the verdict, while passed and failed log
 * the outcome.
 */
#include "bbtrkaligninsidewzd.h"

#include "Azimuth.h"
#include "ProcedureLog.h"
#include "birdbathwzd.h"
#include "ui_bbtrkaligninside.h"

#include <cmath>

bbtrkaligninsidewzd::bbtrkaligninsidewzd(ProcedureHost *host)
    : BirdbathAlignPage(host,
                        {birdbathwzd::InsideAlignPage, birdbathwzd::InsideMeasurePage,
                         QT_TRANSLATE_NOOP("BirdbathAlignPage", "Birdbath Tracker Inside Alignment"),
                         ":/rsc/image/BB_Align_in.png",
                         ":/rsc/image/Align_in_complete.png", ":/rsc/image/BB_Align_Error.png",
                         {":/rsc/image/Align_in_A.png", ":/rsc/image/Align_in_B.png", ":/rsc/image/Align_in_C.png",
                          ":/rsc/image/Align_in_D.png"},
                         coordinateRows(host), OperatorStep::insideTarget(1)})
    , ui(new Ui::bbtrkaligninsideClass)
{
    ui->setupUi(this);
    attachForm(ui->trk1Val, ui->trk2Val, ui->rtInfo);
}

bbtrkaligninsidewzd::~bbtrkaligninsidewzd()
{
    delete ui;
}

void bbtrkaligninsidewzd::shown()
{
    ProcedureLog::endLine(QStringLiteral("Taking Tracker Inside Alignment"));
}

bool bbtrkaligninsidewzd::testPair()
{
    // Opposite directions: the azimuth difference, the short way round, is near +-180.
    const double raw = Azimuth::difference(target1Data.azimuth, target2Data.azimuth);
    // Turns the difference into the deviation from exactly opposite: 175 becomes -5 and -172
    // becomes 8, both within the limit of 10. Targets in the same direction give 0, which becomes
    // 180 and fails.
    divAZ = float(raw > 0.0 ? raw - 180.0 : raw + 180.0);
    divEL = target2Data.elevation - target1Data.elevation;
    ProcedureLog::endLine(QStringLiteral("Tracker inside alignment: divAZ = %1").arg(double(divAZ), 10, 'f', 6));
    ProcedureLog::endLine(QStringLiteral("Tracker inside alignment: divEL = %1").arg(double(divEL), 10, 'f', 6));
    return std::fabs(divAZ) <= kLimitDeg && std::fabs(divEL) <= kLimitDeg;
}

void bbtrkaligninsidewzd::passed()
{
    ProcedureLog::endLine(QStringLiteral("Tracker inside alignment: Divergence Verified ---> TRUE"));
}

void bbtrkaligninsidewzd::failed()
{
    ProcedureLog::endLine(QStringLiteral("Tracker inside alignment: Divergence Verified ---> FALSE"));
}
