/*
 * Shows the save, open and folder dialogs, or answers in their place. Each of the three hands
 * answer() a function that would show its dialog; answer() notes the caption and start path, then
 * takes a queued answer, else shows the dialog, else returns an empty string. Queue, notes and
 * interactive switch are one state for the whole program, so a test sets them before the code that
 * asks.
 */
#include "FileDialog.h"

#include "ModalOwner.h"
#include "TypedNameFileDialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QQueue>
#include <QRegularExpression>
#include <functional>

namespace {

struct FileDialogState
{
    // Served first in, first out, whichever kind of dialog asks.
    QQueue<QString> answers;
    QString lastCaption;
    QString lastStartPath;
    bool interactive = true;
};

FileDialogState &fileDialogState()
{
    static FileDialogState s;
    return s;
}

QString answer(const QString &caption, const QString &dir, const std::function<QString()> &show)
{
    FileDialogState &s = fileDialogState();
    // Noted before an answer is chosen, so that dialogs answered from the queue or not shown count
    // too.
    s.lastCaption = caption;
    s.lastStartPath = dir;
    // The queue is tested, not the answer: a queued empty string is taken out and returned as a
    // cancel.
    if (!s.answers.isEmpty())
        return s.answers.dequeue();
    return s.interactive ? show() : QString();
}

// The suffix of a name filter's first pattern: "csv" of "Data (*.csv *.txt)"; none for "*" or "*.*".
QString suffixOf(const QString &nameFilter)
{
    // For "Data (*.csv *.txt)" this captures "*.csv *.txt"; the split below leaves "*.csv" as the
    // first pattern, and oneSuffix takes "csv" from it.
    static const QRegularExpression patternsInBrackets(QStringLiteral("\\(([^)]*)\\)"));
    static const QRegularExpression oneSuffix(QStringLiteral("^\\*\\.(\\w+)$"));
    const QRegularExpressionMatch bracketed = patternsInBrackets.match(nameFilter);
    // A filter without brackets is itself read as the list of patterns.
    const QString patterns = bracketed.hasMatch() ? bracketed.captured(1) : nameFilter;
    const QString first = patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0);
    // Without a match captured(1) is empty, which means no default suffix; "*.tar.gz" gives none
    // either, as \w does not match the second dot.
    return oneSuffix.match(first).captured(1);
}

// As QFileDialog's own static functions, but the dialog stands over the window ModalOwner gives
// and is modal to that window only, as a message box.
QString run(QWidget *parent, const QString &caption, const QString &dir, const QString &filter,
            QFileDialog::FileMode mode, QFileDialog::AcceptMode acceptMode = QFileDialog::AcceptOpen)
{
    TypedNameFileDialog dialog(ModalOwner::windowFor(parent), caption, dir, filter);
    dialog.setFileMode(mode);
    dialog.setAcceptMode(acceptMode);
    dialog.setOption(QFileDialog::ShowDirsOnly, mode == QFileDialog::Directory);
    dialog.setWindowModality(Qt::WindowModal);   // exec() would block every window of the program
    if (acceptMode == QFileDialog::AcceptSave) {
        // A name typed without a suffix gets the one of the filter shown.
        dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
        // The user may change the filter while the dialog is open, and the suffix has to follow
        // it.
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog](const QString &filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    }
    // A cancel gives the empty string, as in answer(); value(0) gives the same for an empty
    // selection.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

} // namespace

QString FileDialog::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    return answer(caption, dir,
                  [&] { return run(parent, caption, dir, filter, QFileDialog::AnyFile, QFileDialog::AcceptSave); });
}

QString FileDialog::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    return answer(caption, dir, [&] { return run(parent, caption, dir, filter, QFileDialog::ExistingFile); });
}

QString FileDialog::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    return answer(caption, dir, [&] { return run(parent, caption, dir, QString(), QFileDialog::Directory); });
}

QString FileDialog::untitled()
{
    return QCoreApplication::translate("FileDialog", "untitled");
}

void FileDialog::setNextAnswer(const QString &answer)
{
    fileDialogState().answers.enqueue(answer);
}

void FileDialog::clearAnswers()
{
    // Drops only the queued answers; the interactive switch and the last caption and path stay.
    fileDialogState().answers.clear();
}

void FileDialog::setInteractive(bool interactive)
{
    fileDialogState().interactive = interactive;
}

QString FileDialog::lastCaption()
{
    return fileDialogState().lastCaption;
}

QString FileDialog::lastStartPath()
{
    return fileDialogState().lastStartPath;
}
