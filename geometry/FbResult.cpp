/*
 * Entering the page takes one of two paths by the measuring page's timedOut flag: either six
 * values are fetched, shown and judged, or the boxes are overwritten with a notice. Both paths
 * reach the measuring page through the wizard and dereference it unchecked, so they rely on the
 * test in initializePage. The measuring page's checkCount is compared with reportedCount to decide
 * whether a report section is still due. Notes take a separate path: they are read from the edit
 * field on demand and are lost once the page is shown again.
 */
#include "FbResult.h"

#include "FbCheck.h"
#include "FbMeasure.h"
#include "FrontBackJudgement.h"
#include "FrontBackReport.h"
#include "PageWatermark.h"
#include "DeviceHost.h"
#include "ui_fbresult.h"

#include <orvinterface/CORVDevice.h>

#include <QAbstractButton>
#include <QDateTime>
#include <QLineEdit>

namespace {

void colourBox(QLineEdit *box, bool within)
{
    QPalette palette = box->palette();
    // QPalette::All covers the active, inactive and disabled groups, so the colour does not change
    // when the window loses focus.
    palette.setColor(QPalette::All, QPalette::Base, within ? Qt::white : Qt::red);
    box->setPalette(palette);
}

} // namespace

FbResult::FbResult(DeviceHost *procedureHost) : ui(new Ui::FbResultClass), host(procedureHost)
{
    ui->setupUi(this);
    setTitle(tr("Front-Back Sight Check Result"));
    PageWatermark::dress(this, ":/rsc/image/fbcheck.PNG", ":/rsc/image/logo.png", ":/rsc/image/banner.png");
}

FbResult::~FbResult()
{
    delete ui;
}

FbCheck *FbResult::fbWizard() const
{
    return qobject_cast<FbCheck *>(wizard());
}

void FbResult::setPrompt(const QString &message, const char *colour)
{
    ui->prompt->setHtml(QStringLiteral("<p style=\"font-size:16pt; color:%1;\">%2</p>")
                            .arg(QLatin1String(colour), message));
}

void FbResult::initializePage()
{
    // Reset on each entry, so it stays false when the check shown was already reported earlier.
    sectionWritten = false;
    FbCheck *fb = fbWizard();
    if (!fb || !fb->measurePage)
        return;
    if (fb->measurePage->timedOut)
        showNoResult();
    else
        showResult();
}

void FbResult::showNoResult()
{
    setPrompt(fbWizard()->measurePage->noResultReason() + QLatin1Char(' ') + tr("Redo Front-Back Sight Check."),
              "#dd0000");
    // An earlier check's values and colours would read as this check's result.
    for (QLineEdit *box : {ui->frontAZ, ui->frontEL, ui->backAZ, ui->backEL, ui->diffAZ, ui->diffEL}) {
        box->setText(tr("Not measured"));
        colourBox(box, true);
    }
    host->device()->Home(0);
    // The flag is used up here, so the next entry shows values unless the measuring page sets it
    // again.
    fbWizard()->measurePage->timedOut = false;
}

void FbResult::showResult()
{
    FbMeasure *measure = fbWizard()->measurePage;
    D_VECTOR4 angles;
    D_VECTOR2 difference;
    measure->getResult(angles, difference);
    // This order, front pair, back pair, then differences, is the one FrontBackReport::section
    // expects by index.
    const double values[6] = {angles.x, angles.y, angles.z, angles.w, difference.x, difference.y};
    std::copy(values, values + 6, resultValues);
    QLineEdit *boxes[6] = {ui->frontAZ, ui->frontEL, ui->backAZ, ui->backEL, ui->diffAZ, ui->diffEL};
    for (int i = 0; i < 6; ++i)
        boxes[i]->setText(QStringLiteral("%1").arg(values[i], 12, 'f', 4));
    // The unrounded difference is judged, not the text in the box: 0.00296 is displayed as 0.0030
    // and is still within.
    azimuthWithin = FrontBackJudgement::within(difference.x);
    elevationWithin = FrontBackJudgement::within(difference.y);
    if (azimuthWithin && elevationWithin)
        setPrompt(tr("The result is within spec.<br> You can continue to do the measurement. </br>"), "#000000");
    else
        setPrompt(tr("The result is out of spec.<br>Please do the full QVC.</br>"), "#dd0000");
    colourBox(ui->diffAZ, azimuthWithin);
    colourBox(ui->diffEL, elevationWithin);
    // With checkCount 2 and reportedCount 1 a section is written and reportedCount becomes 2;
    // entering again without a new check then adds nothing.
    if (reportedCount != measure->checkCount)
        writeResultSection();
}

void FbResult::writeResultSection()
{
    FbCheck *fb = fbWizard();
    if (!fb)
        return;
    sectionWritten = true;
    // Takes the values stored by the last showResult, so that must have run first.
    fb->appendReport(FrontBackReport::section(resultValues, QDateTime::currentDateTime()));
    reportedCount = fb->measurePage->checkCount;
}

void FbResult::appendNotes()
{
    // Empty notes still append the closing line breaks that notesBlock returns.
    if (FbCheck *fb = fbWizard())
        fb->appendReport(FrontBackReport::notesBlock(ui->addNotes->toPlainText()));
}

void FbResult::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    QWizard *w = wizard();
    if (!w)
        return;
    if (visible) {
        w->setOption(QWizard::NoBackButtonOnLastPage, true);
        w->setOption(QWizard::HaveCustomButton1, false);
        w->setOption(QWizard::HaveCustomButton2, true);
        if (QAbstractButton *measure = w->button(QWizard::CustomButton2))
            measure->setEnabled(true);
        // Showing the page discards earlier notes, so appendNotes has to be called before the page
        // is shown for another check.
        ui->addNotes->clear();
    } else {
        w->setOption(QWizard::HaveCustomButton1, false);
    }
}
