#pragma once

#include <QString>

class QFontMetrics;
class QLineEdit;

// Room for the widest value a numeric read-out shows: negative, five integer digits and its
// decimals, right-aligned in its field of characters. A read-out that reserves it never cuts a
// value the tracker reports, in any language or font.
class ReadoutField
{
public:
    static QString widestText(const QFontMetrics &metrics, int decimals, int fieldWidth);
    // Makes the line edit at least as wide as that text needs in its own font and style.
    static void reserveWidth(QLineEdit *edit, int decimals, int fieldWidth);
};
