// A data wizard waits for its own save only. While the Dynamic Data window offers its capture's
// records (its name dialog stands for as long as its user leaves it), a data wizard opened from
// the main window meanwhile closes by Cancel or Escape, and its Save saves its own records.

#include "MainWindowHarness.h"
#include "NamedChild.h"
#include "OfferedActions.h"
#include "ShownWindow.h"
#include "WindowSystemInput.h"

#include <FileDialog.h>
#include <MessageBox.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QWizard>
#include <QtTest>

namespace {

enum class Press { Cancel, Escape, Save };

bool standing(QWidget *window)
{
    return window && window->isVisible() && window->windowHandle() && window->windowHandle()->isExposed();
}

// Typed over what the field holds, as a user selects it and types.
void typeInto(QWidget *field, const QString &text)
{
    windowSystem::click(field);
    windowSystem::key(field, Qt::Key_A, Qt::ControlModifier);
    windowSystem::type(field, text);
}

constexpr int ttlPulses = 3;

// The user of both windows, acting on whatever stands in front: the Dynamic Data window's capture
// is asked for a few records; once its name dialog stands, the main window's wizard is opened and
// pressed; then the capture's records are let go and its window closed.
class User
{
public:
    User(MainWindowHarness &h, const QString &wizardAction, Press press, const QString &ttlFile)
        : m_h(h)
        , m_wizardAction(wizardAction)
        , m_press(press)
        , m_ttlFile(ttlFile)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { act(); });
        m_timer.start(5);
        m_clock.start();
    }

    bool done() const { return m_stage == Stage::Done; }
    QString stuck() const { return m_stuck; }
    bool wizardShown() const { return m_wizardShown; }
    bool closedByThePress() const { return m_closedByThePress; }
    int wizardResult() const { return m_wizardResult; }

private:
    enum class Stage { Capture, Recording, Offered, InWizard, WizardRecording, Pressed, LetGo, Closing, Done };

    void act()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (m_clock.elapsed() > 4 * TestWait::kMs && m_stage != Stage::Done) {
            giveUp(modal);
            return;
        }
        switch (m_stage) {
        case Stage::Capture:
            if (modal && modal->inherits("dynamicDataCapt") && standing(modal))
                startCapture(modal);
            break;
        case Stage::Recording:
            if (qobject_cast<QFileDialog *>(modal) && standing(modal)) {
                m_stage = Stage::Offered;
                // The wizard runs in its own loop, above the name dialog's.
                QTimer::singleShot(0, [this] { m_h.child<QAction>(qPrintable(m_wizardAction))->trigger(); });
            } else {
                m_h.simulator().advanceClock(500);
            }
            break;
        case Stage::Offered:
            if (auto *wizard = qobject_cast<QWizard *>(modal); wizard && standing(wizard))
                enterWizard(wizard);
            break;
        case Stage::InWizard:
        case Stage::Pressed:
            break;
        case Stage::WizardRecording:
            if (m_wizard
                && namedChild<QTextEdit>(m_wizard->currentPage(), "lineEdit")->toPlainText().trimmed()
                       == QString::number(ttlPulses))
                pressInWizard();
            break;
        case Stage::LetGo:
            if (qobject_cast<QFileDialog *>(modal) && standing(modal)) {
                m_stage = Stage::Closing;
                MessageBox::setNextAnswer(QMessageBox::Ok);   // the records may go
                static_cast<QDialog *>(modal)->reject();
            }
            break;
        case Stage::Closing:
            if (modal && modal->inherits("dynamicDataCapt")) {
                m_stage = Stage::Done;
                static_cast<QDialog *>(modal)->reject();
            }
            break;
        case Stage::Done:
            m_timer.stop();
            break;
        }
    }

    void startCapture(QWidget *capture)
    {
        m_stage = Stage::Recording;
        typeInto(namedChild<QLineEdit>(capture, "lineEditPoints"), QStringLiteral("3"));
        auto *rates = namedChild<QComboBox>(capture, "comboBoxRate");
        rates->setFocus();
        QTest::keyClick(rates, Qt::Key_Home);
        QTest::keyClick(rates, Qt::Key_Down);   // one a second
        windowSystem::click(namedChild<QPushButton>(capture, "pushBtnStart"));
    }

    void enterWizard(QWizard *wizard)
    {
        m_wizardShown = true;
        m_wizard = wizard;
        if (m_press != Press::Save) {
            pressInWizard();
            return;
        }
        // TTL data: a few pulses recorded, then Save.
        m_stage = Stage::InWizard;
        typeInto(namedChild<QTextEdit>(wizard->currentPage(), "inputPoints"), QString::number(ttlPulses));
        windowSystem::click(wizard->button(QWizard::NextButton));
        windowSystem::click(wizard->button(QWizard::CustomButton1));   // Start
        m_h.simulator().ttlPulses(ttlPulses);
        m_stage = Stage::WizardRecording;
    }

    void pressInWizard()
    {
        m_stage = Stage::Pressed;
        switch (m_press) {
        case Press::Cancel: windowSystem::click(m_wizard->button(QWizard::CancelButton)); break;
        case Press::Escape: windowSystem::key(m_wizard, Qt::Key_Escape); break;
        case Press::Save:
            FileDialog::setNextAnswer(m_ttlFile);
            windowSystem::click(m_wizard->button(QWizard::FinishButton));
            break;
        }
        m_closedByThePress = m_wizard && !m_wizard->isVisible();
        if (m_wizard) {
            m_wizardResult = m_wizard->result();
            if (m_wizard->isVisible())
                m_wizard->hide();   // so that the test goes on
        }
        m_stage = Stage::LetGo;
    }

    // Whatever stands is closed, so that the test ends and tells where it stopped.
    void giveUp(QWidget *modal)
    {
        if (m_stuck.isEmpty())
            m_stuck = QStringLiteral("stuck at stage %1").arg(int(m_stage));
        if (auto *dialog = qobject_cast<QDialog *>(modal)) {
            MessageBox::setNextAnswer(QMessageBox::Ok);
            dialog->done(QDialog::Rejected);
        } else if (!modal) {
            m_stage = Stage::Done;
        }
    }

    MainWindowHarness &m_h;
    QString m_wizardAction;
    Press m_press;
    QString m_ttlFile;
    QTimer m_timer;
    QElapsedTimer m_clock;
    Stage m_stage = Stage::Capture;
    QString m_stuck;
    QPointer<QWizard> m_wizard;
    bool m_wizardShown = false;
    bool m_closedByThePress = false;
    int m_wizardResult = -1;
};

} // namespace

Q_DECLARE_METATYPE(Press)

class tst_DataOtherWindowSave : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        MessageBox::clearAnswers();
        FileDialog::clearAnswers();
        FileDialog::setInteractive(false);
    }

    void wizardActsWhileAnotherWindowOffersItsRecords_data();
    void wizardActsWhileAnotherWindowOffersItsRecords();
};

void tst_DataOtherWindowSave::wizardActsWhileAnotherWindowOffersItsRecords_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<Press>("press");
    QTest::addColumn<int>("result");
    QTest::newRow("static, Cancel") << "actionStatic_Measurement" << Press::Cancel << int(QDialog::Rejected);
    QTest::newRow("dynamic, Cancel") << "actionDynamic" << Press::Cancel << int(QDialog::Rejected);
    QTest::newRow("TTL, Cancel") << "actionTTL_On" << Press::Cancel << int(QDialog::Rejected);
    QTest::newRow("diagnostic, Cancel") << "actionDiagnostic_Data" << Press::Cancel << int(QDialog::Rejected);
    QTest::newRow("dynamic, Escape") << "actionDynamic" << Press::Escape << int(QDialog::Rejected);
    QTest::newRow("TTL, Save") << "actionTTL_On" << Press::Save << int(QDialog::Accepted);
}

void tst_DataOtherWindowSave::wizardActsWhileAnotherWindowOffersItsRecords()
{
    QFETCH(QString, action);
    QFETCH(Press, press);
    QFETCH(int, result);
    MainWindowHarness h;   // first: the service mode goes to its test store
    QVERIFY(OfferedActions::turnServiceModeOn());
    QVERIFY(h.connectAndHome());
    h.window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(h.window(), TestWait::kMs));
    h.child<QAction>("actionDynamic_Data")->trigger();
    QWidget *sensors = shownWindow("dynamicDataDlg");
    QVERIFY(sensors);
    QVERIFY(QTest::qWaitForWindowExposed(sensors, TestWait::kMs));

    FileDialog::setInteractive(true);   // the capture's name dialog stands until the user answers it
    const QString ttlFile = h.workingFolder() + QStringLiteral("/ttl.csv");
    User user(h, action, press, ttlFile);
    // The capture window runs in its own loop, in which the user does everything.
    windowSystem::click(namedChild<QPushButton>(sensors, "pushBtn_captureData"));
    QTRY_VERIFY_WITH_TIMEOUT(user.done(), TestWait::kMs);
    FileDialog::setInteractive(false);
    sensors->close();

    QVERIFY2(user.stuck().isEmpty(), qPrintable(user.stuck()));
    QVERIFY(user.wizardShown());
    QVERIFY(user.closedByThePress());
    QCOMPARE(user.wizardResult(), result);
    if (press == Press::Save) {
        QFile file(ttlFile);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList rows = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 1 + ttlPulses);   // the header, then one row a pulse
    }
}

QTEST_MAIN(tst_DataOtherWindowSave)
#include "tst_dataotherwindowsave.moc"
