// The folder the program was started from, where it keeps the tracker log and its settings file,
// deleted while the program runs: what cannot be written there is told with the folder's name
// and the cause, and nothing is written anywhere else instead.

#include "MainWindowHarness.h"
#include "WindowSystemInput.h"

#include <MessageBox.h>

#include <QAction>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

class tst_WorkingFolder : public QObject
{
    Q_OBJECT

private slots:
    void deletedFolderIsNamedWithTheCause();
};

void tst_WorkingFolder::deletedFolderIsNamedWithTheCause()
{
    const bool strayBefore = QFile::exists(QStringLiteral("/Plimcal-4.ini"));
    MainWindowHarness h;
    const QString folder = QDir::currentPath();
    QVERIFY(h.connectAndHome());
    MainWindow *w = h.window();
    w->show();
    QVERIFY(QDir(folder).removeRecursively());

    MessageBox::setNextAnswer(QMessageBox::Ok);
    QCOMPARE(h.pressDisconnect(), 0);
    QVERIFY(h.connectAndHome());
    const auto *problem = h.child<QLabel>("trackerLogProblem");
    QVERIFY(problem->isVisibleTo(w));
    QCOMPARE(problem->text(), QStringLiteral("The tracker log 40123.log cannot be opened in %1 (the folder no longer "
                                             "exists): nothing is logged.")
                                  .arg(QDir::toNativeSeparators(folder)));

    // Exit, each box answered with a click on its OK.
    MessageBox::setInteractive(true);
    const auto quiet = qScopeGuard([] { MessageBox::setInteractive(false); });
    QStringList boxes;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box && box->isVisible() && box->windowHandle() && box->windowHandle()->isExposed()) {
            boxes << box->text();
            windowSystem::click(box->button(QMessageBox::Ok));
        }
    });
    user.start(5);
    h.child<QAction>("action_Exit")->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!w->isVisible(), TestWait::kMs);
    QCOMPARE(boxes.size(), 2);   // the question, then what could not be saved
    QCOMPARE(boxes.last(), QStringLiteral("The settings could not be saved: %1 could not be written (the folder no "
                                          "longer exists).")
                               .arg(QDir::toNativeSeparators(folder + QStringLiteral("/Plimcal-4.ini"))));
    QVERIFY(!QDir(folder).exists());   // not made anew
    QCOMPARE(QFile::exists(QStringLiteral("/Plimcal-4.ini")), strayBefore);   // nor written elsewhere
}

QTEST_MAIN(tst_WorkingFolder)
#include "tst_workingfolder.moc"
