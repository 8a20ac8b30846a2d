/*
 * Builds the number fields and checks what is typed into them; fields and the bounds in a refusal
 * share one way of writing numbers.
 */
#include "TypedNumber.h"

#include <MessageBox.h>

#include <QLineEdit>

#include <cmath>

QLineEdit *TypedNumber::field(const char *objectName, const QString &toolTip)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setToolTip(toolTip);
    edit->setMaximumWidth(110);
    return edit;
}

QString TypedNumber::text(double value)
{
    // Ten significant digits at most: 12345678.9012 is written 12345678.9.
    return QString::number(value, 'g', 10);
}

bool TypedNumber::read(QWidget *parent, const QLineEdit *edit, const Range &range, double &value)
{
    bool ok = false;
    const double typed = edit->text().trimmed().toDouble(&ok);
    if (ok && std::isfinite(typed) && typed >= range.minimum && typed <= range.maximum) {
        value = typed;
        return true;
    }
    MessageBox::warning(parent, parent->window()->windowTitle(),
                        tr("%1: \"%2\" is not a number from %3 to %4. Nothing was changed.")
                            .arg(range.name, edit->text(), text(range.minimum), text(range.maximum)));
    return false;
}
