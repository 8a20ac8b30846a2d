#include "DataIntroPage.h"

#include "DataWizard.h"

#include <QTextEdit>

void DataIntroPage::setVisible(bool visible)
{
    QWizardPage::setVisible(visible);
    if (!visible)
        return;
    if (auto *w = qobject_cast<DataWizard *>(wizard()))
        w->hideCustomButton();
}

quint32 DataIntroPage::readCount(const QTextEdit *field)
{
    bool ok = false;
    const quint32 value = field->toPlainText().toUInt(&ok, 10);
    return ok ? value : 0;
}
