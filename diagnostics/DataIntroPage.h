#pragma once

#include <QWizardPage>

class QTextEdit;

// An intro page of a data collection wizard: it never shows the custom button, and reads its
// numbers from one-line text fields.
class DataIntroPage : public QWizardPage
{
    Q_OBJECT

public:
    using QWizardPage::QWizardPage;

    void setVisible(bool visible) override;

    // The field's plain text as a base-10 unsigned number; 0 when it is not one.
    static quint32 readCount(const QTextEdit *field);
};
