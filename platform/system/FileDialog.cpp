#include "FileDialog.h"

#include <QFileDialog>
#include <QQueue>
#include <functional>

namespace {

struct FileDialogState
{
    QQueue<QString> answers;
    QString lastCaption;
    bool interactive = true;
};

FileDialogState &state()
{
    static FileDialogState s;
    return s;
}

QString answer(const QString &caption, const std::function<QString()> &show)
{
    FileDialogState &s = state();
    s.lastCaption = caption;
    if (!s.answers.isEmpty())
        return s.answers.dequeue();
    return s.interactive ? show() : QString();
}

} // namespace

QString FileDialog::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    return answer(caption, [&] { return QFileDialog::getSaveFileName(parent, caption, dir, filter); });
}

QString FileDialog::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter)
{
    return answer(caption, [&] { return QFileDialog::getOpenFileName(parent, caption, dir, filter); });
}

QString FileDialog::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    return answer(caption, [&] { return QFileDialog::getExistingDirectory(parent, caption, dir); });
}

void FileDialog::setNextAnswer(const QString &answer)
{
    state().answers.enqueue(answer);
}

void FileDialog::clearAnswers()
{
    state().answers.clear();
}

void FileDialog::setInteractive(bool interactive)
{
    state().interactive = interactive;
}

QString FileDialog::lastCaption()
{
    return state().lastCaption;
}
