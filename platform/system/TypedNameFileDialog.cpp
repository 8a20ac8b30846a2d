#include "TypedNameFileDialog.h"

#include "MessageBox.h"

#include <QCoreApplication>
#include <QLineEdit>

void TypedNameFileDialog::accept()
{
    // A dialog of the system shows no name field of ours and takes a name as it is typed.
    const auto *name = findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    if (name && name->text().contains(QLatin1Char('"'))) {
        MessageBox::warning(this, windowTitle(),
                            QCoreApplication::translate("FileDialog",
                                                        "The name %1 holds a double quotation mark (\"), which this "
                                                        "dialog would read as a list of other names. Type the name "
                                                        "without quotation marks.")
                                .arg(name->text()));
        return;
    }
    QFileDialog::accept();
}
