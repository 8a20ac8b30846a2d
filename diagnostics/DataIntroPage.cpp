#include "DataIntroPage.h"

#include "DataWizard.h"

#include <QTextEdit>

void DataIntroPage::setVisible(bool visible)
{
    // What the page explains takes no focus: the keyboard starts in the first field it asks for.
    if (visible) {
        for (QTextEdit *text : findChildren<QTextEdit *>()) {
            if (text->isReadOnly())
                text->setFocusPolicy(Qt::NoFocus);
        }
    }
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
