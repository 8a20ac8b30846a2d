/*
 * Judges the birdbath corrections of a run, shows and logs them, and holds the user's choice of
 * which to apply. The work happens when the page is shown: takeValues() fills the corrections from
 * the scale bar page or from the two distance pages, a loop judges each size and sets its Apply
 * box, then showVerdict() and showRow() present the result. The check boxes, the apply flags and
 * the offered array describe the same choice and have to be kept in step. applies() gives the
 * answer for one size.
 */
#include "bbresultwzd.h"

#include "AppVersion.h"
#include "BirdbathSize.h"
#include "PageWatermark.h"
#include "ProcedureHost.h"
#include "ProcedureLog.h"
#include "ReportFragment.h"
#include "TextWidget.h"
#include "bbMeasOut.h"
#include "bbscalebar.h"
#include "bbtrkinsidewzd.h"
#include "birdbathwzd.h"
#include "memFile.h"
#include "ui_bbresultwzd.h"

#include <MessageBox.h>

#include <cmath>

namespace {

const char *const kRelaunch =
    QT_TRANSLATE_NOOP("bbresultwzd", "If the user clicked Finish Button to rewrite PRM file, in order to apply this "
                                     "reference value, the user has to close VeltarCAL-Pro and relaunch again.");

} // namespace

bbresultwzd::bbresultwzd(ProcedureHost *procedureHost)
    : QWizardPage(procedureHost->hostWidget())
    , ui(new Ui::bbresultwzd)
    , host(procedureHost)
    , units(procedureHost)
{
    ui->setupUi(this);
    setTitle(tr("Birdbath Calibration Result"));
    PageWatermark::dress(this, ":/rsc/image/Process_complete.png", ":/rsc/image/logo.png", ":/rsc/image/banner.png");
}

bbresultwzd::~bbresultwzd()
{
    delete ui;
}

bool bbresultwzd::withinTolerance(float correctionMm)
{
    // A correction exactly at the limit passes; one that is not finite fails.
    return std::isfinite(correctionMm) && std::fabs(correctionMm) <= kToleranceMm;
}

bool bbresultwzd::writable(float correctionMm)
{
    // A separate question from the tolerance: a correction can fail withinTolerance() and still be
    // writable.
    return std::isfinite(correctionMm) && std::fabs(double(correctionMm)) <= kLargestCorrectionMm;
}

bool bbresultwzd::applies(int smrIndex) const
{
    const bool flags[3] = {applyOneHalf, applyHalf, applySevenEight};
    // The index check comes first because it guards both array accesses. The tick alone is not
    // enough; the value is tested again here.
    return BirdbathSize::valid(smrIndex) && flags[smrIndex] && writable(correction[smrIndex]);
}

bbresultwzd::Row bbresultwzd::row(int index) const
{
    switch (index) {
    case 1: return {ui->out_dist_2, ui->in_dist_2, ui->in_out_diff_2};
    case 2: return {ui->out_dist_3, ui->in_dist_3, ui->in_out_diff_3};
    default: return {ui->out_dist, ui->in_dist, ui->in_out_diff};
    }
}

std::array<QCheckBox *, 3> bbresultwzd::applyBoxes() const
{
    // The order must match the size index (1.5, 0.5, 7/8 inch), since callers index this array
    // with it.
    return {ui->checkBox_oneHalfSMR, ui->checkBox_halfSMR, ui->checkBox_sevenEightSMR};
}

void bbresultwzd::holdApply(bool held)
{
    const std::array<QCheckBox *, 3> boxes = applyBoxes();
    // Ending the hold enables only the boxes that were offered, so a size not chosen or not
    // writable stays locked. The ticks themselves are left alone.
    for (int index = 0; index < BirdbathSize::kCount; ++index)
        boxes[index]->setEnabled(offered[index] && !held);
}

void bbresultwzd::setApply(int index, bool apply)
{
    switch (index) {
    case 0: applyOneHalf = apply; break;
    case 1: applyHalf = apply; break;
    default: applySevenEight = apply; break;
    }
}

void bbresultwzd::on_checkBox_oneHalfSMR_clicked()
{
    applyOneHalf = ui->checkBox_oneHalfSMR->isChecked();
    // The closing sentence of the text depends on the ticks, so it is rebuilt after each change.
    showText();
}

void bbresultwzd::on_checkBox_halfSMR_clicked()
{
    applyHalf = ui->checkBox_halfSMR->isChecked();
    showText();
}

void bbresultwzd::on_checkBox_sevenEightSMR_clicked()
{
    applySevenEight = ui->checkBox_sevenEightSMR->isChecked();
    showText();
}

void bbresultwzd::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    ui->textEdit->setHtml(QString());
    if (!visible) {
        for (TextWidget *widget : {ui->out_dist, ui->in_dist, ui->in_out_diff})
            widget->setText(QString());
        return;
    }
    QWizard *w = wizard();
    const std::array<QCheckBox *, 3> boxes = applyBoxes();
    // Notes last for one showing of the page; appendNotes() has to run before the page is shown
    // again.
    ui->addNotes->clear();
    for (QGroupBox *box : {ui->difference, ui->difference_2, ui->difference_3})
        box->setTitle(tr("Error"));

    float first[3] = {0.0f, 0.0f, 0.0f};
    float second[3] = {0.0f, 0.0f, 0.0f};
    // Also fills the correction array, so it has to run before the log block and the loop below.
    takeValues(first, second);
    auto *bb = qobject_cast<birdbathwzd *>(w);
    const bool scaleBar = bb && bb->scaleBarRoute;
    writeFirstLogBlock(first, second, scaleBar);

    bool within = true;
    for (int index = 0; index < BirdbathSize::kCount; ++index) {
        // A size not chosen was not measured in this run: it has no correction to judge.
        const bool chosen = BirdbathSize::chosen(w, index);
        // Zero counts as within tolerance, so a size left out cannot spoil the verdict.
        if (!chosen)
            correction[index] = 0.0f;
        // One chosen size out of tolerance is enough to fail the whole run.
        within = within && withinTolerance(correction[index]);
        // A chosen size starts ticked whatever the verdict: what Finish writes is the measured
        // correction. Only a correction that can never be written cannot be ticked at all.
        const bool apply = chosen && writable(correction[index]);
        // Set directly, because setChecked() below does not emit clicked and the slots would not
        // run.
        setApply(index, apply);
        offered[index] = apply;
        boxes[index]->setChecked(apply);
        boxes[index]->setEnabled(apply);
    }
    // Comes after the loop: its text asks applies(), which reads the flags and corrections set
    // there.
    showVerdict(within, scaleBar);
    // The side panel tells the same verdict as the text.
    const char *panel = !within ? ":/rsc/image/BB_Result_Error.png"
                                : (scaleBar ? ":/rsc/image/BB_SBar_Complete.png" : ":/rsc/image/Process_complete.png");
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QString::fromLatin1(panel)));
    // Logged for either verdict; it marks the end of the run, not a good result.
    ProcedureLog::endLine(QStringLiteral("Birdbath Calibration Complete"));
    for (int index = 0; index < BirdbathSize::kCount; ++index) {
        if (BirdbathSize::chosen(w, index))
            showRow(index, first[index], second[index]);
    }
}

void bbresultwzd::takeValues(float first[3], float second[3])
{
    auto *bb = qobject_cast<birdbathwzd *>(wizard());
    if (!bb)
        return;
    if (bb->scaleBarRoute) {
        const char *sizes[3] = {"1.5\"", "0.5\"", "7/8\""};
        QGroupBox *current[3] = {ui->out_box, ui->out_box_2, ui->out_box_3};
        QGroupBox *estimated[3] = {ui->in_box, ui->in_box_2, ui->in_box_3};
        const bbscalebar *bar = bb->scaleBarPage();
        for (int index = 0; index < BirdbathSize::kCount; ++index) {
            current[index]->setTitle(tr("%1 Current BB Distance").arg(QLatin1String(sizes[index])));
            estimated[index]->setTitle(tr("%1 Estimated BB Distance").arg(QLatin1String(sizes[index])));
            first[index] = float(bar->currentDistance[index]);
            second[index] = bar->estimatedDist[index];
            // On this route the error is taken over as the scale bar page worked it out, not
            // derived from the two distances here.
            correction[index] = bar->distError[index];
        }
        return;
    }
    for (int index = 0; index < BirdbathSize::kCount; ++index) {
        first[index] = bb->outsidePage()->targetDistance[index];
        second[index] = bb->insidePage()->targetDistance[index];
        // A constant error in each range cancels when both targets lie on the same side of the
        // tracker and counts twice when it stands between them, so half the difference is the
        // error of one range. Outside 5000.00 and inside 5000.04 give about 0.02.
        correction[index] = (second[index] - first[index]) * 0.5f;
    }
}

void bbresultwzd::writeFirstLogBlock(const float first[3], const float second[3], bool scaleBar)
{
    static const char *const conventional[3][2] = {{"Outside Distance : %1", "Inside Distance : %1"},
                                                   {"Outside Distance (0.5\"): %1", "Inside Distance (0.5\") : %1"},
                                                   {"Outside Distance (7/8\"): %1", "Inside Distance (7/8\"): %1"}};
    for (int index = 0; index < BirdbathSize::kCount; ++index) {
        if (!BirdbathSize::chosen(wizard(), index))
            continue;
        const QString a = scaleBar ? QStringLiteral("Current Birdbath Distance : %1")
                                   : QString::fromLatin1(conventional[index][0]);
        const QString b = scaleBar ? QStringLiteral("Estimated Birdbath Distance : %1")
                                   : QString::fromLatin1(conventional[index][1]);
        // Logs the distances as taken, without conversion to the display unit.
        ProcedureLog::line(a.arg(ProcedureLog::number(first[index], 3)) + QStringLiteral("\t\t")
                           + b.arg(ProcedureLog::number(second[index], 3)) + QStringLiteral("\t\t")
                           + QStringLiteral("Error : %1").arg(ProcedureLog::number(correction[index], 3)));
    }
}

void bbresultwzd::showVerdict(bool within, bool scaleBar)
{
    // Holds steps 1 and 2 of the advice; the relaunch note follows as step 3, and only in the
    // failing verdict.
    const QString repeat = scaleBar ? tr("<p>1. Make sure the scale bar is placed and its ends are sighted "
                                         "properly.</p>")
                                          + tr("<p>2. Measure both ends of the scale bar once again.</p>")
                                    : tr("<p>1. Make sure the targets are aligned properly and within the Azimuth and "
                                         "Elevation tolerance range.</p>")
                                          + tr("<p>2. Take inside and outside distance measurement once again.</p>");
    // Leaves the html and font tags open; the sentence added by showText() closes them, so this
    // text is not complete alone.
    verdictHtml = within ? tr("<html><font size=\"5\" face=\"MS Shell Dlg 2\" color=\"black\"><p>Birdbath Calibration "
                              "result is within tolerance.</p></br>")
                               + tr("<p>%1</p>").arg(tr(kRelaunch))
                         : tr("<html><font size=\"5\" face=\"MS Shell Dlg 2\" color=\"red\"><p>Birdbath Calibration "
                              "result is not within tolerance.</p></br>")
                               + repeat + tr("<p>3. %1</p>").arg(tr(kRelaunch));
    MessageBox::information(this, QCoreApplication::translate("MainWindow", appTitle), tr(kRelaunch), QMessageBox::Ok,
                            QMessageBox::NoButton);
    showText();
}

// The verdict, then what Finish does with the Apply boxes as they stand.
void bbresultwzd::showText()
{
    // Asks applies() and not the bare flags, so the sentence promises a write only for a
    // correction that passes every test.
    const bool anyApplied = applies(0) || applies(1) || applies(2);
    const QString finish = anyApplied
                               ? tr("<p>Click 'Finish' to write the ticked corrections to the PRM file or click "
                                    "'Cancel' to discard the result</p></br></font></html>")
                               : tr("<p>No correction is ticked under Apply: 'Finish' writes no correction to the PRM "
                                    "file and only records the result in the report. Tick Apply to write a correction, "
                                    "or click 'Cancel' to discard the result</p></br></font></html>");
    // The stored verdict is reused, so a click on an Apply box changes the closing sentence
    // without showing the message box again.
    ui->textEdit->setHtml(verdictHtml + finish);
}

void bbresultwzd::showRow(int index, float first, float second)
{
    static const char *const labels[3] = {"Outside Distance : %1", "Outside Distance 0.5\" : %1",
                                          "Outside Distance 7/8\" : %1"};
    const Row widgets = row(index);
    // Only the widgets get converted lengths; the log line below takes the values unconverted.
    const auto shown = [this](float mm) { return QStringLiteral("%1").arg(double(units.convertLength(mm)), 10, 'f', 3); };
    widgets.first->setText(shown(first));
    widgets.second->setText(shown(second));
    widgets.difference->setText(shown(correction[index]));
    ProcedureLog::line(QString::fromLatin1(labels[index]).arg(ProcedureLog::number(first, 6)) + QStringLiteral("\t\t")
                       + QStringLiteral("Inside Distance : %1").arg(ProcedureLog::number(second, 6)) + QStringLiteral("\t\t")
                       + QStringLiteral("Difference : %1").arg(ProcedureLog::number(correction[index], 6)));
}

void bbresultwzd::appendNotes()
{
    const QString notes = ui->addNotes->toPlainText();
    QString piece;
    // The notes are free text, so they pass through userText() before being joined to the markup.
    if (!notes.isEmpty())
        piece = QStringLiteral("<html><br><b>Notes:</b> ") + ReportFragment::userText(notes) + QStringLiteral("</br></html>");
    // Added even without notes, so the report gets its closing line breaks in both cases.
    piece += QStringLiteral("<html><br><br></br></br></html>");
    // Without a report buffer the piece is dropped silently.
    if (memFile *report = host->reportBuffer())
        report->append(piece);
}
