#pragma once

#include <QBasicTimer>
#include <QBrush>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

class CORVDevice;
class QDial;

// Frameless, application-modal wait window shown while a long device task runs: a blinking
// text with a turning dial beside it, centred on the desktop. A click on the text emits
// taskAbort, which asks the main window to abort the running task. Gone, it gives the keyboard
// back to the window that had it.
class WaitDlg : public QWidget
{
    Q_OBJECT

public:
    WaitDlg(CORVDevice *device, QWidget *parent = nullptr);
    ~WaitDlg() override;

    void start(int periodMs);
    void start(int periodMs, QString text);
    void stop();

    QString text() const { return m_text; }
    bool isBlinkRed() const { return m_blinkRed; }
    bool isHovered() const { return m_hovered; }
    bool isAnimating() const { return m_animationTimer.isActive(); }
    QDial *dial() const { return m_dial; }
    QRect textArea() const;

signals:
    void taskAbort();

protected:
    void timerEvent(QTimerEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void updateLayout();
    QWidget *keyboardHeir() const;

    QBasicTimer m_animationTimer;   // runs only while the window shows and an animation is wanted
    int m_animationPeriodMs = 100;
    bool m_animationWanted = true;
    QBrush m_background;
    QString m_text;
    QString m_savedText;
    QSize m_dialSize;
    QDial *m_dial = nullptr;
    CORVDevice *m_device = nullptr;
    bool m_blinkRed = true;
    bool m_hovered = false;
    int m_blinkTicks = 0;
    int m_textWidth = 0;
    int m_textHeight = 0;
    int m_dialValue = 0;
    QPointer<QWidget> m_keyboardOwner;   // the window that had the keyboard last while this one showed
};
