// The ADM verification with automatic points as a user walks it, at the clock speeds a user
// may choose: the operator carries the SMR along the ADM line once the page has held it long
// enough, each stable station gives a point, and the run ends in the result and the tracker log.

#include "WalkSession.h"

#include <MessageBox.h>

#include <QAbstractButton>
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

bool pictureIs(QWizard *wizard, const char *picture)
{
    return wizard->currentPage()->pixmap(QWizard::WatermarkPixmap).toImage()
           == QPixmap(QString::fromLatin1(picture)).toImage();
}

// Next before a way of picking is chosen, then by hand and Next again before any point: the
// introduction says to choose, and the result says, in words and picture, that nothing was taken.
bool walkWithoutAPoint(QWizard *wizard, QStringList *boxes, QString *result)
{
    const int intro = wizard->currentId();
    MessageBox::clearShown();
    walk::click(wizard->button(QWizard::NextButton));
    WALK(wizard->currentId() == intro);
    for (const MessageBox::Shown &box : MessageBox::shown())
        *boxes << box.text;
    auto *byHand = wizard->currentPage()->findChild<QRadioButton *>(QStringLiteral("manualPick"));
    WALK(byHand);
    walk::tick(byHand);
    WALK(walk::next(wizard));
    WALK(walk::next(wizard));
    *result = walk::pageText(wizard);
    WALK(pictureIs(wizard, ":/rsc/image/ADMVerify_NoPoint.PNG"));
    WALK(!pictureIs(wizard, ":/rsc/image/watermark2.PNG"));
    return walk::closeWith(wizard, wizard->button(QWizard::CancelButton));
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

    void withoutAChoiceOrAPointItSaysSo()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        int outcome = 0;
        QStringList boxes;
        QString result;
        const auto watch = walk::whenWizardShows(
            [&](QWizard *wizard) { return walkWithoutAPoint(wizard, &boxes, &result); }, &outcome);
        QVERIFY(session.runProcedure("actionADM_Verification", outcome));
        QCOMPARE(boxes.size(), 1);
        QVERIFY2(boxes.first().contains(QStringLiteral("Choose how the points are taken")), qPrintable(boxes.first()));
        QVERIFY2(result.contains(QStringLiteral("No point was taken")), qPrintable(result));
    }
};

QTEST_MAIN(WalkAdmVerification)
#include "tst_walk_admverification.moc"
