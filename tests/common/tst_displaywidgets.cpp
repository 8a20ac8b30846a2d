/*
 * Checks the labels and the three-value coordinate display: how numbers are formatted, how fonts
 * are fitted to the label size, and when a change of value, state, mode or unit reaches the
 * screen. Several setters only store their value, which shows at the next setValue or setValues,
 * so the tests check both before and after that call. Font fitting is tested on shown windows, and
 * repaints are counted by an event filter once earlier paint events have been processed. The
 * length unit is shared by all displays in the process, so it outlives the test that sets it.
 */
#include "AcFormatLabel.h"
#include "AcLabel.h"
#include "CoordinateDisplay.h"
#include "FakeProcedureHost.h"
#include "TestWait.h"
#include "TextWidget.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QtTest>

namespace {
// Counts the paint events of the widget it is installed on. It returns false so that the event
// still goes on to the widget, which paints as usual.
struct PaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

class tst_DisplayWidgets : public QObject
{
    Q_OBJECT

private slots:
    void formatLabelPadsToTwelveCharacters();
    void formatLabelShowsNoSignOnZero_data();
    void formatLabelShowsNoSignOnZero();
    void fitKeepsSizeWhenTheTextFits();
    void fitShrinksWideText();
    void fitStopsOnSmallLabels();
    void frameWidthNeverBelowOne();
    void storingSettersDoNotRepaint();
    void textWidgetShrinksToItsWidth();
    void coordinatesRecolourOnlyOnStateChange();
    void coordinateTitlesFollowTheMode();
    void coordinateTitlesNameTheGivenHostsUnit();
    void coordinatesShowSinglePrecision();
    void lengthUnitIsSharedByLaterDisplays();
    void aNewValueRepaintsItsLabelAlone();
};

// The text is padded on the left to twelve characters: 1.5 with the initial four decimals is six
// characters after six spaces. The last number takes thirteen and is shown whole.
void tst_DisplayWidgets::formatLabelPadsToTwelveCharacters()
{
    AcFormatLabel label;
    label.setValue(1.5f);
    QCOMPARE(label.text(), QStringLiteral("      1.5000"));
    label.setPrecision(3);
    QCOMPARE(label.text(), QStringLiteral("      1.5000"));   // decimals change at the next value
    label.setValue(-12345678.0f);
    QCOMPARE(label.text(), QStringLiteral("-12345678.000"));   // longer numbers are not cut
}

void tst_DisplayWidgets::formatLabelShowsNoSignOnZero_data()
{
    QTest::addColumn<float>("value");
    QTest::addColumn<QString>("shown");
    // With three decimals, -0.0004 would round to "-0.000", so the sign is dropped. -0.0006 rounds
    // to -0.001 and keeps it.
    QTest::newRow("rounds to zero") << -0.0004f << QStringLiteral("       0.000");
    QTest::newRow("negative zero") << -0.0f << QStringLiteral("       0.000");
    QTest::newRow("smallest shown negative") << -0.0006f << QStringLiteral("      -0.001");
    QTest::newRow("negative") << -10.0002f << QStringLiteral("     -10.000");
}

void tst_DisplayWidgets::formatLabelShowsNoSignOnZero()
{
    QFETCH(float, value);
    QFETCH(QString, shown);
    AcFormatLabel label;
    label.setPrecision(3);
    label.setValue(value);
    QCOMPARE(label.text(), shown);
}

void tst_DisplayWidgets::fitKeepsSizeWhenTheTextFits()
{
    QWidget host;
    host.resize(2100, 300);
    // The host owns the label and deletes it, here and in the other tests that use a host.
    auto &label = *new AcFormatLabel(&host);
    label.setValue(1.0f);
    label.resize(2000, 80);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host, TestWait::kMs));
    // The starting size comes from the height alone: 80 less 2 and 20 gives 58. The width
    // available to the text is 2000 - 20 = 1980, which this short number does not fill, so 58
    // stays.
    QCOMPARE(label.fittedSize(), 80 - 2 - 20);
    QCOMPARE(label.availableWidth(), 2000 - 20);
    QCOMPARE(label.labelFont().family(), QStringLiteral("Helvetica"));
}

void tst_DisplayWidgets::fitShrinksWideText()
{
    QWidget host;
    host.resize(400, 300);
    auto &label = *new AcFormatLabel(&host);
    label.setValue(123456.0f);
    label.resize(150, 200);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host, TestWait::kMs));

    // Repeats the label's calculation. The height gives 200 - 2 - 20 = 178, the text is measured
    // at that size, and the size is then scaled to the 130 pixels left of the 150 wide label.
    QFont font = label.labelFont();
    const int first = 200 - 2 - 20;
    font.setPointSize(first);
    const int measured = QFontMetrics(font).horizontalAdvance(label.text());
    QVERIFY(measured > 130);
    // The product comes before the division because this is integer arithmetic, where 130 /
    // measured would be 0. A text 1000 pixels wide would give 178 * 130 / 1000 = 23.
    QCOMPARE(label.fittedSize(), first * 130 / measured);
    QCOMPARE(label.styleSheet(), QStringLiteral("font-size:%1px;font-weight:normal").arg(label.fittedSize()));
}

void tst_DisplayWidgets::fitStopsOnSmallLabels()
{
    QWidget host;
    host.resize(400, 300);
    auto &label = *new AcLabel(&host);
    label.setText(QStringLiteral("12"));
    label.resize(300, 100);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host, TestWait::kMs));
    const int before = label.fittedSize();
    // The available width is 20 - 20 = 0, which gives nothing to scale to.
    label.resize(20, 100);   // not wider than the margin: the size stays
    QCoreApplication::processEvents();
    QCOMPARE(label.fittedSize(), before);

    label.resize(300, 21);   // height leaves no room: the non-positive size is stored
    QCoreApplication::processEvents();
    // 21 - 2 - 20 is -1, so callers of fittedSize() can get a negative number.
    QCOMPARE(label.fittedSize(), 21 - 2 - 20);
}

// Zero and negative widths are raised to 1, while larger ones are kept as given.
void tst_DisplayWidgets::frameWidthNeverBelowOne()
{
    AcLabel label;
    label.setFrameWidth(0);
    QCOMPARE(label.frameWidth(), 1);
    label.setFrameWidth(-5);
    QCOMPARE(label.frameWidth(), 1);
    label.setFrameWidth(4);
    QCOMPARE(label.frameWidth(), 4);
}

void tst_DisplayWidgets::storingSettersDoNotRepaint()
{
    AcFormatLabel label;
    label.resize(200, 60);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(&label, TestWait::kMs));
    // Lets the paints caused by showing the label finish before counting starts.
    QCoreApplication::processEvents();

    PaintCounter counter;
    label.installEventFilter(&counter);
    label.setText(QStringLiteral("new"));
    label.setTitle(QStringLiteral("T"));
    label.setColor(Qt::red);
    label.setFrame(false);
    // Any repaint the setters had requested would be delivered here, so a count of 0 means that
    // none was.
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 0);

    label.setValue(2.0f);
    // A repaint is delivered later through the event loop, so the check has to wait for it.
    QTRY_VERIFY_WITH_TIMEOUT(counter.paints > 0, TestWait::kMs);
}

void tst_DisplayWidgets::textWidgetShrinksToItsWidth()
{
    QWidget host;
    host.resize(400, 300);
    auto &widget = *new TextWidget(&host);
    widget.setText(QStringLiteral("12345.6789"));
    widget.resize(60, 100);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host, TestWait::kMs));
    // Unlike the AcLabel fit, this one is checked against the full width of 60, with no margin
    // taken off.
    QVERIFY(widget.fontMetrics().horizontalAdvance(widget.text()) <= 60);
    QCOMPARE(widget.backgroundRole(), QPalette::Midlight);

    const int pointSize = widget.font().pointSize();
    widget.resize(4, 100);   // no room: the font stays
    QCoreApplication::processEvents();
    QCOMPARE(widget.font().pointSize(), pointSize);
}

void tst_DisplayWidgets::coordinatesRecolourOnlyOnStateChange()
{
    CoordinateDisplay display(nullptr);
    // Placeholder texts stand in the labels until the first setValues().
    QCOMPARE(display.valueLabel(0)->text(), QStringLiteral("111.111"));
    QCOMPARE(display.valueLabel(2)->text(), QStringLiteral("333.333"));

    // The last argument is the state that picks the colour: 1 is yellow, 0 cyan and 2 white.
    display.setValues(1, 2, 3, 1);   // the first call always recolours
    QCOMPARE(display.valueLabel(0)->color(), QColor(Qt::yellow));
    display.setValues(1, 2, 3, 0);
    QCOMPARE(display.valueLabel(1)->color(), QColor(Qt::cyan));
    // Magenta belongs to none of the states, so it survives only if the next call leaves the
    // colour alone.
    display.valueLabel(1)->setColor(Qt::magenta);
    display.setValues(1, 2, 3, 0);   // same state: no recolouring
    QCOMPARE(display.valueLabel(1)->color(), QColor(Qt::magenta));
    display.setValues(1, 2, 3, 2);
    QCOMPARE(display.valueLabel(1)->color(), QColor(Qt::white));
    display.setValues(1, 2, 3, 7);   // unknown state keeps the colour, records the state
    QCOMPARE(display.valueLabel(2)->color(), QColor(Qt::white));
    QCOMPARE(display.lastState(), 7);
}

void tst_DisplayWidgets::coordinateTitlesFollowTheMode()
{
    CoordinateDisplay display(nullptr);
    display.setDisplayMode(0);
    display.setValues(1, 2, 3, 2);
    QCOMPARE(display.groupBox(0)->title(), QStringLiteral("X (mm)"));
    QCOMPARE(display.groupBox(2)->title(), QStringLiteral("Z (mm)"));
    display.setDisplayMode(1);
    QCOMPARE(display.groupBox(0)->title(), QStringLiteral("X (mm)"));   // changes at the next values
    // Values and state are the same as before, so the titles must follow the new mode even when no
    // number changes. The distance keeps the length unit; the two angles are in degrees.
    display.setValues(1, 2, 3, 2);
    QCOMPARE(display.groupBox(0)->title(), QStringLiteral("Azimuth (deg)"));
    QCOMPARE(display.groupBox(1)->title(), QStringLiteral("Elevation (deg)"));
    QCOMPARE(display.groupBox(2)->title(), QStringLiteral("Distance (mm)"));
}

// A display given a host names that host's length unit, whatever another host shows.
void tst_DisplayWidgets::coordinateTitlesNameTheGivenHostsUnit()
{
    FakeProcedureHost given;
    given.chooseInchFahrenheitPascal();
    // Created after the given host, so a title taken from the latest host would read mm and fail.
    FakeProcedureHost other;   // millimetres
    CoordinateDisplay display(nullptr);
    display.setUnitHost(&given);
    display.setDisplayMode(0);
    display.setValues(1, 2, 3, 2);
    QCOMPARE(display.groupBox(0)->title(), QStringLiteral("X (inch)"));
    display.setDisplayMode(1);
    display.setValues(1, 2, 3, 2);
    QCOMPARE(display.groupBox(2)->title(), QStringLiteral("Distance (inch)"));
}

void tst_DisplayWidgets::coordinatesShowSinglePrecision()
{
    CoordinateDisplay display(nullptr);
    display.setLengthUnit(1);
    // Near 12345 neighbouring floats are about 0.001 apart, so the value becomes 12345.67871 and
    // shows as 12345.6787. Kept as a double it would show 12345.6789.
    display.setValues(0, 0, 12345.678912, 2);
    QCOMPARE(display.valueLabel(2)->text(), QStringLiteral("  12345.6787"));
}

void tst_DisplayWidgets::lengthUnitIsSharedByLaterDisplays()
{
    CoordinateDisplay first(nullptr);
    first.setLengthUnit(1);
    first.setLengthUnit(2);   // not a unit: nothing changes
    // The unit is a global variable, and unit 1 shows four decimals where unit 0 shows three.
    QCOMPARE(coordinateDisplayUnit, 1);
    QCOMPARE(first.valueLabel(0)->precision(), 4);

    first.setLengthUnit(0);
    CoordinateDisplay later(nullptr);
    // The later display is not given a unit; refreshUnit() picks up the shared one. The test also
    // leaves unit 0 behind for those that follow.
    later.refreshUnit();
    QCOMPARE(later.valueLabel(0)->precision(), 3);
    later.setValues(1.23456, 0, 0, 2);
    QCOMPARE(later.valueLabel(0)->text(), QStringLiteral("       1.235"));
}

void tst_DisplayWidgets::aNewValueRepaintsItsLabelAlone()
{
    // As in the main window: the display over a window with a picture for its background.
    QWidget window;
    QImage picture(64, 64, QImage::Format_RGB32);
    picture.fill(Qt::darkBlue);
    QPalette palette = window.palette();
    // Qt also repaints what lies behind a child that is not opaque, so with this background a
    // careless label update would reach the display and the window too.
    palette.setBrush(QPalette::Window, QBrush(picture));
    window.setPalette(palette);
    window.setAutoFillBackground(true);
    auto *display = new CoordinateDisplay(&window);
    display->resize(300, 400);
    window.resize(320, 420);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window, TestWait::kMs));
    // Sets the starting values and state before the counters are installed, so that the next call
    // with the same arguments has nothing to change.
    display->setValues(1, 2, 3, 2);
    QCoreApplication::processEvents();

    PaintCounter windowPaints, displayPaints, labelPaints[3];
    window.installEventFilter(&windowPaints);
    display->installEventFilter(&displayPaints);
    for (int i = 0; i < 3; ++i)
        display->valueLabel(i)->installEventFilter(&labelPaints[i]);

    display->setValues(1, 2, 3, 2);   // nothing new
    QCoreApplication::processEvents();
    QCOMPARE(labelPaints[0].paints + labelPaints[1].paints + labelPaints[2].paints, 0);

    display->setValues(1, 2.5, 3, 2);
    QTRY_VERIFY_WITH_TIMEOUT(labelPaints[1].paints > 0, TestWait::kMs);
    // Label 1 has painted by now; this lets any other pending paints arrive before the counts are
    // expected to be 0.
    QCoreApplication::processEvents();
    QCOMPARE(labelPaints[0].paints, 0);
    QCOMPARE(labelPaints[2].paints, 0);
    QCOMPARE(displayPaints.paints, 0);
    QCOMPARE(windowPaints.paints, 0);

    // A new state recolours every label at once, values unchanged.
    display->setValues(1, 2.5, 3, 0);
    // Label 1 is left out because its count is already above 0 from the step before.
    QTRY_VERIFY_WITH_TIMEOUT(labelPaints[0].paints > 0 && labelPaints[2].paints > 0, TestWait::kMs);
}

QTEST_MAIN(tst_DisplayWidgets)
#include "tst_displaywidgets.moc"
