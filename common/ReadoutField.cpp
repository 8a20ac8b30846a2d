/*
 * Computes the minimum width of a line edit from a sample number made of the font's widest digit.
 * The sample is measured in the edit's own font, widened by its margins and handed to the style,
 * which adds the frame. The result is a fixed number, so a later change of font or style needs a
 * new call.
 */
#include "ReadoutField.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace {

constexpr int integerDigits = 5;
constexpr int lineEditOwnMargin = 2;   // a line edit's margin inside its contents, each side

QChar widestDigit(const QFontMetrics &metrics)
{
    // On a tie the earlier digit stays, so a font with equal digits gives '0'.
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit) {
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    }
    return widest;
}

} // namespace

QString ReadoutField::widestText(const QFontMetrics &metrics, int decimals, int fieldWidth)
{
    const QChar digit = widestDigit(metrics);
    QString text = QLatin1Char('-') + QString(integerDigits, digit);
    if (decimals > 0)
        text += QLatin1Char('.') + QString(decimals, digit);
    // With digit 0 and 3 decimals the text is "-00000.000", 10 characters; a field of 12 puts two
    // spaces in front, and a shorter field cuts nothing.
    return text.rightJustified(fieldWidth, QLatin1Char(' '));
}

void ReadoutField::reserveWidth(QLineEdit *edit, int decimals, int fieldWidth)
{
    // Before polishing, the edit may not have its final font and style yet, and the metrics would
    // be wrong.
    edit->ensurePolished();
    const QFontMetrics metrics = edit->fontMetrics();
    const QMargins margins = edit->textMargins();
    const int text = metrics.horizontalAdvance(widestText(metrics, decimals, fieldWidth)) + margins.left()
                     + margins.right() + 2 * lineEditOwnMargin;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QSize size = edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option,
                                                       QSize(text, metrics.height()), edit);
    edit->setMinimumWidth(size.width());
}
