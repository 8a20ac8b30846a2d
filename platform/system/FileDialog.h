#pragma once

#include <QString>

class QWidget;

// The program's file dialogs. Tests queue the next answers; with VELTAR_SILENT set (or
// setInteractive(false)) a dialog without a queued answer is not shown and answers "cancelled".
class FileDialog
{
public:
    static QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
                                   const QString &filter = QString());
    static QString getOpenFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
                                   const QString &filter = QString());
    static QString getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir = QString());

    static void setNextAnswer(const QString &answer);   // an empty answer means "cancelled"
    static void clearAnswers();
    static void setInteractive(bool interactive);
    static QString lastCaption();
};
