#include "reportpage.h"

#include "ui_reportpage.h"

#include "AppVersion.h"
#include "BackgroundSave.h"
#include "DeviceInformation.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "PdfExport.h"
#include "ProcedureHost.h"
#include "ReportHtml.h"
#include "SoundCue.h"
#include "memFile.h"

#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

#include <memory>

reportpage::reportpage(ProcedureHost *host)
    : QWizardPage(ProcedureHost::widgetOf(host))
    , ui(std::make_unique<Ui::reportpageClass>())
    , m_host(host)
{
    ui->setupUi(this);
    deviceInfoHtml(m_deviceHtml);
    realtimeInfoHtml(m_realtimeHtml);
    m_quickCheckHtml = ReportHtml::quickCheckBlock();
    fillDocument();
}

reportpage::~reportpage() = default;

QTextDocument *reportpage::document() const
{
    return ui->reportMsg->document();
}

void reportpage::deviceInfoHtml(QString &out)
{
    out.clear();
    DeviceInformation info;
    if (CORVDevice *device = m_host->device())
        info = DeviceInformation::read(*device);
    ReportHtml::Versions versions;
    getFileVersion(versions.deviceLibrary, versions.program);
    out = ReportHtml::deviceBlock(info, m_host->trackerType(), versions);
}

void reportpage::realtimeInfoHtml(QString &out)
{
    out.clear();
    REALTIME_INFO record;
    CORVDevice *device = m_host->device();
    if (device && device->getRTData(record) != 0)
        record = REALTIME_INFO();   // nothing read: no weather values rather than stale ones
    out = ReportHtml::realtimeBlock(record, m_host->pressureUnit());
}

void reportpage::fillDocument()
{
    QTextEdit *report = ui->reportMsg;
    report->insertHtml(ReportHtml::headerPicture());
    report->setAlignment(Qt::AlignCenter);
    report->insertHtml(ReportHtml::openingParagraph());
    report->insertHtml(m_deviceHtml);
    report->insertHtml(m_realtimeHtml);
    report->insertHtml(m_host->reportBuffer()->text);
    report->insertHtml(m_quickCheckHtml);
    report->document()->setMetaInformation(QTextDocument::DocumentTitle, tr("ORV Tracker Report"));
    report->moveCursor(QTextCursor::Start);   // the report opens at its header, not its last line
}

// A typed name without a suffix gets ".pdf". The file dialog asked only about the name as typed,
// so a file standing under the longer name is asked about here. A typed name that exists (the
// dialog asked about it) is kept as it is: it is never turned into another file beside it.
// After a save that failed or was cancelled the dialog proposes the name just tried.
QString reportpage::chooseFileName()
{
    for (;;) {
        const QString typed = FileDialog::getSaveFileName(this, tr("Export to PDF"), m_triedName, tr("*.pdf"));
        if (typed.isEmpty() || !QFileInfo(typed).suffix().isEmpty() || QFileInfo::exists(typed))
            return typed;
        const QString withSuffix = typed + QStringLiteral(".pdf");
        if (!QFileInfo::exists(withSuffix)
            || MessageBox::question(this, tr("Export to PDF"),
                                    tr("%1 already exists.\nDo you want to replace it?")
                                        .arg(QDir::toNativeSeparators(withSuffix)),
                                    QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
                   == QMessageBox::Yes)
            return withSuffix;
    }
}

reportpage::ExportResult reportpage::exportPdf()
{
    const QString fileName = chooseFileName();
    if (fileName.isEmpty())
        return ExportResult::Cancelled;

    // The report is printed from a copy of its own on the worker thread.
    QTextDocument *copy = document()->clone();
    QString error;
    const BackgroundSave::Outcome outcome = BackgroundSave::run(
        this, fileName,
        [&](WriteProgress &progress, QString *why) {
            const std::unique_ptr<QTextDocument> printed(copy);
            return PdfExport::save(*printed, fileName, why, &progress);
        },
        &error, copy);
    if (outcome != BackgroundSave::Outcome::Saved)
        m_triedName = fileName;
    if (outcome == BackgroundSave::Outcome::Cancelled)
        return ExportResult::Failed;
    if (outcome == BackgroundSave::Outcome::Failed) {
        MessageBox::warning(this, tr(appTitle),
                            tr("The report could not be saved as \"%1\":\n%2\nPlease choose another file.")
                                .arg(fileName, error));
        return ExportResult::Failed;
    }
    ui->reportMsg->clear();
    SoundCue::play(QStringLiteral("ORV_Sound/Connected.wav"));
    return ExportResult::Saved;
}
