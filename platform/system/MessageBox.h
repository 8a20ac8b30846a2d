#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>

class QWidget;

// Every message box of the program goes through here, and the program shows each one. Tests
// queue the next answers; after setInteractive(false) a box without a queued answer is not shown
// and answers its default button, so no test can hang on a modal box. While recording is on
// (tests turn it on) every box asked for is kept for shown() until clearShown().
//
// A box stands over the window ModalOwner gives for the window that asked for it, modal to that
// window and the windows that own it only: never to the "Simulated tracker" window.
class MessageBox
{
public:
    using Button = QMessageBox::StandardButton;
    using Buttons = QMessageBox::StandardButtons;

    struct Shown
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        bool overVisibleWindow = false;   // the window it stands over was visible when it was asked
    };

    static Button warning(QWidget *parent, const QString &title, const QString &text,
                          Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);
    static Button information(QWidget *parent, const QString &title, const QString &text,
                              Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);
    static Button critical(QWidget *parent, const QString &title, const QString &text,
                           Buttons buttons = QMessageBox::Ok, Button defaultButton = QMessageBox::NoButton);
    static Button question(QWidget *parent, const QString &title, const QString &text,
                           Buttons buttons = QMessageBox::Ok | QMessageBox::Cancel,
                           Button defaultButton = QMessageBox::NoButton);

    static void setNextAnswer(Button answer);
    static void clearAnswers();
    static void setInteractive(bool interactive);
    static void setRecording(bool recording);

    static QList<Shown> shown();
    static QString lastText();
    static void clearShown();

    // The window a box asked for by `parent` stands over (ModalOwner); null where no window is
    // visible.
    static QWidget *windowOver(QWidget *parent);

private:
    static Button ask(QMessageBox::Icon icon, QWidget *parent, const QString &title, const QString &text,
                      Buttons buttons, Button defaultButton);
};
