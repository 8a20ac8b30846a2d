/*
 * Shows, records and, on request, writes the outcome of a full QVC. Becoming visible drives the
 * work: the page sets up its buttons, fetches and judges the values, shows the verdict and appends
 * the report piece. The later steps all rest on verdict, haveResult and qvcValues, so judge() has
 * to run before them. A click on Finish/Update writes the same values, closes the wizard and adds
 * the update note to the report.
 */
#include "QvcResult.h"

#include "GeometryCorrectionWrite.h"
#include "PageWatermark.h"
#include "ProcedureHost.h"
#include "QvcPosD.h"
#include "QvcReport.h"
#include "QvcWizard.h"
#include "memFile.h"
#include "ui_qvcresult.h"

#include <orvinterface/CDevController.h>
#include <orvinterface/CORVDevice.h>

#include <QAbstractButton>
#include <QDateTime>

#include <limits>

namespace {

const char *const kGoodPicture = ":/rsc/image/QVC_Data_Collect_Finish.png";
const char *const kNotGoodPicture = ":/rsc/image/QVC_Data_Collect_Error.png";

} // namespace

QvcResult::QvcResult(ProcedureHost *procedureHost)
    : ui(new Ui::QvcResultClass)
    , host(procedureHost)
    , buttons(this)
    , writeBack(procedureHost)
{
    ui->setupUi(this);
    setTitle(tr("Full QVC Result"));
    PageWatermark::dress(this, kGoodPicture, ":/rsc/image/logo.png", ":/rsc/image/banner.png");
    buttons.setHandler(QWizard::CustomButton1, [this] { on_CustomBtn_clicked(QWizard::CustomButton1); });
    writeBack.setProcedure({QStringLiteral("Full QVC"), tr("Finish/Update"), tr("Cancel")}, this);
}

QvcResult::~QvcResult()
{
    delete ui;
}

// Null while the page is not in a QvcWizard, which setVisible() checks before it goes on.
QvcWizard *QvcResult::qvcWizard() const
{
    return qobject_cast<QvcWizard *>(wizard());
}

void QvcResult::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    QvcWizard *w = qvcWizard();
    if (!visible || !w)
        return;
    w->setOption(QWizard::NoCancelButton, true);
    w->setOption(QWizard::HaveCustomButton1, true);
    setButtonText(QWizard::CustomButton1, tr("Finish/Update"));
    // The standard Finish button carries the caption "Cancel" here: it closes the wizard without a
    // write, while the custom button writes first and then clicks it from finishUpdate().
    setButtonText(QWizard::FinishButton, tr("Cancel"));
    setButtonText(QWizard::CustomButton2, tr("Cancel"));
    w->setOption(QWizard::HaveCustomButton2, false);
    buttons.connectHandlers();
    ui->resultMsg->setFont(QFont(QStringLiteral("helvetica"), 18));

    judge();
    ui->resultMsg->setHtml(QvcReport::verdictHtml(verdict));
    // The picture gives the verdict the words give: a tick only for a good QVC.
    setPixmap(QWizard::WatermarkPixmap,
              QPixmap(QString::fromLatin1(verdict == QvcJudgement::Good ? kGoodPicture : kNotGoodPicture)));
    host->reportBuffer()->append(
        QvcReport::fragment(haveResult ? qvcValues : nullptr, verdict, QDateTime::currentDateTime()));
    buttons.setEnabled(QWizard::CustomButton2, false);
    // Without a result there is nothing to write: Finish/Update is not offered at all.
    w->setOption(QWizard::HaveCustomButton1, haveResult);
    buttons.setEnabled(QWizard::CustomButton1, haveResult);
}

// Needs a QvcWizard around the page, as the pointer is used unchecked. The members are reset
// first, so values of an earlier showing cannot remain when no result comes back.
void QvcResult::judge()
{
    verdict = QvcJudgement::OutOfTolerance;
    std::fill(std::begin(qvcValues), std::end(qvcValues), 0.0f);
    bool ok = false;
    // Both pointers lead into one array: the judged results fill the first resultCount places and
    // the further values follow them.
    qvcWizard()->posDPage->qvcResult(ok, qvcValues, qvcValues + QvcJudgement::resultCount);
    haveResult = ok;
    if (!ok) {
        verdict = QvcJudgement::RepeatabilityError;
        return;
    }
    const int read = CDevController(host->device()).getQVCTolerance(tolerances);
    if (read != ORV_OK) {
        // Without the tracker's tolerances nothing can be judged good.
        std::fill(std::begin(tolerances), std::end(tolerances), std::numeric_limits<float>::quiet_NaN());
        host->device()->DisplayORVErrorMessage(read);
    }
    verdict = QvcJudgement::judge(true, qvcValues, tolerances);
}

void QvcResult::on_CustomBtn_clicked(int which)
{
    if (which == QWizard::CustomButton1 && haveResult)
        finishUpdate();
}

// A write that did not go through leaves the page open and the report without the update note, so
// the user can try again or leave.
void QvcResult::finishUpdate()
{
    const bool updated = writeBack.run({GeometryCorrectionWrite::qvc(qvcValues)});
    if (!updated)
        return;
    host->device()->DisplayORVErrorMessage(ORV_OK);
    if (QWizard *w = wizard()) {
        // click() runs the wizard's closing before it returns, so the update note is appended
        // after that.
        if (QAbstractButton *finish = w->button(QWizard::FinishButton))
            finish->click();
    }
    host->reportBuffer()->append(QvcReport::updatedPiece());
}
