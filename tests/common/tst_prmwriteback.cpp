// The one way calibration values reach the tracker's PRM file: every call checked, what went
// through taken back on a failure, the failure shown once, nothing written unless the upload
// succeeded.

#include "AdmFinishWrite.h"
#include "AtcCoefficientsWrite.h"
#include "FakeProcedureHost.h"
#include "GeometryCorrectionWrite.h"
#include "LogFile.h"
#include "MessageBox.h"
#include "PidGainsWrite.h"
#include "PrmWriteBack.h"
#include "ProvisionalValues.h"

#include <orvinterface/CDevController.h>

#include <QFile>
#include <QScopeGuard>
#include <QTextStream>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

QByteArray prmFile(FakeProcedureHost &host)
{
    QFile file(host.simulator().prmFilePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int shownDeviceMessages(FakeProcedureHost &host)
{
    return host.callCount(QStringLiteral("DisplayORVErrorMessage"));
}

// A writer's updates, where the tracker holds the values they change, and those values once
// written (the geometric corrections add to what the tracker holds).
struct Writer
{
    std::function<QList<PrmWriteBack::Update>(FakeProcedureHost &)> updates;
    std::function<QList<double>(FakeProcedureHost &)> inForce;
    std::function<QList<double>(const QList<double> &before)> written;
};

// The PRM store keeps doubles; a correction added and taken back may differ in the last bits.
bool same(const QList<double> &a, const QList<double> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (std::fabs(a.at(i) - b.at(i)) > 1e-9 * std::max(1.0, std::fabs(a.at(i))))
            return false;
    }
    return true;
}

QList<double> prmValues(FakeProcedureHost &host, const QStringList &keys)
{
    QList<double> values;
    for (const QString &key : keys)
        values << host.simulator().prmValue(key);   // a compensation not written yet is 0
    return values;
}

QStringList numbered(const char *key, int first, int count)
{
    QStringList keys;
    for (int i = first; i < first + count; ++i)
        keys << QLatin1String(key) + QString::number(i);
    return keys;
}

std::function<QList<double>(const QList<double> &)> replacedBy(const QList<double> &next)
{
    return [next](const QList<double> &) { return next; };
}

std::function<QList<double>(const QList<double> &)> addedTo(const QList<double> &corrections)
{
    return [corrections](const QList<double> &before) {
        QList<double> after = before;
        for (int i = 0; i < after.size(); ++i)
            after[i] += corrections.at(i);
        return after;
    };
}

Writer admFinish()
{
    static const float next[4] = {0.02f, 3e-5f, 1.0f, 0.4f};
    return {[](FakeProcedureHost &host) {
                AdmUserParams before;
                for (int i = 0; i < 4; ++i)
                    before.value[i] = host.simulator().admUserParam(i);
                return AdmFinishWrite::updates(before, [](CDevController &controller) {
                    return controller.updateAdmUserParam(next);
                });
            },
            [](FakeProcedureHost &host) {
                QList<double> values;
                for (int i = 0; i < 4; ++i)
                    values << host.simulator().admUserParam(i);
                return values;
            },
            replacedBy({next[0], next[1], next[2], next[3]})};
}

Writer atcUpdate()
{
    AtcCoefficientsWrite::Coefficients next;
    next.t0 = 27.5f;
    next.first[0] = 20.0f;
    next.first[1] = 0.5f;
    next.second[0] = 0.011f;
    next.second[1] = 0.022f;
    return {[next](FakeProcedureHost &) { return QList<PrmWriteBack::Update>{AtcCoefficientsWrite::update(next)}; },
            [](FakeProcedureHost &host) {
                return prmValues(host, QStringList{QStringLiteral("ATC.T0")} + numbered("ATC.First", 0, 2) +
                                           numbered("ATC.Second", 0, 2));
            },
            replacedBy({next.t0, next.first[0], next.first[1], next.second[0], next.second[1]})};
}

constexpr int kServoAzimuth = 1;

Writer pidGains()
{
    const PIDBLK next(321.0f, 1.5f, 2.5f, 0.75f);
    return {[next](FakeProcedureHost &) { return QList<PrmWriteBack::Update>{PidGainsWrite::update(kServoAzimuth, next)}; },
            [](FakeProcedureHost &host) {
                const PIDBLK block = host.simulator().pidBlock(kServoAzimuth);
                return QList<double>{block.proportional, block.integral, block.derivative, block.windup};
            },
            replacedBy({next.proportional, next.integral, next.derivative, next.windup})};
}

// Corrections of two of the three sizes; the tracker takes a correction off the distance.
Writer birdbath()
{
    return {[](FakeProcedureHost &) {
                return GeometryCorrectionWrite::birdbath(20.5f, 0, {{0, 0.05f}, {2, -0.03f}});
            },
            [](FakeProcedureHost &host) { return prmValues(host, numbered("BirdBath.Distance", 0, 3)); },
            addedTo({-double(0.05f), 0.0, double(0.03f)})};
}

Writer fullQvc()
{
    static const float values[14] = {0.001f, 0.002f, -0.003f, 0.0004f, -0.0005f, 0.006f, 1, 2, 3, 4, 5, 6, 7, 8};
    return {[](FakeProcedureHost &) { return QList<PrmWriteBack::Update>{GeometryCorrectionWrite::qvc(values)}; },
            [](FakeProcedureHost &host) { return prmValues(host, numbered("QVC.Param", 0, 6)); },
            addedTo({values[0], values[1], values[2], values[3], values[4], values[5]})};
}

Writer onePointQvc()
{
    static const float deviations[2] = {0.0007f, -0.0008f};
    return {[](FakeProcedureHost &) {
                return QList<PrmWriteBack::Update>{GeometryCorrectionWrite::onePointQvc(deviations)};
            },
            [](FakeProcedureHost &host) { return prmValues(host, numbered("QVC.Param", 3, 2)); },
            addedTo({deviations[0], deviations[1]})};
}

// The writers of the tables, in the order of their rows.
Writer writerAt(int index)
{
    return QList<Writer>{birdbath(), fullQvc(), onePointQvc(), admFinish(), atcUpdate(), pidGains()}.at(index);
}

} // namespace

class TestPrmWriteBack : public QObject
{
    Q_OBJECT

private slots:
    void stopsAtTheFirstFailureAndTakesBackWhatWentThrough()
    {
        struct Case
        {
            const char *name;
            int failingStep;   // 0, 1: that update fails; 2: all updates pass
            bool uploadFails;
            QStringList calls;
            bool written;
        };
        const Case cases[] = {
            {"all pass", 2, false, {"a", "b"}, true},
            {"second update fails", 1, false, {"a", "b!", "undo a"}, false},
            {"upload fails", 2, true, {"a", "b", "undo b", "undo a"}, false},
        };
        for (const Case &c : cases) {
            FakeProcedureHost host;
            QVERIFY(host.connectAndHome());
            QStringList calls;
            auto update = [&](const QString &name, int step) {
                return PrmWriteBack::Update{[&, name, step](CDevController &) {
                                                const bool fails = step == c.failingStep;
                                                calls << (fails ? name + QLatin1Char('!') : name);
                                                return fails ? int(ORV_ERR_INVALID_ARGUMENT) : 0;
                                            },
                                            [&, name](CDevController &) {
                                                calls << QStringLiteral("undo ") + name;
                                                return 0;
                                            }};
            };
            if (c.uploadFails)
                host.device()->DisConnect();   // the upload then fails
            PrmWriteBack writeBack(&host);
            QCOMPARE(writeBack.run({update(QStringLiteral("a"), 0), update(QStringLiteral("b"), 1)}), c.written);
            QCOMPARE(calls, c.calls);
            QCOMPARE(shownDeviceMessages(host), c.written ? 0 : 1);
            QVERIFY2(!host.waitDialogVisible, c.name);
        }
    }

    void neverAppliesACorrectionTwiceAfterAFailedUndo()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        MessageBox::clearShown();
        QStringList calls;
        const PrmWriteBack::Update update{[&](CDevController &) {
                                              calls << QStringLiteral("a");
                                              return 0;
                                          },
                                          [&](CDevController &) {
                                              calls << QStringLiteral("undo a!");
                                              return int(ORV_ERR_NOT_CONNECTED);
                                          }};
        PrmWriteBack writeBack(&host);
        host.simulator().failNextPrmUpload(ORV_ERR_PRM_WRITE);
        QVERIFY(!writeBack.run({update}));
        QCOMPARE(calls, QStringList({QStringLiteral("a"), QStringLiteral("undo a!")}));
        // The user learns that the tracker keeps the correction that could not be taken back.
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::lastText().contains(QStringLiteral("now holds")));
        QVERIFY(!host.waitDialogVisible);

        // The next attempt stores what the tracker holds instead of adding the correction again.
        QVERIFY(writeBack.run({update}));
        QCOMPARE(calls, QStringList({QStringLiteral("a"), QStringLiteral("undo a!")}));
        QCOMPARE(host.simulator().callLog().filter(QStringLiteral("uploadPRMFile(")).size(), 2);
    }

    // A procedure's write tells its failure in one box: the cause (the procedure's own for the
    // failed call and whether it was the upload, else the device library's text), that the result
    // was not written and the buttons that write again and give it up; the device library's own
    // message is not shown besides. A window that writes within its own run shows no wait window.
    void aProcedureTellsItsFailureInOneBox()
    {
        struct Case
        {
            const char *name;
            bool updateFails;
            bool waitWindow;
            bool ownCause;
            const char *cause;
        };
        const Case cases[] = {
            {"update refused, own cause", true, true, true, "Writing the values failed."},
            {"upload refused, own cause", false, false, true, "Writing the values failed."},
            {"upload refused, the tracker's cause", false, true, false,
             "The parameter file could not be written to the tracker."},
        };
        for (const Case &c : cases) {
            FakeProcedureHost host;
            QVERIFY(host.connectAndHome());
            MessageBox::clearShown();
            host.simulator().failNextPrmUpload(ORV_ERR_PRM_WRITE);
            bool waitWindowDuringUpdate = !c.waitWindow;
            const PrmWriteBack::Update update{[&](CDevController &) {
                                                  waitWindowDuringUpdate = host.waitDialogVisible;
                                                  return c.updateFails ? int(ORV_ERR_BEAM_BROKEN) : 0;
                                              },
                                              {}};
            PrmWriteBack writeBack(&host);
            writeBack.setWaitWindowShown(c.waitWindow);
            writeBack.setProcedure({QStringLiteral("Test Procedure"), QStringLiteral("Write"), QStringLiteral("Drop")}, nullptr);
            using Report = QPair<int, bool>;
            QList<Report> reports;
            if (c.ownCause) {
                writeBack.setFailureCause([&](int result, bool atUpload) {
                    reports << Report(result, atUpload);
                    return QString::fromLatin1(c.cause);
                });
            }
            QVERIFY2(!writeBack.run({update}), c.name);
            if (c.ownCause) {
                const Report expected(c.updateFails ? ORV_ERR_BEAM_BROKEN : ORV_ERR_PRM_WRITE, !c.updateFails);
                QCOMPARE(reports, QList<Report>{expected});
            }
            QCOMPARE(MessageBox::shown().size(), 1);
            const QString advice = QStringLiteral(" The result was not written. Press Write to try again, or Drop to "
                                                  "discard it.");
            QCOMPARE(MessageBox::lastText(), QString::fromLatin1(c.cause) + advice);
            QCOMPARE(shownDeviceMessages(host), 0);
            QCOMPARE(waitWindowDuringUpdate, c.waitWindow);
            QVERIFY(!host.waitDialogVisible);
        }
        // Without a host every call fails as with no tracker connected.
        QVERIFY(!PrmWriteBack(nullptr).run({}));
    }

    // The tracker log says what a procedure's write did not store: after the lines the procedure
    // wrote for it, one line for each refused write (the tracker's refusal, the upload, another
    // procedure's hold) with its cause, and one when a later write stores the values after all. A
    // write that goes through at once, and a write of no procedure, add nothing.
    void theTrackerLogSaysWhatWasNotStored()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        QVERIFY(LogFile::open("1.log"));
        const auto closeLog = qScopeGuard([] { LogFile::release(); });
        const auto lines = [] {
            QFile file(QStringLiteral("1.log"));
            return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'),
                                                                                          Qt::SkipEmptyParts)
                                                  : QStringList();
        };
        const Writer w = atcUpdate();
        PrmWriteBack writeBack(&host);
        writeBack.setProcedure({QStringLiteral("Test Procedure"), QStringLiteral("Write"), QStringLiteral("Drop")}, nullptr);
        const PrmWriteBack::Update logged{[](CDevController &) {
                                              *LogFile::stream() << "the procedure's line" << Qt::endl;
                                              return 0;
                                          },
                                          {}};
        const QString notStored = QStringLiteral("Test Procedure: not stored in the PRM file: ");
        const QString stored = QStringLiteral("Test Procedure: stored in the PRM file.");

        QVERIFY(writeBack.run(QList<PrmWriteBack::Update>{logged} + w.updates(host)));
        QCOMPARE(lines(), QStringList{QStringLiteral("the procedure's line")});

        const PrmWriteBack::Update refused{[](CDevController &) { return int(ORV_ERR_BEAM_BROKEN); }, {}};
        QVERIFY(!writeBack.run(QList<PrmWriteBack::Update>{logged, refused}));
        host.simulator().failNextPrmUpload(ORV_ERR_PRM_WRITE);
        QVERIFY(!writeBack.run(QList<PrmWriteBack::Update>{logged} + w.updates(host)));
        ProvisionalValues adm(QStringLiteral("ADM Calibration"));
        adm.hold(host.device(), {});
        QVERIFY(!writeBack.run(w.updates(host)));
        adm.release();
        QVERIFY(writeBack.run(QList<PrmWriteBack::Update>{logged} + w.updates(host)));
        QVERIFY(writeBack.run(w.updates(host)));
        QVERIFY(!PrmWriteBack(&host).run(QList<PrmWriteBack::Update>{refused}));

        const QStringList said = lines();
        QCOMPARE(said.size(), 8);
        const QString line = QStringLiteral("the procedure's line");
        QCOMPARE(said.at(1), line);
        QVERIFY2(said.at(2).startsWith(notStored + QStringLiteral("The laser beam is broken.")), qPrintable(said.at(2)));
        QCOMPARE(said.at(3), line);
        QCOMPARE(said.at(4), notStored + QStringLiteral("The parameter file could not be written to the tracker."));
        const QString held = notStored + QStringLiteral("The PRM file was not written: the ADM Calibration is open");
        QVERIFY2(said.at(5).startsWith(held), qPrintable(said.at(5)));
        QCOMPARE(said.at(6), line);
        QCOMPARE(said.at(7), stored);
    }

    // Gains that could not be read first are still written (a tool puts back known gains so), but
    // a refused upload then cannot take them back, and says so.
    void valuesThatCouldNotBeReadAreWrittenButNotTakenBack()
    {
        const Writer w = pidGains();
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        MessageBox::clearShown();
        host.simulator().failNextRead(ORV_ERR_BEAM_BROKEN);
        host.simulator().failNextPrmUpload(ORV_ERR_PRM_WRITE);
        PrmWriteBack writeBack(&host);
        const QList<double> before = w.inForce(host);
        QVERIFY(!writeBack.run(w.updates(host)));
        QVERIFY(same(w.inForce(host), w.written(before)));
        QCOMPARE(writeBack.heldOnTracker(), 1);
        QVERIFY(MessageBox::lastText().contains(QStringLiteral("now holds")));
    }

    // Every procedure's updates, then one that is refused: what the procedure's updates did is
    // taken back; then the upload refused: the same. The values in force and the PRM file stay as
    // they were and the failure shows once each time. Then the write goes through.
    void everyWriterTakesBackARefusedWriteAndWritesOnRetry_data()
    {
        QTest::addColumn<int>("writer");
        const char *const names[] = {"birdbath", "full QVC", "one-point QVC", "ADM calibration",
                                     "temperature compensation", "PID calibration and tuning"};
        for (int i = 0; i < 6; ++i)
            QTest::newRow(names[i]) << i;
    }

    void everyWriterTakesBackARefusedWriteAndWritesOnRetry()
    {
        QFETCH(int, writer);
        const Writer w = writerAt(writer);
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        const QByteArray prmBefore = prmFile(host);
        const QList<double> before = w.inForce(host);
        QVERIFY(!same(before, w.written(before)));
        PrmWriteBack writeBack(&host);

        const PrmWriteBack::Update refused{[](CDevController &) { return int(ORV_ERR_BEAM_BROKEN); }, {}};
        QVERIFY(!writeBack.run(w.updates(host) << refused));
        QCOMPARE(writeBack.failure(), int(ORV_ERR_BEAM_BROKEN));
        QVERIFY(same(w.inForce(host), before));
        QCOMPARE(prmFile(host), prmBefore);
        QCOMPARE(shownDeviceMessages(host), 1);

        host.simulator().failNextPrmUpload(ORV_ERR_PRM_WRITE);
        QVERIFY(!writeBack.run(w.updates(host)));
        QCOMPARE(writeBack.failure(), int(ORV_ERR_PRM_WRITE));
        QVERIFY(same(w.inForce(host), before));
        QCOMPARE(prmFile(host), prmBefore);
        QCOMPARE(shownDeviceMessages(host), 2);
        QCOMPARE(writeBack.heldOnTracker(), 0);

        QVERIFY(writeBack.run(w.updates(host)));
        QVERIFY(same(w.inForce(host), w.written(before)));
        QVERIFY(prmFile(host) != prmBefore);
        QCOMPARE(shownDeviceMessages(host), 2);
    }

    // Another procedure has values in force for its own run only (an open ADM calibration's
    // zeroed correction): the upload would store them, so no writer may run until they are put
    // back; the procedure that holds them writes its own result.
    void provisionalValuesOfAnotherProcedureHoldEveryWriterBack_data()
    {
        everyWriterTakesBackARefusedWriteAndWritesOnRetry_data();
    }

    void provisionalValuesOfAnotherProcedureHoldEveryWriterBack()
    {
        QFETCH(int, writer);
        const Writer w = writerAt(writer);
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        const QByteArray prmBefore = prmFile(host);
        const QList<double> before = w.inForce(host);
        ProvisionalValues adm(QStringLiteral("ADM Calibration"));
        adm.hold(host.device(), {});
        MessageBox::clearShown();
        host.simulator().clearCallLog();

        PrmWriteBack writeBack(&host);
        QVERIFY(!writeBack.run(w.updates(host)));
        QCOMPARE(writeBack.failure(), PrmWriteBack::kRefusedForProvisionalValues);
        QVERIFY(same(w.inForce(host), before));
        QCOMPARE(prmFile(host), prmBefore);
        QCOMPARE(host.callCount(QStringLiteral("uploadPRMFile")), 0);
        QCOMPARE(MessageBox::shown().size(), 1);
        QVERIFY(MessageBox::lastText().contains(QStringLiteral("the ADM Calibration is open")));
        QVERIFY(!host.waitDialogVisible);

        // The holder's own write goes through; once the values are put back, anyone's does.
        PrmWriteBack holdersWrite(&host);
        holdersWrite.setOwnProvisionalValues(&adm);
        QVERIFY(holdersWrite.run(w.updates(host)));
        adm.release();
        QVERIFY(writeBack.run(w.updates(host)));
        QCOMPARE(MessageBox::shown().size(), 1);
    }

    void aConnectionEndsOnlyHoldsWhoseValuesAreReadGone_data()
    {
        QTest::addColumn<int>("refusals");       // reads refused before the tracker answers
        QTest::addColumn<bool>("provisional");   // the read finds the provisional values in force
        QTest::addColumn<bool>("inItsRun");      // the procedure is still in its run
        QTest::addColumn<bool>("ends");
        QTest::addColumn<int>("reads");
        QTest::newRow("read gone") << 0 << false << false << true << 1;
        QTest::newRow("read still in force") << 0 << true << false << false << 1;
        QTest::newRow("read refused once, gone") << 1 << false << false << true << 2;
        QTest::newRow("read refused twice") << 2 << false << false << false << 2;
        QTest::newRow("procedure in its run") << 0 << false << true << false << 0;
    }

    // A tracker without a PRM file keeps its values on a connection: a hold that a closed procedure
    // left ends only where a read finds them gone, and otherwise says what is in force. A refused
    // read is tried again once, as after a put-back.
    void aConnectionEndsOnlyHoldsWhoseValuesAreReadGone()
    {
        QFETCH(int, refusals);
        QFETCH(bool, provisional);
        QFETCH(bool, inItsRun);
        QFETCH(bool, ends);
        QFETCH(int, reads);
        FakeProcedureHost host;
        int readsMade = 0;
        ProvisionalValues adm(QStringLiteral("ADM Calibration"));
        adm.hold(host.device(), [&] {
            const int result = readsMade++ < refusals ? int(ORV_ERR_TIMEOUT) : int(ORV_OK);
            return ProvisionalValues::Reading{result, provisional, QStringLiteral("B = 0 mm, A = 0")};
        });
        if (!inItsRun) {
            adm.putBackFailed(QStringLiteral("B = 0 mm, A = 0"));
            adm.abandon();
        }
        const QList<ProvisionalValues::Standing> staying = ProvisionalValues::trackerConnected(host.device());
        QCOMPARE(ProvisionalValues::standingOn(host.device()).isEmpty(), ends);
        QCOMPARE(readsMade, reads);
        QCOMPARE(staying.size(), ends || inItsRun ? 0 : 1);
        if (staying.isEmpty())
            return;
        const bool unread = refusals >= reads;
        QCOMPARE(staying.first().valuesInForce, unread ? QStringLiteral("values that could not be read")
                                                       : QStringLiteral("B = 0 mm, A = 0"));
        QCOMPARE(staying.first().unreadResult, unread ? int(ORV_ERR_TIMEOUT) : int(ORV_OK));
        QCOMPARE(staying.first().keptByConnection, !unread);
    }

    // A hold stands on the tracker connection it was made on: another device writes.
    void provisionalValuesHoldOnlyTheirOwnDevice()
    {
        FakeProcedureHost holder;
        FakeProcedureHost other;
        QVERIFY(holder.connectAndHome());
        QVERIFY(other.connectAndHome());
        ProvisionalValues adm(QStringLiteral("ADM Calibration"));
        adm.hold(holder.device(), {});
        const Writer w = pidGains();
        QVERIFY(PrmWriteBack(&other).run(w.updates(other)));
        QVERIFY(!PrmWriteBack(&holder).run(w.updates(holder)));
    }
};

QTEST_MAIN(TestPrmWriteBack)
#include "tst_prmwriteback.moc"
