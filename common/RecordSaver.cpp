/*
 * Loops through name dialog, background write and, on failure, a warning, until a write succeeds
 * or the name dialog is cancelled. The reason for a failure comes back from BackgroundSave::run in
 * why and goes into the warning. saveElsewhere enters the same loop after reporting a failure that
 * has already happened.
 */
#include "RecordSaver.h"

#include "AppVersion.h"
#include "BackgroundSave.h"

#include <FileDialog.h>
#include <MessageBox.h>

#include <QDir>

namespace {

// The texts name their context: the catalogue's scan takes RecordSaver::tr() outside the class
// for another one.
bool discardConfirmed(QWidget *parent, quint32 records)
{
    // Ok is the one answer that counts as a yes; Cancel is passed as the default button, so that a
    // hasty Enter keeps the records.
    return MessageBox::question(parent, RecordSaver::tr(appTitle),
                                QCoreApplication::translate("RecordSaver",
                                                            "Records captured and not saved: %1. Without a file "
                                                            "name they are discarded.\nDiscard them anyway?")
                                    .arg(records),
                                QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel)
           == QMessageBox::Ok;
}

void reportFailure(QWidget *parent, const QString &fileName, const QString &why)
{
    // Both strings go in through one arg call, so a "%2" inside the file name is not replaced by
    // the reason.
    MessageBox::warning(parent, RecordSaver::tr(appTitle),
                        QCoreApplication::translate("RecordSaver",
                                                    "The records could not be saved as %1: %2\nThe records are "
                                                    "kept: please choose another name.")
                            .arg(QDir::toNativeSeparators(fileName), why));
}

} // namespace

RecordSaver::Outcome RecordSaver::save(QWidget *parent, const Request &request)
{
    QString startPath = request.startPath;
    for (;;) {
        const QString fileName = FileDialog::getSaveFileName(parent, tr("Save File"), startPath, request.filter);
        // Calling an empty std::function throws, so this test lets a window leave chosenName
        // unset; write has no such test and must be set.
        if (request.chosenName)
            request.chosenName(fileName);
        if (fileName.isEmpty())
            return discardConfirmed(parent, request.records) ? Outcome::Discarded : Outcome::Kept;
        QString why;
        // The job refers to request and fileName in this stack frame, so it must be over when run
        // returns.
        const auto job = [&](WriteProgress &progress, QString *error) {
            return request.write(fileName, error, progress);
        };
        const BackgroundSave::Outcome outcome = BackgroundSave::run(parent, fileName, job, &why);
        if (outcome == BackgroundSave::Outcome::Saved)
            return Outcome::Saved;
        // An outcome that is neither Saved nor Failed asks for the name again without a warning.
        if (outcome == BackgroundSave::Outcome::Failed)
            reportFailure(parent, fileName, why);
        startPath = fileName;
    }
}

RecordSaver::Outcome RecordSaver::saveElsewhere(QWidget *parent, Request request, const QString &failedName,
                                                const QString &why)
{
    reportFailure(parent, failedName, why);
    // request is a copy, so the caller's own start path stays unchanged.
    request.startPath = failedName;
    return save(parent, request);
}
