/*
 * Keeps the user on the option page until a way of picking is checked, and otherwise names both
 * options in a warning by the buttons' own texts, so the message follows their labels.
 */
#include "AdmPickOption.h"

#include "AppVersion.h"

#include <MessageBox.h>

#include <QAbstractButton>
#include <QCoreApplication>

bool AdmPickOption::chosen(QWidget *page, const QAbstractButton *stablePoint, const QAbstractButton *manualPick)
{
    // Both buttons must exist; they are read without a null check.
    if (stablePoint->isChecked() || manualPick->isChecked())
        return true;
    MessageBox::warning(page, QCoreApplication::translate("AdmPickOption", appTitle),
                        QCoreApplication::translate("AdmPickOption",
                                                    "Choose how the points are taken, \"%1\" or \"%2\", then "
                                                    "click Next.")
                            .arg(stablePoint->text(), manualPick->text()));
    return false;
}
