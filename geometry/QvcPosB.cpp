/*
 * Supplies point B's values to the shared point page: level like point A, but at 3000 mm or more,
 * so exactly 3000.0 passes.
 */
#include "QvcPosB.h"

#include "QvcWizard.h"

namespace {

const QvcPointPage::Point kPointB = {QvcWizard::PosBPageId, QT_TRANSLATE_NOOP("QvcPointPage", "Full QVC : Point B"),
                                     ":/rsc/image/QVC_ILLUSTR2.PNG", QvcPointPage::DistanceRule::AtLeast, 3000.0, -0.5, 0.5,
                                     "posB"};

} // namespace

QvcPosB::QvcPosB(ProcedureHost *host) : QvcPointPage(host, kPointB)
{
}
