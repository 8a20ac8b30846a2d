#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;
class WriteProgress;
class QTextDocument;

// Prints a text document into a PDF. The file is written whole or not at all, and every failure
// comes back with a text for the user.
class PdfExport
{
public:
    static QByteArray render(const QTextDocument &document);
    static bool write(const QTextDocument &document, QIODevice &device, QString *error = nullptr);
    // progress, when given, may stop the save before the file is put in place.
    static bool save(const QTextDocument &document, const QString &fileName, QString *error = nullptr,
                     const WriteProgress *progress = nullptr);
};
