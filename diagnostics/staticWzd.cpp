/*
 * Creates the two pages and registers them under the ids that the introduction's nextId returns: 1
 * for the measuring page, 0 for the introduction itself. An id changed here has to be changed
 * there too.
 */
#include "staticWzd.h"

#include "staticIntro.h"
#include "staticMeasure.h"

namespace {

const DataWizard::Frame kStaticFrame{"staticWzdClass",
                                     QT_TRANSLATE_NOOP("DataWizard", "Static Measurement Wizard"),
                                     QT_TRANSLATE_NOOP("DataWizard", "Static Measurement Wizard"),
                                     nullptr,
                                     DataWizard::OwnBackNextTexts | DataWizard::ClosingSound};

} // namespace

staticWzd::staticWzd(ProcedureHost *host)
    : DataWizard(host, kStaticFrame)
    , m_intro(new staticIntro)
    , m_measure(new staticMeasure(host, m_intro))
{
    addPage(0, m_intro);
    setMeasuringPage(1, m_measure);
    setStartId(0);
}
