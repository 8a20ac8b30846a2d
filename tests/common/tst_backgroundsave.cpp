// The progress of a save: it stands over the window that saves and blocks that window only.
#include "BackgroundSave.h"
#include "TestWait.h"
#include "WindowSystemInput.h"

#include <ModalOwner.h>

#include <QElapsedTimer>
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <atomic>

class tst_BackgroundSave : public QObject
{
    Q_OBJECT

private slots:
    void progressBlocksTheSavingWindowOnly_data();
    void progressBlocksTheSavingWindowOnly();
};

void tst_BackgroundSave::progressBlocksTheSavingWindowOnly_data()
{
    QTest::addColumn<bool>("savingWindowAsks");
    QTest::newRow("asked by the saving window") << true;
    // Asked without a window while the user works in the window kept apart.
    QTest::newRow("asked without a window") << false;
}

// While the progress shows, the window kept apart (as the "Simulated tracker" window) takes a
// click and the saving window does not.
void tst_BackgroundSave::progressBlocksTheSavingWindowOnly()
{
    QFETCH(bool, savingWindowAsks);
    QMainWindow saving;
    auto *savingButton = new QPushButton(QStringLiteral("Act"));
    saving.setCentralWidget(savingButton);
    QWidget apart;
    auto *apartButton = new QPushButton(QStringLiteral("Act"), &apart);
    apartButton->resize(80, 30);
    ModalOwner::keepApart(&apart);
    for (QWidget *window : {static_cast<QWidget *>(&saving), &apart}) {
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
    }
    apart.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&apart));
    QSignalSpy savingClicks(savingButton, &QPushButton::clicked);
    QSignalSpy apartClicks(apartButton, &QPushButton::clicked);

    std::atomic<bool> seen{false};
    bool overSaving = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        QProgressDialog *progress = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("saveProgress") && window->isVisible())
                progress = qobject_cast<QProgressDialog *>(window);
        }
        if (!progress)
            return;
        watch.stop();
        overSaving = progress->parentWidget() == &saving && progress->windowHandle()
                     && progress->windowHandle()->transientParent() == saving.windowHandle();
        windowSystem::click(apartButton);
        windowSystem::click(savingButton);
        seen = true;
    });
    watch.start(5);
    QString error;
    const auto job = [&seen](WriteProgress &, QString *) {
        QElapsedTimer waited;
        waited.start();
        while (!seen && waited.elapsed() < TestWait::kMs)
            QThread::msleep(5);
        return true;
    };
    QCOMPARE(BackgroundSave::run(savingWindowAsks ? &saving : nullptr, QStringLiteral("report.pdf"), job, &error),
             BackgroundSave::Outcome::Saved);

    QVERIFY(seen);
    QVERIFY(overSaving);
    QCOMPARE(apartClicks.count(), 1);
    QCOMPARE(savingClicks.count(), 0);
}

QTEST_MAIN(tst_BackgroundSave)
#include "tst_backgroundsave.moc"
