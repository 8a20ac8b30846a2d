/*
 * Supplies point D's values, 50 to 60 degrees below level at any distance, and ends the page on
 * the tracker's task report instead of by polling. QvcDone reads the results and completes the
 * page; qvcResult later copies them out.
 */
#include "QvcPosD.h"

#include "ProcedureHost.h"
#include "QvcWizard.h"

#include <orvinterface/CDevController.h>
#include <orvinterface/CORVDevice.h>

namespace {

const QvcPointPage::Point kPointD = {QvcWizard::PosDPageId, QT_TRANSLATE_NOOP("QvcPointPage", "Full QVC : Point D"),
                                     ":/rsc/image/QVC_ILLUSTR4.PNG", QvcPointPage::DistanceRule::Any, 0.0, -60.0, -50.0,
                                     "posD"};

} // namespace

QvcPosD::QvcPosD(ProcedureHost *host) : QvcPointPage(host, kPointD)
{
    // Connected from construction on, so a report can arrive before the page is shown.
    connect(host->taskReports(), &TaskReportSource::taskReport, this, &QvcPosD::QvcDone);
}

void QvcPosD::setVisible(bool visible)
{
    // Results read after the task's success report stay, however late the page is shown.
    if (visible && !reported) {
        std::fill(values, values + resultCount, 0.0f);
        std::fill(furtherValues, furtherValues + furtherCount, 0.0f);
    }
    QvcPointPage::setVisible(visible);
}

void QvcPosD::QvcDone(TASK_RESULT *report)
{
    QWizard *w = wizard();
    // Reports of other tasks, and those that come while the wizard is not visible, are ignored.
    if (!report || report->taskCode != ORV_TASK_QVC || !w || !w->isVisible())
        return;
    reported = true;
    succeeded = report->success;
    if (succeeded) {
        const int read = CDevController(host->device()).getQVCResult(values, furtherValues);
        if (read != ORV_OK) {
            // Results that could not be read are no result: nothing may be judged or written.
            succeeded = false;
            host->device()->DisplayORVErrorMessage(read);
        }
    }
    completePoint();
}

// The caller's arrays must hold resultCount and furtherCount floats; without success they are left
// untouched, so ok has to be checked first.
void QvcPosD::qvcResult(bool &ok, float *results, float *further) const
{
    ok = succeeded;
    if (!ok)
        return;
    std::copy(values, values + resultCount, results);
    std::copy(furtherValues, furtherValues + furtherCount, further);
}
