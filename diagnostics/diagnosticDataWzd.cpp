/*
 * Assembles the three pages under ids 0 to 2 and hands the first two to the measuring page, which
 * reads the choices from them. The measuring page is therefore built last, an order set by the
 * member declarations in the class.
 */
#include "diagnosticDataWzd.h"

#include "ProcedureHost.h"
#include "diagnosticDataIntro.h"
#include "diagnosticDataMeasure.h"
#include "diagnosticDataSelect.h"

namespace {

const DataWizard::Frame kDiagnosticDataFrame{"diagnosticDataWzdClass",
                                             QT_TRANSLATE_NOOP("DataWizard", "Dynamic Data Collection Wizard"),
                                             QT_TRANSLATE_NOOP("DataWizard", "Diagnostic Data Collection Wizard"),
                                             ":/rsc/image/Diagnostic_Data_Collection.png",
                                             DataWizard::OwnBackNextTexts | DataWizard::ClosingSound};

} // namespace

diagnosticDataWzd::diagnosticDataWzd(ProcedureHost *host)
    : DataWizard(host, kDiagnosticDataFrame)
    , m_intro(new diagnosticDataIntro(host))
    , m_select(new diagnosticDataSelect(host))
    , m_measure(new diagnosticDataMeasure(host, m_intro, m_select))
{
    addPage(0, m_intro);
    addPage(1, m_select);
    // The id has to stay 2, because diagnosticDataSelect::nextId returns that number.
    setMeasuringPage(2, m_measure);
    setStartId(0);
}

bool diagnosticDataWzd::validateCurrentPage()
{
    if (!DataWizard::validateCurrentPage())
        return false;
    // The count is read only after the base check has accepted the page; the other pages pass
    // without this test.
    return currentPage() != m_intro || m_measure->pointCountFits(m_intro->pointCount());
}
