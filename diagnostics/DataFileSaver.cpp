#include "DataFileSaver.h"

#include "AppVersion.h"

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
    QString start = startPath;
    for (;;) {
        const QString fileName = FileDialog::getSaveFileName(parent, tr("Save File"), start, filter);
        if (chosenName)
            chosenName(fileName);
        if (fileName.isEmpty())
            return Outcome::Cancelled;
        QString error;
        if (write(fileName, &error))
            return Outcome::Saved;
        const auto answer = MessageBox::warning(
            parent, tr(appTitle),
            tr("The file %1 could not be written: %2\nThe data is not saved. Choose another file?")
                .arg(fileName, error),
            QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry);
        if (answer != QMessageBox::Retry)
            return Outcome::Failed;
        start = fileName;
    }
}
