/*
 * Ends a calibration run: it homes the target, fits the captured points and reports the outcome.
 * Showing the page clears the last result, sends the home and starts a poll; the first tick that
 * finds the target back with no home running stops the poll and does the fit. ALCWizard reads the
 * fit state on Finish, then uses writeProvisionalParams and, after the final write, buildReport.
 * The coefficients in slopeA and interceptB feed the form, the log, the tracker and the report, so
 * they must stay those of the current fit.
 */
#include "ALCResultPage.h"

#include "ALCIntroPage.h"
#include "ALCWizard.h"
#include "AdmLogBlock.h"
#include "AdmPictures.h"
#include "AppVersion.h"
#include "GlobalData.h"
#include "LogFile.h"
#include "NestWaitNote.h"
#include "PageWatermark.h"
#include "ProcedureClock.h"
#include "ProcedureHost.h"
#include "TextWidget.h"
#include "convert_unit.h"
#include "memFile.h"
#include "ui_alcresultpage.h"

#include <orvinterface/CDevController.h>

#include <QDateTime>
#include <QTextStream>
#include <QTimerEvent>

namespace {

const char *const kHomeText = QT_TRANSLATE_NOOP("ALCResultPage", "Bring back the SMR to Birdbath");
constexpr int kWaitAnimationMs = 100;

// Tracking without errors is not enough: trueIFM must be set as well.
bool isBackAtBirdbath(const REALTIME_INFO &info)
{
    return !info.distanceError && !info.pathError && info.operationMode == ORV_MODE_TRACK && info.trueIFM;
}

QString redParagraph(const QString &text)
{
    return QStringLiteral("<p><font size=\"5\" face=\"MS Shell Dlg 2\" color=\"red\">%1</font></p>").arg(text);
}

// Gives up to six significant digits without trailing zeros: 0.5 stays 0.5 and 0.0000125 becomes
// 1.25e-05.
QString shortest(double value)
{
    return QString::number(value, 'g', 6);
}

} // namespace

ALCResultPage::ALCResultPage(ProcedureHost *procedureHost, QWidget *parent)
    : QWizardPage(parent)
    , host(procedureHost)
    , ui(new Ui::ALCResultPageClass)
{
    ui->setupUi(this);
    // The SMR index is fetched through a callback because the wizard sets it on entering
    // calibration mode, after its pages have been built.
    nestWait = new NestWaitNote(
        host,
        [this] {
            const ALCWizard *alc = alcWizard();
            return alc ? alc->smrIndex : 0;
        },
        this);
    setTitle(tr("ADM Calibration Result"));
    PageWatermark::dress(this, AdmPictures::watermark, AdmPictures::logo, AdmPictures::banner);
}

ALCResultPage::~ALCResultPage()
{
    delete ui;
}

ALCWizard *ALCResultPage::alcWizard() const
{
    return qobject_cast<ALCWizard *>(wizard());
}

void ALCResultPage::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    if (!visible) {
        stopPolling();
        return;
    }
    ALCWizard *alc = alcWizard();
    if (!alc)
        return;
    // The page can be shown again for another run. Clearing fitRun also makes the wizard refuse
    // Finish until the new points have been fitted.
    slopeA = 0.0;
    interceptB = 0.0;
    lineFit = AdmLineFit();
    fitRun = false;
    ui->textEdit->clear();
    ui->addNotes->clear();
    ui->coefA->setText(QString());
    ui->coefB->setText(QString());
    // A warning picture belongs to the run that gave it, not to the next one.
    setPixmap(QWizard::WatermarkPixmap, QPixmap(QString::fromLatin1(AdmPictures::watermark)));
    alc->setOption(QWizard::NoBackButtonOnLastPage, true);
    // The rehome state is reset before the home is sent, as returnToBirdbath records that home in
    // it.
    rehome.reset();
    returnToBirdbath();
    timer.start(ProcedureClock::realMs(kPollMs), this);
    nestWait->setWatching(true);
}

void ALCResultPage::returnToBirdbath()
{
    ALCWizard *alc = alcWizard();
    CORVDevice *device = DeviceHost::deviceOf(host);
    // Only a home the tracker accepted is recorded as sent.
    if (device && alc && device->Home(alc->smrIndex) == ORV_OK)
        rehome.homeSent();
    if (host)
        host->showWaitDialog(kWaitAnimationMs, tr(kHomeText));
}

void ALCResultPage::stopPolling()
{
    if (timer.isActive())
        timer.stop();
    nestWait->setWatching(false);
}

// Stops only the poll, unlike stopPolling: the nest watch stays on because Finish sends a home of
// its own after this check.
bool ALCResultPage::validatePage()
{
    if (timer.isActive())
        timer.stop();
    return QWizardPage::validatePage();
}

void ALCResultPage::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != timer.timerId()) {
        QWizardPage::timerEvent(event);
        return;
    }
    // The procedure clock is told the nominal 50 ms, while the timer itself was started with the
    // converted interval.
    ProcedureClock::passed(kPollMs);
    // Comes before the tracker is read, so points of one tracker are never fitted on the word of
    // another.
    if (auto *alc = qobject_cast<ALCWizard *>(wizard()); alc && alc->endIfTrackerChanged())
        return;
    CORVDevice *device = DeviceHost::deviceOf(host);
    REALTIME_INFO info;
    if (device)
        device->getRTData(info);
    const int task = device ? device->getCurrentTask() : 0;
    const bool homeRunning = device && task == ORV_TASK_HOME;
    // The target usually sits in the birdbath already when the page opens, after the measuring
    // page's home. Waiting until no home runs keeps that old state from ending the wait too early.
    if (!homeRunning && isBackAtBirdbath(info)) {
        nestWait->beamBack();
        if (host)
            host->hideWaitDialog();
        // The page still watches the tracker's homes: where the home of Finish fails, it says
        // that it waits for the SMR in its nest.
        timer.stop();
        // A run can arrive here without points; there is then nothing to fit, and fitRun stays
        // false.
        if (GlobalData::calibrationSet.collectedCount != 0) {
            computeCoefficients();
        } else {
            ui->textEdit->insertHtml(QStringLiteral("<html>") +
                                    redParagraph(tr("ADM Calibration was canceled and no points were taken. "
                                                    "Please click Cancel button to close the window.")) +
                                    QStringLiteral("</html>"));
        }
        return;
    }
    // Back at the birdbath is the good beam here: a loss lasts until then.
    const ALCWizard *alc = alcWizard();
    // The tick stands first in the condition so that it runs even without a host; only showing the
    // dialog depends on one.
    if (nestWait->tick(rehome, device, task, false, alc ? alc->smrIndex : 0) && host)
        host->showWaitDialog(kWaitAnimationMs, tr(kHomeText));
}

// Fits the captured IFM and ADM columns and publishes the result. Coefficients, messages and log
// block follow only from a valid fit; otherwise both coefficients keep the zeros set when the page
// was shown.
void ALCResultPage::computeCoefficients()
{
    ui->textEdit->clear();
    const AdmCaptureSet &set = GlobalData::calibrationSet;
    // The capacity limits the count, so the fit and the log loop stay within the capture arrays.
    const quint32 count = qMin<quint32>(set.collectedCount, AdmCaptureSet::capacity);
    // Set before the outcome is known: the wizard tells points not yet fitted from a fit that
    // failed by this flag.
    fitRun = true;
    lineFit = AdmLineFit::fit(set.ifm, set.adm, count);
    // Nothing is shown here for too few points; the wizard gives the reason, with the minimum and
    // the number taken, when Finish is pressed.
    if (lineFit.result() == AdmLineFit::Outcome::TooFewPoints)
        return;
    if (!lineFit.isValid()) {
        ui->textEdit->insertHtml(QStringLiteral("<html>") +
                                redParagraph(tr("The points lie at one distance, so no ADM correction can be "
                                                "fitted. Click Cancel and take the points at different "
                                                "distances.")) +
                                QStringLiteral("</html>"));
        return;
    }
    slopeA = lineFit.slopeA();
    interceptB = lineFit.interceptB();
    // Scientific notation keeps small slopes readable: 0.0000125 is shown as 1.250000E-05.
    ui->coefA->setText(QString::number(slopeA, 'E', 6));
    ui->coefB->setText(QString::number(interceptB, 'E', 6));
    showFitMessage();
    writeLogBlock(count);
}

// Puts the warnings above the instructions. The two flags are independent, so both warnings can
// appear, but only a weak measured point changes the watermark picture.
void ALCResultPage::showFitMessage()
{
    ALCWizard *alc = alcWizard();
    QString html = QStringLiteral("<html>");
    if (alc && alc->introPage()->lowIntensityPoint) {
        html += redParagraph(tr("WARNING: ADM Calibration was done at low ADM Intensity."));
        setPixmap(QWizard::WatermarkPixmap, QPixmap(QString::fromLatin1(AdmPictures::intensityWarning)));
    }
    if (alc && alc->introPage()->lowIntensityAtBirdbath)
        html += redParagraph(tr("WARNING: Low ADM Intensity at Birbbath was recorded."));
    html += QStringLiteral("<font size=\"5\" face=\"MS Shell Dlg 2\" color=\"black\"><p>") +
            tr("Click 'Finish' button to update the PRM file with the 2 coefficients below. Or click 'Cancel' "
               "button to discard this calibration result.") +
            QStringLiteral("</p></font></html>");
    ui->textEdit->insertHtml(html);
}

void ALCResultPage::writeLogBlock(quint32 count)
{
    QTextStream *log = LogFile::stream();
    if (!log)
        return;
    // The lengths are converted to the host's unit, the one named in the column heading; the
    // coefficients below the table are written as fitted.
    const convert_unit units(host);
    QString unit;
    units.lengthUnit(unit);

    QTextStream &out = *log;
    AdmLogBlock::writeHead(out, QStringLiteral("ADM Calibration at: "), DeviceHost::deviceOf(host));
    out << QStringLiteral("IFM(%1)\tNon-calibrated ADM(%1)\tADM_Intensity(V)\tIFM-ADM(%1)").arg(unit) << Qt::endl;
    const AdmCaptureSet &set = GlobalData::calibrationSet;
    for (quint32 i = 0; i < count; ++i) {
        const float ifm = units.convertLength(set.ifm[i]);
        const float adm = units.convertLength(set.adm[i]);
        // The difference is taken after conversion, so it has the unit of its columns: 2.5 and
        // 2.25 give 0.2500.
        out << QString::asprintf("%12.4f\t%12.4f\t%6.4f\t%12.4f", ifm, adm, set.intensity[i], ifm - adm) << Qt::endl;
    }
    out << "\r\n"
        << QStringLiteral("Coefficient A = %1  and   Coefficient B = %2  ").arg(shortest(slopeA), shortest(interceptB))
        << Qt::endl << Qt::endl;
}

int ALCResultPage::writeProvisionalParams()
{
    ALCWizard *alc = alcWizard();
    // The tracker's order is intercept first, then slope: B = 0.02 and A = 0.00001 give 0.02,
    // 0.00001, the saved third parameter and 0. The last value, the birdbath offset, is worked out
    // by the wizard after the Finish home.
    float params[4] = {static_cast<float>(interceptB), static_cast<float>(slopeA),
                       alc ? alc->savedParams.value[2] : 0.0f, 0.0f};
    CDevController controller(DeviceHost::deviceOf(host));
    // Each call runs only if the one before succeeded, so the ADM is not initialised again from
    // values that were not written or parsed.
    int result = controller.updateAdmUserParam(params);
    if (result == ORV_OK)
        result = controller.parsePRMFile();
    if (result == ORV_OK)
        result = controller.call_InitADM();
    return result;
}

// The wizard calls this after the new parameters are written and calibration mode is left, so a
// cancelled or failed Finish adds nothing to the report.
void ALCResultPage::buildReport()
{
    if (!host)
        return;
    const QString crlf = QStringLiteral("\r\n");
    const QDateTime now = QDateTime::currentDateTime();
    QString text = crlf + QStringLiteral("<html><body><b>Operation : ADM Calibration</b></body></html>") + crlf;
    text += crlf + memFile::doneAtSnippet(now);
    text += QStringLiteral("<html><body><table border=\"1\"><tr><th>Coefficient A</th><th>Coefficient B</th></tr>");
    text += QStringLiteral("<tr><td>") + QString::asprintf("%12.6f", slopeA) + QStringLiteral("</td><td>") +
            QString::asprintf("%12.6f", interceptB) + QStringLiteral("</td></tr>");
    text += QStringLiteral("</table></body></html>");
    const QString notes = ui->addNotes->toPlainText();
    // The notes are free text; escaping keeps characters such as angle brackets from being read as
    // part of the report's HTML.
    if (!notes.isEmpty())
        text += QStringLiteral("<html><b>Notes:</b> ") + notes.toHtmlEscaped() + QStringLiteral("</html>");
    text += QStringLiteral("<html><br><br></br></br></html>");
    host->reportBuffer()->append(text);
}
