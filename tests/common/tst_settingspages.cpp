// The settings dialog and its two pages on their own, without a main window.
#include "FakeProcedureHost.h"
#include "ModalDriver.h"
#include "UserClicks.h"
#include "Units.h"
#include "configuration.h"
#include "defaultHome.h"

#include <MessageBox.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <cmath>

class tst_SettingsPages : public QObject
{
    Q_OBJECT

private slots:
    // The data slots supply rows to the tests of the same name. Each test builds its own dialog or
    // page, so no choice carries over to the next row.
    void dialogAnswers_data();
    void dialogAnswers();
    void pageButtonsSwitchPages();
    void temperatureChoice_data();
    void temperatureChoice();
    void pressureChoiceIsSignalled();
    void systemPageFields();
    void pagesActOnTheOpeningHost();
    void typedNumbersThatCannotBeUsedAreRefused_data();
    void typedNumbersThatCannotBeUsedAreRefused();
};

void tst_SettingsPages::dialogAnswers_data()
{
    QTest::addColumn<QString>("button");   // empty: the window is closed
    QTest::addColumn<int>("result");
    // The results are QDialog's own codes, 1 for accepted and 0 for rejected; closing the window
    // counts as Cancel.
    QTest::newRow("OK") << "okButton" << 1;
    QTest::newRow("Cancel") << "cancelButton" << 0;
    QTest::newRow("window closed") << "" << 0;
}

void tst_SettingsPages::dialogAnswers()
{
    QFETCH(QString, button);
    QFETCH(int, result);
    // The error band filled in below, 0.005, lies above the 0.0015 floor that OK enforces, so the
    // OK row can close the dialog.
    configuration dialog;
    // As the main window fills it before every opening.
    dialog.systemPage()->setDefaultValues(0, 0, 0.005f, 0.0f);
    // Must be set up before exec(), which does not return until the dialog has closed; the
    // callback acts from inside that wait.
    const auto modal = onNextModal([&](QWidget *shown) {
        if (button.isEmpty())
            shown->close();
        else
            QTest::mouseClick(shown->findChild<QPushButton *>(button), Qt::LeftButton);
    });
    QCOMPARE(dialog.exec(), result);
    QVERIFY(!dialog.isVisible());
}

void tst_SettingsPages::pageButtonsSwitchPages()
{
    configuration dialog;
    auto *stack = dialog.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    // The system page is in front on opening. The casts are needed because QCOMPARE wants both
    // sides to have the same type.
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(dialog.systemPage()));
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_Units")), Qt::LeftButton);
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(dialog.unitsPage()));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("pushButton_System")), Qt::LeftButton);
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(dialog.systemPage()));
}

void tst_SettingsPages::temperatureChoice_data()
{
    QTest::addColumn<int>("temperature");
    QTest::addColumn<bool>("fahrenheit");
    QTest::newRow("Celsius") << 0 << false;
    QTest::newRow("Fahrenheit") << 1 << true;
    // A value that is neither 0 nor 1 shows as Celsius, yet the page still reports it unchanged.
    QTest::newRow("unknown value") << 2 << false;
}

void tst_SettingsPages::temperatureChoice()
{
    QFETCH(int, temperature);
    QFETCH(bool, fahrenheit);
    Units page;
    page.setValues(0, temperature, 0, 0, false);
    QCOMPARE(page.findChild<QRadioButton *>(QStringLiteral("fahrenheit"))->isChecked(), fahrenheit);
    QCOMPARE(page.findChild<QRadioButton *>(QStringLiteral("centigrade"))->isChecked(), !fahrenheit);
    // For the unknown value this expects 2 although the Celsius button is checked, so the index
    // cannot simply be read from the buttons before the user clicks.
    QCOMPARE(page.temperatureIndex(), temperature);

    // The user's click decides from then on.
    page.show();
    // Clicks the button that is not checked, as clicking the checked one would change nothing. The
    // row with value 2 therefore ends at 1, like the Celsius row.
    clickButton(page.findChild<QRadioButton *>(fahrenheit ? QStringLiteral("centigrade") : QStringLiteral("fahrenheit")));
    QCOMPARE(page.temperatureIndex(), fahrenheit ? 0 : 1);
}

void tst_SettingsPages::pressureChoiceIsSignalled()
{
    Units page;
    QSignalSpy spy(&page, &Units::emitcomboBox_3_currentIndexChanged);
    auto *pressure = page.findChild<QComboBox *>(QStringLiteral("comboBox_3"));
    // Items are found by their text, while the signal carries the index: Pascal is 1 and mmHg is
    // 0. Both selections must be real changes, or the count below would be less than two.
    pressure->setCurrentIndex(pressure->findText(QStringLiteral("Pascal")));
    pressure->setCurrentIndex(pressure->findText(QStringLiteral("mmHg")));
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(0).at(0).toInt(), 1);
    QCOMPARE(spy.at(1).at(0).toInt(), 0);

    // Filling the page always ends with the pressure unit, changed or not.
    spy.clear();
    // Pressure already stands at index 0, so the combo box has no change to report. The one signal
    // expected here must come from filling the page.
    page.setValues(1, 0, 0, 1, false);
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), 0);
    QCOMPARE(page.lengthIndex(), 1);
    QCOMPARE(page.languageIndex(), 1);
}

// The dialog opened by one host sets that host's precision and opens that host's camera, and
// leaves any other host as it was.
void tst_SettingsPages::pagesActOnTheOpeningHost()
{
    // Declared before the dialog so that it outlives it: the dialog has the host's widget as
    // parent, and a parent destroyed first would delete a child that lives on the stack.
    FakeProcedureHost opener;
    FakeProcedureHost other;
    // Neither unit sets 7 decimals, so a change that reached the wrong host would show.
    other.precisionValue = 7;
    configuration dialog(&opener);
    QCOMPARE(dialog.parentWidget(), opener.hostWidget());

    auto *length = dialog.unitsPage()->findChild<QComboBox *>(QStringLiteral("comboBox"));
    // Inch should give four decimals and millimeter three. The second selection is a change from
    // the first, so it has to set the precision anew.
    const QList<QPair<QString, int>> choices = {{QStringLiteral("Inch"), 4}, {QStringLiteral("Millimeter"), 3}};
    for (const auto &[unit, decimals] : choices) {
        length->setCurrentIndex(length->findText(unit));
        QCOMPARE(opener.precisionValue, decimals);
    }
    QCOMPARE(other.precisionValue, 7);

    dialog.show();
    clickButton(dialog.systemPage()->findChild<QPushButton *>(QStringLiteral("tesmoCamera")));
    QCOMPARE(opener.callCount(QStringLiteral("openKarvexDlg")), 1);
    QCOMPARE(other.callCount(QStringLiteral("openKarvexDlg")), 0);
}

void tst_SettingsPages::systemPageFields()
{
    defaultHome page;
    page.setDefaultValues(2, 1, 0.005f, 0.125f);
    // As a double, 0.005f is about 0.00499999989, so the field must be written with few enough
    // digits to show the number the user knows.
    QCOMPARE(page.findChild<QLineEdit *>(QStringLiteral("lineEditErrorBand"))->text(), QStringLiteral("0.005"));
    QCOMPARE(page.findChild<QLineEdit *>(QStringLiteral("lineEditSMROffset"))->text(), QStringLiteral("0.125"));
    QCOMPARE(page.smrSizeIndex(), 2);
    QCOMPARE(page.deviceTypeIndex(), 1);
    QCOMPARE(page.errorBand(), 0.005f);
    QCOMPARE(page.admOffset(), 0.125f);
    QCOMPARE(page.dynamicAdmCode(), 14);
    // The page is not shown here, so isVisible() would be false for every child. isHidden() tells
    // whether the control itself was hidden.
    QVERIFY(page.findChild<QComboBox *>(QStringLiteral("combo_ADMFly"))->isHidden());
    QVERIFY(page.findChild<QWidget *>(QStringLiteral("chkCamera"))->isHidden());

    page.findChild<QLineEdit *>(QStringLiteral("lineEditErrorBand"))->setText(QStringLiteral("five"));
    // Text that is no number reads as zero, without any sign of an error, so the dialog has to
    // examine the text itself before accepting it.
    QCOMPARE(page.errorBand(), 0.0f);
    page.setErrorBand(0.01f);
    QCOMPARE(page.errorBand(), 0.01f);
}

// Each row gives the two typed texts and a part of the expected warning. Rows below the floor
// expect the advice about the minimum; the other refusals expect the typed text in quotes.
void tst_SettingsPages::typedNumbersThatCannotBeUsedAreRefused_data()
{
    QTest::addColumn<QString>("errorBand");
    QTest::addColumn<QString>("admOffset");
    QTest::addColumn<QString>("refusedText");   // empty: OK closes the dialog
    QTest::newRow("usual values") << "0.005" << "-0.25" << "";
    // Both limits are themselves allowed: 0.0015 for the band and 100 for the offset, while 100.5
    // is refused further down.
    QTest::newRow("range ends") << "0.0015" << "100" << "";
    // A target is still when the deviation of its distances is below the band. Its distances
    // scatter by the tracker's noise, 0.0015 mm: a smaller band is never met (the floor applies to
    // the band as kept, in single precision).
    const QString belowFloor = QStringLiteral("Type at least 0.0015 mm.");
    // nextafter gives the neighbouring float, about 0.00150000013 above and 0.0014999999 below.
    // Nine significant digits are enough for a float to survive the trip through text.
    QTest::newRow("error band just above the floor")
        << QString::number(double(std::nextafter(0.0015f, 1.0f)), 'g', 9) << "0" << "";
    QTest::newRow("error band just below the floor")
        << QString::number(double(std::nextafter(0.0015f, 0.0f)), 'g', 9) << "0" << belowFloor;
    QTest::newRow("error band 0.001") << "0.001" << "0" << belowFloor;
    QTest::newRow("error band 1e-9") << "1e-9" << "0" << belowFloor;
    QTest::newRow("error band 0.0000000001") << "0.0000000001" << "0" << belowFloor;
    // Zero is refused as an unusable number, not as one below the floor. The same goes for -0 and
    // for 1e-50, which is above zero as a double but becomes 0 as a float; 1e-9 stays above zero
    // and gets the floor message.
    QTest::newRow("error band 0") << "0" << "0" << "\"0\"";
    QTest::newRow("error band -0") << "-0" << "0" << "\"-0\"";
    QTest::newRow("error band 0 in single precision") << "1e-50" << "0" << "\"1e-50\"";
    QTest::newRow("blanks around a number") << " 0.02 " << "1.5 " << "";
    QTest::newRow("error band a word") << "five" << "0" << "\"five\"";
    QTest::newRow("error band decimal comma") << "5,5" << "0" << "\"5,5\"";
    // Empty quotes alone would not tell which field is meant, so the rows for empty text expect
    // the field's name too.
    QTest::newRow("error band empty") << "" << "0" << "error band \"\"";
    QTest::newRow("error band beyond a double") << "1e400" << "0" << "\"1e400\"";
    QTest::newRow("ADM offset a word") << "0.005" << "abc" << "\"abc\"";
    QTest::newRow("ADM offset empty") << "0.005" << "" << "ADM offset \"\"";
    QTest::newRow("ADM offset beyond a double") << "0.005" << "1e400" << "\"1e400\"";
    // A nan compares false with every limit, so plain range checks would let it through.
    QTest::newRow("error band nan") << "nan" << "0" << "\"nan\"";
    QTest::newRow("error band inf") << "inf" << "0" << "\"inf\"";
    // 1e39 fits a double but exceeds the largest float, about 3.4e38, and would become infinite
    // when stored.
    QTest::newRow("error band beyond a float") << "1e39" << "0" << "\"1e39\"";
    QTest::newRow("negative error band") << "-0.01" << "0" << "\"-0.01\"";
    QTest::newRow("ADM offset nan") << "0.005" << "NaN" << "\"NaN\"";
    QTest::newRow("ADM offset -inf") << "0.005" << "-inf" << "\"-inf\"";
    QTest::newRow("ADM offset beyond the tracker's range") << "0.005" << "100.5" << "\"100.5\"";
}

void tst_SettingsPages::typedNumbersThatCannotBeUsedAreRefused()
{
    QFETCH(QString, errorBand);
    QFETCH(QString, admOffset);
    QFETCH(QString, refusedText);
    configuration dialog;
    // Starts on the other page, so that a refusal has to bring the page with the faulty field to
    // the front, as checked at the end.
    dialog.setPage(configuration::UnitsPage);
    MessageBox::clearShown();
    bool stayedOpen = false;
    QString fieldAfterRefusal;
    const auto modal = onNextModal([&](QWidget *shown) {
        auto *band = shown->findChild<QLineEdit *>(QStringLiteral("lineEditErrorBand"));
        auto *offset = shown->findChild<QLineEdit *>(QStringLiteral("lineEditSMROffset"));
        band->setText(errorBand);
        offset->setText(admOffset);
        QTest::mouseClick(shown->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
        // mouseClick delivers its events directly, so OK has been handled by now and visibility
        // tells whether it was refused.
        stayedOpen = shown->isVisible();
        if (!stayedOpen)
            return;
        fieldAfterRefusal = band->text() + " " + offset->text();
        // Usable numbers and a second OK end the dialog, without which exec() would keep waiting
        // after a refusal.
        band->setText(QStringLiteral("0.01"));
        offset->setText(QStringLiteral("1.5"));
        QTest::mouseClick(shown->findChild<QPushButton *>(QStringLiteral("okButton")), Qt::LeftButton);
    });
    // Every row ends with an accepted dialog: at the first OK for good input, at the second for
    // refused input.
    QCOMPARE(dialog.exec(), 1);
    if (refusedText.isEmpty()) {
        QVERIFY(!stayedOpen);
        QVERIFY(MessageBox::shown().isEmpty());
        return;
    }
    QVERIFY(stayedOpen);
    // Exactly one box means that the second OK, with usable numbers, raised no further warning.
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::shown().first().icon, QMessageBox::Warning);
    QVERIFY2(MessageBox::lastText().contains(refusedText), qPrintable(MessageBox::lastText()));
    QCOMPARE(fieldAfterRefusal, errorBand + " " + admOffset);   // nothing typed is lost
    auto *stack = dialog.findChild<QStackedWidget *>(QStringLiteral("stackedWidget"));
    QCOMPARE(stack->currentWidget(), static_cast<QWidget *>(dialog.systemPage()));
    // The values kept are those of the second attempt, with nothing left of the refused ones.
    QCOMPARE(dialog.systemPage()->errorBand(), 0.01f);
    QCOMPARE(dialog.systemPage()->admOffset(), 1.5f);
}

QTEST_MAIN(tst_SettingsPages)
#include "tst_settingspages.moc"
