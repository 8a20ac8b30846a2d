// The ADM calibration with automatic points as a user walks it, at the clock speeds a user may
// choose: the operator carries the SMR along the ADM line, the run returns to the birdbath, and
// Finish writes the ADM parameters to the tracker's PRM file and the block to the tracker log.

#include "WalkSession.h"

#include <TextWidget.h>

#include <QAction>
#include <QTest>
#include <QWizard>

#include <cmath>

namespace {

constexpr int kPoints = 4;

bool walkCalibration(QWizard *wizard)
{
    WALK(walk::startAutomaticAdmCalibration(wizard, kPoints));
    const int measuring = wizard->currentId();
    // The page moves on by itself once the points are in and the SMR is back in the birdbath.
    WALK(WalkSession::waitFor([wizard, measuring] { return wizard->currentId() != measuring; }));
    // The result shows its coefficients once the SMR is back in the birdbath and the line fitted.
    auto *slope = wizard->currentPage()->findChild<TextWidget *>(QStringLiteral("coefA"));
    WALK(slope);
    WALK(WalkSession::waitFor([slope] { return !slope->text().isEmpty(); }));
    return walk::closeWith(wizard, wizard->button(QWizard::FinishButton));
}

} // namespace

class WalkAdmCalibration : public QObject
{
    Q_OBJECT

private slots:
    void automaticPointsWrittenToThePrmFile_data()
    {
        QTest::addColumn<QByteArray>("speed");
        QTest::newRow("x60") << QByteArray("60");
        QTest::newRow("x600") << QByteArray("600");
    }

    void automaticPointsWrittenToThePrmFile()
    {
        QFETCH(QByteArray, speed);
        WalkSession session(speed);
        QVERIFY(session.start());
        int outcome = 0;
        const auto watch = walk::whenWizardShows(walkCalibration, &outcome);
        QVERIFY(session.runProcedure("action_ADMLinear", outcome));
        for (int parameter = 0; parameter < 2; ++parameter)
            QVERIFY(std::isfinite(session.prmValue(QStringLiteral("ADM.UserParam%1").arg(parameter))));
        QVERIFY(session.trackerLog().contains(QStringLiteral("ADM Calibration at: ")));
    }

    // With the calibration open the tracker runs with its ADM correction zeroed: the other
    // procedures and tools wait for it, so no write of theirs stores that zero in the PRM file.
    void otherProceduresWaitWhileTheCalibrationIsOpen()
    {
        WalkSession session("60", WalkSession::Mode::Service);
        QVERIFY(session.start());
        const QString prmBefore = session.prmText();
        QVERIFY(session.trigger("action_ADMLinear"));
        QWizard *wizard = walk::waitForWizard();
        QVERIFY(wizard);
        for (const char *name : {"actionPID_Calibration", "action_Qvc", "actionStatic_Measurement", "actionBirdbath",
                                 "actionTemperature_Comp", "actionADM_Verification", "actionDiagnostic_Data"})
            QVERIFY2(!session.trigger(name), name);
        // What only shows stays at hand.
        QVERIFY(session.window()->findChild<QAction *>(QStringLiteral("actionAbout_Software"))->isEnabled());
        QCOMPARE(session.prmText(), prmBefore);

        QVERIFY(walk::closeWith(wizard, wizard->button(QWizard::CancelButton)));
        QVERIFY(session.window()->findChild<QAction *>(QStringLiteral("actionPID_Calibration"))->isEnabled());
        QCOMPARE(session.prmText(), prmBefore);
    }
};

QTEST_MAIN(WalkAdmCalibration)
#include "tst_walk_admcalibration.moc"
