// The data collections as a user takes them: the number of points typed on the first page, Start
// (or, for static data, the operator bringing the SMR to rest at one position after another while
// the page takes its automatic points), then Save writes the records to the file the user named.

#include "WalkSession.h"

#include <FileDialog.h>
#include <MessageBox.h>
#include <TextWidget.h>

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextEdit>
#include <QWizard>

namespace {

constexpr int kPoints = 4;

bool type(QWizard *wizard, const char *name, const QString &text)
{
    return walk::type(wizard->currentPage(), name, text);
}

bool save(QWizard *wizard, const QString &saveAs)
{
    FileDialog::setNextAnswer(saveAs);
    return walk::closeWith(wizard, wizard->button(QWizard::FinishButton));
}

// Start, wait for the count the user asked for, Save.
bool startAndSave(QWizard *wizard, const char *countField, const QString &saveAs)
{
    walk::click(wizard->button(QWizard::CustomButton1));   // Start
    WALK(WalkSession::waitFor([&] { return walk::fieldText(wizard, countField) == QString::number(kPoints); }));
    return save(wizard, saveAs);
}

bool walkDiagnosticData(QWizard *wizard, const QString &saveAs)
{
    WALK(type(wizard, "inputPoints", QString::number(kPoints)));
    auto *rate = wizard->currentPage()->findChild<QComboBox *>(QStringLiteral("comboBox"));
    WALK(rate);
    rate->setFocus();
    QTest::keyClick(rate, Qt::Key_Down);   // the first rate after "Choose"
    WALK(rate->currentIndex() == 1);
    WALK(walk::next(wizard));   // the data to record: all of them
    WALK(walk::next(wizard));
    return startAndSave(wizard, "data_count", saveAs);
}

bool walkDynamicData(QWizard *wizard, const QString &saveAs)
{
    WALK(type(wizard, "inputPoints", QString::number(kPoints)));
    WALK(type(wizard, "inputPoints_2", QStringLiteral("100")));   // Hz
    WALK(walk::next(wizard));
    return startAndSave(wizard, "data_count", saveAs);
}

bool walkStaticData(QWizard *wizard, const QString &saveAs)
{
    WALK(type(wizard, "samplePts", QString::number(kPoints)));
    WALK(type(wizard, "avgPeriod", QStringLiteral("1")));
    WALK(walk::next(wizard));
    // No Trigger: every point is an automatic one, taken when the operator has brought the SMR to rest.
    WALK(WalkSession::waitFor(
        [wizard] { return walk::fieldText(wizard, "lineEdit") == QStringLiteral("Static data collection complete"); }));
    return save(wizard, saveAs);
}

} // namespace

class WalkDataCollections : public QObject
{
    Q_OBJECT

private slots:
    void diagnosticDataSavedEncrypted()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        const QString saveAs = session.workingFolder() + QStringLiteral("/diagnostic.csv");
        int outcome = 0;
        const auto watch =
            walk::whenWizardShows([&](QWizard *wizard) { return walkDiagnosticData(wizard, saveAs); }, &outcome);
        QVERIFY(session.runProcedure("actionDiagnostic_Data", outcome));
        QVERIFY(MessageBox::lastText().contains(QStringLiteral("Encrypted diagnostic data is saved as ") + saveAs));
        QVERIFY(QFileInfo(saveAs).size() > 0);
        QVERIFY(!walk::rowsOf(saveAs).join(QLatin1Char('\n')).contains(QStringLiteral("Timestamp")));   // never plain
    }

    void dynamicDataRowsSaved()
    {
        WalkSession session("60");
        QVERIFY(session.start());
        const QString saveAs = session.workingFolder() + QStringLiteral("/dynamic.csv");
        int outcome = 0;
        const auto watch =
            walk::whenWizardShows([&](QWizard *wizard) { return walkDynamicData(wizard, saveAs); }, &outcome);
        QVERIFY(session.runProcedure("actionDynamic", outcome));
        const QStringList rows = walk::rowsOf(saveAs);
        QVERIFY2(!rows.isEmpty() && rows.first().startsWith(QStringLiteral("Data collection started time,")),
                 qPrintable(rows.join(QLatin1Char('\n'))));
        // The start time, air temperature and pressure, the column header, then one row a record.
        QCOMPARE(rows.size(), 4 + kPoints);
    }

    void staticDataAutomaticPointsSaved_data()
    {
        QTest::addColumn<QByteArray>("speed");
        QTest::newRow("x60") << QByteArray("60");
        QTest::newRow("x600") << QByteArray("600");
    }

    void staticDataAutomaticPointsSaved()
    {
        QFETCH(QByteArray, speed);
        WalkSession session(speed);
        QVERIFY(session.start());
        const QString saveAs = session.workingFolder() + QStringLiteral("/static.csv");
        int outcome = 0;
        const auto watch =
            walk::whenWizardShows([&](QWizard *wizard) { return walkStaticData(wizard, saveAs); }, &outcome);
        QVERIFY(session.runProcedure("actionStatic_Measurement", outcome));
        const QStringList rows = walk::rowsOf(saveAs);
        QVERIFY2(rows.size() == 1 + kPoints, qPrintable(rows.join(QLatin1Char('\n'))));   // the header, a row a point
    }
};

QTEST_MAIN(WalkDataCollections)
#include "tst_walk_datacollections.moc"
