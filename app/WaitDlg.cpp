#include "WaitDlg.h"

#include <QApplication>
#include <QDial>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace {
constexpr int dialSide = 40;
constexpr int dialRange = 99;
constexpr int ticksPerBlink = 9;
}

WaitDlg::WaitDlg(CORVDevice *device, QWidget *parent)
    : QWidget(parent)
    , m_device(device)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WaitDlgClass"));
    resize(400, 300);
    setAutoFillBackground(true);
    setWindowTitle(QCoreApplication::translate("WaitDlgClass", "Wait Window"));
    QMetaObject::connectSlotsByName(this);
    // It blocks the window it stands for (its transient parent: the main window, and what that
    // opened), not the "Simulated tracker" window, a window of its own.
    setWindowModality(Qt::WindowModal);

    QLinearGradient gradient(1, 1, 200, 50);
    gradient.setColorAt(0.0, QColor(20, 20, 20, 255));
    gradient.setColorAt(1.0, QColor(216, 208, 203, 255));
    m_background = QBrush(gradient);

    QFont larger = font();
    larger.setPointSize(larger.pointSize() + 10);
    setFont(larger);

    m_dial = new QDial(this);
    m_text = tr("Please Wait...");
    m_savedText = m_text;

    updateLayout();
    setMouseTracking(true);
    // A window that takes the keyboard while this one shows (a procedure's window opening) gets it
    // back when this one goes. The keyboard this one is given only once it has gone (a short home
    // ends before the window system has activated it) goes on to that window as well: no key may
    // land in a window that no longer shows.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [this] {
        QWidget *active = QApplication::activeWindow();
        if (isVisible() && active && active != this)
            m_keyboardOwner = active;
        if (!isVisible() && active == this) {
            if (QWidget *heir = keyboardHeir())
                heir->activateWindow();
        }
    });
}

WaitDlg::~WaitDlg() = default;

QRect WaitDlg::textArea() const
{
    return QRect(0, 0, m_textWidth, m_textHeight);
}

void WaitDlg::updateLayout()
{
    m_blinkRed = true;

    const QFontMetrics metrics(font());
    m_textWidth = metrics.horizontalAdvance(m_text);
    m_textHeight = metrics.ascent() + (metrics.height() - metrics.descent());

    m_dial->setWrapping(true);
    m_dial->setRange(0, dialRange);
    m_dial->setTracking(true);
    m_dial->setFixedSize(dialSide, dialSide);
    m_dialSize = m_dial->size();

    const int w = m_dialSize.width() + m_textWidth + 10;
    const int h = qMax(m_textHeight, m_dialSize.height());
    resize(w, h);

    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect desktop = screen->geometry();
        move((desktop.width() - w) / 2, (desktop.height() - h) / 2);
    }
    m_dial->move(m_textWidth + 5, (h - m_dialSize.height()) / 2);

    QPalette dialPalette = m_dial->palette();
    dialPalette.setBrush(QPalette::All, QPalette::Button, QBrush(Qt::black));
    m_dial->setPalette(dialPalette);

    // Changing the flags of a visible window hides it; keep its visibility.
    const Qt::WindowFlags wanted = Qt::Dialog | Qt::FramelessWindowHint;
    if (windowFlags() != wanted) {
        const bool wasVisible = isVisible();
        setWindowFlags(wanted);
        if (wasVisible)
            show();
    }
}

void WaitDlg::start(int periodMs)
{
    start(periodMs, tr("Please wait..."));
}

void WaitDlg::start(int periodMs, QString text)
{
    m_dialValue = 0;
    m_hovered = false;
    setMouseTracking(true);
    m_text = text;
    m_savedText = m_text;
    updateLayout();
    m_dial->show();
    m_animationPeriodMs = periodMs;
    m_animationWanted = true;
    if (isVisible())
        m_animationTimer.start(periodMs, this);
}

void WaitDlg::stop()
{
    m_dial->hide();
    m_animationWanted = false;
    m_animationTimer.stop();
}

void WaitDlg::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    QWidget *active = QApplication::activeWindow();
    if (active != this)
        m_keyboardOwner = active;
    if (m_animationWanted)
        m_animationTimer.start(m_animationPeriodMs, this);
}

// Gone while it has the keyboard (or no window has it), it hands it back to the window that had it
// last, or to a window that one opened and that stands over it (a procedure's window opened while
// the home ran): left to the window system, it would go to the main window, its owner, beneath the
// procedure's window, and the user's next key would act there or nowhere.
void WaitDlg::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_animationTimer.stop();
    QWidget *active = QApplication::activeWindow();
    if (active && active != this)
        return;
    if (QWidget *heir = keyboardHeir())
        heir->activateWindow();
}

QWidget *WaitDlg::keyboardHeir() const
{
    if (!m_keyboardOwner || !m_keyboardOwner->isVisible())
        return nullptr;
    QWidget *heir = m_keyboardOwner;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (window != this && window->isVisible() && (type == Qt::Dialog || type == Qt::Window)
            && window->parentWidget() && window->parentWidget()->window() == m_keyboardOwner)
            heir = window;
    }
    return heir;
}

void WaitDlg::timerEvent(QTimerEvent *)
{
    if (++m_blinkTicks >= ticksPerBlink) {
        m_blinkTicks = 0;
        m_blinkRed = !m_blinkRed;
    }
    m_dial->setValue(m_dialValue);
    if (++m_dialValue >= dialRange)
        m_dialValue = 0;
    update();
}

void WaitDlg::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), m_background);
    const QFontMetrics metrics(font());
    painter.setPen(m_blinkRed ? QColor(255, 0, 0) : QColor(0, 0, 0));
    const int x = (width() - m_textWidth - m_dialSize.width()) / 2;
    const int y = (height() - metrics.descent() + metrics.ascent()) / 2;
    painter.drawText(x, y, m_text);
}

void WaitDlg::mouseMoveEvent(QMouseEvent *event)
{
    m_hovered = textArea().contains(event->pos());
    m_text = m_hovered ? tr("Press to abort") : m_savedText;
    updateLayout();
}

void WaitDlg::mouseReleaseEvent(QMouseEvent *event)
{
    if (!QRect(1, 1, m_textWidth, m_textHeight).contains(event->pos()))
        return;
    m_animationWanted = false;
    m_animationTimer.stop();
    hide();
    emit taskAbort();
}
