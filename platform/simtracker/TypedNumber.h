#pragma once

#include <QCoreApplication>
#include <QString>

class QLineEdit;
class QWidget;

// A number typed into a field of the "Simulated tracker" window: read only when it is a finite
// number within the field's range, else refused with a message naming the field.
class TypedNumber
{
    Q_DECLARE_TR_FUNCTIONS(TypedNumber)

public:
    struct Range
    {
        QString name;
        double minimum;
        double maximum;
    };

    // A field for a number, under that object name.
    static QLineEdit *field(const char *objectName, const QString &toolTip);
    // How the window writes a number into a field or a message.
    static QString text(double value);
    // The typed value, or false after a warning (parented to `parent`) that nothing was changed.
    static bool read(QWidget *parent, const QLineEdit *edit, const Range &range, double &value);
};
