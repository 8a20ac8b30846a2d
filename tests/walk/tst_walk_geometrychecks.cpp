// The one-point QVC and the front-back sight check it leads to, as a user walks them: the
// operator takes the SMR beyond 2 m, the beam deviations land in the PRM file, and both checks
// leave their blocks in the tracker log.

#include "WalkSession.h"

#include <QAbstractButton>
#include <QTest>
#include <QWizard>

#include <cmath>
#include <memory>

namespace {

// Measures on the current page and waits until the page has moved on by itself.
bool measureAndWait(QWizard *wizard)
{
    const int page = wizard->currentId();
    walk::pick(wizard, QWizard::CustomButton2, 1);
    return WalkSession::waitFor([wizard, page] { return wizard->currentId() != page; }, 15000);
}

bool walkFrontBack(QWizard *wizard)
{
    WALK(walk::next(wizard));                          // the introduction
    WALK(measureAndWait(wizard));
    return walk::closeWith(wizard, wizard->button(QWizard::FinishButton));
}

bool walkOnePointQvc(QWizard *wizard)
{
    WALK(walk::next(wizard));                          // the introduction
    WALK(measureAndWait(wizard));
    return walk::closeWith(wizard, wizard->button(QWizard::CustomButton1));   // Finish/Update
}

} // namespace

class WalkGeometryChecks : public QObject
{
    Q_OBJECT

private slots:
    void onePointQvcThenFrontBack()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        int onePoint = 0;
        int frontBack = 0;
        std::unique_ptr<QObject> frontBackWatch;
        const auto watch = walk::whenWizardShows(
            [&](QWizard *wizard) {
                const bool walked = walkOnePointQvc(wizard);
                // After the update the program opens the front-back check by itself.
                if (walked)
                    frontBackWatch = walk::whenWizardShows(walkFrontBack, &frontBack);
                return walked;
            },
            &onePoint);
        QVERIFY(session.runProcedure("action_OnePointQVC", onePoint, 60000));
        QVERIFY(WalkSession::waitFor([&frontBack] { return frontBack != 0; }, 30000));
        QCOMPARE(frontBack, 1);
        QVERIFY(std::isfinite(session.prmValue(QStringLiteral("QVC.Param3"))));
        const QString log = session.trackerLog();
        QVERIFY(log.contains(QStringLiteral("Result of One Point QVC at: ")));
        QVERIFY(log.contains(QStringLiteral("FrontBack Sight Check at: ")));
    }
};

QTEST_MAIN(WalkGeometryChecks)
#include "tst_walk_geometrychecks.moc"
