// A key acts only in the window where it was pressed: Enter or Space pressed twice in one go
// presses in the window of the first only; the second, reaching another window within a
// double-click interval, does nothing there. After a pause it acts; other keys always do.

#include "PressGestures.h"
#include "TestWait.h"
#include "WindowKeys.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// A window whose default button counts its presses.
struct Window
{
    explicit Window(const QString &name)
    {
        dialog.setObjectName(name);
        button = new QPushButton(QStringLiteral("Start"), &dialog);
        button->setDefault(true);
        field = new QLineEdit(&dialog);
        field->move(0, 40);
        QObject::connect(button, &QPushButton::clicked, &dialog, [this] { ++presses; });
    }

    bool activate()
    {
        dialog.show();
        dialog.activateWindow();
        return QTest::qWaitForWindowActive(&dialog, TestWait::kMs);
    }

    void key(Qt::Key key) { QTest::keyClick(dialog.windowHandle(), key); }

    QDialog dialog;
    QPushButton *button;
    QLineEdit *field;
    int presses = 0;
};

} // namespace

class TestWindowKeys : public QObject
{
    Q_OBJECT

private slots:
    void init() { WindowKeys::install(&m_owner); }

    void aSecondPressInAnotherWindowActsNot_data();
    void aSecondPressInAnotherWindowActsNot();
    void aSecondPressInItsOwnWindowActs();
    void aPressAfterAPauseActsInAnotherWindow();
    void otherKeysReachAnotherWindowAtOnce();
    void aListThatPopsUpBelongsToItsWindow();

private:
    QObject m_owner;
};

void TestWindowKeys::aSecondPressInAnotherWindowActsNot_data()
{
    QTest::addColumn<Qt::Key>("first");
    QTest::addColumn<Qt::Key>("second");
    QTest::newRow("Enter, Enter") << Qt::Key_Return << Qt::Key_Return;
    QTest::newRow("Space, Space") << Qt::Key_Space << Qt::Key_Space;
    QTest::newRow("Enter, Space") << Qt::Key_Return << Qt::Key_Space;
    QTest::newRow("keypad Enter, Enter") << Qt::Key_Enter << Qt::Key_Return;
}

void TestWindowKeys::aSecondPressInAnotherWindowActsNot()
{
    QFETCH(Qt::Key, first);
    QFETCH(Qt::Key, second);
    Window under(QStringLiteral("under"));
    Window over(QStringLiteral("over"));
    QVERIFY(under.activate());
    QVERIFY(over.activate());
    over.button->setFocus();
    under.button->setFocus();
    pressGestures::pauseBeforeTheNextPress();

    over.key(first);
    over.dialog.hide();   // as a dialog that the first press closed
    QVERIFY(under.activate());
    under.key(second);
    under.key(second);   // still within the interval of the press that acted

    QCOMPARE(over.presses, 1);
    QCOMPARE(under.presses, 0);
    QVERIFY(!under.button->isDown());
}

void TestWindowKeys::aSecondPressInItsOwnWindowActs()
{
    Window window(QStringLiteral("window"));
    QVERIFY(window.activate());
    pressGestures::pauseBeforeTheNextPress();
    window.key(Qt::Key_Return);
    window.key(Qt::Key_Return);
    QCOMPARE(window.presses, 2);
}

void TestWindowKeys::aPressAfterAPauseActsInAnotherWindow()
{
    Window under(QStringLiteral("under"));
    Window over(QStringLiteral("over"));
    QVERIFY(under.activate());
    QVERIFY(over.activate());
    pressGestures::pauseBeforeTheNextPress();
    over.key(Qt::Key_Return);
    over.dialog.hide();
    QVERIFY(under.activate());
    pressGestures::pauseBeforeTheNextPress();
    under.key(Qt::Key_Return);
    QCOMPARE(under.presses, 1);
}

void TestWindowKeys::otherKeysReachAnotherWindowAtOnce()
{
    Window under(QStringLiteral("under"));
    Window over(QStringLiteral("over"));
    QVERIFY(under.activate());
    under.field->setFocus();
    QVERIFY(over.activate());
    pressGestures::pauseBeforeTheNextPress();
    over.key(Qt::Key_Return);
    over.dialog.hide();
    QVERIFY(under.activate());
    under.key(Qt::Key_X);
    under.key(Qt::Key_Tab);
    QCOMPARE(under.field->text(), QStringLiteral("x"));
    QVERIFY(!under.field->hasFocus());
}

// Space opens a combo box's list and Enter at once chooses in it: one window.
void TestWindowKeys::aListThatPopsUpBelongsToItsWindow()
{
    Window window(QStringLiteral("window"));
    auto *combo = new QComboBox(&window.dialog);
    combo->addItems({QStringLiteral("one"), QStringLiteral("two")});
    combo->move(0, 80);
    QVERIFY(window.activate());
    combo->setFocus();
    pressGestures::pauseBeforeTheNextPress();
    window.key(Qt::Key_Space);
    QWidget *list = combo->view()->window();
    QVERIFY(QTest::qWaitForWindowExposed(list, TestWait::kMs));
    QTest::keyClick(list->windowHandle(), Qt::Key_Down);
    QTest::keyClick(list->windowHandle(), Qt::Key_Return);
    QTRY_VERIFY_WITH_TIMEOUT(!list->isVisible(), TestWait::kMs);
    QCOMPARE(combo->currentIndex(), 1);
    QCOMPARE(window.presses, 0);
}

QTEST_MAIN(TestWindowKeys)
#include "tst_windowkeys.moc"
