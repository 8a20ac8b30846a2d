/*
 * Renders a text document to PDF bytes in memory, then copies them to a device or, through
 * SafeFileWriter, to a file. Rendering first means that an empty result is reported before
 * anything is written.
 */
#include "PdfExport.h"

#include "SafeFileWriter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPdfWriter>
#include <QTextDocument>

namespace {

constexpr int kHighResolutionDpi = 1200;

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

QByteArray PdfExport::render(const QTextDocument &document)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the writer before the buffer it writes into is read.
        QPdfWriter writer(&buffer);
        writer.setResolution(kHighResolutionDpi);
        writer.setTitle(document.metaInformation(QTextDocument::DocumentTitle));
        writer.setCreator(QCoreApplication::applicationName());
        document.print(&writer);
    }
    return buffer.data();
}

bool PdfExport::write(const QTextDocument &document, QIODevice &device, QString *error)
{
    const QByteArray pdf = render(document);
    if (pdf.isEmpty()) {
        setError(error, QCoreApplication::translate("PdfExport", "The document could not be printed."));
        return false;
    }
    // A device may take fewer bytes than offered: of 1000 bytes, a first write of 600 leaves 400
    // for the next round. A result of 0 counts as a failure too, or the loop would never end.
    for (qint64 done = 0; done < pdf.size();) {
        const qint64 written = device.write(pdf.constData() + done, pdf.size() - done);
        if (written <= 0) {
            setError(error, device.errorString());
            return false;
        }
        done += written;
    }
    return true;
}

bool PdfExport::save(const QTextDocument &document, const QString &fileName, QString *error,
                     const WriteProgress *progress)
{
    return SafeFileWriter::save(
        fileName, [&](QIODevice &device, QString *why) { return write(document, device, why); }, error,
        QIODevice::WriteOnly, progress);
}
