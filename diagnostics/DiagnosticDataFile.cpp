#include "DiagnosticDataFile.h"

#include "CaptureCsvWriter.h"
#include "scrambleFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("DiagnosticDataFile", text);
}

} // namespace

bool DiagnosticDataFile::save(const QString &fileName, const CaptureCsvWriter &writer, const void *records,
                              unsigned count, QString *error)
{
    QTemporaryFile plain(fileName + QStringLiteral(".XXXXXX"));
    if (!plain.open()) {
        *error = plain.errorString();
        return false;
    }
    if (!writer.write(plain, records, count, error))
        return false;
    if (!plain.flush()) {
        *error = plain.errorString();
        return false;
    }
    plain.close();
    const QByteArray temporary = QFile::encodeName(plain.fileName());
    if (!scrambleFile(temporary.constData(), scrambleKey, scrambleMode)) {
        *error = tr("The data could not be encrypted.");
        return false;
    }
    if (std::rename(temporary.constData(), QFile::encodeName(fileName).constData()) != 0) {
        *error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    plain.setAutoRemove(false);
    return true;
}
