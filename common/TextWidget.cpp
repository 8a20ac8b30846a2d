#include "TextWidget.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>

TextWidget::TextWidget(QWidget *parent)
    : QWidget(parent)
{
    setBackgroundRole(QPalette::Midlight);
    setAutoFillBackground(true);
    QFont larger = font();
    larger.setPointSize(larger.pointSize() + 20);
    setFont(larger);
}

TextWidget::~TextWidget() = default;

void TextWidget::setText(QString newText)
{
    m_text = newText;
    update();
}

void TextWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QSize size = frameGeometry().size();
    const int pointSize = size.height() - 4;
    if (pointSize <= 0)
        return;
    const int availableWidth = size.width() - 4;
    if (availableWidth <= 0)
        return;

    QFont fitted;
    fitted.setPointSize(pointSize);
    setFont(fitted);

    const int textWidth = fontMetrics().horizontalAdvance(m_text);
    if (textWidth > availableWidth) {
        fitted.setPointSize(qMax(1, availableWidth * pointSize / textWidth));
        setFont(fitted);
    }
}

void TextWidget::paintEvent(QPaintEvent *)
{
    const QFontMetrics metrics = fontMetrics();
    int x = (width() - metrics.horizontalAdvance(m_text)) / 2;
    const int y = (height() - metrics.descent() + metrics.ascent()) / 2;
    const int lift = metrics.height() / 400;

    QPainter painter(this);
    painter.setFont(font());
    for (const QChar ch : m_text) {
        painter.setPen(textColor);
        painter.drawText(QPointF(x, y - lift), QString(ch));
        x += metrics.horizontalAdvance(ch);
    }
}
