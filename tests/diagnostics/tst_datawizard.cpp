/*
 * Drives a two-page data wizard over a fake host and checks how the wizard frame treats its
 * measuring page, with no real collection behind it. The page writes each call it gets into a
 * list, so a test compares that list, the message boxes shown and the sounds requested with what
 * one way of closing should leave. Tests that use the page show the wizard first and then call
 * next(), because showing starts it at page 0 and the measuring page is page 1. Message boxes and
 * sounds are kept in state shared by all tests, which is emptied before each one.
 */
#include "DataMeasurePage.h"
#include "DataWizard.h"
#include "FakeProcedureHost.h"
#include "MessageBox.h"
#include "SoundCue.h"
#include "TestWait.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

namespace {

// A measuring page that records what the frame asked of it.
class RecordingPage : public DataMeasurePage
{
public:
    using DataMeasurePage::DataMeasurePage;
    // Calls in the order they came; tests compare the whole list, so an extra or repeated call
    // fails as well as a missing one.
    QStringList calls;
    // What saveData() reports back: false stands for a save that kept its records, after which the
    // wizard has to stay open.
    bool saveAnswer = true;
    bool saveData() override
    {
        calls << QStringLiteral("save");
        return saveAnswer;
    }
    void stopCollection() override { calls << QStringLiteral("stop"); }
    // The count the wizard learns through unsavedRecords(). At the default 0 closing asks nothing;
    // a test sets it to bring up the question.
    quint32 unsaved = 0;
    quint32 unsavedRecords() const override { return unsaved; }
    // The button is offered at every showing, after the base class has handled it, so going back
    // and forth repeats the offer. customButtonReachesTheMeasuringPage() relies on that
    // repetition.
    void setVisible(bool visible) override
    {
        DataMeasurePage::setVisible(visible);
        if (visible)
            offerCustomButton(QStringLiteral("Start"));
    }

protected:
    void onCustomButton(int which) override { calls << QStringLiteral("custom %1").arg(which); }
    void releaseRecords() override {}
};

// Page 0 is an empty start page, so the measuring page is both the second and the last one, where
// Finish, labelled Save, can be pressed.
class TwoPageWizard : public DataWizard
{
public:
    TwoPageWizard(ProcedureHost *host, const Frame &frame)
        : DataWizard(host, frame)
        , measure(new RecordingPage(host))
    {
        addPage(0, new QWizardPage);
        setMeasuringPage(1, measure);
    }
    RecordingPage *measure;
};

// The two frames differ in both flags and in the picture: this one sets its own button texts, a
// closing sound and a watermark, the other has no flags and a null picture path.
const DataWizard::Frame withSound{"diagnosticDataWzdClass", "Dynamic Data Collection Wizard",
                                  "Diagnostic Data Collection Wizard",
                                  ":/rsc/image/Diagnostic_Data_Collection.png",
                                  DataWizard::OwnBackNextTexts | DataWizard::ClosingSound};
const DataWizard::Frame withoutSound{"ttlWzdClass", "TTL Measurement Wizard", "TTL Data Collection Wizard", nullptr,
                                     {}};

} // namespace

class tst_DataWizard : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every data row, so a sound, text or unused answer from one row
    // can't reach the next.
    void init()
    {
        SoundCue::clearRequested();
        MessageBox::clearShown();
        MessageBox::clearAnswers();
    }
    void frame_data();
    void frame();
    void closingRunsTheMeasuringPage_data();
    void closingRunsTheMeasuringPage();
    void closingWithUnsavedRecordsAsksFirst_data();
    void closingWithUnsavedRecordsAsksFirst();
    void customButtonReachesTheMeasuringPage();
    void saveThatKeepsItsRecordsLeavesTheWizardOpen();
};

void tst_DataWizard::frame_data()
{
    QTest::addColumn<bool>("ownTexts");
    QTest::newRow("own Back and Next texts") << true;
    QTest::newRow("toolkit texts") << false;
}

void tst_DataWizard::frame()
{
    QFETCH(bool, ownTexts);
    FakeProcedureHost host;
    TwoPageWizard wizard(&host, ownTexts ? withSound : withoutSound);
    QCOMPARE(wizard.objectName(), QString::fromLatin1(ownTexts ? "diagnosticDataWzdClass" : "ttlWzdClass"));
    QCOMPARE(wizard.windowTitle(),
             QString::fromLatin1(ownTexts ? "Diagnostic Data Collection Wizard" : "TTL Data Collection Wizard"));
    QCOMPARE(wizard.options(), QWizard::NoBackButtonOnLastPage | QWizard::NoBackButtonOnStartPage);
    QCOMPARE(wizard.wizardStyle(), QWizard::ModernStyle);
    QCOMPARE(wizard.buttonText(QWizard::FinishButton), QStringLiteral("Save"));
    QCOMPARE(wizard.buttonText(QWizard::CancelButton), QStringLiteral("Cancel"));
    // The toolkit row only requires a text other than "Next >", so it doesn't depend on the
    // toolkit's exact wording.
    QCOMPARE(wizard.buttonText(QWizard::NextButton) == QStringLiteral("Next >"), ownTexts);
    QCOMPARE(wizard.pixmap(QWizard::WatermarkPixmap).isNull(), !ownTexts);
    QCOMPARE(wizard.parentWidget(), host.hostWidget());
    const QRect screen = host.hostWidget()->screen()->geometry();
    // A quarter of the screen in from each side and half its size centres the window: on 1920 x
    // 1080 that is position (480, 270) and size 960 x 540.
    QCOMPARE(wizard.pos(), QPoint(screen.width() / 4, screen.height() / 4));
    QCOMPARE(wizard.size(), QSize(screen.width() / 2, screen.height() / 2));
}

void tst_DataWizard::closingRunsTheMeasuringPage_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("sound");
    QTest::addColumn<QString>("call");
    // Two sound settings times four ways to close give eight rows. Save expects "save" alone, with
    // no "stop" after it; the other three expect "stop" alone.
    for (const bool sound : {true, false}) {
        const QByteArray s = sound ? " with sound" : " without sound";
        QTest::newRow("Save" + s) << "save" << sound << "save";
        QTest::newRow("Cancel" + s) << "cancel" << sound << "stop";
        QTest::newRow("Escape" + s) << "escape" << sound << "stop";
        QTest::newRow("close button" + s) << "close" << sound << "stop";
    }
}

void tst_DataWizard::closingRunsTheMeasuringPage()
{
    QFETCH(QString, how);
    QFETCH(bool, sound);
    QFETCH(QString, call);
    FakeProcedureHost host;
    TwoPageWizard wizard(&host, sound ? withSound : withoutSound);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard, TestWait::kMs));
    wizard.next();
    if (how == QLatin1String("save"))
        wizard.button(QWizard::FinishButton)->click();
    else if (how == QLatin1String("cancel"))
        wizard.button(QWizard::CancelButton)->click();
    else if (how == QLatin1String("escape"))
        QTest::keyClick(&wizard, Qt::Key_Escape);
    else
        wizard.close();
    QVERIFY(!wizard.isVisible());
    QVERIFY(MessageBox::shown().isEmpty());   // nothing collected: nothing to ask
    QCOMPARE(wizard.measure->calls, QStringList{call});
    QCOMPARE(SoundCue::requested(),
             sound ? QStringList{QString::fromLatin1(DataWizard::closingSoundFile)} : QStringList());
}

void tst_DataWizard::closingWithUnsavedRecordsAsksFirst_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    // Three ways to close times two answers give six rows, named such as "cancel, kept".
    for (const char *how : {"cancel", "escape", "close"}) {
        QTest::addRow("%s, closed", how) << QString::fromLatin1(how) << int(QMessageBox::Ok);
        QTest::addRow("%s, kept", how) << QString::fromLatin1(how) << int(QMessageBox::Cancel);
    }
}

// Cancel, Escape and the close button ask before they drop records that are not saved; declined,
// the wizard stays open with its records and nothing is stopped.
void tst_DataWizard::closingWithUnsavedRecordsAsksFirst()
{
    QFETCH(QString, how);
    QFETCH(int, answer);
    const bool closes = answer == QMessageBox::Ok;
    FakeProcedureHost host;
    TwoPageWizard wizard(&host, withSound);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard, TestWait::kMs));
    wizard.next();
    wizard.measure->unsaved = 3000;
    // Queued before the closing action, since the question comes up during that action.
    MessageBox::setNextAnswer(QMessageBox::StandardButton(answer));
    if (how == QLatin1String("cancel"))
        wizard.button(QWizard::CancelButton)->click();
    else if (how == QLatin1String("escape"))
        QTest::keyClick(&wizard, Qt::Key_Escape);
    else
        wizard.close();
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::lastText(),
             QStringLiteral("Records collected and not saved: 3000. Closing the wizard discards them.\n"
                            "Close anyway?"));
    QCOMPARE(wizard.isVisible(), !closes);
    // With OK the page is stopped once and one sound is requested; with Cancel both lists stay
    // empty.
    QCOMPARE(wizard.measure->calls, closes ? QStringList{QStringLiteral("stop")} : QStringList());
    QCOMPARE(SoundCue::requested().size(), closes ? 1 : 0);
}

void tst_DataWizard::customButtonReachesTheMeasuringPage()
{
    FakeProcedureHost host;
    TwoPageWizard wizard(&host, withSound);
    wizard.show();
    QVERIFY(!wizard.button(QWizard::CustomButton1)->isVisible());
    wizard.next();
    QAbstractButton *start = wizard.button(QWizard::CustomButton1);
    QVERIFY(start->isVisible());
    QCOMPARE(start->text(), QStringLiteral("Start"));
    wizard.back();
    wizard.next();   // shown twice, connected once
    start->click();
    // CustomButton1 has the value 6 in QWizard, so one click must leave exactly "custom 6"; a
    // second connection made by the second showing would leave it twice.
    QCOMPARE(wizard.measure->calls, QStringList{QStringLiteral("custom %1").arg(int(QWizard::CustomButton1))});
}

void tst_DataWizard::saveThatKeepsItsRecordsLeavesTheWizardOpen()
{
    FakeProcedureHost host;
    TwoPageWizard wizard(&host, withSound);
    wizard.show();
    wizard.next();
    wizard.measure->saveAnswer = false;
    wizard.button(QWizard::FinishButton)->click();
    QVERIFY(wizard.isVisible());
    // The closing sound belongs to a wizard that really closes, so a refused save must not request
    // it.
    QVERIFY(SoundCue::requested().isEmpty());
    wizard.measure->saveAnswer = true;
    wizard.button(QWizard::FinishButton)->click();
    QVERIFY(!wizard.isVisible());
    // Both presses reached the page, and neither the refused nor the accepted save led to a
    // "stop".
    QCOMPARE(wizard.measure->calls, (QStringList{QStringLiteral("save"), QStringLiteral("save")}));
}

QTEST_MAIN(tst_DataWizard)
#include "tst_datawizard.moc"
