/*
 * Supplies point C's values to the shared point page: 50 to 60 degrees up; the Any rule leaves the
 * 0.0 distance unused.
 */
#include "QvcPosC.h"

#include "QvcWizard.h"

namespace {

const QvcPointPage::Point kPointC = {QvcWizard::PosCPageId, QT_TRANSLATE_NOOP("QvcPointPage", "Full QVC : Point C"),
                                     ":/rsc/image/QVC_ILLUSTR3.PNG", QvcPointPage::DistanceRule::Any, 0.0, 50.0, 60.0,
                                     "posC"};

} // namespace

QvcPosC::QvcPosC(ProcedureHost *host) : QvcPointPage(host, kPointC)
{
}
