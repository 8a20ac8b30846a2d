#pragma once

#include "FocusKeys.h"
#include "TestWait.h"

#include <MessageBox.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>

// The program's message boxes shown for real, each answered by Enter to whatever has the focus
// once the box has the keyboard. A box that never takes the keyboard is closed by the walk and
// counted as unanswered.
class BoxesAnsweredByEnter : public QObject
{
public:
    BoxesAnsweredByEnter()
    {
        MessageBox::setInteractive(true);
        connect(&m_look, &QTimer::timeout, this, &BoxesAnsweredByEnter::look);
        m_look.start(50);
    }
    ~BoxesAnsweredByEnter() override { MessageBox::setInteractive(false); }

    QStringList answered;
    QStringList unanswered;

private:
    void look()
    {
        // Gone or hidden since the last look, not by Enter: closed by the program.
        if (m_watching && !m_answering && (!m_box || !m_box->isVisible())) {
            m_box = nullptr;
            m_watching = false;
        }
        if (!m_watching) {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(window);
                if (box && box->isVisible() && box != m_answering) {
                    m_box = box;
                    m_watching = true;
                    m_text = box->text();
                    m_since.start();
                }
            }
        }
        if (!m_watching || m_answering)
            return;
        if (focusKeys::keyboardWindow() != m_box) {
            if (m_since.elapsed() > TestWait::kMs / 4) {
                qWarning("walk: the box \"%s\" never took the keyboard; it is on %s", qPrintable(m_text),
                         qPrintable(focusKeys::describe(focusKeys::focus())));
                unanswered << m_text;
                QPointer<QMessageBox> box = m_box;
                m_box = nullptr;
                m_watching = false;
                box->done(QMessageBox::NoButton);
            }
            return;
        }
        m_answering = m_box;
        const QString text = m_text;
        focusKeys::press(Qt::Key_Return);
        if (!m_answering || !m_answering->isVisible()) {   // the key answered it
            answered << text;
            m_box = nullptr;
            m_watching = false;
        }
        m_answering = nullptr;
    }

    QTimer m_look;
    QPointer<QMessageBox> m_box;
    QPointer<QMessageBox> m_answering;
    bool m_watching = false;
    QString m_text;
    QElapsedTimer m_since;
};
