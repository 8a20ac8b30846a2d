/*
 * Supplies point A's values to the shared point page: a distance below 1000 mm and an elevation
 * within half a degree of level.
 */
#include "QvcPosA.h"

#include "QvcWizard.h"

namespace {

const QvcPointPage::Point kPointA = {QvcWizard::PosAPageId, QT_TRANSLATE_NOOP("QvcPointPage", "Full QVC : Point A"),
                                     ":/rsc/image/QVC_ILLUSTR1.PNG", QvcPointPage::DistanceRule::Below, 1000.0, -0.5, 0.5,
                                     "posA"};

} // namespace

QvcPosA::QvcPosA(ProcedureHost *host) : QvcPointPage(host, kPointA)
{
}
