/*
 * Joins the two pages of the dynamic capture, passing the first to the second as the source of its
 * choices.
 */
#include "dynamicWzd.h"

#include "dynamicIntro.h"
#include "dynamicMeasure.h"

namespace {

const DataWizard::Frame dynamicFrame{"dynamicWzdClass", "Dynamic Data Collection Wizard",
                                     QT_TRANSLATE_NOOP("DataWizard", "Dynamic Data Collection Wizard"),
                                     ":/rsc/image/Dyn_Intro.PNG",
                                     DataWizard::OwnBackNextTexts | DataWizard::ClosingSound};

} // namespace

dynamicWzd::dynamicWzd(ProcedureHost *host)
    : DataWizard(host, dynamicFrame)
    , intro(new dynamicIntro)
    , measure(new dynamicMeasure(host, intro))
{
    addPage(0, intro);
    // Both dynamicIntro::nextId and measurePageId in dynamicMeasure.cpp rely on this id being 1.
    setMeasuringPage(1, measure);
    setStartId(0);
}
