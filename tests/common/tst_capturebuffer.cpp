/*
 * Checks that CaptureBuffer frees its memory only after the device has stopped writing into it.
 * The tests allocate a buffer, arm a continuous capture on the simulated device with
 * armContinuous(), then reallocate, release or destroy the buffer and count the stopMeasure calls
 * in the simulator's log. Further tests cover the size limit, refused memory and the clamping of
 * record counts. A buffer counts as armed only after setArmed(), which must follow a successful
 * start of the capture.
 */
#include "CaptureBuffer.h"
#include "FakeProcedureHost.h"

#include <orvinterface/CDevController.h>

#include <QtTest>

class tst_CaptureBuffer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sizes_data();
    void sizes();
    void refusedAllocationIsReported();
    void reallocatingStopsTheArmedCaptureFirst();
    void destructionStopsTheArmedCapture();
    void releaseLeavesTheCaptureOfANewerOwnerRunning();
    void unarmedBufferNeedsNoStop();
    void failedStopKeepsTheMemory();
    void countIsClampedToTheRecordsHeld();

private:
    int armContinuous(CaptureBuffer &buffer, unsigned records);
    int callsNamed(const QString &name) const;

    std::unique_ptr<FakeProcedureHost> m_host;
};

void tst_CaptureBuffer::init()
{
    m_host = std::make_unique<FakeProcedureHost>();
    QVERIFY(m_host->connectAndHome());
    // Connecting and homing leave calls of their own in the log, and the tests count from zero.
    m_host->simulator().clearCallLog();
}

void tst_CaptureBuffer::cleanup()
{
    // The limit is static, so the one from refusedAllocationIsReported() would otherwise reach the
    // tests after it.
    CaptureBuffer::setSystemLimitForTest(0);
    m_host.reset();
}

// Starts a capture into the buffer and returns the device's result, 0 for success. The mask 0x11
// has two bits set, and callers allocate two fields per record to match it. The records passed
// here must not exceed those allocated, or the device would write past the end.
int tst_CaptureBuffer::armContinuous(CaptureBuffer &buffer, unsigned records)
{
    CDevController controller(m_host->device());
    void *status = nullptr;
    const int result = controller.TrackerCapturingOperation(TCK_CAPTURE_CONTINUOUS, buffer.data(), TCKDATAMASK(0x11),
                                                            records, 9, status, false);
    if (result == 0) {
        // Set only on success: after a refused start the device does not hold this memory, so
        // there would be nothing to stop.
        buffer.setArmed();
        m_host->device()->TrackerCommandTrigger();
    }
    return result;
}

int tst_CaptureBuffer::callsNamed(const QString &name) const
{
    int n = 0;
    // The added parenthesis keeps out calls whose longer names merely begin with this one.
    for (const QString &call : m_host->simulator().callLog())
        n += call.startsWith(name + QLatin1Char('(')) ? 1 : 0;
    return n;
}

void tst_CaptureBuffer::sizes_data()
{
    QTest::addColumn<unsigned>("fields");
    QTest::addColumn<unsigned>("records");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("default diagnostic record") << 36u << 1000u << true;
    QTest::newRow("empty mask") << 0u << 10u << true;
    // At four bytes a field this is 144 bytes times 0x0FFFFFFF, about 36 GiB. Cut to 32 bits it
    // would look like 144 bytes less than 4 GiB and pass.
    QTest::newRow("just below 4 GiB is checked, not computed in 32 bits") << 36u << 0x0FFFFFFFu << false;
    // 65536 times 16384 is 2^30 fields, or 2^32 bytes at four bytes each. The limit itself is
    // already refused.
    QTest::newRow("exactly 4 GiB") << 65536u << 16384u << false;
    // Cut to 32 bits, the product of the two would be 1, and a tiny buffer would be allocated.
    QTest::newRow("product overflows 32 bits") << 0xFFFFFFFFu << 0xFFFFFFFFu << false;
}

void tst_CaptureBuffer::sizes()
{
    QFETCH(unsigned, fields);
    QFETCH(unsigned, records);
    QFETCH(bool, accepted);
    CaptureBuffer buffer(m_host->device());
    QString error;
    QCOMPARE(buffer.allocate(fields, records, &error), accepted);
    QCOMPARE(buffer.isNull(), !accepted);
    QCOMPARE(error.isEmpty(), accepted);
    if (!accepted)
        QVERIFY2(error.contains(QLatin1String("4 GiB")), qPrintable(error));
}

void tst_CaptureBuffer::refusedAllocationIsReported()
{
    CaptureBuffer::setSystemLimitForTest(1024);
    CaptureBuffer buffer(m_host->device());
    QString error;
    QVERIFY(!buffer.allocate(36, 100, &error));
    QVERIFY(buffer.isNull());
    QVERIFY(!error.isEmpty());
    // 200 fields fit under the limit of 1024 where 3600 did not. The same object stays usable
    // after a refusal.
    QVERIFY(buffer.allocate(2, 100, &error));
}

void tst_CaptureBuffer::reallocatingStopsTheArmedCaptureFirst()
{
    m_host->simulator().setLazyCaptureWrites(true);
    CaptureBuffer buffer(m_host->device());
    QString error;
    QVERIFY(buffer.allocate(2, 50, &error));
    QCOMPARE(armContinuous(buffer, 50), 0);
    m_host->advance(100);
    QVERIFY(buffer.allocate(2, 20, &error));
    QVERIFY(!buffer.armed());
    QCOMPARE(callsNamed(QStringLiteral("stopMeasure")), 1);
    const QStringList log = m_host->simulator().callLog();
    // The stop is the last call in the log, so nothing was sent to the device after it during the
    // reallocation.
    QVERIFY(log.last().startsWith(QLatin1String("stopMeasure(")));
    // Further device calls write nothing into the freed buffer (the sanitizer build would see it).
    FIFO_INFO info;
    CDevController(m_host->device()).TrackerFIFOinformation(info);
    m_host->advance(500);
}

void tst_CaptureBuffer::destructionStopsTheArmedCapture()
{
    m_host->simulator().setLazyCaptureWrites(true);
    {
        CaptureBuffer buffer(m_host->device());
        QString error;
        QVERIFY(buffer.allocate(2, 50, &error));
        QCOMPARE(armContinuous(buffer, 50), 0);
    }
    QCOMPARE(callsNamed(QStringLiteral("stopMeasure")), 1);
    // The buffer is gone by now. Moving the clock and asking for the FIFO state give the device
    // the chance to write into it if the capture were still running.
    m_host->advance(500);
    FIFO_INFO info;
    CDevController(m_host->device()).TrackerFIFOinformation(info);
}

// Another window armed its capture after this buffer's: freeing this buffer must not stop it.
void tst_CaptureBuffer::releaseLeavesTheCaptureOfANewerOwnerRunning()
{
    m_host->simulator().setLazyCaptureWrites(true);
    // Declared outside the inner block so that it outlives the older buffer, whose destructor runs
    // at the end of that block.
    CaptureBuffer newer(m_host->device());
    QString error;
    QVERIFY(newer.allocate(2, 50, &error));
    {
        CaptureBuffer older(m_host->device());
        QVERIFY(older.allocate(2, 50, &error));
        QCOMPARE(armContinuous(older, 50), 0);
        QCOMPARE(armContinuous(newer, 50), 0);
    }
    // The device runs one capture at a time here, so a stop sent for the older buffer would have
    // ended the newer one's.
    QCOMPARE(callsNamed(QStringLiteral("stopMeasure")), 0);
    m_host->advance(1000);
    FIFO_INFO info;
    QCOMPARE(CDevController(m_host->device()).TrackerFIFOinformation(info), 0);
    QVERIFY(info.recordsCaptured > 0);
    QVERIFY(newer.armed());
}

void tst_CaptureBuffer::unarmedBufferNeedsNoStop()
{
    {
        CaptureBuffer buffer(m_host->device());
        QString error;
        QVERIFY(buffer.allocate(2, 50, &error));
        QVERIFY(buffer.allocate(2, 60, &error));
        // With nothing armed, stop() reports success without calling the device, as the empty
        // count below confirms.
        QCOMPARE(buffer.stop(), 0);
    }
    QCOMPARE(callsNamed(QStringLiteral("stopMeasure")), 0);
}

void tst_CaptureBuffer::failedStopKeepsTheMemory()
{
    CaptureBuffer buffer(m_host->device());
    QString error;
    QVERIFY(buffer.allocate(2, 50, &error));
    QCOMPARE(armContinuous(buffer, 50), 0);
    m_host->device()->DisConnect();
    // The device cannot confirm a stop once disconnected. stop() then keeps both the memory and
    // the armed state, because the device might still write there.
    QVERIFY(buffer.stop() != 0);
    QVERIFY(buffer.armed());
    QVERIFY(!buffer.isNull());
    // release() passes the same failure on but gives the memory up anyway, so the caller learns of
    // it from the return value alone.
    QVERIFY(buffer.release() != 0);
    QVERIFY(buffer.isNull());
    QVERIFY(!buffer.armed());
}

void tst_CaptureBuffer::countIsClampedToTheRecordsHeld()
{
    CaptureBuffer buffer(m_host->device());
    QString error;
    QVERIFY(buffer.allocate(3, 25, &error));
    QCOMPARE(buffer.clamp(10), 10u);
    QCOMPARE(buffer.clamp(25), 25u);
    // This count is above 2147483647 and would turn negative in a signed int, slipping under the
    // limit of 25.
    QCOMPARE(buffer.clamp(4000000000u), 25u);
}

QTEST_MAIN(tst_CaptureBuffer)
#include "tst_capturebuffer.moc"
