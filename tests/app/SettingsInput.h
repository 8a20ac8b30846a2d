#pragma once

#include "NamedChild.h"
#include "UserClicks.h"

#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QTest>

// What a user does in the open settings dialog (or any dialog), by the fields' object names.
namespace SettingsInput {

inline void click(QWidget *dialog, const char *name)
{
    clickButton(namedChild<QAbstractButton>(dialog, name));
}

// Picks an item of a combo box with the arrow keys, as a user does.
inline void choose(QWidget *dialog, const char *boxName, const QString &text)
{
    QComboBox *box = namedChild<QComboBox>(dialog, boxName);
    const int wanted = box->findText(text);
    QVERIFY2(wanted >= 0, qPrintable(text));
    box->setFocus();
    while (box->currentIndex() < wanted)
        QTest::keyClick(box, Qt::Key_Down);
    while (box->currentIndex() > wanted)
        QTest::keyClick(box, Qt::Key_Up);
}

inline void type(QWidget *dialog, const char *name, const QString &text)
{
    QLineEdit *edit = namedChild<QLineEdit>(dialog, name);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

} // namespace SettingsInput
