/*
 * Checks the helpers that stand between the program and the platform: registry-like settings,
 * service mode, message boxes, file dialogs, sound cues, the administrator check, the version and
 * window placement. initTestCase first sends both settings stores to temporary folders and stops
 * dialogs from showing. The helpers keep static state that outlives a test, so tests clear records
 * before counting them and put back what they switch. Windows, the registry tests' stores and the
 * sound test's file are real; dialog answers are queued.
 */
#include "FileDialog.h"
#include "FileVersion.h"
#include "MessageBox.h"
#include "RegistryKey.h"
#include "ScreenFit.h"
#include "ServiceMode.h"
#include "SoundCue.h"
#include "UserAccount.h"

#include <QDataStream>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_PlatformSystem : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the tests, which then follow in the order declared here; a slot
    // ending in _data fills the table for the test of the same name.
    void initTestCase();
    void registryReadsBackAndStaysInTheTestFolder();
    void registrySubKeysAreGroups();
    void registryRejectsPathWithoutApplication();
    void serviceModeFollowsTheMachineKey();
    void messageBoxAnswersQueuedThenDefault();
    void aBoxOfAHiddenWindowStandsOverItsVisibleOwner();
    void fileDialogAnswersQueuedThenCancel();
    void soundCueIsSilentAndRecorded();
    void soundCueWithoutAudioDeviceSaysNothing();
    void administratorOverride();
    void programVersion();
    void windowKeptInsideTheScreen_data();
    void windowKeptInsideTheScreen();

private:
    // Stands for the user's settings store, m_system for the machine's; both folders are deleted
    // with the test object.
    QTemporaryDir m_home;
    QTemporaryDir m_system;
};

void tst_PlatformSystem::initTestCase()
{
    QVERIFY(m_home.isValid());
    // Must come before the first use of the user store, because Qt settles that folder once per
    // process.
    qputenv("XDG_CONFIG_HOME", m_home.path().toUtf8());
    RegistryKey::setSystemStoreFolder(m_system.path());
    MessageBox::setInteractive(false);
    FileDialog::setInteractive(false);
}

void tst_PlatformSystem::registryReadsBackAndStaysInTheTestFolder()
{
    {
        // The inner scope destroys this key before a second one opens the same path, so the values
        // must come back from the store and not from this object.
        RegistryKey key(QStringLiteral("HKEY_CURRENT_USER\\Software\\ORV Divavedud\\VeltarCal-Pro"));
        QVERIFY(key.isValid());
        key.setValue(QStringLiteral("Custom Value"), 0x1234u);
        key.setValue(QStringLiteral("Path"), QStringLiteral("C:\\data\\x.csv"));
        QVERIFY(key.sync());
        QVERIFY(key.storeFileName().startsWith(m_home.path()));
        // The registry path is separated by backslashes, and none of them may end up in the name
        // of the file.
        QVERIFY(!key.storeFileName().contains(QLatin1Char('\\')));
    }
    RegistryKey again(QStringLiteral("HKEY_CURRENT_USER\\Software\\ORV Divavedud\\VeltarCal-Pro"));
    QCOMPARE(again.value(QStringLiteral("Custom Value")).toUInt(), 0x1234u);
    QCOMPARE(again.value(QStringLiteral("Path")).toString(), QStringLiteral("C:\\data\\x.csv"));
    QVERIFY(!again.contains(QStringLiteral("Missing")));
    // A missing value gives the caller's default, here 7.
    QCOMPARE(again.value(QStringLiteral("Missing"), 7).toInt(), 7);
}

void tst_PlatformSystem::registrySubKeysAreGroups()
{
    RegistryKey sub(QStringLiteral("HKEY_CURRENT_USER\\Software\\ORV Divavedud\\VeltarCal-Pro\\RemoteHome"));
    sub.setValue(QStringLiteral("X"), 1.5);
    QVERIFY(sub.sync());
    RegistryKey parent(QStringLiteral("HKEY_CURRENT_USER\\Software\\ORV Divavedud\\VeltarCal-Pro"));
    QVERIFY(parent.subKeyNames().contains(QStringLiteral("RemoteHome")));
    // A parent lists only its own values; the sub key's X shows up there neither by its bare name
    // nor otherwise as X.
    QVERIFY(!parent.valueNames().contains(QStringLiteral("X")));
    QCOMPARE(sub.valueNames(), QStringList{QStringLiteral("X")});
    // Also removes what this test wrote, since the registry tests share one user store.
    parent.removeSubKey(QStringLiteral("RemoteHome"));
    QVERIFY(!parent.subKeyNames().contains(QStringLiteral("RemoteHome")));
}

void tst_PlatformSystem::registryRejectsPathWithoutApplication()
{
    // The path stops at Software and names no application below it, so there is no store to open.
    RegistryKey key(QStringLiteral("HKEY_CURRENT_USER\\Software"));
    QVERIFY(!key.isValid());
    key.setValue(QStringLiteral("a"), 1);   // harmless
    QVERIFY(!key.contains(QStringLiteral("a")));
}

void tst_PlatformSystem::serviceModeFollowsTheMachineKey()
{
    const RegistryKey key(RegistryKey::Hive::LocalMachine, ServiceMode::keyPath());
    QVERIFY(key.storeFileName().startsWith(m_system.path()));
    // Making the key object above must not create its file, or service mode would already be on
    // here.
    QVERIFY(!ServiceMode::isAvailable());

    // Opening a file for writing does not create its folder, so that is made first.
    QVERIFY(QDir().mkpath(QFileInfo(key.storeFileName()).absolutePath()));
    QFile store(key.storeFileName());
    // Left empty on purpose: the file's presence alone turns service mode on, whatever it holds.
    QVERIFY(store.open(QIODevice::WriteOnly));
    store.close();
    QVERIFY(ServiceMode::isAvailable());
    QVERIFY(store.remove());
    // Asked again after the removal, so an answer remembered from the first call would fail here.
    QVERIFY(!ServiceMode::isAvailable());
}

void tst_PlatformSystem::messageBoxAnswersQueuedThenDefault()
{
    MessageBox::clearShown();
    // One answer is queued and the first question uses it up; the next two boxes fall back to Ok,
    // and the fourth to the default button it names.
    MessageBox::setNextAnswer(QMessageBox::Cancel);
    QCOMPARE(MessageBox::question(nullptr, QStringLiteral("T"), QStringLiteral("first")), QMessageBox::Cancel);
    QCOMPARE(MessageBox::question(nullptr, QStringLiteral("T"), QStringLiteral("second")), QMessageBox::Ok);
    QCOMPARE(MessageBox::warning(nullptr, QStringLiteral("T"), QStringLiteral("third")), QMessageBox::Ok);
    QCOMPARE(MessageBox::question(nullptr, QStringLiteral("T"), QStringLiteral("fourth"),
                                  QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
             QMessageBox::No);
    const auto shown = MessageBox::shown();
    QCOMPARE(shown.size(), 4);
    QCOMPARE(shown.at(0).icon, QMessageBox::Question);
    QCOMPARE(shown.at(2).icon, QMessageBox::Warning);
    QCOMPARE(MessageBox::lastText(), QStringLiteral("fourth"));
}

// A window that closes and then says why must not leave its box behind the others, unseen.
void tst_PlatformSystem::aBoxOfAHiddenWindowStandsOverItsVisibleOwner()
{
    QWidget owner;
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QDialog closed(&owner);
    QWidget *insideClosed = new QWidget(&closed);
    closed.show();
    // Hiding keeps the parent link, which is how the box can still find the owner.
    closed.hide();
    QWidget alone;

    QCOMPARE(MessageBox::windowOver(&closed), &owner);
    QCOMPARE(MessageBox::windowOver(insideClosed), &owner);
    // The next two checks fall back to the active window, so the owner must really be active
    // first.
    owner.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&owner));
    QCOMPARE(MessageBox::windowOver(&alone), &owner);   // no visible owner: the window in use
    QCOMPARE(MessageBox::windowOver(nullptr), &owner);

    MessageBox::clearShown();
    MessageBox::warning(&closed, QStringLiteral("T"), QStringLiteral("closed"));
    // Now neither the dialog nor its owner is visible; the box is still recorded, but over no
    // window.
    owner.hide();
    MessageBox::warning(&closed, QStringLiteral("T"), QStringLiteral("nothing shown"));
    QCOMPARE(MessageBox::shown().size(), 2);
    QVERIFY(MessageBox::shown().at(0).overVisibleWindow);
    QVERIFY(!MessageBox::shown().at(1).overVisibleWindow);
}

void tst_PlatformSystem::fileDialogAnswersQueuedThenCancel()
{
    FileDialog::setNextAnswer(QStringLiteral("/tmp/a.pdf"));
    QCOMPARE(FileDialog::getSaveFileName(nullptr, QStringLiteral("Save"), QStringLiteral("/tmp/proposed.pdf")),
             QStringLiteral("/tmp/a.pdf"));
    QCOMPARE(FileDialog::lastCaption(), QStringLiteral("Save"));
    QCOMPARE(FileDialog::lastStartPath(), QStringLiteral("/tmp/proposed.pdf"));
    // The queued answer was used by the save call, so this one acts as cancelled and returns an
    // empty path.
    QVERIFY(FileDialog::getOpenFileName(nullptr, QStringLiteral("Open")).isEmpty());
    // The open call gave no start path, and the one from the save call must not linger.
    QCOMPARE(FileDialog::lastStartPath(), QString());
}

void tst_PlatformSystem::soundCueIsSilentAndRecorded()
{
    // Nothing in this test mutes the cues; they must be silent already.
    QVERIFY(SoundCue::isMuted());
    SoundCue::clearRequested();
    SoundCue::play(QStringLiteral("ORV_Sound/NoSuchFile.wav"));
    QCOMPARE(SoundCue::requested(), QStringList{QStringLiteral("ORV_Sound/NoSuchFile.wav")});
}

namespace {
// Global because a Qt message handler is a plain function and cannot carry a context.
QStringList collectedWarnings;
void collectWarning(QtMsgType, const QMessageLogContext &, const QString &text)
{
    collectedWarnings << text;
}
} // namespace

// Unmuted on a machine without a sound device: the cue is recorded and nothing reaches stderr
// (the sound system would complain about its audio server at every cue).
void tst_PlatformSystem::soundCueWithoutAudioDeviceSaysNothing()
{
    if (SoundCue::audioAvailable())
        QSKIP("This machine has an audio output device.");
    QTemporaryDir folder;
    const QString wav = folder.filePath(QStringLiteral("cue.wav"));
    QFile file(wav);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // 0.1 s of 8-bit mono silence at 8 kHz.
    const quint32 samples = 800;
    QDataStream out(&file);
    // WAV numbers are little-endian, while QDataStream writes big-endian by default.
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
    // the data header and 800 samples, 836 in all.
    out << quint32(36 + samples);
    out.writeRawData("WAVEfmt ", 8);
    // Chunk length 16, PCM, one channel, 8000 samples a second, 8000 bytes a second, 1 byte a
    // frame, 8 bits a sample.
    out << quint32(16) << quint16(1) << quint16(1) << quint32(8000) << quint32(8000) << quint16(1) << quint16(8);
    out.writeRawData("data", 4);
    out << samples;
    // Eight-bit WAV samples are unsigned, so silence is the midpoint 0x80 and not zero.
    out.writeRawData(QByteArray(int(samples), char(0x80)).constData(), int(samples));
    file.close();

    SoundCue::setMuted(false);
    collectedWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarning);
    SoundCue::play(wav);
    // Longer than the 0.1 s cue, so messages that come during or just after playing are caught
    // too.
    QTest::qWait(200);
    // Handler and mute are put back before the checks, because a failing check returns at once and
    // would leave them changed for later tests.
    qInstallMessageHandler(previous);
    SoundCue::setMuted(true);
    QVERIFY2(collectedWarnings.isEmpty(), qPrintable(collectedWarnings.join(QLatin1Char('\n'))));
    QCOMPARE(SoundCue::requested().last(), wav);
}

void tst_PlatformSystem::administratorOverride()
{
    UserAccount::overrideBuiltInAdministrator(false);
    QVERIFY(!UserAccount::isBuiltInAdministrator());
    UserAccount::overrideBuiltInAdministrator(true);
    QVERIFY(UserAccount::isBuiltInAdministrator());
    // The override is static; an empty one keeps the forced answer from outliving this test.
    UserAccount::overrideBuiltInAdministrator(std::nullopt);
}

void tst_PlatformSystem::programVersion()
{
    // Written out here, so it has to change together with the program's version.
    QCOMPARE(FileVersion::programVersion(), QStringLiteral("4.21.0.0"));
}

void tst_PlatformSystem::windowKeptInsideTheScreen_data()
{
    QTest::addColumn<QRect>("area");      // the screen's available area
    QTest::addColumn<QRect>("window");    // inside its frame
    QTest::addColumn<QSize>("minimum");
    QTest::addColumn<QRect>("placed");    // inside its frame

    // 1366 / 1.25 is 1092.8 and 768 / 1.25 is 614.4, rounded to whole pixels.
    const QRect laptop(0, 0, 1093, 614);      // 1366x768 at 1.25
    const QRect belowPanel(0, 27, 1024, 741);  // a panel across the top
    QTest::newRow("inside stays") << laptop << QRect(100, 100, 400, 300) << QSize() << QRect(100, 100, 400, 300);
    // The bottom may reach 614 - 6 = 608, so a height of 564 puts the top at 44.
    QTest::newRow("grown past the bottom") << laptop << QRect(148, 211, 784, 564) << QSize(363, 564)
                                           << QRect(148, 44, 784, 564);
    // The right edge may reach 1093 - 2 = 1091, less the width of 400 gives 691.
    QTest::newRow("past the right edge") << laptop << QRect(900, 100, 400, 300) << QSize() << QRect(691, 100, 400, 300);
    // The area starts at 27 and the title bar takes 30, so the top is 57.
    QTest::newRow("above the panel") << belowPanel << QRect(100, 0, 400, 300) << QSize() << QRect(100, 57, 400, 300);
    // Between title bar and lower border 614 - 30 - 6 = 578 remain, which is above the minimum of
    // 500.
    QTest::newRow("higher than the area, shrinks") << laptop << QRect(100, 100, 400, 700) << QSize(0, 500)
                                                   << QRect(100, 30, 400, 578);
    // The minimum of 650 beats the 578 available; the window overhangs at the bottom so that its
    // title bar stays in reach.
    QTest::newRow("no smaller than its minimum, at the top") << laptop << QRect(100, 100, 400, 700) << QSize(0, 650)
                                                             << QRect(100, 30, 400, 650);
    // Only 1093 - 4 = 1089 fit, so the width stops at the minimum of 1150 and the left border
    // stays on screen.
    QTest::newRow("wider than the area") << laptop << QRect(300, 100, 1200, 300) << QSize(1150, 0)
                                         << QRect(2, 100, 1150, 300);
}

// The frame (2 px borders, a 30 px title bar, 6 px below) counts: it lies inside too.
void tst_PlatformSystem::windowKeptInsideTheScreen()
{
    QFETCH(QRect, area);
    QFETCH(QRect, window);
    QFETCH(QSize, minimum);
    QFETCH(QRect, placed);
    // The expected places are worked out with the widths in unknownFrame, so changing those shifts
    // nearly every row.
    QCOMPARE(ScreenFit::inside(area, window, ScreenFit::unknownFrame, minimum), placed);
}

QTEST_MAIN(tst_PlatformSystem)
#include "tst_platformsystem.moc"
