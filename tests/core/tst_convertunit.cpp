#include "FakeProcedureHost.h"
#include "GlobalData.h"
#include "convert_unit.h"

#include <QtTest>

// A converter made for a host follows that host's choice of units for every quantity, whatever
// the main window shows; one made without a host follows the main window.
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
    FakeProcedureHost mainWindow; // millimetres, Celsius and mmHg
    QVERIFY(GlobalData::mainWindow == &mainWindow);

    struct Expected {
        const char *length, *temperature, *pressure;
        int decimals;
        float oneInch, boiling;
    };
    const convert_unit forGivenHost(&given);
    const convert_unit forMainWindow;
    const QList<QPair<const convert_unit *, Expected>> cases = {
        {&forGivenHost, {"inch", "F", "Pa", 4, 1.0f, 212.0f}},
        {&forMainWindow, {"mm", "C", "mmHg", 3, 25.4f, 100.0f}},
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
