/*
 * Makes a word-wrapping label ask its layout for the height of the tallest text it was told of,
 * measured at a given width. roomFor() does the measuring; heightForWidth() and minimumSizeHint()
 * raise the label's own answer to it, the second at the width resizeEvent() last recorded.
 */
#include "StateLine.h"

#include <QResizeEvent>

#include <algorithm>

StateLine::StateLine(const char *objectName, QWidget *parent)
    : QLabel(parent)
{
    setObjectName(QString::fromLatin1(objectName));
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void StateLine::keepRoomFor(const QStringList &texts)
{
    m_longest = texts;
    updateGeometry();
}

int StateLine::heightForWidth(int width) const
{
    return std::max(QLabel::heightForWidth(width), roomFor(width));
}

QSize StateLine::minimumSizeHint() const
{
    QSize hint = QLabel::minimumSizeHint();
    // Before the first resize there is no width to wrap at, so the label's own hint stands.
    if (m_laidOutWidth > 0)
        hint.setHeight(std::max(hint.height(), roomFor(m_laidOutWidth)));
    return hint;
}

void StateLine::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // Only a new width changes the wrapping, so a change of height alone asks for no further
    // layout pass.
    if (event->size().width() != m_laidOutWidth) {
        m_laidOutWidth = event->size().width();
        updateGeometry();
    }
}

// As the label lays out a plain text: wrapped within its margins.
int StateLine::roomFor(int width) const
{
    const QMargins margins = contentsMargins();
    const int inner = std::max(1, width - margins.left() - margins.right() - 2 * margin());
    int height = 0;
    for (const QString &text : m_longest) {
        const QRect needed = fontMetrics().boundingRect(QRect(0, 0, inner, 1 << 20),
                                                        int(alignment()) | Qt::TextWordWrap, text);
        height = std::max(height, needed.height());
    }
    return height + margins.top() + margins.bottom() + 2 * margin();
}
