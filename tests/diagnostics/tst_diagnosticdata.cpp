/*
 * Drives the diagnostic data wizard against a simulated tracker, from the typed number of points
 * and the rate, through the choice of fields, to the capture and the scrambled file. The tests
 * press the wizard's real buttons and move the capture on by ticking the run until the measuring
 * page counts enough records. Answers for the file and message dialogs are queued before the click
 * that asks for them, because the click returns only after the whole step has run. The message
 * log, the memory limit and the held writers are static state, so tests clear them or lift them
 * with scope guards.
 */
#include "DataRun.h"
#include "CaptureBuffer.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "SoundCue.h"
#include "TestWait.h"
#include "WriteProgress.h"
#include "diagnosticDataMeasure.h"
#include "diagnosticDataSelect.h"
#include "diagnosticDataWzd.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QRadioButton>
#include <QScopeGuard>
#include <QTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>

#ifndef GOLDEN_DIR
// Fallback for a build that doesn't define the folder. It has to be a string literal, since the
// file name is joined to it by literal concatenation.
#define GOLDEN_DIR "."
#endif

namespace {

const QString scramblingNotice = QStringLiteral(
    "Diagnostic data will be encrypted and saved. Users have to contact ORV Support for decrypting.");

// Types the points key by key, so the field handles them as it would a user's input, and clears it
// first because a test may come back to this page. Rate index 0 is the "Choose" entry and counts
// as no choice. Index 2 is 10 per second and, in the list of eight, index 7 is 1000.
void fillIntro(diagnosticDataWzd &wizard, const QString &points, int rateIndex)
{
    auto *field = wizard.findChild<QTextEdit *>(QStringLiteral("inputPoints"));
    field->clear();
    QTest::keyClicks(field, points);
    wizard.findChild<QComboBox *>(QStringLiteral("comboBox"))->setCurrentIndex(rateIndex);
}

// Goes through the button and so through the page's validation. A refused page shows as an
// unchanged currentId(), which is what the callers check.
void clickNext(QWizard &wizard)
{
    wizard.button(QWizard::NextButton)->click();
}

// The selection as the page reports it: fields 0 to 31 are bits of low, the remaining four are
// bits 0 to 3 of high, and fields is their number. With everything selected that is 0xFFFFFFFF,
// 0xF and 36.
struct Mask
{
    quint32 low = 0;
    quint32 high = 0;
    quint32 fields = 0;
};

Mask maskOf(const diagnosticDataWzd &wizard)
{
    Mask m;
    wizard.selectPage()->getMask(m.low, m.high, m.fields);
    return m;
}

// A file that can't be opened gives a text with its path and not an empty array, so a failed
// comparison names the file and two unreadable files never match by both being empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing " + path.toUtf8() + ">");
}

} // namespace

// There is no shared fixture: each test keeps its state on the stack. The run is declared before
// the wizard, so the wizard, which holds a pointer to the run's host, is destroyed first.
class tst_DiagnosticData : public QObject
{
    Q_OBJECT

private slots:
    void introHoldsTheUserWithoutBothInputs_data();
    void introHoldsTheUserWithoutBothInputs();
    void rateListFollowsTheTrackerType();
    void scramblingNoticeOnEveryVisit();
    void defaultSelectionTakesAllFields_data();
    void defaultSelectionTakesAllFields();
    void optionsBuildTheMask();
    void returningRestoresTheDefaultSelection();
    void inchesGiveSixDecimalsUnconverted();
    void captureSavesTheScrambledGoldenFile();
    void saveBeforeStartWritesNothing();
    void cancelledSaveDialogWritesNothing();
    void unwritableFileIsReported();
    void specialTargetIsRefusedAndFileGetsUsualPermissions();
    void longSaveShowsProgressKeepsPaintingAndCanBeCancelled();
    void cancelMidCaptureStopsBeforeFreeing();
    void refusedAllocationIsAMessage_data();
    void refusedAllocationIsAMessage();
    void aStartTheMemoryRefusesLeavesThePageReady();
    void restartAfterCompletionCapturesAnew();

private:
    // Intro filled, Default selection, measuring page shown.
    void reachMeasuringPage(diagnosticDataWzd &wizard, int points, int rateIndex);
    // The measuring page has captured three records; no message shown yet.
    void captureThreeRecords(DataRun &run, diagnosticDataWzd &wizard);
};

// Two clicks lead from the intro (page 0) through the selection (page 1), left at its default of
// all fields, to the measuring page (page 2). A failing check returns only from this helper and
// not from the test that called it.
void tst_DiagnosticData::reachMeasuringPage(diagnosticDataWzd &wizard, int points, int rateIndex)
{
    wizard.show();
    fillIntro(wizard, QString::number(points), rateIndex);
    clickNext(wizard);
    clickNext(wizard);
    QCOMPARE(wizard.currentId(), 2);
}

// Because a failure in here doesn't end the calling test, callers check currentTestFailed() before
// they go on.
void tst_DiagnosticData::captureThreeRecords(DataRun &run, diagnosticDataWzd &wizard)
{
    reachMeasuringPage(wizard, 3, 3);
    wizard.button(QWizard::CustomButton1)->click();
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() >= 3; }));
    // Drops the notice shown by the intro page, so the first message a test finds afterwards comes
    // from its own save.
    MessageBox::clearShown();
}

// Either input alone is not enough: a valid number with no rate stays on page 0, and so does a
// rate with letters, zero or nothing typed. Only the last row may reach page 1.
void tst_DiagnosticData::introHoldsTheUserWithoutBothInputs_data()
{
    QTest::addColumn<QString>("points");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("page");
    QTest::newRow("12 with Choose") << "12" << 0 << 0;
    QTest::newRow("abc") << "abc" << 2 << 0;
    QTest::newRow("0") << "0" << 2 << 0;
    QTest::newRow("empty") << "" << 2 << 0;
    QTest::newRow("12 at 10 per second") << "12" << 2 << 1;
}

void tst_DiagnosticData::introHoldsTheUserWithoutBothInputs()
{
    QFETCH(QString, points);
    QFETCH(int, rate);
    QFETCH(int, page);
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    diagnosticDataWzd wizard(&run.host);
    wizard.show();
    fillIntro(wizard, points, rate);
    clickNext(wizard);
    QCOMPARE(wizard.currentId(), page);
}

void tst_DiagnosticData::rateListFollowsTheTrackerType()
{
    for (const int type : {0, 1, 2, 3, 4}) {
        DataRun run;
        run.host.trackerTypeValue = type;
        diagnosticDataWzd wizard(&run.host);
        auto *rates = wizard.findChild<QComboBox *>(QStringLiteral("comboBox"));
        // Types 2 and 3 get eight entries ending in 1000, the others six ending in 333. The counts
        // include the "Choose" entry at index 0.
        const bool fast = type == 2 || type == 3;
        QCOMPARE(rates->count(), fast ? 8 : 6);
        QCOMPARE(rates->itemText(rates->count() - 1), fast ? QStringLiteral("1000") : QStringLiteral("333"));
    }
}

void tst_DiagnosticData::scramblingNoticeOnEveryVisit()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    // Cleared before the wizard exists, because showing it already raises the first notice.
    MessageBox::clearShown();
    diagnosticDataWzd wizard(&run.host);
    wizard.show();
    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::lastText(), scramblingNotice);
    fillIntro(wizard, QStringLiteral("5"), 1);
    clickNext(wizard);
    // Coming back to the intro must raise the notice a second time, so the count goes from 1 to 2.
    // A wizard that told it once per run would fail here.
    wizard.back();
    QCOMPARE(wizard.currentId(), 0);
    QCOMPARE(MessageBox::shown().size(), 2);
    QCOMPARE(MessageBox::lastText(), scramblingNotice);
}

// The accessory decides which boxes are ticked and enabled, with the DRX as the opposite of the
// two other rows. The mask must not depend on it: all three rows end with the same 36 fields.
void tst_DiagnosticData::defaultSelectionTakesAllFields_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<bool>("sensorChecked");
    QTest::addColumn<bool>("probeEnabled");
    QTest::newRow("DRX 340") << 340 << true << false;
    QTest::newRow("lumoProbe 360") << 360 << false << true;
    QTest::newRow("no accessory") << 320 << false << true;
}

void tst_DiagnosticData::defaultSelectionTakesAllFields()
{
    QFETCH(int, model);
    QFETCH(bool, sensorChecked);
    QFETCH(bool, probeEnabled);
    DataRun run;
    run.host.simulator().setAccessoryModel(ORVDEVICE_MODEL(model));
    QVERIFY(run.host.connectAndHome());
    diagnosticDataWzd wizard(&run.host);
    wizard.show();
    fillIntro(wizard, QStringLiteral("5"), 1);
    clickNext(wizard);
    QVERIFY(wizard.findChild<QRadioButton *>(QStringLiteral("rad_selectAll"))->isChecked());
    QVERIFY(!wizard.page(1)->findChild<QGroupBox *>(QStringLiteral("groupBox"))->isEnabled());
    QVERIFY(wizard.findChild<QCheckBox *>(QStringLiteral("chk_tubeTemp"))->isChecked());
    QCOMPARE(wizard.findChild<QCheckBox *>(QStringLiteral("chk_TgTiltY"))->isChecked(), sensorChecked);
    auto *tipZ = wizard.findChild<QCheckBox *>(QStringLiteral("chk_kv3TipZ"));
    // isEnabled() would be false for every box here, as the surrounding group is disabled.
    // isEnabledTo() with the parent asks only for the box's own state.
    QCOMPARE(tipZ->isEnabledTo(tipZ->parentWidget()), probeEnabled);   // the group itself is disabled
    clickNext(wizard);
    const Mask mask = maskOf(wizard);
    // All 36 bits are set even where a box, such as chk_TgTiltY without a DRX, is not ticked. The
    // default choice therefore doesn't read the boxes.
    QCOMPARE(mask.low, 0xFFFFFFFFu);
    QCOMPARE(mask.high, 0x0000000Fu);
    QCOMPARE(mask.fields, 36u);
}

void tst_DiagnosticData::optionsBuildTheMask()
{
    struct Case
    {
        QStringList boxes;
        quint32 low;
        quint32 high;
        quint32 fields;
    };
    // Each case gives the boxes to tick and the mask they must build: 0x11 is bits 0 and 4, so two
    // fields. In the second case two boxes are ticked but only bit 28 is expected, so they count
    // as one field. The last case ticks nothing and expects an empty mask.
    const Case cases[] = {
        {{QStringLiteral("chk_timestamp"), QStringLiteral("chk_laserDist")}, 0x11u, 0u, 2u},
        {{QStringLiteral("chk_kv3Pitch"), QStringLiteral("chk_TgRoll")}, 0x10000000u, 0u, 1u},
        {{QStringLiteral("chk_TargetVelocity")}, 0x08000000u, 0u, 1u},
        {{QStringLiteral("chk_kv3TipZ"), QStringLiteral("chk_TgTiltY")}, 0u, 0xCu, 2u},
        {{}, 0u, 0u, 0u},
    };
    for (const Case &c : cases) {
        DataRun run;
        QVERIFY(run.host.connectAndHome());
        diagnosticDataWzd wizard(&run.host);
        wizard.show();
        fillIntro(wizard, QStringLiteral("5"), 1);
        clickNext(wizard);
        wizard.findChild<QRadioButton *>(QStringLiteral("rad_options"))->click();
        QVERIFY(wizard.page(1)->findChild<QGroupBox *>(QStringLiteral("groupBox"))->isEnabled());
        // Switching from all fields to single options must untick the boxes. The clicks below
        // toggle, so a box still ticked would be switched off and its bit lost.
        QVERIFY(!wizard.findChild<QCheckBox *>(QStringLiteral("chk_timestamp"))->isChecked());
        for (const QString &name : c.boxes)
            wizard.findChild<QCheckBox *>(name)->click();
        clickNext(wizard);
        const Mask mask = maskOf(wizard);
        QCOMPARE(mask.low, c.low);
        QCOMPARE(mask.high, c.high);
        QCOMPARE(mask.fields, c.fields);
    }
}

// Makes a selection that differs from the default, leaves the page and returns. The entry must
// start from the default again, shown by the radio button, the disabled group and a mask of 36
// fields, not by the one box ticked before.
void tst_DiagnosticData::returningRestoresTheDefaultSelection()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    diagnosticDataWzd wizard(&run.host);
    wizard.show();
    fillIntro(wizard, QStringLiteral("5"), 1);
    clickNext(wizard);
    wizard.findChild<QRadioButton *>(QStringLiteral("rad_options"))->click();
    wizard.findChild<QCheckBox *>(QStringLiteral("chk_timestamp"))->click();
    wizard.back();
    clickNext(wizard);
    QCOMPARE(wizard.currentId(), 1);
    QVERIFY(wizard.findChild<QRadioButton *>(QStringLiteral("rad_selectAll"))->isChecked());
    QVERIFY(!wizard.page(1)->findChild<QGroupBox *>(QStringLiteral("groupBox"))->isEnabled());
    clickNext(wizard);
    const Mask mask = maskOf(wizard);
    QCOMPARE(mask.fields, 36u);
}

void tst_DiagnosticData::inchesGiveSixDecimalsUnconverted()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    // About 0.03937 inches per millimetre, which is how the host reports inches here. It changes
    // the number of decimals in the file but not the values.
    run.host.lengthFactorValue = 0.039370007874;
    diagnosticDataWzd wizard(&run.host);
    wizard.show();
    fillIntro(wizard, QStringLiteral("2"), 3);
    clickNext(wizard);
    wizard.findChild<QRadioButton *>(QStringLiteral("rad_options"))->click();
    wizard.findChild<QCheckBox *>(QStringLiteral("chk_laserDist"))->click();
    clickNext(wizard);
    wizard.button(QWizard::CustomButton1)->click();
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() >= 2; }));
    const QString file = QDir(run.host.workingFolder()).filePath(QStringLiteral("inch.csv"));
    // Queued before Finish is pressed, as the save asks for the name during that click.
    FileDialog::setNextAnswer(file);
    wizard.button(QWizard::FinishButton)->click();
    const QList<QByteArray> lines = DataRun::descrambled(file).split('\n');
    // The header names the column in millimetres although the host shows inches. The record below
    // agrees with it: converted, 210.011993 would read about 8.268.
    QCOMPARE(lines.at(0), QByteArray("Laser_Distance(mm),"));
    QCOMPARE(lines.at(1), QByteArray("     210.011993,"));     // millimetres, six decimals
}

void tst_DiagnosticData::captureSavesTheScrambledGoldenFile()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    run.host.simulator().setLazyCaptureWrites(true);
    run.host.simulator().clearCallLog();
    SoundCue::clearRequested();
    diagnosticDataWzd wizard(&run.host);
    reachMeasuringPage(wizard, 10, 2);   // 10 points at 10 per second
    wizard.button(QWizard::CustomButton1)->click();
    // The nine f digits are the 36 field bits in one number, 0xF from the high part and 0xFFFFFFFF
    // from the low. The final 0 is the call's result.
    QCOMPARE(run.calls(QStringLiteral("TrackerCapturingOperation")),
             QStringList{QStringLiteral("TrackerCapturingOperation(10, buffer, 0xfffffffff, 10, 99, false) -> 0")});
    // Start stays disabled while records come in, so a second click can't begin another capture
    // over the running one, and is offered again once all ten are there.
    QVERIFY(!wizard.button(QWizard::CustomButton1)->isEnabled());
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() >= 10; }));
    QVERIFY(wizard.button(QWizard::CustomButton1)->isEnabled());
    QVERIFY(SoundCue::requested().contains(QStringLiteral("ORV_Sound/MeasureDone")));

    const QString file = QDir(run.host.workingFolder()).filePath(QStringLiteral("diagnostic.csv"));
    FileDialog::setNextAnswer(file);
    MessageBox::clearShown();
    wizard.button(QWizard::FinishButton)->click();
    QVERIFY(!wizard.isVisible());
    QCOMPARE(run.host.lastPath(), file);
    QCOMPARE(MessageBox::lastText(),
             QStringLiteral("Encrypted diagnostic data is saved as %1. For decrypting the file, please contact ORV "
                            "Support.")
                 .arg(file));
    const QByteArray golden = readFile(QStringLiteral(GOLDEN_DIR "/diagnostic_10_records.csv"));
    const QByteArray scrambled = readFile(file);
    // With this variable set, the run writes its own output as the new golden file. The comparison
    // below still uses the contents read before that, so a run that changes the file fails once
    // and the next one passes.
    if (qEnvironmentVariableIsSet("VELTAR_WRITE_GOLDEN")) {
        QFile out(QStringLiteral(GOLDEN_DIR "/diagnostic_10_records.csv"));
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(DataRun::descrambled(file));
    }
    // Proves that the saved file is not the plain table. The next check then shows that
    // descrambling gives back exactly the golden bytes.
    QVERIFY(scrambled != golden);
    QCOMPARE(DataRun::descrambled(file), golden);
    QCOMPARE(SoundCue::requested().last(), QString::fromLatin1(DataWizard::closingSoundFile));
}

// Finishing without a capture closes the wizard with no file, but the tracker is still told to
// stop once.
void tst_DiagnosticData::saveBeforeStartWritesNothing()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    diagnosticDataWzd wizard(&run.host);
    reachMeasuringPage(wizard, 10, 2);
    // An answer is ready in case the wizard asks for a file name. If it did and saved, never.csv
    // would exist and the check below would fail.
    FileDialog::setNextAnswer(QDir(run.host.workingFolder()).filePath(QStringLiteral("never.csv")));
    wizard.button(QWizard::FinishButton)->click();
    QVERIFY(!wizard.isVisible());
    QVERIFY(!QFile::exists(QDir(run.host.workingFolder()).filePath(QStringLiteral("never.csv"))));
    QCOMPARE(run.callCount(QStringLiteral("stopMeasure")), 1);
}

void tst_DiagnosticData::cancelledSaveDialogWritesNothing()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    // An old path, so that the check below can tell a last path emptied by the cancelled dialog
    // from one that was never set.
    run.host.lastPathValue = QStringLiteral("/somewhere/old.csv");
    diagnosticDataWzd wizard(&run.host);
    captureThreeRecords(run, wizard);
    QVERIFY(!QTest::currentTestFailed());
    // An empty name is what a cancelled file dialog returns.
    FileDialog::setNextAnswer(QString());
    wizard.button(QWizard::FinishButton)->click();
    QVERIFY(wizard.isVisible());   // the records stay for another Save: the question's default keeps them
    QCOMPARE(run.host.lastPath(), QString());
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY(MessageBox::lastText().endsWith(QLatin1String("Discard them anyway?")));
    // The pattern ends in a star, so it also catches a temporary file whose name continues after
    // ".csv".
    QVERIFY(QDir(run.host.workingFolder()).entryList({QStringLiteral("*.csv*")}, QDir::Files).isEmpty());
}

void tst_DiagnosticData::unwritableFileIsReported()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    diagnosticDataWzd wizard(&run.host);
    captureThreeRecords(run, wizard);
    QVERIFY(!QTest::currentTestFailed());
    // The folder in this path doesn't exist, so the file can't be created whatever rights the user
    // running the test has.
    const QString file = QDir(run.host.workingFolder()).filePath(QStringLiteral("no such folder/diagnostic.csv"));
    // Only one name is queued. When the wizard asks again after the failure it gets none, which
    // leads to the question whether the records may be discarded.
    FileDialog::setNextAnswer(file);
    wizard.button(QWizard::FinishButton)->click();
    QVERIFY(!QFile::exists(file));
    // The failure, then (the name asked again is not given) whether the records may go.
    QVERIFY2(MessageBox::shown().first().text.contains(QLatin1String("could not be saved")),
             qPrintable(MessageBox::shown().first().text));
    QVERIFY(!MessageBox::lastText().contains(QLatin1String("Encrypted diagnostic data is saved")));
    QVERIFY(QDir(run.host.workingFolder()).entryList({QStringLiteral("*.csv*")}, QDir::Files).isEmpty());
    // The records are kept: the wizard stays open and saves them to another file.
    QVERIFY(wizard.isVisible());
    const QString other = QDir(run.host.workingFolder()).filePath(QStringLiteral("diagnostic.csv"));
    FileDialog::setNextAnswer(other);
    // The second save uses the records of the same capture. Had the failure freed them, the file
    // would not hold the header and three lines checked below.
    wizard.button(QWizard::FinishButton)->click();
    QVERIFY(!wizard.isVisible());
    QCOMPARE(DataRun::descrambled(other).count('\n'), 4);   // the header and three records
}

// A pipe chosen as the file stays a pipe and no success is claimed; the file saved then is as
// readable as any new file of the user.
void tst_DiagnosticData::specialTargetIsRefusedAndFileGetsUsualPermissions()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    diagnosticDataWzd wizard(&run.host);
    captureThreeRecords(run, wizard);
    QVERIFY(!QTest::currentTestFailed());
    const QString pipe = QDir(run.host.workingFolder()).filePath(QStringLiteral("pipe.csv"));
    // Opening a pipe for writing waits until somebody reads from it, and nobody does here. The
    // save has to look at the kind of file before it opens it, or this test would hang.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    FileDialog::setNextAnswer(pipe);
    wizard.button(QWizard::FinishButton)->click();
    QVERIFY2(MessageBox::shown().first().text.contains(QLatin1String("not a regular file")),
             qPrintable(MessageBox::shown().first().text));
    QVERIFY(!MessageBox::lastText().contains(QLatin1String("Encrypted diagnostic data is saved")));
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(pipe).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
    QVERIFY(wizard.isVisible());

    const QString file = QDir(run.host.workingFolder()).filePath(QStringLiteral("diagnostic.csv"));
    FileDialog::setNextAnswer(file);
    // New files are usually created with 0666 less the umask, and 0666 without 022 is 0644.
    // Setting the umask makes the result independent of the shell that starts the test, and it is
    // restored before a failing check can return.
    const mode_t previous = ::umask(022);
    wizard.button(QWizard::FinishButton)->click();
    ::umask(previous);
    QVERIFY(!wizard.isVisible());
    QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, mode_t(0644));
    QCOMPARE(DataRun::descrambled(file).count('\n'), 4);
    // The single entry is diagnostic.csv. The pipe isn't counted, because QDir lists such files
    // only with the System filter, and a hidden temporary file left behind would make it two.
    QCOMPARE(QDir(run.host.workingFolder()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

namespace {

// A window that counts its paint events; a timer asks it to repaint every 10 ms.
class PaintCounter : public QWidget
{
public:
    PaintCounter()
    {
        resize(100, 100);
        // update() only asks for a repaint, and the paint itself comes from the event loop. The
        // count therefore grows during a save only if the save lets events through.
        QObject::connect(&m_repaint, &QTimer::timeout, this, [this] { update(); });
        m_repaint.start(10);
    }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }

private:
    QTimer m_repaint;
};

// Watches for the save's progress dialog and, when asked, presses its Cancel or lets held writers
// go on once it showed progress.
struct ProgressWatch
{
    bool cancel = false;
    bool release = false;
    QString label;
    // Starts below every real value, so -1 means that no progress dialog was seen.
    int highest = -1;
    bool followed = false;
    QTimer probe;

    ProgressWatch()
    {
        // The dialog is created inside the save, where the test has no pointer to it, so a timer
        // looks for it among the top-level windows. This works only while the save runs the event
        // loop. A watch must be created before the click and stay alive until the save is over.
        QObject::connect(&probe, &QTimer::timeout, [this] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QProgressDialog *>(widget);
                if (!dialog || !dialog->isVisible())
                    continue;
                label = dialog->labelText();
                highest = qMax(highest, dialog->value());
                // Connected once per watch, otherwise each probe would add another connection. The
                // slot writes into the watch, which therefore has to outlive the dialog it
                // follows.
                if (!followed) {
                    // Every value it takes, also the last one set as it closes.
                    followed = true;
                    QObject::connect(dialog->findChild<QProgressBar *>(), &QProgressBar::valueChanged,
                                     [this](int value) { highest = qMax(highest, value); });
                }
                // Waits for a value above 0, so the cancellation hits a save that has already made
                // progress and not one that has just begun.
                if (cancel && dialog->value() > 0)
                    dialog->findChild<QPushButton *>()->click();
                if (release && dialog->value() > 0)
                    WriteProgress::holdWritersForTest(false);
            }
        });
        probe.start(5);
    }
};

} // namespace

// A million records take a while to write: a progress dialog names the file and moves on, other
// windows go on painting, and Cancel leaves no file and keeps the records for the next save.
void tst_DiagnosticData::longSaveShowsProgressKeepsPaintingAndCanBeCancelled()
{
    constexpr int records = 1000000;
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    diagnosticDataWzd wizard(&run.host);
    wizard.show();
    fillIntro(wizard, QString::number(records), 7);   // 1000 per second
    clickNext(wizard);
    wizard.findChild<QRadioButton *>(QStringLiteral("rad_options"))->click();
    wizard.findChild<QCheckBox *>(QStringLiteral("chk_timestamp"))->click();
    wizard.findChild<QCheckBox *>(QStringLiteral("chk_laserDist"))->click();
    clickNext(wizard);
    wizard.button(QWizard::CustomButton1)->click();
    // At 1000 records per second a record takes 1 ms, so a million need 1,000,000 ms of simulated
    // time. The extra 1000 ms leave room for the start.
    run.host.advance(records + 1000);
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() >= records; }, 20));

    PaintCounter window;
    window.show();
    // A window that isn't on the screen yet gets no paint events, and the count below would then
    // say nothing about the save.
    QVERIFY(QTest::qWaitForWindowExposed(&window, TestWait::kMs));
    const QDir folder(run.host.workingFolder());
    const QString file = folder.filePath(QStringLiteral("million.csv"));
    {
        // However fast the machine writes, the save waits for the Cancel its dialog gets.
        WriteProgress::holdWritersForTest(true);
        // A failing check returns from the test, and writers still held would block later saves.
        // The guard releases them on every way out of the block.
        const auto release = qScopeGuard([] { WriteProgress::holdWritersForTest(false); });
        ProgressWatch watch;
        watch.cancel = true;
        MessageBox::clearShown();
        FileDialog::setNextAnswer(file);
        // Taken right before the click. The click returns only when the save has ended, so each
        // paint counted beyond this number happened while it ran.
        const int paintsBefore = window.paints;
        wizard.button(QWizard::FinishButton)->click();
        QVERIFY(window.paints > paintsBefore);
        QVERIFY2(watch.label.contains(QStringLiteral("million.csv")), qPrintable(watch.label));
        QVERIFY(watch.highest > 0);
        QVERIFY(wizard.isVisible());
        // No failure is reported; the name asked again is not given, and the records are kept.
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::lastText().endsWith(QLatin1String("Discard them anyway?")));
        // Hidden files are listed too, so a temporary file left by the cancelled save would be
        // found as well as a partial million.csv.
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    WriteProgress::holdWritersForTest(true);   // until the dialog showed progress, however fast the save
    const auto release = qScopeGuard([] { WriteProgress::holdWritersForTest(false); });
    ProgressWatch watch;
    // This watch releases the writers instead of cancelling. Without it the held save would have
    // nothing to let it continue.
    watch.release = true;
    FileDialog::setNextAnswer(file);
    wizard.button(QWizard::FinishButton)->click();
    QVERIFY(!wizard.isVisible());
    QCOMPARE(MessageBox::lastText(),
             QStringLiteral("Encrypted diagnostic data is saved as %1. For decrypting the file, please contact ORV "
                            "Support.")
                 .arg(file));
    // The dialog counts to 1000 and not to the number of records, and it must reach that end
    // before it closes.
    QCOMPARE(watch.highest, 1000);
    // More than 17 bytes for each record, so above 17,000,000 bytes: the file holds the whole
    // capture and not just the part written before the dialog appeared.
    QVERIFY(QFileInfo(file).size() > qint64(records) * 17);
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("million.csv")});
}

void tst_DiagnosticData::cancelMidCaptureStopsBeforeFreeing()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    run.host.simulator().setLazyCaptureWrites(true);
    {
        // The inner block destroys the wizard, and its capture buffer with it, while the run and
        // its simulated tracker live on for the checks after it.
        diagnosticDataWzd wizard(&run.host);
        reachMeasuringPage(wizard, 1000, 3);
        wizard.button(QWizard::CustomButton1)->click();
        QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() >= 5; }));
        // Cleared shortly before Cancel, so the one stopMeasure counted below belongs to it and
        // not to earlier steps.
        run.host.simulator().clearCallLog();
        MessageBox::clearShown();
        MessageBox::setNextAnswer(QMessageBox::Ok);
        wizard.button(QWizard::CancelButton)->click();
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::lastText().endsWith(QStringLiteral("Closing the wizard discards them.\nClose anyway?")));
        // The stop must reach the tracker before the buffer is freed, as a capture still running
        // would go on writing its records into it.
        QCOMPARE(run.callCount(QStringLiteral("stopMeasure")), 1);
    }
    // The device goes on being asked; it writes into no freed buffer (the sanitizer build checks).
    run.host.advance(1000);
    FIFO_INFO info;
    // A result of 0 shows that the tracker still answers after the wizard that started the capture
    // is gone.
    QCOMPARE(CDevController(run.host.device()).TrackerFIFOinformation(info), 0);
}

void tst_DiagnosticData::refusedAllocationIsAMessage_data()
{
    QTest::addColumn<QString>("points");
    QTest::addColumn<quint64>("systemLimit");
    QTest::addColumn<int>("refusedOn");   // the page whose Next refuses
    QTest::addColumn<QString>("told");
    // What the memory gives depends on the fields chosen: told when they are.
    QTest::newRow("refused by the system") << "1000" << quint64(1024) << 1 << "Cannot allocate memory: ";
    // Too many points even for the fields the next page starts with: told where they are typed.
    QTest::newRow("4 GiB or more of every field")
        << "30000000" << quint64(0) << 0
        << "Cannot allocate memory: 4320000000 bytes are needed for 30000000 records of 36 values, more than 4 GiB";
    // Fits an unsigned 32-bit number but not a signed one, so it also checks that the typed count
    // and the product of bytes are not cut to a smaller, acceptable size.
    QTest::newRow("far beyond 4 GiB") << "4000000000" << quint64(0) << 0 << "Cannot allocate memory: ";
}

void tst_DiagnosticData::refusedAllocationIsAMessage()
{
    QFETCH(QString, points);
    QFETCH(quint64, systemLimit);
    QFETCH(int, refusedOn);
    QFETCH(QString, told);
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    CaptureBuffer::setSystemLimitForTest(systemLimit);
    // The limit is static and would make captures in later tests fail too. It is lifted here for a
    // check that returns early, and again by hand below where the test needs memory.
    const auto lift = qScopeGuard([] { CaptureBuffer::setSystemLimitForTest(0); });
    diagnosticDataWzd wizard(&run.host);
    wizard.show();
    fillIntro(wizard, points, 3);
    if (refusedOn == 1)
        clickNext(wizard);
    // Both logs are cleared before the click that must be refused, so the single message and the
    // count of zero captures refer to that click alone.
    run.host.simulator().clearCallLog();
    MessageBox::clearShown();
    clickNext(wizard);
    // Refused before the measuring page, on the page whose choice is too large, which keeps it.
    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY2(MessageBox::lastText().startsWith(told), qPrintable(MessageBox::lastText()));
    QCOMPARE(wizard.currentId(), refusedOn);
    QCOMPARE(run.callCount(QStringLiteral("TrackerCapturingOperation")), 0);
    if (refusedOn == 0)
        QCOMPARE(wizard.findChild<QTextEdit *>(QStringLiteral("inputPoints"))->toPlainText(), points);
    else
        wizard.back();
    QCOMPARE(wizard.currentId(), 0);
    // From here the same wizard is used with a small number of points. A refusal must leave it
    // able to go through to the measuring page.
    CaptureBuffer::setSystemLimitForTest(0);
    fillIntro(wizard, QStringLiteral("3"), 3);
    clickNext(wizard);
    clickNext(wizard);
    QCOMPARE(wizard.currentId(), 2);
    wizard.button(QWizard::FinishButton)->click();   // Start never pressed: nothing to save
    QVERIFY(!wizard.isVisible());
    // Other messages may appear on the way, such as the notice on returning to the intro, so only
    // the refusals are counted. One in total means that neither the second pass nor Finish raised
    // another.
    int refusals = 0;
    for (const MessageBox::Shown &box : MessageBox::shown())
        refusals += box.text.startsWith(QLatin1String("Cannot allocate memory: ")) ? 1 : 0;
    QCOMPARE(refusals, 1);
}

// A Start whose capture the memory refuses (here a new Start after a run) leaves the page ready:
// Start offered again, no collecting picture, and no count of the records that are gone.
void tst_DiagnosticData::aStartTheMemoryRefusesLeavesThePageReady()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    run.host.simulator().setLazyCaptureWrites(true);
    diagnosticDataWzd wizard(&run.host);
    reachMeasuringPage(wizard, 4, 3);
    wizard.button(QWizard::CustomButton1)->click();
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() >= 4; }));
    // Set only after the first run has its records. The new Start needs 4 x 36 x 4 = 576 bytes and
    // is refused at 64.
    CaptureBuffer::setSystemLimitForTest(64);
    const auto lift = qScopeGuard([] { CaptureBuffer::setSystemLimitForTest(0); });
    run.host.simulator().clearCallLog();
    MessageBox::clearShown();
    MessageBox::setNextAnswer(QMessageBox::Ok);   // the records not saved go
    wizard.button(QWizard::CustomButton1)->click();
    // First the question about the records not saved, answered with the queued Ok, then the
    // refusal.
    QCOMPARE(MessageBox::shown().size(), 2);
    QVERIFY2(MessageBox::lastText().startsWith(QLatin1String("Cannot allocate memory: ")),
             qPrintable(MessageBox::lastText()));
    QCOMPARE(run.callCount(QStringLiteral("TrackerCapturingOperation")), 0);
    QVERIFY(wizard.button(QWizard::CustomButton1)->isEnabled());
    // Pixmaps are compared as images, since QImage compares contents. The expected picture is the
    // one of a page that is ready to start.
    QCOMPARE(wizard.currentPage()->pixmap(QWizard::WatermarkPixmap).toImage(),
             QPixmap(QStringLiteral(":/rsc/image/Diagnostic_Data_Measure.png")).toImage());
    QCOMPARE(wizard.measurePage()->recordsCaptured(), 0u);

    CaptureBuffer::setSystemLimitForTest(0);
    // No answer is queued this time: the old records are already gone, so there is nothing to ask
    // about before the capture starts.
    wizard.button(QWizard::CustomButton1)->click();
    QCOMPARE(run.callCount(QStringLiteral("TrackerCapturingOperation")), 1);
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() >= 4; }));
}

void tst_DiagnosticData::restartAfterCompletionCapturesAnew()
{
    DataRun run;
    QVERIFY(run.host.connectAndHome());
    run.host.simulator().setLazyCaptureWrites(true);
    diagnosticDataWzd wizard(&run.host);
    reachMeasuringPage(wizard, 4, 3);
    wizard.button(QWizard::CustomButton1)->click();
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() >= 4; }));
    // The log now begins with the click on Start, which lets the checks below read the order of
    // its calls by index.
    run.host.simulator().clearCallLog();
    MessageBox::setNextAnswer(QMessageBox::Ok);   // the records not saved go
    wizard.button(QWizard::CustomButton1)->click();
    const QStringList log = run.host.simulator().callLog();
    QVERIFY(log.size() >= 2);
    // The stop must come before the new capture call, so that the tracker is done with the old
    // buffer before it is given the next one.
    QVERIFY2(log.at(0).startsWith(QLatin1String("stopMeasure(")), qPrintable(log.join('\n')));
    QVERIFY(log.at(1).startsWith(QLatin1String("TrackerCapturingOperation(")));
    QVERIFY(run.ticksUntil([&] { return wizard.measurePage()->recordsCaptured() >= 4; }));
    wizard.button(QWizard::CancelButton)->click();
}

// As the class is declared in this source, the moc output included below supplies the code that
// QtTest uses to find its slots.
QTEST_MAIN(tst_DiagnosticData)
#include "tst_diagnosticdata.moc"
