/*
 * Creates the two pages of the wizard and links them: the measuring page receives the
 * introduction's pointer, so the introduction has to be declared and built before it.
 */
#include "sigmaWzd.h"

#include "sigmaIntro.h"
#include "sigmaMeasure.h"

namespace {

const DataWizard::Frame sigmaFrame{"sigmaWzdClass", "Sigma Measurement Wizard",
                                   QT_TRANSLATE_NOOP("DataWizard", "Sigma Measurement Wizard"), nullptr,
                                   DataWizard::OwnBackNextTexts | DataWizard::ClosingSound};

} // namespace

sigmaWzd::sigmaWzd(ProcedureHost *host)
    : DataWizard(host, sigmaFrame)
    , intro(new sigmaIntro)
    , measure(new sigmaMeasure(host, intro))
{
    addPage(0, intro);
    setMeasuringPage(1, measure);
    setStartId(0);
}
