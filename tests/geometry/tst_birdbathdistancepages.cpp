// The outside and inside distance pages of the birdbath calibration differ as their options say:
// the pick lines they write to the tracker log and the pick button once every size is measured.

#include "BirdbathRun.h"

#include <QRegularExpression>
#include <QtTest>

class tst_BirdbathDistancePages : public QObject
{
    Q_OBJECT

private slots:
    void eachPageFollowsItsOptions();
};

void tst_BirdbathDistancePages::eachPageFollowsItsOptions()
{
    BirdbathRun run;
    run.open();
    run.conventionalToResult({0, 2});
    const QString log = run.trackerLog();
    // The outside page: its first line ends as a pick line does (carriage return, line feed), its
    // picks carry the angles, those on Target 2 marked.
    QVERIFY(log.contains(QStringLiteral("Taking Outside Target Measurement\r\n")));
    const QRegularExpression outsidePick(QStringLiteral("^X = +[-0-9.]+(bes)?\t\tY = .*\t\tAZ = .*\t\tEL = .*\r$"),
                                         QRegularExpression::MultilineOption);
    // The inside page: its first line ends with the stream's line end, its picks without angles.
    QVERIFY(log.contains(QStringLiteral("Taking Inside Target Measurement\n")));
    const QRegularExpression insidePick(
        QStringLiteral("^X = +[-0-9.]+\t\tY = +[-0-9.]+\t\tZ = +[-0-9.]+\r$"), QRegularExpression::MultilineOption);
    const int outside = log.indexOf(QStringLiteral("Taking Outside Target Measurement"));
    const int inside = log.indexOf(QStringLiteral("Taking Inside Target Measurement"));
    const int end = log.indexOf(QStringLiteral("Outside Distance :"));
    QVERIFY(outside >= 0 && outside < inside && inside < end);
    const auto count = [&](const QRegularExpression &pattern, int from, int to) {
        int found = 0;
        for (auto it = pattern.globalMatch(log.mid(from, to - from)); it.hasNext(); it.next())
            ++found;
        return found;
    };
    QCOMPARE(count(outsidePick, outside, inside), 12);   // six picks of each size
    QCOMPARE(log.mid(outside, inside - outside).count(QStringLiteral("bes\t")), 6);
    QCOMPARE(count(insidePick, inside, end), 12);
    // Only the inside page calls its pick button done once every size is measured.
    QCOMPARE(run.wizard->buttonText(QWizard::CustomButton2), QStringLiteral("Pick"));
    QCOMPARE(run.wizard->buttonText(QWizard::CustomButton3), QStringLiteral("Done"));
}

QTEST_MAIN(tst_BirdbathDistancePages)
#include "tst_birdbathdistancepages.moc"
