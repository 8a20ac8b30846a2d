#pragma once

#include "TestWait.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QPushButton>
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

inline bool saveIsDefault(QWizard &wizard)
{
    return qobject_cast<QPushButton *>(wizard.button(QWizard::FinishButton))->isDefault();
}

// Next clicked on the shown intro page, then Enter pressed where the focus is: the user stays on
// the measuring page, where nothing is recorded yet.
inline void nextThenEnter(QWizard &wizard)
{
    QVERIFY(QTest::qWaitForWindowActive(&wizard, TestWait::kMs));
    QTest::mouseClick(wizard.button(QWizard::NextButton), Qt::LeftButton);
    QCOMPARE(wizard.currentId(), 1);
    QVERIFY(!saveIsDefault(wizard));
    QWidget *focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : &wizard, Qt::Key_Return);
    QVERIFY(wizard.isVisible());
    QCOMPARE(wizard.currentId(), 1);
}

inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace WizardDriver
