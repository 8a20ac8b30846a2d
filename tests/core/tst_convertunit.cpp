#include "FakeProcedureHost.h"
#include "convert_unit.h"

#include <QtTest>

// A converter made for a host follows that host's choice of units for every quantity, whatever
// another host shows; one made without a host answers millimetres, Celsius and mmHg.
class tst_ConvertUnit : public QObject
{
    Q_OBJECT

private slots:
    void givenHostDecidesEveryUnit();
};

void tst_ConvertUnit::givenHostDecidesEveryUnit()
{
    FakeProcedureHost given;
    given.chooseInchFahrenheitPascal();
    FakeProcedureHost other; // millimetres, Celsius and mmHg
    other.precisionValue = 5;

    struct Expected {
        const char *length, *temperature, *pressure;
        int decimals;
        float oneInch, boiling;
    };
    const convert_unit forGivenHost(&given);
    const convert_unit forOtherHost(&other);
    const convert_unit withoutHost;
    const QList<QPair<const convert_unit *, Expected>> cases = {
        {&forGivenHost, {"inch", "F", "Pa", 4, 1.0f, 212.0f}},
        {&forOtherHost, {"mm", "C", "mmHg", 5, 25.4f, 100.0f}},
        {&withoutHost, {"mm", "C", "mmHg", 3, 25.4f, 100.0f}},
    };
    for (const auto &[units, expected] : cases) {
        QString label;
        QCOMPARE(units->lengthUnit(label), expected.decimals);
        QCOMPARE(label, QString::fromLatin1(expected.length));
        QCOMPARE(units->convertLength(25.4f), expected.oneInch);
        units->temperatureUnit(label);
        QCOMPARE(label, QString::fromLatin1(expected.temperature));
        QCOMPARE(units->convertTemperature(100.0f), expected.boiling);
        QCOMPARE(units->pressureUnit(label), 0);
        QCOMPARE(label, QString::fromLatin1(expected.pressure));
    }
}

QTEST_MAIN(tst_ConvertUnit)
#include "tst_convertunit.moc"
