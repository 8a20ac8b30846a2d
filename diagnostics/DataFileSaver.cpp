/*
 * Asks for a file name, runs the caller's writer on it through BackgroundSave and turns the result
 * into an outcome. The caller hears the chosen name before anything is written, and a warning
 * appears only when the write itself failed.
 */
#include "DataFileSaver.h"

#include "AppVersion.h"
#include "BackgroundSave.h"

#include <FileDialog.h>
#include <MessageBox.h>

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("DataFileSaver", text);
}

} // namespace

DataFileSaver::Outcome DataFileSaver::save(QWidget *parent, const QString &startPath, const QString &filter,
                                           const Writer &write, const std::function<void(const QString &)> &chosenName)
{
    const QString fileName = FileDialog::getSaveFileName(parent, tr("Save File"), startPath, filter);
    if (chosenName)
        chosenName(fileName);
    if (fileName.isEmpty())
        return Outcome::Cancelled;
    QString error;
    // The lambda refers to locals of this call, so the writer must have ended by the time run()
    // returns.
    const BackgroundSave::Outcome outcome = BackgroundSave::run(
        parent, fileName, [&](WriteProgress &progress, QString *why) { return write(fileName, why, progress); },
        &error);
    if (outcome == BackgroundSave::Outcome::Saved)
        return Outcome::Saved;
    // A write the user stopped counts as Failed, without a message; Cancelled stands for a dialog
    // closed without a name.
    if (outcome == BackgroundSave::Outcome::Cancelled)
        return Outcome::Failed;
    MessageBox::warning(parent, tr(appTitle),
                        tr("The data could not be saved as %1: %2\nThe data are kept; please try another file.")
                            .arg(fileName, error));
    return Outcome::Failed;
}
