/*
 * Creates the introduction as page 0, where the wizard starts, and the measuring page as page 1.
 * The measuring page keeps the introduction's pointer and reads the number of points from it.
 */
#include "ttlWzd.h"

#include "ttlIntro.h"
#include "ttlMeasure.h"

namespace {

const DataWizard::Frame kTtlFrame{"ttlWzdClass",
                                  QT_TRANSLATE_NOOP("DataWizard", "TTL Measurement Wizard"),
                                  QT_TRANSLATE_NOOP("DataWizard", "TTL Data Collection Wizard"),
                                  nullptr,
                                  {}};

} // namespace

ttlWzd::ttlWzd(ProcedureHost *host)
    : DataWizard(host, kTtlFrame)
    , m_intro(new ttlIntro)
    , m_measure(new ttlMeasure(host, m_intro))
{
    addPage(0, m_intro);
    setMeasuringPage(1, m_measure);
    setStartId(0);
}
