// TTL data as a user takes it: the operator's trigger source sends the pulses the page waits
// for, and Save writes one record per pulse to the file the user named.

#include "WalkSession.h"

#include <FileDialog.h>

#include <QFile>
#include <QTest>
#include <QTextEdit>
#include <QWizard>

namespace {

constexpr int kPulses = 25;

bool walkTtl(QWizard *wizard, const QString &saveAs)
{
    auto *points = wizard->currentPage()->findChild<QTextEdit *>(QStringLiteral("inputPoints"));
    WALK(points);
    points->selectAll();
    points->setFocus();
    QTest::keyClicks(points, QString::number(kPulses));
    WALK(walk::next(wizard));
    walk::click(wizard->button(QWizard::CustomButton1));   // Start
    auto *count = wizard->currentPage()->findChild<QTextEdit *>(QStringLiteral("lineEdit"));
    WALK(count);
    WALK(WalkSession::waitFor([count] { return count->toPlainText().trimmed() == QString::number(kPulses); }));
    FileDialog::setNextAnswer(saveAs);
    return walk::closeWith(wizard, wizard->button(QWizard::FinishButton));   // Save
}

} // namespace

class WalkTtl : public QObject
{
    Q_OBJECT

private slots:
    void pulsesSavedToFile()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        const QString saveAs = session.workingFolder() + QStringLiteral("/ttl.csv");
        int outcome = 0;
        const auto watch = walk::whenWizardShows([&](QWizard *wizard) { return walkTtl(wizard, saveAs); }, &outcome);
        QVERIFY(session.runProcedure("actionTTL_On", outcome));
        QFile file(saveAs);
        QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList rows = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), kPulses + 1);   // the header, then one row a pulse
    }
};

QTEST_MAIN(WalkTtl)
#include "tst_walk_ttl.moc"
