#include "FileDialog.h"
#include "MessageBox.h"
#include "ModalOwner.h"
#include "SoundCue.h"

#include "../app/ModalDriver.h"
#include "../support/WindowSystemInput.h"

#include <QDialog>
#include <QFileDialog>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>
#include <QtTest>

#include <memory>

namespace {

// The program in small: a main window with a procedure window open over it (not modal, as the
// ADM wizards), a procedure window that has closed, and a window kept apart, as the "Simulated
// tracker" window. Each window has a button that counts its clicks.
struct Windows
{
    QMainWindow main;
    QDialog *procedure = nullptr;
    QWidget *insideProcedure = nullptr;
    QDialog *closed = nullptr;
    QDialog alone;   // hidden, of no window
    QWidget apart;
    QHash<QWidget *, int> clicks;

    Windows()
    {
        main.setCentralWidget(countingButton(&main));
        procedure = new QDialog(&main);
        insideProcedure = countingButton(procedure);
        closed = new QDialog(&main);
        countingButton(&apart);
        ModalOwner::keepApart(&apart);
        for (QWidget *window : {static_cast<QWidget *>(&main), &apart, static_cast<QWidget *>(procedure)}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
        closed->show();
        closed->hide();
    }

    QPushButton *countingButton(QWidget *window)
    {
        auto *button = new QPushButton(QStringLiteral("Act"), window);
        button->resize(80, 30);
        QObject::connect(button, &QPushButton::clicked, [this, window] { ++clicks[window]; });
        return button;
    }

    QWidget *byName(const QString &name)
    {
        if (name == QLatin1String("main"))
            return &main;
        if (name == QLatin1String("procedure"))
            return procedure;
        if (name == QLatin1String("inside procedure"))
            return insideProcedure;
        if (name == QLatin1String("closed procedure"))
            return closed;
        if (name == QLatin1String("alone"))
            return &alone;
        if (name == QLatin1String("apart"))
            return &apart;
        return nullptr;
    }

    // A click on each window's button, as the window system delivers it: the windows it reached.
    QList<QWidget *> reachedByClicks()
    {
        const QHash<QWidget *, int> before = clicks;
        QList<QWidget *> reached;
        for (QWidget *window : {static_cast<QWidget *>(&main), static_cast<QWidget *>(procedure), &apart}) {
            windowSystem::click(window->findChild<QPushButton *>());
            if (clicks.value(window) != before.value(window))
                reached << window;
        }
        return reached;
    }
};

// What a user sees of the box or dialog up now: the window it stands over (visible, its
// transient parent too) and the windows that still take clicks.
struct Standing
{
    QWidget *over = nullptr;
    bool visible = false;
    bool transientOfOver = false;
    QList<QWidget *> reached;
};

Standing standingOf(QWidget *modal, Windows &windows)
{
    Standing seen;
    seen.over = modal->parentWidget();
    seen.visible = modal->isVisible() && seen.over && seen.over->isVisible();
    seen.transientOfOver = seen.over && modal->windowHandle()
                           && modal->windowHandle()->transientParent() == seen.over->windowHandle();
    seen.reached = windows.reachedByClicks();
    return seen;
}

} // namespace

// The dialogs and sound cues as the program has them: this test links no test seams, and the
// environment carries the switch that once made the program answer its own dialogs.
class tst_ProgramDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void messageBoxIsShownAndKeptNowhere();
    void recordingKeepsBoxesUntilCleared();
    void fileDialogIsShown();
    void boxStandsOverTheWindowThatWaitsOnIt_data();
    void boxStandsOverTheWindowThatWaitsOnIt();
    void fileDialogStandsOverTheWindowInUseNotTheWindowKeptApart();
    void soundCuesAreHeardAndKeptNowhere();
};

void tst_ProgramDialogs::initTestCase()
{
    qputenv("VELTAR_SILENT", "1");
}

void tst_ProgramDialogs::messageBoxIsShownAndKeptNowhere()
{
    QString seen;
    const auto modal = onNextModal([&seen](QWidget *dialog) {
        if (auto *box = qobject_cast<QMessageBox *>(dialog)) {
            seen = box->text();
            box->button(QMessageBox::Cancel)->click();
        }
    });
    QCOMPARE(MessageBox::question(nullptr, QStringLiteral("Export"), QStringLiteral("Overwrite the file?")),
             QMessageBox::Cancel);
    QCOMPARE(seen, QStringLiteral("Overwrite the file?"));

    for (int i = 0; i < 50; ++i) {
        MessageBox::setNextAnswer(QMessageBox::Ok);
        MessageBox::information(nullptr, QStringLiteral("Export"), QStringLiteral("Written."));
    }
    QVERIFY(MessageBox::shown().isEmpty());
    QVERIFY(MessageBox::lastText().isEmpty());
}

void tst_ProgramDialogs::recordingKeepsBoxesUntilCleared()
{
    MessageBox::setRecording(true);
    MessageBox::setNextAnswer(QMessageBox::Yes);
    QCOMPARE(MessageBox::question(nullptr, QStringLiteral("T"), QStringLiteral("first"), QMessageBox::Yes | QMessageBox::No),
             QMessageBox::Yes);
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::lastText(), QStringLiteral("first"));
    MessageBox::clearShown();
    QVERIFY(MessageBox::shown().isEmpty());

    MessageBox::setRecording(false);
    MessageBox::setNextAnswer(QMessageBox::Ok);
    MessageBox::warning(nullptr, QStringLiteral("T"), QStringLiteral("second"));
    QVERIFY(MessageBox::shown().isEmpty());
}

void tst_ProgramDialogs::fileDialogIsShown()
{
    bool shown = false;
    const auto modal = onNextModal([&shown](QWidget *dialog) {
        shown = qobject_cast<QFileDialog *>(dialog) != nullptr;
        if (auto *asked = qobject_cast<QDialog *>(dialog))
            asked->reject();
    });
    QVERIFY(FileDialog::getOpenFileName(nullptr, QStringLiteral("Open a PRM file")).isEmpty());
    QVERIFY(shown);
}

void tst_ProgramDialogs::boxStandsOverTheWindowThatWaitsOnIt_data()
{
    QTest::addColumn<QString>("asker");
    QTest::addColumn<QString>("inUse");
    QTest::addColumn<QString>("over");
    QTest::addColumn<QStringList>("takingClicks");
    const QStringList apartOnly{QStringLiteral("apart")};
    // A box of the main window while a procedure window stands over it (the home's failure during
    // the ADM verification) stands over the procedure window, not hidden under it.
    QTest::newRow("main window under a procedure") << "main" << "main" << "procedure" << apartOnly;
    QTest::newRow("a page of the procedure") << "inside procedure" << "apart" << "procedure" << apartOnly;
    // A disabled window (it waits on a job of its own) could not take the box's answer.
    QTest::newRow("main window under a disabled procedure")
        << "main" << "main" << "main" << QStringList{QStringLiteral("apart")};
    QTest::newRow("procedure closed since") << "closed procedure" << "apart" << "procedure" << apartOnly;
    // Asked without a visible window: over what the user works in, never over the window kept apart.
    QTest::newRow("hidden window of no window") << "alone" << "apart" << "procedure" << apartOnly;
    QTest::newRow("no window, procedure in use") << "" << "procedure" << "procedure" << apartOnly;
    QTest::newRow("no window, window kept apart in use") << "" << "apart" << "procedure" << apartOnly;
    QTest::newRow("the window kept apart itself")
        << "apart" << "apart" << "apart" << QStringList{QStringLiteral("main"), QStringLiteral("procedure")};
}

// The box itself, as the user meets it: over a visible window, modal to that window and those
// under it only; the window kept apart takes clicks unless the box is its own.
void tst_ProgramDialogs::boxStandsOverTheWindowThatWaitsOnIt()
{
    QFETCH(QString, asker);
    QFETCH(QString, inUse);
    QFETCH(QString, over);
    QFETCH(QStringList, takingClicks);
    Windows windows;
    if (QByteArray(QTest::currentDataTag()).contains("disabled"))
        windows.procedure->setEnabled(false);
    windows.byName(inUse)->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(windows.byName(inUse)));
    QWidget *expected = windows.byName(over);

    Standing seen;
    const auto modal = onNextModal([&](QWidget *box) {
        if (qobject_cast<QMessageBox *>(box))
            seen = standingOf(box, windows);
    });
    MessageBox::warning(windows.byName(asker), QStringLiteral("T"), QStringLiteral("Waiting"));

    QCOMPARE(seen.over, expected);
    QVERIFY(seen.visible);
    QVERIFY(seen.transientOfOver);
    QList<QWidget *> free;
    for (const QString &name : takingClicks)
        free << windows.byName(name);
    QCOMPARE(seen.reached, free);
}

void tst_ProgramDialogs::fileDialogStandsOverTheWindowInUseNotTheWindowKeptApart()
{
    Windows windows;
    windows.apart.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&windows.apart));
    Standing seen;
    const auto modal = onNextModal([&](QWidget *dialog) {
        if (qobject_cast<QFileDialog *>(dialog))
            seen = standingOf(dialog, windows);
    });
    FileDialog::getOpenFileName(nullptr, QStringLiteral("Open a PRM file"));
    QCOMPARE(seen.over, windows.procedure);
    QVERIFY(seen.visible);
    QVERIFY(seen.transientOfOver);
    QCOMPARE(seen.reached, QList<QWidget *>{&windows.apart});
}

void tst_ProgramDialogs::soundCuesAreHeardAndKeptNowhere()
{
    QVERIFY(!SoundCue::isMuted());
    SoundCue::play(QStringLiteral("ORV_Sound/NoSuchFile.wav")); // a missing file plays nothing
    QVERIFY(SoundCue::requested().isEmpty());

    SoundCue::setRecording(true);
    SoundCue::play(QStringLiteral("ORV_Sound/NoSuchFile.wav"));
    QCOMPARE(SoundCue::requested(), QStringList{QStringLiteral("ORV_Sound/NoSuchFile.wav")});
    SoundCue::clearRequested();
    SoundCue::setRecording(false);
}

QTEST_MAIN(tst_ProgramDialogs)
#include "tst_programdialogs.moc"
