#pragma once

#include <QAbstractButton>
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTextEdit>
#include <QWizard>
#include <QtTest>

// What a user does to a data wizard: types into the fields of its current page and presses its
// buttons. (The poll runs through DataRun.)
namespace WizardDriver {

inline void type(QWizard &wizard, const char *field, const QString &text)
{
    auto *edit = wizard.currentPage()->findChild<QTextEdit *>(QLatin1String(field));
    QVERIFY2(edit, field);
    edit->clear();
    QTest::keyClicks(edit, text);
}

inline void press(QWizard &wizard, QWizard::WizardButton which)
{
    QAbstractButton *button = wizard.button(which);
    QVERIFY(button->isVisible());
    QVERIFY(button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace WizardDriver
