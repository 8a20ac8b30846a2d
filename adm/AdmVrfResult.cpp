/*
 * Closes a verification run; setVisible drives it when the page is shown. It first draws and saves
 * the plot, then lets buildReport switch the tracker's verification mode off, release the capture
 * and append the table, and last writes the closing message. The points come from
 * GlobalData::verificationSet, while the wizard's pointCount decides whether there is anything to
 * show. drawPlot must come before buildReport, which reads plotFile and plotSaved. appendNotes
 * adds the user's text later, when the wizard is accepted.
 */
#include "AdmVrfResult.h"

#include "AdmTolerance.h"
#include "AdmVrfMeasurePage.h"
#include "AdmVrfWzd.h"
#include "Curve.h"
#include "FileDateTime.h"
#include "GlobalData.h"
#include "PlotWidget.h"
#include "ProcedureHost.h"
#include "WorkingFolder.h"
#include "admvfrintro.h"
#include "convert_unit.h"
#include "memFile.h"
#include "ui_admvrfresult.h"

#include <orvinterface/CDevController.h>

#include <qwt_abstract_legend.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_engine.h>
#include <qwt_symbol.h>

#include <QDateTime>
#include <QDir>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

const QString crlf = QStringLiteral("\r\n");
const char *const kDonePicture = ":/rsc/image/watermark2.PNG";
const char *const kNoPointPicture = ":/rsc/image/ADMVerify_NoPoint.PNG";

// Index 1 gives 0.5 inch, 2 gives 0.875 inch and any other value, also the 0 passed when there is
// no host, gives 1.5 inch.
QString smrLine(int smrIndex)
{
    const char *size = smrIndex == 1 ? "0.5 inch" : smrIndex == 2 ? "0.875 inch" : "1.5 inch";
    return QStringLiteral("<html><body><b>SMR type used : %1</b></body></html>").arg(QLatin1String(size));
}

// The error axis keeps its fixed range while every point fits in it; a point outside widens it to
// take in every point, so that the picture never hides a failure the table shows.
std::pair<double, double> errorAxisRange(const QVector<QPointF> &points)
{
    double low = -AdmVrfResult::kPlotErrorRangeMm;
    double high = AdmVrfResult::kPlotErrorRangeMm;
    for (const QPointF &point : points) {
        // NaN and infinity are passed over: an infinite error would leave the axis without usable
        // ends.
        if (std::isfinite(point.y())) {
            low = std::min(low, point.y());
            high = std::max(high, point.y());
        }
    }
    // An error of 0.10 mm gives low -0.04 and high 0.10; the margin is 0.14 * 0.05 = 0.007, so the
    // axis runs from -0.047 to 0.107.
    if (low < -AdmVrfResult::kPlotErrorRangeMm || high > AdmVrfResult::kPlotErrorRangeMm) {
        // A margin, so that a symbol on the edge shows whole.
        const double margin = (high - low) * 0.05;
        low -= margin;
        high += margin;
    }
    return {low, high};
}

QString cell(double value, int decimals, const char *colour = nullptr)
{
    const QString number = QString::asprintf("%16.*f", decimals, value);
    if (!colour)
        return number;
    return QStringLiteral("<font color = %1>%2</font>").arg(QLatin1String(colour), number);
}

} // namespace

AdmVrfResult::AdmVrfResult(ProcedureHost *procedureHost)
    : QWizardPage(ProcedureHost::widgetOf(procedureHost)), ui(new Ui::AdmVrfResultClass), host(procedureHost)
{
    ui->setupUi(this);
    setTitle(tr("ADM Verification Result"));
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QString::fromLatin1(kDonePicture)));
    setPixmap(QWizard::LogoPixmap, QPixmap(QStringLiteral(":/rsc/image/logo.png")));
    setPixmap(QWizard::BannerPixmap, QPixmap(QStringLiteral(":/rsc/image/banner.png")));
    // Outside service mode plot stays null; drawPlot does not test for that, so it may be called
    // only after its caller has.
    if (!inServiceMode()) {
        ui->graphicsView->setEnabled(false);
        ui->graphicsView->hide();
        return;
    }
    plot = new PlotWidget(ui->graphicsView);
    setUpErrorPlot();
    // The layout sizes the view after the page has been resized: the plot follows the view.
    ui->graphicsView->installEventFilter(this);
}

AdmVrfResult::~AdmVrfResult()
{
    // The plot goes first, while the view it was built on still exists, and the null pointer makes
    // eventFilter ignore a late resize. Deleting ui frees only the struct of pointers; the widgets
    // belong to the page.
    delete plot;
    plot = nullptr;
    delete ui;
}

AdmVrfWzd *AdmVrfResult::verificationWizard() const
{
    return qobject_cast<AdmVrfWzd *>(wizard());
}

bool AdmVrfResult::inServiceMode() const
{
    return host && host->serviceMode();
}

void AdmVrfResult::setUpErrorPlot()
{
    plot->setTitle(tr(" ADM Verification Plot "));
    plot->setAxisTitle(QwtPlot::xBottom, QStringLiteral("Distance (mm)"));
    plot->setAxisTitle(QwtPlot::yLeft, QStringLiteral("IFM-ADM Error (mm)"));
    plot->setAxisScale(QwtPlot::yLeft, -kPlotErrorRangeMm, kPlotErrorRangeMm, 0);
    // Distances read "40000": more than five steps crowd their labels into each other.
    plot->setAxisMaxMajor(QwtPlot::xBottom, kMaxDistanceSteps);
    if (plot->legend())
        plot->legend()->show();
}

void AdmVrfResult::resizeEvent(QResizeEvent *event)
{
    QWizardPage::resizeEvent(event);
    if (inServiceMode() && plot)
        plot->resizePlot(ui->graphicsView->size());
}

bool AdmVrfResult::eventFilter(QObject *watched, QEvent *event)
{
    if (plot && watched == ui->graphicsView && event->type() == QEvent::Resize)
        plot->resizePlot(ui->graphicsView->size());
    // The event is only watched, not consumed: the view still has to handle its own resize.
    return QWizardPage::eventFilter(watched, event);
}

void AdmVrfResult::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    AdmVrfWzd *verification = verificationWizard();
    // Hiding undoes the withholding, so a run without a point does not leave Finish blocked for
    // the next one.
    if (!visible) {
        message.clear();
        if (verification)
            verification->withholdFinish(false);
        return;
    }
    // Without a point there is nothing to plot or report.
    plotSaved = false;
    // plotSaved was cleared above, so a picture from an earlier showing cannot get into this
    // report.
    if (pointsTaken() && inServiceMode() && plot)
        plotSaved = drawPlot();
    if (verification) {
        verification->setOption(QWizard::NoBackButtonOnLastPage, true);
        verification->withholdFinish(!pointsTaken());
    }
    // No tick over a run that took no point.
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QString::fromLatin1(pointsTaken() ? kDonePicture : kNoPointPicture)));
    // Called for a run without points too, because it also ends the tracker's verification mode.
    buildReport();
    message.clear();
    ui->addNotes->clear();
    ui->resultMsg->clear();
    showClosingMessage();
    // isComplete depends on the wizard's point count, which sends no signal of its own; this makes
    // the wizard ask again and update its buttons.
    emit completeChanged();
}

bool AdmVrfResult::pointsTaken() const
{
    const AdmVrfWzd *verification = verificationWizard();
    return verification && verification->pointCount > 0;
}

bool AdmVrfResult::isComplete() const
{
    return pointsTaken() && QWizardPage::isComplete();
}

void AdmVrfResult::showClosingMessage()
{
    AdmVrfWzd *verification = verificationWizard();
    const bool completed = verification && verification->introPage()->captureCompleted;
    // The missing point is tested first, so it outweighs captureCompleted. It also guards the last
    // branch: a point taken means that the wizard exists, so pointCount is read there without a
    // test.
    if (!pointsTaken()) {
        message = tr("<p><font size=\"5\" face=\"MS Shell Dlg 2\" color=\"red\">No point was taken, so there is "
                     "nothing to report. Click Cancel to close the window.</font></p>");
    } else if (completed) {
        message = tr("<p><font size=\"5\" face=\"MS Shell Dlg 2\" color=\"black\">ADM Verification Procedure "
                     "completed.</font></p>");
    } else {
        message = tr("<p><font size=\"5\" face=\"MS Shell Dlg 2\" color=\"black\">ADM Verification Procedure is "
                     "stopped. Total of %1 points are collected in the process.</font></p>")
                      .arg(verification->pointCount);
    }
    // insertHtml adds to what is there, so setVisible clears the field beforehand.
    ui->resultMsg->insertHtml(message);
}

bool AdmVrfResult::drawPlot()
{
    // The page can be shown again: the old curves are detached and, with true, deleted, or each
    // showing would add three more.
    plot->detachItems(QwtPlotItem::Rtti_PlotCurve, true);

    const AdmCaptureSet &set = GlobalData::verificationSet;
    // The count is capped at the capacity, so that the index stays within what the set can hold.
    const int count = int(std::min<quint32>(set.collectedCount, AdmCaptureSet::capacity));
    QVector<double> x, upper, lower;
    QVector<QPointF> points;
    for (int i = 0; i < count; ++i) {
        const float ifm = set.ifm[i];
        const float adm = set.adm[i];
        // The limit is taken at the IFM distance and mirrored around zero. With ifm 5000.03 and
        // adm 5000.00 the error point lies at about (5000.00, 0.03).
        const double limit = AdmTolerance::plotLimitMm(ifm);
        x << ifm;
        upper << limit;
        lower << -limit;
        points << QPointF(adm, double(ifm - adm));
    }

    plot->addCurve(tr("Upper Limit "))->setSamples(x, upper);
    plot->replot();
    plot->addCurve(tr("Lower Limit "))->setSamples(x, lower);
    plot->replot();
    // Nothing here sorts the points by distance, so the ends of the axis have to be searched for.
    // An empty vector has no extremes to dereference.
    if (!x.isEmpty()) {
        const auto range = std::minmax_element(x.cbegin(), x.cend());
        plot->setAxisScale(QwtPlot::xBottom, *range.first, *range.second, 0);
    } else {
        // Without points there is nothing to span: the axis keeps a neutral range.
        plot->setAxisScale(QwtPlot::xBottom, 0.0, 1000.0, 0);
    }
    const std::pair<double, double> errorRange = errorAxisRange(points);
    plot->setAxisScale(QwtPlot::yLeft, errorRange.first, errorRange.second, 0);
    Curve *errors = plot->addCurve(tr("IFM-ADM "));
    errors->setSamples(points);
    errors->setSymbol(new QwtSymbol(QwtSymbol::Ellipse, QBrush(Qt::yellow), QPen(Qt::red, 1.0), QSize(8, 8)));

    plot->resize(ui->graphicsView->width(), ui->graphicsView->height());
    plot->updateLayout();
    plot->replot();
    plot->show();

    // Made only in the working folder as it stands: a folder deleted meanwhile is not made anew.
    const QString folder = WorkingFolder::path() + QStringLiteral("/ADMVeriPlots");
    // mkdir also returns false when the folder exists, so its result is not used; whether the
    // picture could be written decides.
    QDir(WorkingFolder::path()).mkdir(QStringLiteral("ADMVeriPlots"));
    plotFile = folder + QStringLiteral("/ADMVerification_")
               + FileDateTime::format(QDateTime::currentDateTime(), QStringLiteral("dd_MM_yy_hh_mm_ss"))
               + QStringLiteral(".png");
    return PlotWidget::savePlotImage(plot, plotFile, plot->width(), plot->height());
}

QString AdmVrfResult::pointRow(int i, int decimals) const
{
    const AdmCaptureSet &set = GlobalData::verificationSet;
    const convert_unit units(host);
    const float adm = units.convertLength(set.adm[i]);
    const float ifm = units.convertLength(set.ifm[i]);
    const double intensity = set.intensity[i];
    // Taken from the converted values, so the column agrees with the two distances beside it in
    // the displayed unit.
    const double difference = ifm - adm;
    // Weak intensity outranks the tolerance: the whole row turns blue and the error is not judged.
    if (AdmTolerance::intensityIsLow(set.intensity[i], AdmVrfMeasurePage::kLowIntensityV)) {
        return QStringLiteral("<tr><td>") + cell(adm, decimals, "blue") + QStringLiteral("</td><td>")
               + cell(ifm, decimals, "blue") + QStringLiteral("</td><td>") + cell(intensity, decimals, "blue")
               + QStringLiteral("</td><td>") + cell(difference, decimals, "blue") + QStringLiteral("</td></tr>");
    }
    // Judged on the stored values, not the converted ones, so the display unit cannot change the
    // verdict.
    const bool out = AdmTolerance::pointOutOfTolerance(set.ifm[i], set.adm[i]);
    return QStringLiteral("<tr><td>") + cell(adm, decimals) + QStringLiteral("</td><td>") + cell(ifm, decimals)
           + QStringLiteral("</td><td>") + cell(intensity, decimals) + QStringLiteral("</td><td>")
           + cell(difference, decimals, out ? "red" : nullptr) + QStringLiteral("</td></tr>");
}

void AdmVrfResult::buildReport()
{
    const convert_unit units(host);
    QString unit;
    // lengthUnit fills in the unit's text and returns a number of decimals; the table shows two
    // more, so 3 becomes 5.
    const int decimals = units.lengthUnit(unit) + 2;
    const QDateTime now = QDateTime::currentDateTime();

    CORVDevice *device = DeviceHost::deviceOf(host);
    CDevController controller(device);
    controller.setADMVerificationSwitch(false);
    // The points are in: the capture ends with the verification mode.
    GlobalData::verificationSet.release(device);
    bool present = false;
    const int splineCheck = controller.isADMSplineFilePresent(present);
    // A nonzero code ends the report here, after the device, if there is one, has been told to
    // display it; the wizard's report gets nothing.
    if (splineCheck != 0) {
        if (device)
            device->DisplayORVErrorMessage(splineCheck);
        return;
    }

    if (!pointsTaken())
        return;
    const QString u = QStringLiteral("(%1)").arg(unit);
    QString text = crlf + tr("<html><body><b>Tracker System Check : ADM Verification</b></body></html>") + crlf;
    text += crlf + memFile::doneAtSnippet(now);
    text += crlf + smrLine(host ? host->homeSmrIndex() : 0) + crlf;
    text += QStringLiteral("<html><body><table border=\"1\"><tr><th>ADM Distance") + u
            + QStringLiteral("</th><th>IFM Distance") + u + QStringLiteral("</th><th>ADM Intensity(V)</th><th>IFM-ADM")
            + u + QStringLiteral("</th></tr>");
    const int count = int(std::min<quint32>(GlobalData::verificationSet.collectedCount, AdmCaptureSet::capacity));
    for (int i = 0; i < count; ++i)
        text += pointRow(i, decimals);
    text += QStringLiteral("</table></body></html>");
    // A picture that could not be saved is left out rather than shown broken.
    if (inServiceMode() && plot && plotSaved)
        text += crlf + QStringLiteral("<html><body><h2><img src = '") + plotFile
                + QStringLiteral("' height='450' width='680'/></h2></body></html>");
    if (AdmVrfWzd *verification = verificationWizard())
        verification->appendReport(text);
}

void AdmVrfResult::appendNotes()
{
    QString notes;
    const QString typed = ui->addNotes->toPlainText();
    // Typed text is escaped so that an angle bracket or ampersand in it appears as written instead
    // of being read as markup. The line breaks below are added even without notes.
    if (!typed.isEmpty())
        notes = QStringLiteral("<html><b>Notes:</b> ") + typed.toHtmlEscaped() + QStringLiteral("</html>");
    notes += QStringLiteral("<html><br><br></br></br></html>");
    if (AdmVrfWzd *verification = verificationWizard())
        verification->appendReport(notes);
}
