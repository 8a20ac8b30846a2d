#include "CoefficientDisplay.h"

#include <QApplication>
#include <QLCDNumber>
#include <QSignalSpy>
#include <QtTest>

// The LCDs of the thermal compensation show the coefficients that "Update PRM File" writes: what
// the engineer reads must be that value, small or large, never a stale or cut text.
class TestCoefficientDisplay : public QObject
{
    Q_OBJECT

private slots:
    void showsTheValueThatIsWritten_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("small slope") << 0.000796f << QStringLiteral("0.000796");
        QTest::newRow("tiny negative") << -1.234567e-7f << QStringLiteral("-1.234567E-7");
        QTest::newRow("ordinary slope") << 0.40123457f << QStringLiteral("0.40123457");
        QTest::newRow("negative slope") << -0.15f << QStringLiteral("-0.15");
        QTest::newRow("T0") << 6.5f << QStringLiteral("6.5");
        QTest::newRow("large") << 123456.79f << QStringLiteral("123456.79");
        QTest::newRow("huge") << 3.0e12f << QStringLiteral("3E12");
        QTest::newRow("zero") << 0.0f << QStringLiteral("0");
        QTest::newRow("negative zero") << -0.0f << QStringLiteral("0");
    }

    void showsTheValueThatIsWritten()
    {
        QFETCH(float, value);
        QFETCH(QString, expected);
        QLCDNumber lcd;
        lcd.display(0.0);
        QSignalSpy overflow(&lcd, &QLCDNumber::overflow);
        CoefficientDisplay::show(&lcd, value);
        QCOMPARE(CoefficientDisplay::text(value), expected);
        QCOMPARE(overflow.count(), 0);
        QVERIFY(lcd.digitCount() >= expected.size());
        QCOMPARE(float(lcd.value()), value);   // the shown text reads back as the written float
    }
};

QTEST_MAIN(TestCoefficientDisplay)
#include "tst_coefficientdisplay.moc"
