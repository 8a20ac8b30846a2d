// The Dynamic Data window's capture beside the main window: one capture has one owner.
#include "ClickedBoxes.h"
#include "MainWindow.h"
#include "MainWindowHarness.h"
#include "ProcedureClock.h"
#include "TestWait.h"
#include "dynamicDataCapt.h"
#include "dynamicDataDlg.h"

#include <FileDialog.h>
#include <MessageBox.h>
#include <RegistryKey.h>
#include <ServiceMode.h>

#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QtTest>

#include <functional>

namespace {

constexpr int ratePerSecond = 1;   // one record per poll of the fast test clock

// The program in service mode, its clock fast, with its boxes clicked as a user clicks them.
struct ServiceSession
{
    ServiceSession()
    {
        RegistryKey serviceKey(RegistryKey::Hive::LocalMachine, ServiceMode::keyPath());
        serviceKey.setValue(QStringLiteral("Present"), 1);
        serviceKey.sync();
    }
    ~ServiceSession()
    {
        ProcedureClock::setObserver({});
        ProcedureClock::setSpeed(1.0);
    }

    // Connected and homed; from then on the windows' polls run fast and move the tracker's clock.
    bool connectAndHome()
    {
        if (!h.connectAndHome())
            return false;
        ProcedureClock::setSpeed(1000.0);
        ProcedureClock::setObserver([this](int ms) { h.simulator().advanceClock(ms); });
        return true;
    }

    // Opens NV > Dynamic Data and its Capture Data dialog, and runs act inside it once it shows.
    void inCaptureDialog(const std::function<void(dynamicDataCapt &)> &act)
    {
        h.child<QAction>("actionDynamic_Data")->trigger();
        dynamicDataDlg *view = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets())
            view = view ? view : qobject_cast<dynamicDataDlg *>(window);
        QVERIFY(view);
        QTimer poll;
        poll.setInterval(2);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *capture = qobject_cast<dynamicDataCapt *>(QApplication::activeModalWidget());
            if (!capture)
                return;
            poll.stop();
            act(*capture);
            if (capture->isVisible())
                capture->done(QDialog::Rejected);
        });
        poll.start();
        view->findChild<QPushButton *>(QStringLiteral("pushBtn_captureData"))->click();
    }

    // Start with points at one record a second, the data log to be saved as file.
    static void start(dynamicDataCapt &capture, const QString &points, const QString &file)
    {
        capture.findChild<QLineEdit *>(QStringLiteral("lineEditPoints"))->setText(points);
        capture.findChild<QComboBox *>(QStringLiteral("comboBoxRate"))->setCurrentIndex(ratePerSecond);
        FileDialog::setNextAnswer(file);
        capture.findChild<QPushButton *>(QStringLiteral("pushBtnStart"))->click();
    }

    QStringList logRows(const QString &name) const
    {
        return h.readFile(name).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(6);
    }

    MainWindowHarness h;
};

// The capture's progress as its bar shows it, in percent.
int progress(dynamicDataCapt &capture)
{
    return capture.findChild<QProgressBar *>(QStringLiteral("progressBar"))->value();
}

// Rows that were never measured: a record the device never wrote reads time 0.
int unmeasuredRows(const QStringList &rows)
{
    return int(std::count_if(rows.begin(), rows.end(), [](const QString &row) { return row.startsWith(QLatin1String("0 ")); }));
}

} // namespace

class ServiceCaptureTest : public QObject
{
    Q_OBJECT

private slots:
    // A procedure started from the main window while the capture runs is refused with the
    // reason, and the capture ends with every record measured.
    void aProcedureIsRefusedWhileTheCaptureRuns()
    {
        ServiceSession s;
        QVERIFY(s.connectAndHome());
        QVERIFY(s.h.child<QAction>("actionDynamic_Data")->isVisible());
        ClickedBoxes boxes({QMessageBox::Ok});
        QStringList opened;
        s.inCaptureDialog([&](dynamicDataCapt &capture) {
            ServiceSession::start(capture, QStringLiteral("300"), QStringLiteral("log.txt"));
            QTRY_VERIFY_WITH_TIMEOUT(progress(capture) >= 2, TestWait::kMs);
            // A procedure's window that opens all the same is noted and closed.
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                QWidget *modal = QApplication::activeModalWidget();
                if (modal && modal != &capture && !qobject_cast<QMessageBox *>(modal)) {
                    opened << modal->metaObject()->className();
                    modal->close();
                }
            });
            watch.start(5);
            s.h.child<QAction>("actionDynamic")->trigger();
            watch.stop();
            QTRY_VERIFY_WITH_TIMEOUT(!capture.capturing(), TestWait::kMs);
        });
        QCOMPARE(opened, QStringList());
        QCOMPARE(boxes.unexpected(), QStringList());
        QCOMPARE(MessageBox::shown().size(), 1);
        const QString refusal = MessageBox::lastText();
        const QRegularExpression reason(QStringLiteral("^A data capture is running in the Dynamic Data window \\([1-9]\\d* of "
                                                       "300 records taken\\)\\. Stop the capture there"));
        QVERIFY2(reason.match(refusal).hasMatch(), qPrintable(refusal));
        const QStringList rows = s.logRows(QStringLiteral("log.txt"));
        QCOMPARE(rows.size(), 300);
        QCOMPARE(unmeasuredRows(rows), 0);
    }

    // Disconnect asks about the running capture: Cancel keeps it running; OK ends it, and the
    // window says so and offers the records that came.
    void disconnectAsksAboutTheRunningCapture()
    {
        ServiceSession s;
        QVERIFY(s.connectAndHome());
        ClickedBoxes boxes({QMessageBox::Cancel});
        int cancelled = -1;
        bool ranOn = false;
        int disconnected = -1;
        s.inCaptureDialog([&](dynamicDataCapt &capture) {
            ServiceSession::start(capture, QStringLiteral("3000"), QStringLiteral("log.txt"));
            QTRY_VERIFY_WITH_TIMEOUT(progress(capture) >= 1, TestWait::kMs);
            cancelled = s.h.pressDisconnect();
            const int before = progress(capture);
            QTRY_VERIFY_WITH_TIMEOUT(progress(capture) > before, TestWait::kMs);
            ranOn = capture.capturing();
            boxes.answerNext(QMessageBox::Ok);   // the question
            boxes.answerNext(QMessageBox::Ok);   // the capture's end told
            disconnected = s.h.pressDisconnect();
            QTRY_VERIFY_WITH_TIMEOUT(!capture.capturing(), TestWait::kMs);
        });
        QCOMPARE(boxes.unexpected(), QStringList());
        QCOMPARE(boxes.waitingAnswers(), 0);
        QCOMPARE(cancelled, 0);
        QVERIFY(ranOn);
        QCOMPARE(disconnected, 0);
        const QList<MessageBox::Shown> shown = MessageBox::shown();
        QCOMPARE(shown.size(), 3);
        for (int question : {0, 1})
            QVERIFY2(shown[question].text.startsWith(QStringLiteral("A data capture is running in the Dynamic Data "
                                                                    "window (")),
                     qPrintable(shown[question].text));
        QVERIFY2(shown[2].text.startsWith(QStringLiteral("The data capture has ended: the tracker is no longer "
                                                         "connected.")),
                 qPrintable(shown[2].text));
        const QStringList rows = s.logRows(QStringLiteral("log.txt"));
        QVERIFY(rows.size() >= 60 && rows.size() < 3000);
        QVERIFY2(shown[2].text.contains(QStringLiteral("Records that came: %1 of 3000.").arg(rows.size())),
                 qPrintable(shown[2].text));
        QCOMPARE(unmeasuredRows(rows), 0);
    }

    // A capture that has taken every record offers them at once: under the save dialog the
    // window shows the capture ended, Start offered and no Stop.
    void theSaveDialogStandsOverAnEndedCapture()
    {
        ServiceSession s;
        QVERIFY(s.connectAndHome());
        bool offered = false;
        bool stopOffered = true;
        bool startOffered = false;
        int shownProgress = -1;
        FileDialog::setInteractive(true);   // the name dialog stands until it is answered
        const auto answeredOnly = qScopeGuard([] { FileDialog::setInteractive(false); });
        s.inCaptureDialog([&](dynamicDataCapt &capture) {
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                if (!dialog || offered)
                    return;
                offered = true;
                stopOffered = capture.findChild<QPushButton *>(QStringLiteral("pushBtnStop"))->isEnabled();
                startOffered = capture.findChild<QPushButton *>(QStringLiteral("pushBtnStart"))->isEnabled();
                shownProgress = progress(capture);
                MessageBox::setNextAnswer(QMessageBox::Ok);   // the records may go
                dialog->reject();
            });
            watch.start(5);
            capture.findChild<QLineEdit *>(QStringLiteral("lineEditPoints"))->setText(QStringLiteral("5"));
            capture.findChild<QComboBox *>(QStringLiteral("comboBoxRate"))->setCurrentIndex(ratePerSecond);
            capture.findChild<QPushButton *>(QStringLiteral("pushBtnStart"))->click();
            QTRY_VERIFY_WITH_TIMEOUT(offered && !capture.capturing(), TestWait::kMs);
        });
        QVERIFY(offered);
        QCOMPARE(shownProgress, 100);
        QVERIFY(!stopOffered);
        QVERIFY(startOffered);
    }
};

QTEST_MAIN(ServiceCaptureTest)
#include "tst_servicecapture.moc"
