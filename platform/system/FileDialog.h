#pragma once

#include <QString>

class QWidget;

// The program's file dialogs, each one shown. Tests queue the next answers; after
// setInteractive(false) a dialog without a queued answer is not shown and answers "cancelled".
class FileDialog
{
public:
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
                                   const QString &filter = QString());
    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
                                   const QString &filter = QString());
    static QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir = QString());
    // What a save dialog proposes for a file the user has not named yet, in the program's language.
    static QString untitled();

    static void setNextAnswer(const QString &answer);   // an empty answer means "cancelled"
    static void clearAnswers();
    static void setInteractive(bool interactive);
    static QString lastCaption();
    // The folder or name the last dialog opened at.
    static QString lastStartPath();
};
