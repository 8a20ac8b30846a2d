/*
 * Tests the layer between the device library and the procedure wizards: page buttons, the
 * completion field, triggered capture, the task watch, and the log and report writers. Tests that
 * need a device build their own FakeProcedureHost, move its time on with advance or advanceUntil,
 * and then read the result back through the object under test. Log tests share the one LogFile of
 * the process, so they set its state themselves before they check anything. Refusals by the device
 * are counted through a message hook that is swapped in for the life of a local object.
 */
#include "CompletionField.h"
#include "DeviceTaskWatch.h"
#include "FakeProcedureHost.h"
#include "LogFile.h"
#include "PageButtons.h"
#include "ProcedureLog.h"
#include "RealtimeRecord.h"
#include "ReportFragment.h"
#include "TriggeredCapture.h"
#include "memFile.h"

#include <orvinterface/ORVMessageHook.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QWizard>
#include <QtTest>

namespace {

// Records what the device library shows instead of printing it.
class DeviceMessages
{
public:
    DeviceMessages()
    {
        // The hook captures this, so the object has to stay where it was built for as long as the
        // hook is set.
        previous = orv::setMessageHook([this](orv::MessageSeverity, const QString &, const QString &text) {
            texts << text;
        });
    }
    // Puts back the hook found at construction. Nested objects must therefore go in reverse order
    // of their making, which plain scopes ensure.
    ~DeviceMessages() { orv::setMessageHook(previous); }
    QStringList texts;

private:
    orv::MessageHook previous;
};

// A page that owns custom buttons while shown, as the procedure pages do.
class ButtonPage : public QWizardPage
{
public:
    // The handler is set once here, before the page can be shown; showing and hiding then only
    // switch the button and its connection.
    explicit ButtonPage(QWizard::WizardButton pick, bool keep = false)
        : buttons(this)
        , pickButton(pick)
        , keepConnection(keep)
    {
        buttons.setHandler(pick, [this] { ++clicks; });
    }
    // QWizard shows and hides its pages as it moves between them, so this override sees each page
    // change without the wizard knowing about PageButtons. With keepConnection set, the handler
    // goes on serving after the page is hidden.
    void setVisible(bool visible) override
    {
        QWizardPage::setVisible(visible);
        if (visible)
            buttons.show({{pickButton, QStringLiteral("Pick")}});
        else
            buttons.hide({pickButton}, keepConnection);
    }
    PageButtons buttons;
    QWizard::WizardButton pickButton;
    bool keepConnection;
    int clicks = 0;
};

// Emits the wizard's signal directly instead of pressing a button, so a click can also be sent for
// a button that is not on offer. That is how the tests prove that a hidden page does not react.
void clickCustom(QWizard &wizard, QWizard::WizardButton which)
{
    emit wizard.customButtonClicked(int(which));
}

} // namespace

// Qt Test runs each private slot as a test of its own, in the order of declaration. Q_OBJECT in a
// .cpp file needs the moc include at the end.
class TestProcedureLayer : public QObject
{
    Q_OBJECT

private slots:
    void customButtonsBelongToTheShownPageOnly()
    {
        QWizard wizard;
        // Made with new because setPage hands the page to the wizard, which deletes it.
        auto *first = new ButtonPage(QWizard::CustomButton2);
        auto *second = new ButtonPage(QWizard::CustomButton3);
        wizard.setPage(0, first);
        wizard.setPage(1, second);
        // Showing the wizard starts it at the lowest page id, 0, and this first showing is what
        // sets up the button.
        wizard.show();
        QVERIFY(wizard.testOption(QWizard::HaveCustomButton2));
        QVERIFY(!wizard.testOption(QWizard::HaveCustomButton1));
        QVERIFY(!wizard.testOption(QWizard::HaveCustomButton3));
        QCOMPARE(wizard.buttonText(QWizard::CustomButton2), QStringLiteral("Pick"));

        clickCustom(wizard, QWizard::CustomButton3);   // another button's value
        QCOMPARE(first->clicks, 0);
        clickCustom(wizard, QWizard::CustomButton2);
        QCOMPARE(first->clicks, 1);

        // Hides the first page and shows the second, so one button option must go off as the other
        // comes on.
        wizard.next();
        QVERIFY(!wizard.testOption(QWizard::HaveCustomButton2));
        QVERIFY(wizard.testOption(QWizard::HaveCustomButton3));
        clickCustom(wizard, QWizard::CustomButton2);   // the first page is hidden
        QCOMPARE(first->clicks, 1);

        // Back and forth: still one connection each, one click runs the handler once.
        wizard.back();
        wizard.next();
        wizard.back();
        // The first page has now been shown three times. Had each showing left a connection
        // behind, this click would take the count from 1 to 4 instead of 2.
        clickCustom(wizard, QWizard::CustomButton2);
        QCOMPARE(first->clicks, 2);
    }

    void aKeptConnectionServesWhileAnotherPageShows()
    {
        QWizard wizard;
        auto *first = new ButtonPage(QWizard::CustomButton2, true);
        // The constructor has already set a handler for this button. The count of 1 after one
        // click shows that this one replaces it and does not run beside it.
        first->buttons.setHandler(QWizard::CustomButton2, [first] { ++first->clicks; }, false);
        wizard.setPage(0, first);
        wizard.setPage(1, new QWizardPage);
        wizard.show();
        // The page shown now has no custom button of its own, so only the kept connection can
        // answer the next click.
        wizard.next();
        clickCustom(wizard, QWizard::CustomButton2);
        QCOMPARE(first->clicks, 1);
        wizard.back();
        clickCustom(wizard, QWizard::CustomButton2);
        QCOMPARE(first->clicks, 2);   // shown again: no second connection
    }

    void completionFieldHoldsThePageUntilDone()
    {
        QWizard wizard;
        auto *page = new QWizardPage;
        auto *edit = new QLineEdit(page);
        // Declared after the wizard, so it is destroyed first, while the page and the edit it was
        // given still exist.
        CompletionField field(page, edit, QStringLiteral("measuredone"));
        wizard.setPage(0, page);
        wizard.setPage(1, new QWizardPage);
        field.registerField();
        field.registerField();   // a later entry registers nothing more
        wizard.show();
        QVERIFY(!wizard.button(QWizard::NextButton)->isEnabled());
        // Completing does two things: it marks the field done and moves the wizard on. The test
        // never calls next(), yet page 1 is current afterwards.
        field.complete();
        QCOMPARE(wizard.currentId(), 1);
        QVERIFY(field.isDone());
    }

    void unpackFollowsTheCellOrderOfTheMask()
    {
        // ADM distance (22) comes before ADM intensity (21); fields not in the mask stay.
        const GDATCAP_TYPE cells[5] = {{1.0f}, {2.0f}, {3.0f}, {4.0f}, {5.0f}};
        REALTIME_INFO out;
        // A marker value: y is not in the mask, so unpack must leave it as it is.
        out.y = -7.0f;
        // Bits 2, 4 and 13 take cells 0 to 2, giving azimuth 1, distance 2 and x 3. Then bit 22
        // takes cell 3 and bit 21 takes cell 4; in plain bit order the two ADM values would be
        // swapped.
        TriggeredCapture::unpack(cells, TCKDATAMASK((1u << 2) | (1u << 4) | (1u << 13) | (1u << 21) | (1u << 22)), out);
        QCOMPARE(out.azimuth, 1.0f);
        QCOMPARE(out.distance, 2.0f);
        QCOMPARE(out.x, 3.0f);
        QCOMPARE(out.admDistance, 4.0f);
        QCOMPARE(out.admIntensity, 5.0f);
        QCOMPARE(out.y, -7.0f);
    }

    void captureCountsAndUnpacksTriggeredRecords()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        QVERIFY(host.simulator().loadScenario(QStringLiteral("polar 10 0 2000\npolar 40 5 3000\n")));
        TriggeredCapture capture;
        // The mask has bits 2 to 4 and 13 to 15 set, so a record has six cells; the last argument
        // is the number of triggers the capture is armed for.
        QVERIFY(capture.arm(host.device(), TCKDATAMASK(0xE01C), 2));
        QVERIFY(capture.hasBuffer());
        REALTIME_INFO record;
        QVERIFY(!capture.record(0, record));   // nothing captured yet

        QVERIFY(capture.trigger(host.device()));   // in the nest
        // The count is refreshed inside the condition, so that each check sees what the device has
        // captured by then.
        host.advanceUntil([&] { capture.updateCount(host.device()); return capture.captured() == 1; });
        QVERIFY(capture.trigger(host.device()));   // at the first rest position
        QVERIFY(host.advanceUntil([&] { capture.updateCount(host.device()); return capture.captured() == 2; }));
        // Hooked in only now, so that the single text counted below comes from the refused
        // trigger.
        DeviceMessages messages;
        QVERIFY(!capture.trigger(host.device()));   // beyond the armed count: refused, shown
        QCOMPARE(messages.texts.size(), 1);
        // Leaves time for a third record to come in if the refused trigger had started one after
        // all.
        host.advance(2000);
        capture.updateCount(host.device());
        QCOMPARE(capture.captured(), 2u);

        // Indexes start at 0: record 0 was taken in the nest, record 1 at the scenario's first
        // line (azimuth 10, distance 2000), and 2 is past the end.
        QVERIFY(capture.record(1, record));
        QVERIFY(qAbs(record.azimuth - 10.0f) < 0.01f);
        QVERIFY(qAbs(record.distance - 2000.0f) < 0.05f);
        // The coordinates start at the tracker, so their length must agree with the measured
        // distance.
        QVERIFY(qAbs(std::hypot(record.x, record.y, record.z) - record.distance) < 0.05f);
        QVERIFY(!capture.record(2, record));
    }

    // Each trigger's record is handed out once it is in, with its beam flags: a record whose
    // averaging saw the beam leave has no valid distance; one that never comes ends the wait.
    void arrivalHandsOutEachTriggersRecordWithItsBeamFlags()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        host.simulator().setScriptedOperator(false);
        TriggeredCapture capture;
        QVERIFY(capture.arm(host.device(), TCKDATAMASK(0xE01C), 3));
        REALTIME_INFO record;
        // One polling step in the order the capture needs: first fetch the device's count, then
        // ask whether the awaited record is in.
        const auto arrived = [&] {
            capture.updateCount(host.device());
            return capture.arrival(record);
        };
        QCOMPARE(arrived(), TriggeredCapture::Arrival::None);   // nothing triggered
        QVERIFY(capture.trigger(host.device()));
        QVERIFY(capture.waiting());
        TriggeredCapture::Arrival first = TriggeredCapture::Arrival::None;
        // The result is stored from within the condition, because the call that hands out the
        // record also ends the wait; it is not asked for a second time.
        QVERIFY(host.advanceUntil([&] { return (first = arrived()) != TriggeredCapture::Arrival::None; }, 200, 10));
        QCOMPARE(first, TriggeredCapture::Arrival::Taken);
        QVERIFY(RealtimeRecord::validDistance(record) && record.distance > 0.0f);
        QVERIFY(!capture.waiting());

        QVERIFY(capture.trigger(host.device()));
        // Scheduled after the trigger, so that the beam goes while this record is still being
        // averaged. The record still arrives, but as NoBeam and with at least one flag set.
        host.simulator().scheduleBeamBreak(300);
        TriggeredCapture::Arrival second = TriggeredCapture::Arrival::None;
        QVERIFY(host.advanceUntil([&] { return (second = arrived()) != TriggeredCapture::Arrival::None; }, 200, 10));
        QCOMPARE(second, TriggeredCapture::Arrival::NoBeam);
        QVERIFY(record.distanceError || record.pathError);

        // The beam has to be back before the third trigger, so that its record is missing because
        // of the stopped measurement and nothing else.
        host.simulator().restoreBeam();
        host.advance(100);
        QVERIFY(capture.trigger(host.device()));
        host.device()->stopMeasure();   // the record will never come
        TriggeredCapture::Arrival third = TriggeredCapture::Arrival::None;
        // No time is advanced here: the limit counts calls of arrival, so kArrivalLimit calls are
        // enough to give up on the record.
        for (unsigned call = 0; call < TriggeredCapture::kArrivalLimit && third == TriggeredCapture::Arrival::None; ++call)
            third = arrived();
        QCOMPARE(third, TriggeredCapture::Arrival::Missing);
        QVERIFY(!capture.waiting());
    }

    void failedArmingLeavesNoBufferAndAPickShowsTheTriggerMessage()
    {
        FakeProcedureHost host;   // not connected: the device refuses
        DeviceMessages messages;
        TriggeredCapture capture;
        // A refused arming shows one message and keeps no buffer. The trigger after it shows a
        // second one, and updateCount and record must cope with the absent buffer.
        QVERIFY(!capture.arm(host.device(), TCKDATAMASK(0xE01C), 6));
        QVERIFY(!capture.hasBuffer());
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY(!capture.trigger(host.device()));
        QCOMPARE(messages.texts.size(), 2);
        capture.updateCount(host.device());
        REALTIME_INFO record;
        QVERIFY(!capture.record(0, record));
    }

    void taskWatchEndsOnItsSuccessReportOrTimesOut()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        DeviceTaskWatch watch(&host, DeviceTaskWatch::kBackSightCheckTask, 3);
        int done = 0, timedOut = 0;
        watch.onDone = [&] { ++done; };
        watch.onTimedOut = [&] { ++timedOut; };

        // start runs the given callable and passes its code through. Only 0 counts as started;
        // 1234 stands for any refusal.
        QCOMPARE(watch.start([] { return 1234; }), 1234);   // a refused start leaves it idle
        QVERIFY(!watch.running());

        QCOMPARE(watch.start([] { return 0; }), 0);
        TASK_RESULT report;
        report.taskCode = ORV_TASK_HOME;
        report.success = true;
        // The checks rely on the report being handled before emit returns, which also lets the
        // same local report be altered and sent again.
        emit host.taskReports()->taskReport(&report);   // another task's report
        report.taskCode = DeviceTaskWatch::kBackSightCheckTask;
        report.success = false;
        emit host.taskReports()->taskReport(&report);   // a failed one
        // No onFailed is set on this watch, so a failed report of its own task does not end it
        // either.
        QVERIFY(watch.running());
        report.success = true;
        emit host.taskReports()->taskReport(&report);
        QCOMPARE(done, 1);
        QVERIFY(!watch.running());

        // The same watch can be started again after it ended. With a limit of 3, ticks 1 to 3
        // return false and the fourth returns true.
        QCOMPARE(watch.start([] { return 0; }), 0);
        for (int tick = 0; tick < 3; ++tick)
            QVERIFY(!watch.tick());
        QVERIFY(watch.tick());   // more than the limit
        QCOMPARE(timedOut, 1);
        QVERIFY(watch.timedOut());
        QVERIFY(!watch.running());
        // Timing out also aborts the task on the device, as the simulator's call log shows.
        QVERIFY(host.simulator().callLog().filter(QStringLiteral("AbortTask")).size() >= 1);
    }

    void taskWatchThatListensForFailuresEndsOnAFailedReport()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        DeviceTaskWatch watch(&host, DeviceTaskWatch::kBackSightCheckTask, 3);
        int done = 0;
        QList<int> failures;
        watch.onDone = [&] { ++done; };
        // Setting this callback is what makes a failed report an end; without it the watch would
        // go on waiting for a success.
        watch.onFailed = [&](int error) { failures << error; };
        QCOMPARE(watch.start([] { return 0; }), 0);
        TASK_RESULT report;
        report.taskCode = DeviceTaskWatch::kBackSightCheckTask;
        report.success = false;
        report.errorCode = ORV_ERR_TASK_ABORTED;
        emit host.taskReports()->taskReport(&report);
        QCOMPARE(failures, QList<int>{int(ORV_ERR_TASK_ABORTED)});
        QVERIFY(!watch.running());
        // The watch is idle by now, so the same report sent again must reach neither callback.
        emit host.taskReports()->taskReport(&report);   // no second end
        QCOMPARE(failures.size(), 1);
        QCOMPARE(done, 0);
    }

    void logWritersWriteNothingWithoutALog()
    {
        // The log belongs to the whole process, so one left open by an earlier test has to be let
        // go first.
        LogFile::release();
        QVERIFY(!ProcedureLog::line(QStringLiteral("lost")));
        // Without a log the head is refused even with a null device, so here no device is needed.
        QVERIFY(!ProcedureLog::head(QStringLiteral("Birdbath Calibration at: "), nullptr, 2));
    }

    void logHeadCarriesFirmwareAndWeather()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        QVERIFY(LogFile::open("head.log"));
        QVERIFY(ProcedureLog::head(QStringLiteral("Birdbath Calibration at: "), host.device(), 2));
        // Released before the file is read back, which also keeps later tests from writing into
        // it.
        LogFile::release();
        QFile file(QStringLiteral("head.log"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        QVERIFY(lines.at(0).startsWith(QStringLiteral("Birdbath Calibration at: ")));
        // Compared whole, so a carriage return left over from the split at the newline would fail
        // here.
        QCOMPARE(lines.at(1), QStringLiteral("Firmware version used : 5.12"));
        QVERIFY(lines.at(3).startsWith(QStringLiteral("Air Temperature-Centigrade : 20.")));
        // split keeps empty pieces, so empty entries 5 and 6 mean that at least one blank line
        // follows the fifth line.
        QCOMPARE(lines.mid(5, 2), QStringList({QString(), QString()}));
    }

    void reportFragmentFrameAndEscapedUserText()
    {
        // A fixed time with one-digit parts: 14:07:09 must come out as 2:7:9 pm, on the 12-hour
        // clock and without leading zeros.
        const QDateTime when(QDate(2026, 10, 12), QTime(14, 7, 9));
        ReportFragment fragment(QStringLiteral("<b>T</b>"), when);
        fragment.add(ReportFragment::tableOpen() + ReportFragment::labelledRow(QStringLiteral("L"), QStringLiteral("V")));
        // User text is escaped, so its tags show as typed, while the title given to the
        // constructor goes in as markup.
        fragment.add(ReportFragment::userText(QStringLiteral("<i>a & b</i>")));
        memFile report;
        fragment.appendTo(&report);
        QVERIFY(report.text.startsWith(QStringLiteral("\r\n<b>T</b>\r\n\r\n<html><body><b>Done at : </b>2:7:9 pm on ")));
        // The heading's html block is closed before the first added piece opens its own.
        QVERIFY(report.text.contains(QStringLiteral("</body></html><html><body><table border=\"1\"><tr><th>L</th><td>V</td></tr>")));
        QVERIFY(report.text.endsWith(QStringLiteral("&lt;i&gt;a &amp; b&lt;/i&gt;\r\n")));
    }
};

// Creates the QApplication that the wizards need; widgets cannot be built without one.
QTEST_MAIN(TestProcedureLayer)
#include "tst_procedurelayer.moc"
