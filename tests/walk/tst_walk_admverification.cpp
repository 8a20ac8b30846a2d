// The ADM verification with automatic points as a user walks it, at the clock speeds a user
// may choose: the operator carries the SMR along the ADM line once the page has held it long
// enough, each stable station gives a point, and the run ends in the result and the tracker log.

#include "WalkSession.h"

#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QWizard>

namespace {

constexpr int kPointsWanted = 3;

int measuredPoints(QWizard *wizard)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Measured Points (\\d+)")).match(wizard->currentPage()->title());
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

bool walkVerification(QWizard *wizard, QString *result)
{
    auto *automatic = wizard->currentPage()->findChild<QRadioButton *>(QStringLiteral("stablePt"));
    WALK(automatic);
    walk::tick(automatic);
    WALK(walk::next(wizard));
    // The points come by themselves; the user ends the run once there are enough.
    WALK(WalkSession::waitFor([wizard] { return measuredPoints(wizard) >= kPointsWanted; }));
    WALK(walk::next(wizard));
    *result = walk::pageText(wizard);
    return walk::closeWith(wizard, wizard->button(QWizard::FinishButton));
}

} // namespace

class WalkAdmVerification : public QObject
{
    Q_OBJECT

private slots:
    void automaticPointsAtEveryClockSpeed_data()
    {
        QTest::addColumn<QByteArray>("speed");
        QTest::newRow("x60") << QByteArray("60");
        QTest::newRow("x600") << QByteArray("600");
    }

    void automaticPointsAtEveryClockSpeed()
    {
        QFETCH(QByteArray, speed);
        WalkSession session(speed);
        QVERIFY(session.start());
        int outcome = 0;
        QString result;
        const auto watch = walk::whenWizardShows([&](QWizard *wizard) { return walkVerification(wizard, &result); },
                                                 &outcome);
        QVERIFY(session.runProcedure("actionADM_Verification", outcome));
        const QRegularExpressionMatch collected =
            QRegularExpression(QStringLiteral("Total of (\\d+) points are collected")).match(result);
        QVERIFY2(collected.hasMatch(), qPrintable(result));
        QVERIFY(collected.captured(1).toInt() >= kPointsWanted);
        QVERIFY(session.trackerLog().contains(QStringLiteral("ADM Verification at: ")));
    }
};

QTEST_MAIN(WalkAdmVerification)
#include "tst_walk_admverification.moc"
