#include "FileDialog.h"
#include "MessageBox.h"
#include "SoundCue.h"

#include "../app/ModalDriver.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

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
