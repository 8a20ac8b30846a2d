// The System Check dock: its three buttons show pictures without words and carry their names on
// the buttons themselves, in the user's language.
#include "MainWindowHarness.h"
#include "TestWait.h"

#include <MessageBox.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// Marks every text it is asked for, so that a test sees which texts went through translation.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return QStringLiteral("\u00ab%1\u00bb").arg(QString::fromUtf8(sourceText));
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class tst_SystemCheck : public QObject
{
    Q_OBJECT

private slots:
    void init() { MessageBox::clearShown(); }
    void buttonsCarryTheirNamesInTheUsersLanguage_data();
    void buttonsCarryTheirNamesInTheUsersLanguage();
};

void tst_SystemCheck::buttonsCarryTheirNamesInTheUsersLanguage_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("full QVC") << "push_QVC" << "Full QVC";
    QTest::newRow("ADM verification") << "push_ADM" << "ADM Verify";
    QTest::newRow("report") << "push_report" << "Report";
}

void tst_SystemCheck::buttonsCarryTheirNamesInTheUsersLanguage()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    MarkingTranslator language;
    QCoreApplication::installTranslator(&language);
    MainWindowHarness h;
    MainWindow *w = h.window();
    QCoreApplication::removeTranslator(&language);
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w, TestWait::kMs));

    auto *pushButton = h.child<QPushButton>(qPrintable(button));
    const QList<QLabel *> names = pushButton->findChildren<QLabel *>();
    QCOMPARE(names.size(), 1);
    QLabel *written = names.first();
    QCOMPARE(written->text(), QStringLiteral("\u00ab%1\u00bb").arg(name));
    QVERIFY(written->isVisible());
    QVERIFY(pushButton->rect().contains(written->geometry()));

    // A click on the name is a click on the button (without a tracker it says so).
    QSignalSpy clicks(pushButton, &QAbstractButton::clicked);
    QTest::mouseClick(written, Qt::LeftButton, {}, written->rect().center());
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(MessageBox::lastText(), QStringLiteral("No ORV instrument is connected."));
}

QTEST_MAIN(tst_SystemCheck)
#include "tst_systemcheck.moc"
