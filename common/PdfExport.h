#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;
class QTextDocument;

// Prints a text document into a PDF. The file is written whole or not at all, and every failure
// comes back with a text for the user.
class PdfExport
{
public:
    static QByteArray render(const QTextDocument &document);
    static bool write(const QTextDocument &document, QIODevice &device, QString *error = nullptr);
    static bool save(const QTextDocument &document, const QString &fileName, QString *error = nullptr);
};
