// The main window's launchers of the service and tuning windows.
#include "DataLoggingClass.h"
#include "MainWindow.h"
#include "MainWindowHarness.h"
#include "ModalDriver.h"
#include "PID_tuning.h"
#include "TestWait.h"
#include "dynamicDataDlg.h"
#include "pidcalidlg.h"

#include <MessageBox.h>

#include <QAction>
#include <QMenu>
#include <QtTest>

namespace {

// Collects the live views by walking the application's top-level windows, hidden ones included, so
// a closed view counts until it is deleted.
QList<dynamicDataDlg *> liveViews()
{
    QList<dynamicDataDlg *> views;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *view = qobject_cast<dynamicDataDlg *>(window))
            views << view;
    return views;
}

} // namespace

class ServiceLaunchersTest : public QObject
{
    Q_OBJECT

private slots:
    void liveViewIsKeptOnceAndFreshAfterItCloses()
    {
        MainWindowHarness h;
        QVERIFY(h.connectAndHome());
        h.child<QAction>("actionDynamic_Data")->trigger();
        // The second trigger has to reuse the open view; a second window would make the count 2.
        h.child<QAction>("actionDynamic_Data")->trigger();
        QCOMPARE(liveViews().size(), 1);
        dynamicDataDlg *view = liveViews().first();
        QVERIFY(view->isVisible());
        QVERIFY(h.simulator().diagnosticMode());
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(view->isPaused());

        // The pointer turns null when the view is deleted, so the wait below proves destruction
        // and not just hiding.
        QPointer<dynamicDataDlg> closed(view);
        view->close();
        QTRY_VERIFY_WITH_TIMEOUT(closed.isNull(), TestWait::kMs);
        QVERIFY(!h.simulator().diagnosticMode());

        h.child<QAction>("actionDynamic_Data")->trigger();
        QCOMPARE(liveViews().size(), 1);
        // The first view was paused before it closed; a running one here shows that the state was
        // not carried over.
        QVERIFY(!liveViews().first()->isPaused());
        QVERIFY(h.simulator().diagnosticMode());
    }

    void liveViewClosesWithTheMainWindow()
    {
        MainWindowHarness h;
        QVERIFY(h.connectAndHome());
        MainWindow *w = h.window();
        w->show();
        h.child<QAction>("actionDynamic_Data")->trigger();
        QPointer<dynamicDataDlg> view(liveViews().first());
        // The answer is set beforehand because close() returns only after any question it asks has
        // been dealt with.
        MessageBox::setNextAnswer(QMessageBox::Ok);
        QVERIFY(w->close());
        // Either deletion or hiding will do here; the null test comes first so that a deleted view
        // is never dereferenced.
        QTRY_VERIFY_WITH_TIMEOUT(view.isNull() || !view->isVisible(), TestWait::kMs);
        QVERIFY(!h.simulator().diagnosticMode());
    }

    void servoCalibrationRunsModallyWithTheTrayMenuLocked()
    {
        MainWindowHarness h;
        QVERIFY(h.connectAndHome());
        bool opened = false;
        // Starts as true so that the check fails if the handler never runs. The tray menu has to
        // be read while the dialog is up, since it is enabled again afterwards.
        bool trayEnabled = true;
        // Set up before the trigger, which does not return until the dialog has closed; the
        // handler only records, and the checks follow.
        const auto modal = onNextModal([&](QWidget *dialog) {
            opened = qobject_cast<pidcalidlg *>(dialog) != nullptr;
            trayEnabled = h.trayMenu()->isEnabled();
        });
        h.child<QAction>("actionPID_Calibration")->trigger();
        QVERIFY(opened);
        QVERIFY(!trayEnabled);
        QVERIFY(h.trayMenu()->isEnabled());
    }

    void tuningAndDataLoggingOpenOnlyWithATracker()
    {
        MainWindowHarness h;
        MainWindow *w = h.window();
        // Clears earlier messages so that the two refused launches account for exactly two boxes.
        MessageBox::clearShown();
        w->startPIDTuning();
        w->rawDataLogging();
        QCOMPARE(MessageBox::shown().size(), 2);
        QCOMPARE(MessageBox::lastText(), QStringLiteral("No ORV instrument is connected."));

        QVERIFY(h.connectAndHome());
        QString opened;
        {
            const auto modal = onNextModal([&](QWidget *dialog) { opened = dialog->metaObject()->className(); });
            w->startPIDTuning();
        }
        QCOMPARE(opened, QStringLiteral("PID_tuning"));
        {
            const auto modal = onNextModal([&](QWidget *dialog) { opened = dialog->metaObject()->className(); });
            w->rawDataLogging();
        }
        // The variable still holds "PID_tuning" if no second dialog opened, so a stale value fails
        // this comparison.
        QCOMPARE(opened, QStringLiteral("DataLoggingClass"));
    }
};

QTEST_MAIN(ServiceLaunchersTest)
#include "tst_servicelaunchers.moc"
