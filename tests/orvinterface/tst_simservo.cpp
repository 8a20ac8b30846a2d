// The simulated servo loops: parameter blocks, step commands, the servo-response capture, and the
// other service operations (preload, logging streams, capture mode, stop).
#include "DeviceFixture.h"

#include <QFile>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Shared by the step commands, the captures and the buffers, which must agree: a capture writes up
// to this many cells.
constexpr std::uint32_t samples = 1000;

struct Shape
{
    double overshoot;     // peak above the final value, as a fraction of the step
    // Stays at the sample count, one past the last index, if the response never gets there.
    unsigned riseIndex;   // first sample at 90 % of the step
    double tailRipple;    // RMS deviation from the final value over the last 200 samples
};

// Commands a Track azimuth step of 2000 with the gains and measures its captured response.
Shape trackStep(DeviceFixture &f, const PIDBLK &gains)
{
    CDevController controller(&f.device());
    PIDBLK block = gains;
    // The gains go in before the step, since the response is to be shaped by them. The evaluation
    // below takes it to run from 0 to 2000.
    controller.SetSystemParams(&block, 3);
    controller.SetControllerAction(0.0f, samples, 3);
    controller.SetControllerAction(2000.0f, samples, 3);
    std::vector<GDATCAP_TYPE> buffer(samples);
    void *status = nullptr;
    // One mask bit means one cell per sample, so buffer[i] is sample i.
    controller.TrackerCapturingOperation(TCK_CAPTURE_SERVO_RESPONSE, TCKDATAMASK(0x40), buffer.data(), samples, 1, status);
    f.device().TrackerCommandTrigger();
    f.device().stopMeasure();
    Shape shape{0.0, samples, 0.0};
    double peak = 0.0;
    double tail = 0.0;
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double v = buffer[i].f;
        peak = std::max(peak, v);
        // Only the first sample at 1800, 90 % of 2000, counts; a later dip and return does not
        // move the index.
        if (shape.riseIndex == samples && v >= 1800.0)
            shape.riseIndex = i;
        // Covers samples 800 to 999, exactly the 200 that the root below divides by.
        if (i >= samples - 200)
            tail += (v - 2000.0) * (v - 2000.0);
    }
    // A peak of 2400 gives 0.2. A response that stays below 2000 gives a negative figure.
    shape.overshoot = (peak - 2000.0) / 2000.0;
    shape.tailRipple = std::sqrt(tail / 200.0);
    return shape;
}

} // namespace

class SimServoTest : public QObject
{
    Q_OBJECT

private slots:
    void blocksAreReadWrittenAndKeptByTheUpload()
    {
        DeviceFixture f;
        QVERIFY(f.connect());
        CDevController controller(&f.device());
        PIDBLK block;
        QCOMPARE(controller.GetSystemParams(&block, 1), int(ORV_OK));
        QCOMPARE(block.proportional, 1000.0f);
        // The arguments are proportional, integral and derivative, then a fourth gain; the checks
        // below find 5020 as the derivative and 3.9 under Servo1.I.
        PIDBLK changed(1010.0f, 3.9f, 5020.0f, 1000.0f);
        QCOMPARE(controller.SetSystemParams(&changed, 1), int(ORV_OK));
        QCOMPARE(controller.GetSystemParams(&block, 1), int(ORV_OK));
        QCOMPARE(block.derivative, 5020.0f);
        // The checks on the file come after this call, which writes the parameters in use to the
        // PRM file.
        QCOMPARE(controller.uploadPRMFile(), int(ORV_OK));
        QFile prm(f.control().prmFilePath());
        QVERIFY(prm.open(QIODevice::ReadOnly));
        const QByteArray written = prm.readAll();
        QVERIFY(written.contains("Servo1.D = 5020\n"));
        QVERIFY(written.contains("Servo1.I = 3.9\n"));   // the float as typed, not 3.9000000953674316

        // There is no block 5, and a null block is refused even with a valid number.
        QCOMPARE(controller.GetSystemParams(&block, 5), int(ORV_ERR_INVALID_ARGUMENT));
        QCOMPARE(controller.SetSystemParams(nullptr, 2), int(ORV_ERR_INVALID_ARGUMENT));
        // The same read succeeded above, so only the fault can make it fail now.
        f.control().setServoReadFault(true);
        QVERIFY(controller.GetSystemParams(&block, 1) != ORV_OK);
    }

    void responseShapeFollowsTheGainsAsTheTuningExpects()
    {
        DeviceFixture f;
        QVERIFY(f.connect());
        // This run and the next differ only in P, 60 against 61, and that single step has to carry
        // the overshoot across 0.2, a peak of 2400. The pair after them differs only in D, 300
        // against 340, to isolate its effect on the tail.
        const Shape lowP = trackStep(f, PIDBLK(60.0f, 6.0f, 350.0f, 200.0f));      // the lowest P of the ranges
        const Shape fewStepsOn = trackStep(f, PIDBLK(61.0f, 6.0f, 350.0f, 200.0f));
        const Shape factory = trackStep(f, PIDBLK(100.0f, 6.0f, 300.0f, 200.0f));
        const Shape moreD = trackStep(f, PIDBLK(100.0f, 6.0f, 340.0f, 200.0f));
        QVERIFY(lowP.overshoot > 0.2);                  // just above the lowest P it overshoots the 20 % limit
        QVERIFY(fewStepsOn.overshoot < 0.2);            // P damps the overshoot
        QVERIFY(factory.overshoot < 0.2);
        QVERIFY(lowP.riseIndex < factory.riseIndex);    // a lower P rises faster
        QVERIFY(moreD.tailRipple < factory.tailRipple); // D calms the tail
        // An RMS of 20 is 1 % of the step, so the tail with these gains is visibly unsettled.
        QVERIFY(factory.tailRipple > 20.0);
        // Far below the best D the ripple stays bounded: it never lifts the peak over the limit.
        const Shape lowD = trackStep(f, PIDBLK(70.0f, 6.0f, 100.0f, 200.0f));
        QVERIFY(lowD.overshoot < 0.2);
        QVERIFY(lowD.tailRipple > 20.0);
    }

    void servoCaptureIsWrittenWhenArmedAndAtTheTrigger()
    {
        DeviceFixture f;
        QVERIFY(f.connect());
        CDevController controller(&f.device());
        QCOMPARE(controller.SetControllerAction(1.0f, samples, 1), int(ORV_OK));
        // The value -9 lies far from both ends of the step, so a cell that was not written cannot
        // pass for a sample.
        std::vector<GDATCAP_TYPE> buffer(samples, GDATCAP_TYPE{-9.0f});
        void *status = nullptr;
        QCOMPARE(controller.TrackerCapturingOperation(TCK_CAPTURE_SERVO_RESPONSE, TCKDATAMASK(0x8), buffer.data(), samples,
                                                      1, status),
                 int(ORV_OK));
        // Read before the trigger: the arming call has already filled the whole buffer, which
        // therefore has to be ready by then.
        QVERIFY(std::fabs(buffer.front().f) < 0.01f);
        QVERIFY(std::fabs(buffer.back().f - 1.0f) < 0.05f);
        TCK_CAPTUREMODE mode = TCK_CAPTUREMODE(0);
        QCOMPARE(f.device().getDataCaptureMode(mode), int(ORV_OK));
        QCOMPARE(int(mode), int(TCK_CAPTURE_SERVO_RESPONSE));
        QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_OK));
        QCOMPARE(f.device().stopMeasure(), int(ORV_OK));
        QCOMPARE(f.device().getDataCaptureMode(mode), int(ORV_OK));
        // Stopping clears the capture mode, so 0 means that nothing is armed.
        QCOMPARE(int(mode), 0);
        // A second servo step of +1 moves on from where the first ended.
        controller.SetControllerAction(1.0f, samples, 1);
        controller.TrackerCapturingOperation(TCK_CAPTURE_SERVO_RESPONSE, TCKDATAMASK(0x8), buffer.data(), samples, 1, status);
        QVERIFY(std::fabs(buffer.front().f - 1.0f) < 0.01f);
        QVERIFY(std::fabs(buffer.back().f - 2.0f) < 0.05f);
        // The mask 0xC has two bits set; a servo response is captured for one signal at a time.
        QCOMPARE(controller.TrackerCapturingOperation(TCK_CAPTURE_SERVO_RESPONSE, TCKDATAMASK(0xC), buffer.data(), samples,
                                                      1, status),
                 int(ORV_ERR_INVALID_ARGUMENT));
    }

    // The fill state reports what a servo capture wrote; a capture limited by a test stops
    // short and leaves the rest of the buffer as it was, one spoiled sample reads as NaN.
    void servoCaptureFillIsReported()
    {
        DeviceFixture f;
        QVERIFY(f.connect());
        CDevController controller(&f.device());
        std::vector<GDATCAP_TYPE> buffer(samples, GDATCAP_TYPE{-9.0f});
        void *status = nullptr;
        // The first pass has no limit and no spoiled sample, both given as -1. The second stops
        // after 600 samples and spoils sample 10.
        for (const auto &[limit, spoiled] : {std::pair<int, int>{-1, -1}, {600, 10}}) {
            // The faults must be set before the capture is armed, because arming is what writes
            // the samples.
            f.control().setServoCaptureFaults(limit, spoiled);
            // The first pass leaves 1000 real samples behind, which would hide where the second
            // one stops.
            std::fill(buffer.begin(), buffer.end(), GDATCAP_TYPE{-9.0f});
            controller.SetControllerAction(1.0f, samples, 1);
            QCOMPARE(controller.TrackerCapturingOperation(TCK_CAPTURE_SERVO_RESPONSE, TCKDATAMASK(0x8), buffer.data(),
                                                          samples, 1, status),
                     int(ORV_OK));
            FIFO_INFO fill;
            QCOMPARE(controller.TrackerFIFOinformation(fill), int(ORV_OK));
            const std::uint32_t filled = limit < 0 ? samples : std::uint32_t(limit);
            QCOMPARE(fill.recordsCaptured, filled);
            // The armed count stays at 1000 even when the capture stops at 600; the two counts
            // together show a short capture.
            QCOMPARE(fill.recordsArmed, std::uint32_t(samples));
            QCOMPARE(std::isnan(buffer[10].f), spoiled == 10);
            // The last filled and the first unfilled cell pin down the border: in the second pass
            // cell 599 is written and cell 600 still holds -9.
            QCOMPARE(buffer[filled - 1].f == -9.0f, false);
            if (filled < samples)
                QCOMPARE(buffer[filled].f, -9.0f);
            QCOMPARE(f.device().stopMeasure(), int(ORV_OK));
        }
    }

    void stepsNeedPowerAndAKnownLoop()
    {
        DeviceFixture f;
        QVERIFY(f.connect());
        CDevController controller(&f.device());
        // Tried while the power is still on, so the refusal is about loop 0 and not about power.
        // The last call uses loop 1, which other tests step successfully, so there only the
        // missing power can be the reason.
        QCOMPARE(controller.SetControllerAction(1.0f, samples, 0), int(ORV_ERR_INVALID_ARGUMENT));
        QCOMPARE(f.device().PowerDisable(), int(ORV_OK));
        QCOMPARE(controller.SetControllerAction(1.0f, samples, 1), int(ORV_ERR_POWER_DISABLED));
    }

    void averagedCaptureEndsWithTheStopOfTheDataCollection()
    {
        DeviceFixture f;
        QVERIFY(f.connect());
        CDevController controller(&f.device());
        // The mask 0x07FFFFFF has 27 bits set, one cell each, for three records.
        std::vector<GDATCAP_TYPE> buffer(27 * 3);
        void *status = nullptr;
        QCOMPARE(controller.TrackerCapturingOperation(TCK_CAPTURE_TRIGGERED_AVERAGED, buffer.data(), TCKDATAMASK(0x07FFFFFF),
                                                      3, 1, status, false),
                 int(ORV_OK));
        TCK_CAPTUREMODE mode = TCK_CAPTUREMODE(0);
        f.device().getDataCaptureMode(mode);
        QCOMPARE(int(mode), int(TCK_CAPTURE_TRIGGERED_AVERAGED));
        QCOMPARE(controller.TrackerStopDataCollection(), int(ORV_OK));
        f.device().getDataCaptureMode(mode);
        // The variable still held the averaged mode, so the 0 must come from the device.
        QCOMPARE(int(mode), 0);
        QCOMPARE(f.device().TrackerCommandTrigger(), int(ORV_ERR_CAPTURE_NOT_ARMED));
    }

    void preloadAndLoggingStreamsAreTakenAsSent()
    {
        DeviceFixture f;
        QVERIFY(f.connect());
        CDevController controller(&f.device());
        QCOMPARE(controller.SwitchToPreload(), int(ORV_OK));
        QCOMPARE(controller.SetPreload(I_VECTOR2(68, 0)), int(ORV_OK));
        QVERIFY(f.control().preloadMode());
        QCOMPARE(f.control().preload().first, 68);
        QCOMPARE(controller.collectADMModuleData(true, 10, true), int(ORV_OK));
        // An interval of 0 is refused, although the call above with 10 is taken.
        QCOMPARE(controller.collectTckRawData(true, 0), int(ORV_ERR_INVALID_ARGUMENT));
        // The log keeps the arguments and the return code of a call, which shows that the values
        // arrived as they were sent.
        QVERIFY(f.control().callLog().contains(QStringLiteral("collectADMModuleData(true, 10, true) -> 0")));
    }
};

QTEST_MAIN(SimServoTest)
#include "tst_simservo.moc"
