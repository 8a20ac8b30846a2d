// The encoder calibration dialog against the simulated tracker: the Lissajous trail of the
// selected read head, the encoder commands and the diagnostic mode.
#include "FakeProcedureHost.h"
#include "LissajousTrail.h"
#include "NamedChild.h"
#include "ServiceTestClock.h"
#include "TestWait.h"
#include "nv_encoder_calib.h"

#include <orvinterface/ORVMessageHook.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

// Lists the arguments of the SetEncoderMode calls in the order they were made, so a test can
// compare a whole sequence at once. The text between the first opening bracket and the next
// closing one is taken: "SetEncoderMode(19)" gives "19". Other logged calls are skipped.
QStringList encoderCommands(FakeProcedureHost &host)
{
    QStringList commands;
    for (const QString &line : host.simulator().callLog()) {
        if (line.startsWith(QLatin1String("SetEncoderMode(")))
            commands << line.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0);
    }
    return commands;
}

// A radio button reacts to a click on its indicator or its text, not on the empty space beside
// them. In a wide one the centre can miss both, so the click goes 6 pixels from the left edge, on
// the indicator. A push button takes the default click in its centre.
void click(QWidget *dialog, const char *name)
{
    auto *button = namedChild<QAbstractButton>(dialog, name);
    if (qobject_cast<QRadioButton *>(button))
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
    else
        QTest::mouseClick(button, Qt::LeftButton);
}

bool allAtOrigin(const QVector<QPointF> &trail)
{
    // The length is checked first because std::all_of is true for an empty range, so a missing
    // trail would otherwise pass as a trail of start points.
    return trail.size() == nv_encoder_calib::trailLength && std::all_of(trail.begin(), trail.end(), [](const QPointF &p) { return p == QPointF(0.0, 0.0); });
}

// True once the start points have all been pushed out by samples with a signal. The length check
// is needed here too, since std::none_of is also true for an empty range.
bool noneAtOrigin(const QVector<QPointF> &trail)
{
    return trail.size() == nv_encoder_calib::trailLength && std::none_of(trail.begin(), trail.end(), [](const QPointF &p) { return p == QPointF(0.0, 0.0); });
}

} // namespace

class EncoderCalibTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void signalOfByte_data();
    void signalOfByte();
    void trailPlotsCosineAgainstSine();
    void radioButtonRestartsTheTrailWithItsHead();
    void headSequences_data();
    void headSequences();
    void refusedPrepareSendsNoHeadCommand();
    void toggleOnAHeadNotCalibratedSaysItNeedsItsCalibration();
    void singleCommands_data();
    void singleCommands();
    void closeEndsTheDiagnosticMode();

private:
    std::unique_ptr<FakeProcedureHost> m_host;
    std::unique_ptr<ServiceTestClock> m_clock;
    // Holds a pointer to the host, so it must go before m_host does; cleanup sees to that order.
    std::unique_ptr<nv_encoder_calib> m_dialog;
    // Texts the library reported since init, in order. Tests count them to tell a silent command
    // from a refused one.
    QStringList m_libraryMessages;
    orv::MessageHook m_previousHook;
};

// Noise is switched off because the trail tests compare measured amplitudes within a few counts.
// The message hook captures this object, so cleanup has to put the previous hook back.
void EncoderCalibTest::init()
{
    m_host = std::make_unique<FakeProcedureHost>();
    m_clock = std::make_unique<ServiceTestClock>(*m_host);
    m_host->simulator().setNoiseEnabled(false);
    m_libraryMessages.clear();
    m_previousHook = orv::setMessageHook(
        [this](orv::MessageSeverity, const QString &, const QString &text) { m_libraryMessages << text; });
}

// Tears down against the order of creation: the dialog uses the host, and the clock was built on
// it. The hook is restored after the dialog has gone, so messages from its destruction still land
// in the list.
void EncoderCalibTest::cleanup()
{
    m_dialog.reset();
    orv::setMessageHook(m_previousHook);
    m_clock.reset();
    m_host.reset();
}

// The byte is read as a signed value in which 0 and 255 both mean zero: up to 127 it counts as it
// is, from 128 on 255 is taken off. So 128 becomes 128 - 255 = -127, divided by 255. The rows sit
// on both sides of that jump.
void EncoderCalibTest::signalOfByte_data()
{
    QTest::addColumn<int>("byte");
    QTest::addColumn<double>("signal");
    QTest::newRow("0") << 0 << 0.0;
    QTest::newRow("127") << 127 << 127 / 255.0;
    QTest::newRow("128") << 128 << -127 / 255.0;
    QTest::newRow("255") << 255 << 0.0;
}

void EncoderCalibTest::signalOfByte()
{
    QFETCH(int, byte);
    QFETCH(double, signal);
    QCOMPARE(nv_encoder_calib::signalOfByte(std::uint8_t(byte)), signal);
}

void EncoderCalibTest::trailPlotsCosineAgainstSine()
{
    QVERIFY(m_host->connectAndHome());
    m_dialog = std::make_unique<nv_encoder_calib>(m_host.get());
    m_dialog->show();
    // Showing the dialog is enough to switch the diagnostic mode on; no button is needed.
    QVERIFY(m_host->simulator().diagnosticMode());

    // AZ R1 uncorrected: cosine gain 1.05, sine gain 0.92 of 100 counts. Once its trail covers
    // more than a turn, the figure is that ellipse, its cosine along x.
    QTRY_VERIFY_WITH_TIMEOUT(noneAtOrigin(trailPoints(m_dialog.get())), TestWait::kMs);
    const QVector<QPointF> trail = trailPoints(m_dialog.get());
    QCOMPARE(trail.size(), nv_encoder_calib::trailLength);
    // The width and height of the figure come from its extreme points, so neither the phase nor
    // the starting point of the trail matters.
    const auto [left, right] = std::minmax_element(trail.begin(), trail.end(), [](auto a, auto b) { return a.x() < b.x(); });
    const auto [bottom, top] = std::minmax_element(trail.begin(), trail.end(), [](auto a, auto b) { return a.y() < b.y(); });
    // Multiplying by 255 turns the signal back into counts. The full width is twice the amplitude,
    // 2 x 1.05 x 100 = 210, and the height 2 x 0.92 x 100 = 184. Samples need not hit the exact
    // extremes, hence the margin of 4.
    QVERIFY2(std::fabs((right->x() - left->x()) * 255 - 210) < 4, qPrintable(QString::number((right->x() - left->x()) * 255)));
    QVERIFY2(std::fabs((top->y() - bottom->y()) * 255 - 184) < 4, qPrintable(QString::number((top->y() - bottom->y()) * 255)));

    // Calibrated, the same head draws the centred circle.
    click(m_dialog.get(), "calButton");
    QVERIFY(m_host->simulator().encoderCorrectionApplied(0));
    // Restarts the trail. Without that the wait below would end at once on the old ellipse points,
    // which are not at the origin either.
    click(m_dialog.get(), "azr1RadioButton");
    QTRY_VERIFY_WITH_TIMEOUT(noneAtOrigin(trailPoints(m_dialog.get())), TestWait::kMs);
    for (const QPointF &p : trailPoints(m_dialog.get()))
        QVERIFY(std::fabs(std::hypot(p.x(), p.y()) * 255 - 100) < 1.5);
}

void EncoderCalibTest::radioButtonRestartsTheTrailWithItsHead()
{
    QVERIFY(m_host->connectAndHome());
    m_dialog = std::make_unique<nv_encoder_calib>(m_host.get());
    m_dialog->show();
    // R1 heads only: the R2 heads send nothing but zero.
    click(m_dialog.get(), "enableButton");
    QTRY_VERIFY_WITH_TIMEOUT(noneAtOrigin(trailPoints(m_dialog.get())), TestWait::kMs);

    click(m_dialog.get(), "azr2RadioButton");
    QVERIFY(allAtOrigin(trailPoints(m_dialog.get())));
    // A cleared trail and a trail of zero samples look the same. Waiting for more than trailLength
    // further reads makes sure that the start points have been replaced, so the check after it is
    // about what the R2 head sends.
    const int reads = m_host->simulator().callLog().filter(QStringLiteral("GetRTDiagData(")).size();
    QTRY_VERIFY_WITH_TIMEOUT(m_host->simulator().callLog().filter(QStringLiteral("GetRTDiagData(")).size()
                                 > reads + nv_encoder_calib::trailLength,
                             TestWait::kMs);
    QVERIFY(allAtOrigin(trailPoints(m_dialog.get())));

    click(m_dialog.get(), "elr1RadioButton");
    QVERIFY(allAtOrigin(trailPoints(m_dialog.get())));
    QTRY_VERIFY_WITH_TIMEOUT(noneAtOrigin(trailPoints(m_dialog.get())), TestWait::kMs);
}

// Both buttons first send a command for the axis, 19 for the AZ heads and 24 for the EL heads,
// then the one for the head. The toggle command is one above the CAL command of the same head, for
// instance 15 and 16 for AZ-R1. The last column is the head's index in the simulator.
void EncoderCalibTest::headSequences_data()
{
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<int>("head");
    QTest::newRow("CAL AZ-R1") << "azr1RadioButton" << "calButton" << QStringList{"19", "15"} << 0;
    QTest::newRow("CAL AZ-R2") << "azr2RadioButton" << "calButton" << QStringList{"19", "17"} << 1;
    QTest::newRow("CAL EL-R1") << "elr1RadioButton" << "calButton" << QStringList{"24", "20"} << 2;
    QTest::newRow("CAL EL-R2") << "elr2RadioButton" << "calButton" << QStringList{"24", "22"} << 3;
    QTest::newRow("Toggle AZ-R1") << "azr1RadioButton" << "modeButton" << QStringList{"19", "16"} << 0;
    QTest::newRow("Toggle AZ-R2") << "azr2RadioButton" << "modeButton" << QStringList{"19", "18"} << 1;
    QTest::newRow("Toggle EL-R1") << "elr1RadioButton" << "modeButton" << QStringList{"24", "21"} << 2;
    QTest::newRow("Toggle EL-R2") << "elr2RadioButton" << "modeButton" << QStringList{"24", "23"} << 3;
}

void EncoderCalibTest::headSequences()
{
    QFETCH(QString, radio);
    QFETCH(QString, button);
    QFETCH(QStringList, commands);
    QFETCH(int, head);

    QVERIFY(m_host->connectAndHome());
    m_dialog = std::make_unique<nv_encoder_calib>(m_host.get());
    m_dialog->show();
    click(m_dialog.get(), qPrintable(radio));
    const bool toggle = button == QLatin1String("modeButton");
    if (toggle)
        click(m_dialog.get(), "calButton");   // a correction to switch
    // Drops the commands of the preparing calibration, so that the list compared below holds those
    // of the tested click alone.
    m_host->simulator().clearCallLog();

    // Measured on the simulator's clock, not on real time: the pause between the two commands has
    // to show there.
    const qint64 before = m_host->simulator().clockMs();
    click(m_dialog.get(), qPrintable(button));
    QCOMPARE(encoderCommands(*m_host), commands);
    QVERIFY(m_host->simulator().clockMs() - before >= nv_encoder_calib::commandPauseMs);
    // A CAL click leaves the correction on. The toggle rows calibrated first, so their click takes
    // it off again.
    QCOMPARE(m_host->simulator().encoderCorrectionApplied(head), !toggle);
    QVERIFY(m_libraryMessages.isEmpty());
}

void EncoderCalibTest::refusedPrepareSendsNoHeadCommand()
{
    m_dialog = std::make_unique<nv_encoder_calib>(m_host.get());   // no tracker connected
    m_dialog->show();
    click(m_dialog.get(), "elr2RadioButton");
    click(m_dialog.get(), "calButton");
    // The refused axis command must end the sequence: the head command for EL-R2, 22, is not sent,
    // and one message tells of the refusal.
    QCOMPARE(encoderCommands(*m_host), QStringList{"24"});
    QCOMPARE(m_libraryMessages.size(), 1);
}

void EncoderCalibTest::toggleOnAHeadNotCalibratedSaysItNeedsItsCalibration()
{
    QVERIFY(m_host->connectAndHome());
    m_dialog = std::make_unique<nv_encoder_calib>(m_host.get());
    m_dialog->show();
    click(m_dialog.get(), "elr1RadioButton");
    click(m_dialog.get(), "modeButton");
    QCOMPARE(m_libraryMessages.size(), 1);
    QVERIFY2(m_libraryMessages.first().contains(QLatin1String("has not been calibrated")), qPrintable(m_libraryMessages.first()));
    QVERIFY(!m_host->simulator().encoderCorrectionApplied(2));

    // Once calibrated, the same button switches its correction without a word.
    click(m_dialog.get(), "calButton");
    click(m_dialog.get(), "modeButton");
    // Still the one message from the first toggle. The calibration switched the correction on and
    // the second toggle switched it off, which is why the state matches the one before the
    // calibration.
    QCOMPARE(m_libraryMessages.size(), 1);
    QVERIFY(!m_host->simulator().encoderCorrectionApplied(2));
}

void EncoderCalibTest::singleCommands_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("commands");
    QTest::newRow("Enable_R1") << "enableButton" << QStringList{"5"};
    QTest::newRow("Dual Enable") << "dualEnableButton" << QStringList{"9"};
    QTest::newRow("Disable") << "disableButton" << QStringList{"8"};
    QTest::newRow("Clear") << "clearButton" << QStringList{};
}

void EncoderCalibTest::singleCommands()
{
    QFETCH(QString, button);
    QFETCH(QStringList, commands);

    QVERIFY(m_host->connectAndHome());
    m_dialog = std::make_unique<nv_encoder_calib>(m_host.get());
    m_dialog->show();
    click(m_dialog.get(), qPrintable(button));
    // The call log is not cleared before the click, so this also shows that connecting and opening
    // the dialog send no encoder command of their own. Clear expects an empty list because it
    // sends none.
    QCOMPARE(encoderCommands(*m_host), commands);
}

// The dialog stays alive after its close button, owned by m_dialog, so its visibility and result
// can still be read here.
void EncoderCalibTest::closeEndsTheDiagnosticMode()
{
    QVERIFY(m_host->connectAndHome());
    m_dialog = std::make_unique<nv_encoder_calib>(m_host.get());
    m_dialog->show();
    QVERIFY(m_host->simulator().diagnosticMode());
    click(m_dialog.get(), "closeButton");
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QVERIFY(!m_host->simulator().diagnosticMode());
}

QTEST_MAIN(EncoderCalibTest)
#include "tst_encodercalib.moc"
