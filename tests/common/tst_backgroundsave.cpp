// The progress of a save: it stands over the window that saves and blocks that window only.
#include "BackgroundSave.h"
#include "TestWait.h"
#include "WindowSystemInput.h"

#include <ModalOwner.h>

#include <QDialog>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <atomic>
#include <initializer_list>
#include <iterator>

namespace {

// The save's progress while it shows, else null.
QProgressDialog *progressShown()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("saveProgress") && window->isVisible())
            return qobject_cast<QProgressDialog *>(window);
    }
    return nullptr;
}

// A save that lasts until the test has done what it does meanwhile.
BackgroundSave::Job lastingUntil(const std::atomic<bool> &done)
{
    return [&done](WriteProgress &, QString *) {
        QElapsedTimer waited;
        waited.start();
        while (!done && waited.elapsed() < TestWait::kMs)
            QThread::msleep(5);
        return true;
    };
}

// Shows the windows, the last one active.
bool showWindows(std::initializer_list<QWidget *> windows)
{
    for (QWidget *window : windows) {
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return false;
    }
    QWidget *active = *std::prev(windows.end());
    active->activateWindow();
    return QTest::qWaitForWindowActive(active);
}

} // namespace

class tst_BackgroundSave : public QObject
{
    Q_OBJECT

private slots:
    void progressBlocksTheSavingWindowOnly_data();
    void progressBlocksTheSavingWindowOnly();
    void inputBeforeTheProgressShowsReachesNoWindowThatStood_data();
    void inputBeforeTheProgressShowsReachesNoWindowThatStood();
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
    QVERIFY(showWindows({&saving, &apart}));
    QSignalSpy savingClicks(savingButton, &QPushButton::clicked);
    QSignalSpy apartClicks(apartButton, &QPushButton::clicked);

    std::atomic<bool> seen{false};
    bool overSaving = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        QProgressDialog *progress = progressShown();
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
    QCOMPARE(BackgroundSave::run(savingWindowAsks ? &saving : nullptr, QStringLiteral("report.pdf"), lastingUntil(seen),
                                 &error),
             BackgroundSave::Outcome::Saved);

    QVERIFY(seen);
    QVERIFY(overSaving);
    QCOMPARE(apartClicks.count(), 1);
    QCOMPARE(savingClicks.count(), 0);
}

void tst_BackgroundSave::inputBeforeTheProgressShowsReachesNoWindowThatStood_data()
{
    QTest::addColumn<QString>("input");
    QTest::newRow("a click on the saving window") << "click saving";
    QTest::newRow("Enter on the saving window") << "Enter saving";
    // As the main window stands beside the modeless window whose capture is saved.
    QTest::newRow("a click on a window beside") << "click beside";
}

// In the first moments of a save, before its progress shows, no modal window stands yet: the
// windows that stood when the save began still take no click or key (a second Enter meant for the
// name dialog, a click on the main window beside the saving one).
void tst_BackgroundSave::inputBeforeTheProgressShowsReachesNoWindowThatStood()
{
    QFETCH(QString, input);
    QDialog saving;
    auto *savingButton = new QPushButton(QStringLiteral("Save"), &saving);
    savingButton->setDefault(true);
    savingButton->resize(80, 30);
    QWidget beside;
    auto *besideButton = new QPushButton(QStringLiteral("Act"), &beside);
    besideButton->resize(80, 30);
    QVERIFY(showWindows({&beside, &saving}));
    QSignalSpy savingClicks(savingButton, &QPushButton::clicked);
    QSignalSpy besideClicks(besideButton, &QPushButton::clicked);

    std::atomic<bool> sent{false};
    bool progressWasUp = true;   // when the input came
    QTimer::singleShot(0, [&] {   // the first thing the save's wait does
        progressWasUp = progressShown() != nullptr;
        if (input == QLatin1String("click saving"))
            windowSystem::click(savingButton);
        else if (input == QLatin1String("Enter saving"))
            windowSystem::key(&saving, Qt::Key_Return);
        else
            windowSystem::click(besideButton);
        sent = true;
    });
    QString error;
    QCOMPARE(BackgroundSave::run(&saving, QStringLiteral("capture.txt"), lastingUntil(sent), &error),
             BackgroundSave::Outcome::Saved);

    QVERIFY(sent);
    QVERIFY(!progressWasUp);
    QCOMPARE(savingClicks.count(), 0);
    QCOMPARE(besideClicks.count(), 0);
    // The windows take input again once the save has ended.
    windowSystem::click(besideButton);
    QCOMPARE(besideClicks.count(), 1);
}

QTEST_MAIN(tst_BackgroundSave)
#include "tst_backgroundsave.moc"
