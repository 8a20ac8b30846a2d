// The program under a locale whose digits are not 0-9 (Arabic-Indic): the dates and times it
// writes into its files and into the names it gives them keep the digits 0-9 and their format,
// so that a file reads and sorts the same whatever the locale of the machine that wrote it.

#include "AdmRun.h"
#include "AdmVrfWzd.h"
#include "GlobalData.h"
#include "ModalDriver.h"
#include "WizardDriver.h"
#include "dynamicDataCapt.h"
#include "dynamicDataDlg.h"

#include <FileDialog.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QWizard>
#include <QtTest>

namespace {

enum class Written { VerificationPlotName, DataLogName, DataLogCreated, DynamicDataStart };

// What the program wrote: the text whose shape is checked (a file name or a line), and the
// whole file it belongs to (empty for a proposed name).
struct Output
{
    QString text;
    QString file;
};

QString foreignDigits(const QString &text)
{
    QString found;
    for (const QChar c : text)
        if (c.isDigit() && (c < QLatin1Char('0') || c > QLatin1Char('9')))
            found += c;
    return found;
}

QString lineStarting(const QString &file, const QString &start)
{
    for (const QString &line : file.split(QLatin1Char('\n')))
        if (line.startsWith(start))
            return line;
    return QString();
}

// ADM Verification in service mode, three stable points, on to the result page, which saves
// its error plot into ADMVeriPlots/.
void verificationPlot(AdmRun &run, Output &output)
{
    QVERIFY(run.h.simulator().loadScenario(QStringLiteral("polar 0 0 3000\npolar 0 0 6000\npolar 0 0 9000\n")));
    run.h.child<QAction>("actionADM_Verify")->trigger();
    auto *wizard = run.h.window()->findChild<AdmVrfWzd *>();
    QVERIFY(wizard);
    QVERIFY(run.advanceUntil([&run] { return run.h.simulator().runningTask() == 0; }));
    wizard->findChild<QRadioButton *>(QStringLiteral("stablePt"))->click();
    WizardDriver::press(*wizard, QWizard::NextButton);
    QVERIFY(run.runUntil([] { return GlobalData::verificationSet.collectedCount >= 3; }));
    WizardDriver::press(*wizard, QWizard::NextButton);
    output.text = QDir(QStringLiteral("ADMVeriPlots")).entryList(QDir::Files).join(QLatin1Char('|'));
    WizardDriver::press(*wizard, QWizard::FinishButton);
}

// NV > Dynamic Data, Capture Data: five records at the rate it proposes, then the data log saved under the name typed
// into the save dialog, which opened at the name the program proposed.
void dataLog(AdmRun &run, Written which, Output &output)
{
    const QString saved = run.h.workingFolder() + QStringLiteral("/log.txt");
    const auto capture = onNextModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<dynamicDataCapt *>(modal);
        QVERIFY(dialog);
        auto *points = dialog->findChild<QLineEdit *>(QStringLiteral("lineEditPoints"));
        points->clear();
        QTest::keyClicks(points, QStringLiteral("5"));
        FileDialog::setNextAnswer(saved);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("pushBtnStart")), Qt::LeftButton);
        QVERIFY(run.runUntil([&] { return !dialog->capturing() && QFileInfo::exists(saved); }));
    });
    run.h.child<QAction>("actionDynamic_Data")->trigger();
    dynamicDataDlg *view = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        view = view ? view : qobject_cast<dynamicDataDlg *>(window);
    QVERIFY(view && view->isVisible());
    QTest::mouseClick(view->findChild<QPushButton *>(QStringLiteral("pushBtn_captureData")), Qt::LeftButton);
    view->close();
    if (which == Written::DataLogName) {
        output.text = FileDialog::lastStartPath();
        return;
    }
    output.file = run.h.readFile(QStringLiteral("log.txt"));
    output.text = lineStarting(output.file, QStringLiteral("Created: "));
}

// Data Collection > Dynamic Data: five records at 10 per second, saved.
void dynamicData(AdmRun &run, Output &output)
{
    const QString saved = run.h.workingFolder() + QStringLiteral("/dynamic.csv");
    const auto wizard = onNextModal([&](QWidget *modal) {
        auto *dynamic = qobject_cast<QWizard *>(modal);
        QVERIFY(dynamic);
        WizardDriver::type(*dynamic, "inputPoints", QStringLiteral("5"));
        WizardDriver::type(*dynamic, "inputPoints_2", QStringLiteral("10"));
        WizardDriver::press(*dynamic, QWizard::NextButton);
        WizardDriver::press(*dynamic, QWizard::CustomButton1);   // Start
        QVERIFY(run.runUntil([dynamic] { return dynamic->button(QWizard::FinishButton)->isEnabled(); }));
        FileDialog::setNextAnswer(saved);
        WizardDriver::press(*dynamic, QWizard::FinishButton);
    });
    run.h.child<QAction>("actionDynamic")->trigger();
    output.file = run.h.readFile(QStringLiteral("dynamic.csv"));
    output.text = lineStarting(output.file, QStringLiteral("Data collection started time,"));
}

void produce(AdmRun &run, Written which, Output &output)
{
    switch (which) {
    case Written::VerificationPlotName: return verificationPlot(run, output);
    case Written::DataLogName:
    case Written::DataLogCreated: return dataLog(run, which, output);
    case Written::DynamicDataStart: return dynamicData(run, output);
    }
}

} // namespace

Q_DECLARE_METATYPE(Written)

class TestLocaleDigits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void datesAndTimesKeepTheirDigits_data();
    void datesAndTimesKeepTheirDigits();
};

void TestLocaleDigits::initTestCase()
{
    QVERIFY2(QLocale::system().zeroDigit() != QLatin1Char('0'), qPrintable(QLocale::system().name()));
}

void TestLocaleDigits::datesAndTimesKeepTheirDigits_data()
{
    QTest::addColumn<Written>("written");
    QTest::addColumn<QString>("shape");
    QTest::newRow("ADM verification plot's file name")
        << Written::VerificationPlotName
        << "ADMVerification_[0-9]{2}_[0-9]{2}_[0-9]{2}_[0-9]{2}_[0-9]{2}_[0-9]{2}\\.png";
    QTest::newRow("data log's proposed name") << Written::DataLogName << "T4711_[0-9]{8}_[0-9]{6}";
    QTest::newRow("data log's creation line")
        << Written::DataLogCreated << "Created: [0-9]{2}/[0-9]{2}/[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}";
    QTest::newRow("dynamic data's start line")
        << Written::DynamicDataStart
        << "Data collection started time,[0-9]{2}-[0-9]{2}-[0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}:[0-9]{3} ";
}

void TestLocaleDigits::datesAndTimesKeepTheirDigits()
{
    QFETCH(Written, written);
    QFETCH(QString, shape);
    AdmRun run(AdmRun::railScenario(), true);   // in service mode: the error plot and the live views
    Output output;
    produce(run, written, output);
    if (QTest::currentTestFailed())
        return;
    const QRegularExpression wanted(QRegularExpression::anchoredPattern(shape));
    QVERIFY2(wanted.match(output.text).hasMatch(), qPrintable(output.text));
    QVERIFY2(foreignDigits(output.file).isEmpty(), qPrintable(output.file));
}

int main(int argc, char *argv[])
{
    // The user's locale, as Qt takes it from the environment when the program starts; Qt has its
    // own data for it, so the system need not have it installed.
    qputenv("LC_ALL", "ar_EG.UTF-8");
    QApplication app(argc, argv);
    TestLocaleDigits test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_localedigits.moc"
