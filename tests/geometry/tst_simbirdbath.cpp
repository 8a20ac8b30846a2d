/*
 * Checks the simulated tracker from both ends: a test plants a state through the simulator
 * control, works on it through the device or a CDevController, and compares the outcome with the
 * simulator's own values. Each test connects and homes its own host first, since the calls that
 * follow need a ready device. Injected failures are aimed at chosen calls, and the tests follow
 * them with a call that succeeds to show that the failure does not stick.
 */
#include "FakeProcedureHost.h"

#include <orvinterface/CDevController.h>

#include <QFile>
#include <QtTest>

// The simulated tracker's birdbath calibration: each SMR size's distances carry the error of
// the birdbath distance it holds, which the calibration's update takes off and the upload keeps.
class TestSimBirdbath : public QObject
{
    Q_OBJECT

    static double liveDistanceAfterHome(FakeProcedureHost &host, int smrIndex)
    {
        // Homing starts a task, so the reading has to wait until no task runs. Noise is then
        // switched off, and stays off for this host, because the callers compare to within 1e-4.
        host.homeWithMode(smrIndex);
        host.advanceUntil([&] { return host.currentTask() == 0; });
        host.simulator().setNoiseEnabled(false);
        REALTIME_INFO info;
        host.device()->getRTData(info);
        return info.distance;
    }

private slots:
    void measuredDistancesCarryTheSizesOffsetUntilCorrected()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        host.simulator().setBirdbathOffset(1, 0.040);
        const double nest = orv::SimulatorControl::trueBirdbathDistance(1);
        QVERIFY(qAbs(liveDistanceAfterHome(host, 1) - (nest + 0.040)) < 1e-4);

        POLAR_REF home;
        // The home position must carry the same offset as the live distance, or the two would
        // disagree about the nest.
        QCOMPARE(host.device()->getHomePosition(home, 1), 0);
        QVERIFY(qAbs(home.distance - (nest + 0.040)) < 1e-4);
        // Index 3 names no SMR size and is refused.
        QCOMPARE(host.device()->getHomePosition(home, 3), int(ORV_ERR_INVALID_ARGUMENT));

        CDevController controller(host.device());
        // The correction is subtracted from the offset: 0.040 - 0.040 leaves 0, so the next live
        // distance is that of the nest itself.
        QCOMPARE(controller.updateBirdBathCalib(0.040f, 1), 0);
        QCOMPARE(controller.updateBirdBathCalibTemp(21.5f, 1), 0);
        QVERIFY(qAbs(host.simulator().birdbathOffset(1)) < 1e-6);
        QCOMPARE(host.simulator().birdbathTemperature(1), 21.5);
        QVERIFY(qAbs(liveDistanceAfterHome(host, 1) - nest) < 1e-4);
        QCOMPARE(controller.updateBirdBathCalib(std::nanf(""), 1), int(ORV_ERR_INVALID_ARGUMENT));
    }

    void theUploadKeepsTheCorrectionAndAFailedOneLeavesTheFile()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        CDevController controller(host.device());
        // The first upload gives the file a known content to compare with later.
        QCOMPARE(controller.uploadPRMFile(), 0);
        QFile file(host.simulator().prmFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray before = file.readAll();
        file.close();

        // Changes the value held by the tracker but not the file, so that a successful upload has
        // something new to write.
        QCOMPARE(controller.updateBirdBathCalib(0.012f, 0), 0);
        host.simulator().failNextPrmUpload(ORV_ERR_PRM_WRITE);
        QCOMPARE(controller.uploadPRMFile(), int(ORV_ERR_PRM_WRITE));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), before);
        file.close();

        // The injected failure was used up by the upload before, so this one goes through and the
        // file now holds the correction.
        QCOMPARE(controller.uploadPRMFile(), 0);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll() != before);
    }

    // A test can make the tracker refuse a correction, also only after one that goes through
    // (a write that passes and the undo of it that does not): a refused one changes nothing.
    void anInjectedRefusalOfTheCorrectionChangesNothing()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        CDevController controller(host.device());
        host.simulator().setBirdbathOffset(0, 0.012);
        // The last two arguments let one call pass and then refuse one. The offset goes from 0.012
        // to 0, stays 0 at the refusal, and returns to 0.012 with the third call, since 0 -
        // (-0.012) = 0.012.
        host.simulator().failNextCall(QStringLiteral("updateBirdBathCalib"), ORV_ERR_TIMEOUT, 1, 1);
        QCOMPARE(controller.updateBirdBathCalib(0.012f, 0), 0);
        QVERIFY(qAbs(host.simulator().birdbathOffset(0)) < 1e-6);
        QCOMPARE(controller.updateBirdBathCalib(-0.012f, 0), int(ORV_ERR_TIMEOUT));
        QVERIFY(qAbs(host.simulator().birdbathOffset(0)) < 1e-6);
        QCOMPARE(controller.updateBirdBathCalib(-0.012f, 0), 0);   // one refusal only
        QVERIFY(qAbs(host.simulator().birdbathOffset(0) - 0.012) < 1e-6);
    }

    void aPlacedScaleBarIsWalkedEndToEndByThePicks()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        host.simulator().setNoiseEnabled(false);
        // The ends lie at azimuths 0 and 90, both 2000 away, so the bar is the hypotenuse of a
        // right angle: 2000 times the root of 2, about 2828.43.
        const double length = host.simulator().placeScaleBar(0, 0, 2000, 90, 0, 2000);
        QVERIFY(qAbs(length - 2000 * std::sqrt(2.0)) < 1e-6);
        host.advance();
        REALTIME_INFO info;
        host.device()->getRTData(info);
        QVERIFY(qAbs(info.azimuth) < 1e-3);
        QVERIFY(!info.pathError);

        CDevController controller(host.device());
        // Room for two records of six cells, one cell for each bit set in the mask 0xE01C.
        GDATCAP_TYPE cells[2 * 6] = {};
        void *status = nullptr;
        QCOMPARE(controller.TrackerCapturingOperation(TCK_CAPTURE_TRIGGERED_AVERAGED, cells, TCKDATAMASK(0xE01C), 2, 1,
                                                      status, false), 0);
        QCOMPARE(host.device()->TrackerCommandTrigger(), 0);
        // Gives the first record time to finish and the target time to move to the other end
        // before the second trigger.
        host.advance(1500);
        QCOMPARE(host.device()->TrackerCommandTrigger(), 0);
        host.advance(1500);
        QVERIFY(qAbs(cells[0].f - 0.0f) < 1e-3f);
        // Cell 6 is the first cell of record 1, and azimuth has the lowest bit of the mask, so it
        // comes first in a record.
        QVERIFY(qAbs(cells[6].f - 90.0f) < 1e-3f);
    }

    void withoutAWeatherStationTheRecordSaysSo()
    {
        FakeProcedureHost host;
        QVERIFY(host.connectAndHome());
        host.simulator().setWeatherStation(false);
        REALTIME_INFO info;
        host.device()->getRTData(info);
        QVERIFY(!info.weatherStation);
    }
};

QTEST_MAIN(TestSimBirdbath)
#include "tst_simbirdbath.moc"
