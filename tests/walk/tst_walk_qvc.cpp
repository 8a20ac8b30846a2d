// The full QVC as a user walks it: the operator carries the SMR to the positions A to D, the
// update lands in the tracker's PRM file, and a second run is good.

#include "WalkSession.h"

#include <QAbstractButton>
#include <QTest>
#include <QWizard>

#include <cmath>

namespace {

bool walkQvc(QWizard *wizard, QString *verdict)
{
    // The user gives the window room: the point pages draw their readings only when it has some.
    wizard->resize(760, 560);
    WALK(walk::next(wizard));                          // the introduction
    for (int position = 0; position < 4; ++position) {
        const int page = wizard->currentId();
        walk::pick(wizard, QWizard::CustomButton1, 1);
        // The page moves on by itself once the tracker has measured the point.
        WALK(WalkSession::waitFor([wizard, page] { return wizard->currentId() != page; }));
    }
    *verdict = walk::pageText(wizard);
    return walk::closeWith(wizard, wizard->button(QWizard::CustomButton1));   // Finish/Update
}

} // namespace

class WalkQvc : public QObject
{
    Q_OBJECT

private slots:
    void updateWrittenAndSecondRunGood()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        for (int run = 0; run < 2; ++run) {
            int outcome = 0;
            QString verdict;
            const auto watch = walk::whenWizardShows([&](QWizard *wizard) { return walkQvc(wizard, &verdict); }, &outcome);
            QVERIFY2(session.runProcedure("action_Qvc", outcome), qPrintable(QStringLiteral("run %1").arg(run)));
            QVERIFY2(verdict.contains(QStringLiteral("The QVC is good")), qPrintable(verdict));
            // The update is in the tracker's parameter file.
            for (int parameter = 0; parameter < 6; ++parameter)
                QVERIFY(std::isfinite(session.prmValue(QStringLiteral("QVC.Param%1").arg(parameter))));
        }
    }
};

QTEST_MAIN(WalkQvc)
#include "tst_walk_qvc.moc"
