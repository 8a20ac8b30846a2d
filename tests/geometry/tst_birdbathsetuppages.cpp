// The two set-up pages of the birdbath calibration: each shows its own text, title and picture
// and leads to its own next page, in English and through the program's Chinese catalogue.

#include "BirdbathSetupPage.h"
#include "FakeProcedureHost.h"
#include "birdbathwzd.h"

#include <QTextEdit>
#include <QTranslator>
#include <QtTest>

// A test data column needs a type known to Qt's meta-type system, so this pointer type is declared
// at global scope, ahead of its first use below.
Q_DECLARE_METATYPE(const BirdbathSetupPage::Setup *)

class tst_BirdbathSetupPages : public QObject
{
    Q_OBJECT

private slots:
    void eachPageShowsItsOwnSetup_data();
    void eachPageShowsItsOwnSetup();
};

void tst_BirdbathSetupPages::eachPageShowsItsOwnSetup_data()
{
    QTest::addColumn<const BirdbathSetupPage::Setup *>("setup");
    QTest::addColumn<QString>("text");   // the form's text box
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("chineseTitle");
    QTest::addColumn<QString>("chineseText");   // a piece of the translated text
    QTest::addColumn<int>("next");
    // The values must follow the order and types of the columns above: the string literals go in
    // as QString, and the page number is cast because the column holds int, not the enum.
    QTest::newRow("inside") << &BirdbathSetupPage::insideAlignment << "introMsg" << "Birdbath Inside Alignment"
                            << QString::fromUtf8("鸟巢内侧对准") << QString::fromUtf8("关闭伺服")
                            << int(birdbathwzd::InsideAlignPage);
    QTest::newRow("scale bar") << &BirdbathSetupPage::scaleBarAlignment << "sbarintroMsg"
                               << "Birdbath Scalebar Alignment" << QString::fromUtf8("鸟巢标准尺对准")
                               << QString::fromUtf8("标准尺两端") << int(birdbathwzd::ScaleBarLengthPage);
}

void tst_BirdbathSetupPages::eachPageShowsItsOwnSetup()
{
    QFETCH(const BirdbathSetupPage::Setup *, setup);
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(QString, chineseTitle);
    QFETCH(QString, chineseText);
    QFETCH(int, next);
    // Declared before the pages, so it outlives them.
    FakeProcedureHost host;
    {
        BirdbathSetupPage page(&host, *setup);
        QCOMPARE(page.title(), title);
        QCOMPARE(page.nextId(), next);
        QVERIFY(page.findChild<QTextEdit *>(text));
        QVERIFY(!page.pixmap(QWizard::WatermarkPixmap).isNull());
        QVERIFY(!page.pixmap(QWizard::BannerPixmap).isNull());
    }
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(VELTAR_CHINESE_CATALOGUE)));
    QCoreApplication::installTranslator(&chinese);
    // A second page is built while the catalogue is installed, so the check does not rest on an
    // existing page translating itself anew.
    BirdbathSetupPage page(&host, *setup);
    const QString shownTitle = page.title();
    // The same lookup was checked on the English page, so its result is used here without a null
    // check.
    const QString shownText = page.findChild<QTextEdit *>(text)->toPlainText();
    // The catalogue comes off before the comparisons, since a failing QCOMPARE returns from the
    // function at once.
    QCoreApplication::removeTranslator(&chinese);
    QCOMPARE(shownTitle, chineseTitle);
    QVERIFY2(shownText.contains(chineseText), qPrintable(shownText));
}

QTEST_MAIN(tst_BirdbathSetupPages)
#include "tst_birdbathsetuppages.moc"
