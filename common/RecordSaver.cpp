#include "RecordSaver.h"

#include "AppVersion.h"
#include "BackgroundSave.h"

#include <FileDialog.h>
#include <MessageBox.h>

#include <QCoreApplication>
#include <QDir>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("RecordSaver", text);
}

bool discardConfirmed(QWidget *parent, quint32 records)
{
    return MessageBox::question(parent, tr(appTitle),
                                tr("Records captured and not saved: %1. Without a file name they are discarded.\n"
                                   "Discard them anyway?")
                                    .arg(records),
                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
           == QMessageBox::Ok;
}

void reportFailure(QWidget *parent, const QString &fileName, const QString &why)
{
    MessageBox::warning(parent, tr(appTitle),
                        tr("The records could not be saved as %1: %2\nThe records are kept: please choose another "
                           "name.")
                            .arg(QDir::toNativeSeparators(fileName), why));
}

} // namespace

RecordSaver::Outcome RecordSaver::save(QWidget *parent, const Request &request)
{
    for (;;) {
        const QString fileName =
            FileDialog::getSaveFileName(parent, tr("Save File"), request.startPath, request.filter);
        if (request.chosenName)
            request.chosenName(fileName);
        if (fileName.isEmpty())
            return discardConfirmed(parent, request.records) ? Outcome::Discarded : Outcome::Kept;
        QString why;
        const auto job = [&](WriteProgress &progress, QString *error) {
            return request.write(fileName, error, progress);
        };
        const BackgroundSave::Outcome outcome = BackgroundSave::run(parent, fileName, job, &why);
        if (outcome == BackgroundSave::Outcome::Saved)
            return Outcome::Saved;
        if (outcome == BackgroundSave::Outcome::Failed)
            reportFailure(parent, fileName, why);
    }
}
