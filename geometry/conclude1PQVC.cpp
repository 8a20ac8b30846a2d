/*
 * Turns the angles of the measuring page into two beam deviations, shows them and writes them to
 * the tracker on request. On entry initializePage sets the deviations and the valid flag, which
 * the log, the buttons, the write and the report then rely on. setVisible fits the wizard's
 * buttons to this page. finishUpdate runs the write and, only if it succeeds, the report and the
 * closing of the wizard.
 */
#include "conclude1PQVC.h"

#include "GeometryCorrectionWrite.h"
#include "LogFile.h"
#include "OnePointQvcReport.h"
#include "OnePointQvcResult.h"
#include "OnePtQvcWzd.h"
#include "PageWatermark.h"
#include "ProcedureHost.h"
#include "measure1PQVC.h"
#include "memFile.h"
#include "ui_conclude1pqvc.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QTextStream>

conclude1PQVC::conclude1PQVC(ProcedureHost *procedureHost)
    : ui(new Ui::conclude1PQVCClass)
    , host(procedureHost)
    , buttons(this)
    , writeBack(procedureHost)
{
    ui->setupUi(this);
    setTitle(tr("One Point QVC Result"));
    PageWatermark::dress(this, ":/rsc/image/watermark1pqvc.PNG", ":/rsc/image/logo.png", ":/rsc/image/banner.png");
    buttons.setHandler(QWizard::CustomButton1, [this] { finishUpdate(); });
    writeBack.setProcedure({QStringLiteral("One Point QVC"), tr("Finish/Update"), tr("Cancel")}, this);
}

conclude1PQVC::~conclude1PQVC()
{
    delete ui;
}

OnePtQvcWzd *conclude1PQVC::qvcWizard() const
{
    // Null while the page is in no wizard or in one of another class; initializePage then leaves
    // the earlier values alone.
    return qobject_cast<OnePtQvcWzd *>(wizard());
}

void conclude1PQVC::initializePage()
{
    OnePtQvcWzd *w = qvcWizard();
    if (!w)
        return;
    D_VECTOR4 angles;
    D_VECTOR2 difference;
    w->measurePage->getResult(angles, difference);
    const OnePointQvcResult result(angles, difference, w->measurePage->timedOut);
    // The deviations are copied even for an invalid result, so valid has to be checked before they
    // are used.
    valid = result.valid();
    deviations[0] = result.beamDeviations()[0];
    deviations[1] = result.beamDeviations()[1];
    if (valid) {
        QLineEdit *boxes[6] = {ui->frontAZ, ui->frontEL, ui->backAZ, ui->backEL, ui->diffAZ, ui->diffEL};
        // The index ties each box to result.value(i): 0 and 1 are front, 2 and 3 back, 4 and 5 the
        // differences, azimuth before elevation.
        for (int i = 0; i < 6; ++i)
            boxes[i]->setText(QStringLiteral("%1").arg(result.value(i), 15, 'f', 6));
    } else {
        showInvalid();
    }
    // A check without a result leaves nothing in the tracker log: its deviations are no result.
    if (!valid)
        return;
    // Without a log stream the block is skipped and the page works as usual.
    if (QTextStream *out = LogFile::stream()) {
        OnePointQvcReport::writeLogBlock(*out, deviations, host->device());
        out->flush();
    }
}

void conclude1PQVC::showInvalid()
{
    // Relies on initializePage having found the wizard: the pointer isn't tested again here.
    ui->prompt->setHtml(QStringLiteral("<p style=\"font-size:16pt; color:#dd0000;\">%1</p>")
                            .arg(qvcWizard()->measurePage->noResultReason() + QLatin1Char(' ')
                                 + tr("Please cancel and redo One Point QVC.")));
    buttons.setEnabled(QWizard::CustomButton1, false);
    for (QLineEdit *box : {ui->frontAZ, ui->frontEL, ui->backAZ, ui->backEL, ui->diffAZ, ui->diffEL})
        box->setText(tr("Invalid value"));
}

void conclude1PQVC::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    QWizard *w = wizard();
    if (!visible || !w)
        return;
    // The wizard's own Cancel is hidden and its Finish button is relabelled Cancel, so leaving
    // without an update also ends in the wizard's accept.
    w->setOption(QWizard::NoCancelButton, true);
    w->setOption(QWizard::HaveCustomButton1, true);
    w->setOption(QWizard::HaveCustomButton2, false);
    setButtonText(QWizard::CustomButton1, tr("Finish/Update"));
    setButtonText(QWizard::FinishButton, tr("Cancel"));
    // This can only switch the button off: if it was already disabled, showing the page doesn't
    // enable it.
    buttons.setEnabled(QWizard::CustomButton1, valid && buttons.isEnabled(QWizard::CustomButton1));
    buttons.connectHandlers();
    ui->addNotes->clear();
}

void conclude1PQVC::finishUpdate()
{
    if (!valid)
        return;
    // Disabled before the write starts, so that a second press can't start another one.
    buttons.setEnabled(QWizard::CustomButton1, false);
    const bool updated = writeBack.run({GeometryCorrectionWrite::onePointQvc(deviations)});
    if (!updated) {
        // Nothing was written: the user may try again or cancel.
        buttons.setEnabled(QWizard::CustomButton1, true);
        return;
    }
    writeReport();
    // The wizard is closed by clicking its Finish button, the one labelled Cancel here, so that it
    // ends as it would for the user.
    if (QWizard *w = wizard()) {
        if (QAbstractButton *finish = w->button(QWizard::FinishButton))
            finish->click();
    }
    // Set after the wizard's accept cleared it: the opener goes on to the front-back check.
    host->setOnePointQvcUpdated(true);
}

void conclude1PQVC::writeReport()
{
    // The notes are read at this moment, and the time given is that of the update, not of the
    // measurement.
    host->reportBuffer()->append(
        OnePointQvcReport::fragment(deviations, ui->addNotes->toPlainText(), QDateTime::currentDateTime()));
}
