#pragma once

#include <QFileDialog>

// The toolkit's own file dialog reads text between double quotes in its name field as a list of
// names and would take the first of them: `my "best" run.csv` becomes `best`. A name holding a
// double quote is therefore refused with a message, the dialog staying open with the name as
// typed; every other name goes as the toolkit's dialog takes it.
class TypedNameFileDialog : public QFileDialog
{
public:
    using QFileDialog::QFileDialog;

    void accept() override;
};
