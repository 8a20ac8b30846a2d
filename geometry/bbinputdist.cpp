/*
 * Reads the scale bar's length from a text box and lets the wizard pass only with a usable number.
 * validatePage() stores the typed text and the parsed length in public members, and nextId()
 * routes by that stored length, not by the text in the box.
 */
#include "bbinputdist.h"

#include "AppVersion.h"
#include "PageWatermark.h"
#include "HostWindow.h"
#include "birdbathwzd.h"
#include "ui_bbinputdist.h"

#include <MessageBox.h>

#include <cmath>

bbinputdist::bbinputdist(HostWindow *procedureHost)
    : QWizardPage(procedureHost->hostWidget())
    , ui(new Ui::bbinputdistClass)
    , host(procedureHost)
{
    ui->setupUi(this);
    setTitle(tr("Enter Scalebar Length"));
    PageWatermark::dress(this, ":/rsc/image/BB_SBar_setup.png", ":/rsc/image/logo.png", ":/rsc/image/banner.png");
}

bbinputdist::~bbinputdist()
{
    delete ui;
}

namespace {

// The typed number when it is a positive one, else 0.
double positiveNumber(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) && value > 0.0 ? value : 0.0;
}

} // namespace

double bbinputdist::parseLength(const QString &text)
{
    const double value = positiveNumber(text);
    // The limit itself passes: 80000 is kept, 80001 gives 0.
    return value <= kLongestLengthMm ? value : 0.0;
}

bool bbinputdist::validatePage()
{
    lengthText = ui->inputDist->toPlainText();
    scaleBarLength = parseLength(lengthText);
    if (scaleBarLength > 0.0)
        return true;
    const QString title = QCoreApplication::translate("MainWindow", appTitle);
    // Parses again without the limit to choose the message: 90000 gets the range text, "abc" the
    // general one.
    if (positiveNumber(lengthText) > kLongestLengthMm) {
        MessageBox::warning(this, title,
                            tr("No scale bar is %1 mm long: the tracker measures no farther than %2 mm. Enter the "
                               "scale bar's length in millimetres.")
                                .arg(lengthText.trimmed())
                                .arg(kLongestLengthMm, 0, 'f', 0));
        return false;
    }
    MessageBox::warning(this, title,
                        tr("Enter the scale bar's length in millimetres as a positive number, for example 1000.5."));
    return false;
}

int bbinputdist::nextId() const
{
    // Without a length the page names itself; -1 would make it a final page.
    return scaleBarLength > 0.0 ? birdbathwzd::ScaleBarAlignPage : birdbathwzd::ScaleBarLengthPage;
}
