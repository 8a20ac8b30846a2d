// One press counts once on the data pages: Start or Trigger double-clicked or pressed twice with
// Enter starts or takes once. One save at a time: a name typed in the save dialog and Enter
// pressed twice quickly saves the records once. The second Enter reaches the data window, whose
// default button is Save, while the first save runs: it opens no second save dialog, asks
// nothing and leaves one file.

#include "DataPages.h"

#include <FileDialog.h>
#include <PressGestures.h>
#include <MessageBox.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QKeyEvent>
#include <QWindow>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTimer>
#include <QtTest>

using namespace DataPages;

namespace {

// Stands in for the user at the save dialogs: at the first, types the name and presses Enter
// twice quickly: the first reaches the dialog, the second comes in as the dialog closes and so
// reaches the window under it, the data window. Any later dialog is counted and cancelled.
class Typist
{
public:
    explicit Typist(const QString &name)
        : m_name(name)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { act(); });
        m_timer.start(5);
    }

    int dialogs() const { return m_dialogs; }

private:
    void act()
    {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || dialog == m_last)
            return;
        m_last = dialog;
        if (++m_dialogs > 1) {
            dialog->reject();
            return;
        }
        auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(edit);
        edit->clear();
        QTest::keyClicks(edit, m_name);
        QWindow *under = dialog->parentWidget()->window()->windowHandle();
        QTest::keyClick(edit, Qt::Key_Return);
        for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QCoreApplication::postEvent(under, new QKeyEvent(type, Qt::Key_Return, Qt::NoModifier));
    }

    QString m_name;
    QTimer m_timer;
    QPointer<QFileDialog> m_last;
    int m_dialogs = 0;
};

// The boxes shown are the notes one press gives (the diagnostic data's note on its encryption),
// each once: no question, nothing told twice.
bool noSecondBox()
{
    QStringList texts;
    for (const MessageBox::Shown &box : MessageBox::shown()) {
        if (box.icon == QMessageBox::Question || texts.contains(box.text))
            return false;
        texts << box.text;
    }
    return true;
}

} // namespace

using pressGestures::Gesture;

class TestDataOnePress : public QObject
{
    Q_OBJECT

private slots:
    void init() { MessageBox::setRecording(true), MessageBox::clearShown(); }
    void cleanup() { MessageBox::setRecording(false); }

    void onePressStartsOrTakesOnce_data();
    void onePressStartsOrTakesOnce();
    void enterTwiceInTheSaveDialogSavesOnce_data();
    void enterTwiceInTheSaveDialogSavesOnce();
};

void TestDataOnePress::onePressStartsOrTakesOnce_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<Gesture>("gesture");
    QTest::addColumn<QString>("call");   // the device call one press makes
    for (const char *page : {"static", "sigma", "ttl", "dynamic", "diagnostic"}) {
        const QString call = QLatin1String(page) == QLatin1String("static") || QLatin1String(page) == QLatin1String("sigma")
                                 ? QStringLiteral("TrackerCommandTrigger")
                                 : QStringLiteral("TrackerCapturingOperation");
        QTest::addRow("%s, double-click", page) << page << Gesture::DoubleClick << call;
        QTest::addRow("%s, Enter twice", page) << page << Gesture::EnterTwice << call;
    }
}

void TestDataOnePress::onePressStartsOrTakesOnce()
{
    QFETCH(QString, page);
    QFETCH(Gesture, gesture);
    QFETCH(QString, call);
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    run.host.simulator().setLazyCaptureWrites(true);
    std::unique_ptr<QWizard> opened;
    if (page == QLatin1String("static")) {   // a run of several points, each taken by Trigger
        auto *wizard = new staticWzd(&run.host);
        opened.reset(wizard);
        wizard->show();
        WizardDriver::type(*wizard, "samplePts", QStringLiteral("5"));
        WizardDriver::type(*wizard, "avgPeriod", QStringLiteral("1"));
        wizard->button(QWizard::NextButton)->click();
    } else {
        opened = std::move(openPage(page, run).wizard);
    }
    QWizard &wizard = *opened;
    const int pageId = wizard.currentId();
    QAbstractButton *button = wizard.button(QWizard::CustomButton1);
    QVERIFY(button->isVisible() && button->isEnabled());
    QVERIFY(QTest::qWaitForWindowActive(&wizard, TestWait::kMs));
    run.host.simulator().clearCallLog();

    pressGestures::perform(gesture, button);
    // A few polls of the page; none come once a second press has stopped the run or closed the
    // window, which the checks below tell.
    const int until = run.ticks() + 5;
    const bool polled = QTest::qWaitFor([&] { return run.ticks() >= until; }, 5000);
    Q_UNUSED(polled)

    QCOMPARE(run.calls(call).size(), 1);
    QCOMPARE(wizard.currentId(), pageId);
    QVERIFY(wizard.isVisible());
    QVERIFY2(noSecondBox(), qPrintable(MessageBox::lastText()));
    wizard.hide();
}

void TestDataOnePress::enterTwiceInTheSaveDialogSavesOnce_data()
{
    QTest::addColumn<QString>("page");
    QTest::newRow("static") << "static";
    QTest::newRow("ttl") << "ttl";
    QTest::newRow("dynamic") << "dynamic";
    QTest::newRow("diagnostic data") << "diagnostic";
    QTest::newRow("sigma") << "sigma";
}

void TestDataOnePress::enterTwiceInTheSaveDialogSavesOnce()
{
    QFETCH(QString, page);
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    run.host.simulator().setLazyCaptureWrites(true);
    Page p = openPage(page, run);
    QWizard &wizard = *p.wizard;
    p.take();
    QVERIFY(run.ticksUntil([&] { return p.counted() > 0 && (page == QLatin1String("sigma") || p.complete()); }, 400));
    const unsigned records = p.counted();

    MessageBox::clearShown();
    FileDialog::setInteractive(true);
    const auto restore = qScopeGuard([] { FileDialog::setInteractive(false); });
    const QString file = run.host.workingFolder() + QStringLiteral("/once.csv");
    Typist typist(file);
    WizardDriver::press(wizard, QWizard::FinishButton);
    QTRY_VERIFY_WITH_TIMEOUT(!wizard.isVisible() || typist.dialogs() > 1, TestWait::kMs);
    QTest::qWait(50);   // what a second Save would have opened

    QCOMPARE(typist.dialogs(), 1);
    QVERIFY(!wizard.isVisible());
    QCOMPARE(wizard.result(), int(QDialog::Accepted));
    QVERIFY2(noSecondBox(), qPrintable(MessageBox::lastText()));
    QCOMPARE(QDir(run.host.workingFolder()).entryList({QStringLiteral("*.csv")}, QDir::Files),
             QStringList{QStringLiteral("once.csv")});
    QCOMPARE(p.readBack(file).count('\n'), p.headLines + int(records));
}

QTEST_MAIN(TestDataOnePress)
#include "tst_dataonepress.moc"
