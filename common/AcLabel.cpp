#include "AcLabel.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

AcLabel::AcLabel(QWidget *parent)
    : QWidget(parent)
    , m_title(tr("Title"))
{
    m_labelFont = QFont(QStringLiteral("Helvetica"), QFont().pointSize() + 20);
    m_background = QBrush(Qt::black);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(m_labelFont);
}

AcLabel::~AcLabel() = default;

void AcLabel::setText(QString newText)
{
    m_text = newText;
    m_stale = true;
}

void AcLabel::setColor(QColor newColor)
{
    m_textColor = newColor;
    m_stale = true;
}

void AcLabel::setBkColor(QColor newBkColor)
{
    m_bkColor = newBkColor;
    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(newBkColor));
    setPalette(pal);
}

void AcLabel::setFrameWidth(int width)
{
    m_frameWidth = qMax(1, width);
}

void AcLabel::setTitle(QString newTitle)
{
    m_title = newTitle;
}

void AcLabel::setFrame(bool hasFrame)
{
    m_hasFrame = hasFrame;
    m_stale = true;
}

void AcLabel::showText(const QString &newText)
{
    if (newText == m_text && !m_stale)
        return;
    // Texts of one length differ in width (a blank is narrower than a digit): every new text is
    // fitted, or the widest value would be cut.
    const bool textChanged = newText != m_text;
    m_text = newText;
    if (textChanged)
        fitFont();
    update();
}

void AcLabel::fitFont()
{
    const int w = m_frameRect.width();
    const int h = m_frameRect.height();
    if (w <= m_margin || h <= m_margin)
        return;

    int size = h - m_frameWidth - m_margin;
    m_fittedSize = size;
    if (size <= 0)
        return;

    m_availableWidth = w - m_margin;
    if (m_availableWidth <= 0)
        return;

    m_labelFont.setPointSize(size);
    const int textWidth = QFontMetrics(m_labelFont).horizontalAdvance(m_text);
    if (textWidth > m_availableWidth) {
        size = size * m_availableWidth / textWidth;
        m_fittedSize = size;
    }
    if (size > 0)
        m_labelFont.setPointSize(size);

    // The widget's font is the one painted, so that its metrics tell what the label shows.
    // Re-applying an unchanged style sheet would re-polish the widget on every value.
    if (size != m_appliedStyleSize) {
        setStyleSheet(tr("font-size:%1px;font-weight:normal").arg(size));
        m_appliedStyleSize = size;
    }
    setFont(m_labelFont);
}

void AcLabel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_frameRect = frameGeometry();
    m_width = width();
    m_height = height();

    // Black from corner to corner: a plain fill, which costs a fraction of a gradient's at every
    // new value.
    m_background = QBrush(Qt::black);

    fitFont();
}

void AcLabel::drawFrame(QPainter &painter)
{
    const int w = m_width;
    const int h = m_height;
    const int f = m_frameWidth;
    m_framePen.setColor(Qt::red);
    m_framePen.setWidth(1);
    painter.setPen(m_framePen);
    painter.drawLine(f, f, w - f, f);
    painter.drawLine(f, f, f, h - f);
    painter.drawLine(w - 1, 1, w - 1, h - 1);
    painter.drawLine(1, h - 1, w - 1, h - 1);
    painter.drawLine(0, 0, w, 0);
    painter.drawLine(0, 0, 0, h);
    painter.drawLine(w - f - 1, f + 1, w - f - 1, h - f - 1);
    painter.drawLine(f + 1, h - f - 1, w - f - 1, h - f - 1);
}

void AcLabel::paintEvent(QPaintEvent *event)
{
    m_stale = false;
    QPainter painter(this);
    painter.fillRect(event->rect(), m_background);

    if (m_hasFrame)
        drawFrame(painter);

    // Painted at the fitted size: the font of the last fit.
    painter.setFont(m_labelFont);
    const QFontMetrics metrics(m_labelFont);

    if (m_width <= m_margin || m_height <= m_margin)
        return;

    const int x = (m_width - metrics.horizontalAdvance(m_text)) / 2;
    const int y = (m_height - metrics.descent() + metrics.ascent()) / 2;
    painter.setPen(m_textColor);
    painter.drawText(QPointF(x, y), m_text);
}
