// The program under a locale that writes a comma before the decimals and a dot between
// thousands: the pages and the saved pictures write numbers as the program's files do (a dot
// before the decimals, no separator between thousands), and the report's dates are in one
// language, whatever the user's locale.

#include "ALCResultPage.h"
#include "AdmRun.h"
#include "AdmVrfWzd.h"
#include "GlobalData.h"
#include "TextWidget.h"
#include "memFile.h"

#include <qwt_plot.h>
#include <qwt_scale_div.h>
#include <qwt_scale_draw.h>
#include <qwt_text.h>

#include <QAction>
#include <QApplication>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

#include <clocale>
#include <cstdio>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The user's locale, for Qt (from the environment) and for the C library (printf), as a program
// started in it has them. The C library's data is the system's, else compiled into the build.
void useCommaDecimalLocale()
{
    qputenv("LC_ALL", "de_DE.UTF-8");
    // glibc keeps an allocation of its own when it loads a locale: it is not ours.
#if defined(__SANITIZE_ADDRESS__)
    __lsan::ScopedDisabler ignoreGlibcAllocations;
#endif
#if defined(VELTAR_TEST_LOCALES)
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) {
        qputenv("LOCPATH", VELTAR_TEST_LOCALES);
        std::setlocale(LC_ALL, "de_DE.UTF-8");
    }
#else
    std::setlocale(LC_ALL, "de_DE.UTF-8");
#endif
}

const QRegularExpression plainNumber(QStringLiteral("^ *-?[0-9]+(\\.[0-9]+)?$"));

// Every label of the axis's major ticks as the plot draws it (on the page and into its picture).
QStringList tickLabels(const QwtPlot *plot, int axis)
{
    QStringList labels;
    for (double tick : plot->axisScaleDiv(axis).ticks(QwtScaleDiv::MajorTick))
        labels << plot->axisScaleDraw(axis)->label(tick).text();
    return labels;
}

QString notPlain(const QStringList &texts)
{
    QStringList wrong;
    for (const QString &text : texts)
        if (!plainNumber.match(text).hasMatch())
            wrong << text;
    return wrong.join(QStringLiteral(" | "));
}

// "Done at : 9:5:7 pm on Mon Dec 14 2026", in English from the time to the year.
const QRegularExpression englishDoneAt(
    QStringLiteral("<b>Done at : </b>[0-9]{1,2}:[0-9]{1,2}:[0-9]{1,2} (am|pm) on (Mon|Tue|Wed|Thu|Fri|Sat|Sun) "
                   "(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) [0-9]{1,2} [0-9]{4}</body>"));

QString doneAtLines(const QString &report)
{
    QStringList lines;
    for (const QString &line : report.split(QStringLiteral("\r\n")))
        if (line.contains(QStringLiteral("Done at")))
            lines << line;
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TestAdmCommaDecimal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void verificationReadingsPlotAndReport();
    void calibrationReport();
    void serviceToolPlots();
};

void TestAdmCommaDecimal::initTestCase()
{
    char formatted[16];
    std::snprintf(formatted, sizeof formatted, "%.1f", 1.5);
    if (QByteArray(formatted) != "1,5")
        QSKIP("no de_DE.UTF-8 locale on this machine");
    QCOMPARE(QLocale::system().toString(2000.5), QStringLiteral("2.000,5"));
}

void TestAdmCommaDecimal::verificationReadingsPlotAndReport()
{
    AdmRun run(AdmRun::railScenario(), true);   // in service mode: with the error plot
    QVERIFY(run.h.simulator().loadScenario(QStringLiteral("polar 0 0 3000\npolar 0 0 6000\npolar 0 0 9000\n")));
    run.h.child<QAction>("actionADM_Verify")->trigger();
    auto *wizard = run.h.window()->findChild<AdmVrfWzd *>();
    QVERIFY(wizard && wizard->isVisible());
    QVERIFY(run.advanceUntil([&run] { return run.h.simulator().runningTask() == 0; }));
    wizard->findChild<QRadioButton *>(QStringLiteral("stablePt"))->click();
    wizard->button(QWizard::NextButton)->click();
    QVERIFY(run.runUntil([] { return GlobalData::verificationSet.collectedCount >= 3; }));

    // What is not written as the files write it, on the page, in the plot and in the report.
    QStringList faults;
    // The readings beside the table read as its cells do.
    QWizardPage *measuring = wizard->currentPage();
    QStringList readings;
    for (const char *name : {"ifmVal", "admVal"})
        readings << measuring->findChild<TextWidget *>(QString::fromLatin1(name))->text();
    readings << measuring->findChild<QTableWidget *>(QStringLiteral("table"))->item(0, 1)->text();
    if (!notPlain(readings).isEmpty())
        faults << QStringLiteral("readings: ") + notPlain(readings);

    wizard->button(QWizard::NextButton)->click();
    auto *plot = wizard->currentPage()->findChild<QwtPlot *>();
    QVERIFY(plot && plot->isVisible());
    for (int axis : {int(QwtPlot::xBottom), int(QwtPlot::yLeft)}) {
        const QStringList labels = tickLabels(plot, axis);
        QVERIFY(!labels.isEmpty());
        if (!notPlain(labels).isEmpty())
            faults << QStringLiteral("axis labels: ") + notPlain(labels);
    }
    if (!tickLabels(plot, QwtPlot::xBottom).contains(QStringLiteral("4000")))
        faults << QStringLiteral("no distance label 4000: ") + tickLabels(plot, QwtPlot::xBottom).join(QLatin1Char(' '));

    wizard->button(QWizard::FinishButton)->click();
    const QString doneAt = doneAtLines(run.h.window()->reportBuffer()->text);
    if (!englishDoneAt.match(doneAt).hasMatch())
        faults << QStringLiteral("report: ") + doneAt;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestAdmCommaDecimal::calibrationReport()
{
    AdmRun run;
    QVERIFY(run.openWizard());
    run.startMeasuring(10, true);
    QVERIFY(run.runUntilPage(ALCWizard::ResultPageId));
    QVERIFY(run.runUntilFitted());
    run.clickWizardButton(QWizard::FinishButton);
    const QString doneAt = doneAtLines(run.h.window()->reportBuffer()->text);
    QVERIFY2(!doneAt.isEmpty() && englishDoneAt.match(doneAt).hasMatch(), qPrintable(doneAt));
}

// The service tools' plots (the laser alignment's Lissajous curve from -1 to 1).
void TestAdmCommaDecimal::serviceToolPlots()
{
    AdmRun run(AdmRun::railScenario(), true);
    run.h.child<QAction>("actionLaseralign")->trigger();
    QWidget *dialog = nullptr;
    QTRY_VERIFY_WITH_TIMEOUT((dialog = [] {
                                  for (QWidget *window : QApplication::topLevelWidgets())
                                      if (window->inherits("laseraligndlg") && window->isVisible())
                                          return window;
                                  return static_cast<QWidget *>(nullptr);
                              }()),
                             TestWait::kMs);
    auto *plot = dialog->findChild<QwtPlot *>();
    QVERIFY(plot);
    for (int axis : {int(QwtPlot::xBottom), int(QwtPlot::yLeft)}) {
        const QStringList labels = tickLabels(plot, axis);
        QVERIFY2(labels.contains(QStringLiteral("-0.5")) && notPlain(labels).isEmpty(),
                 qPrintable(labels.join(QStringLiteral(" | "))));
    }
    dialog->close();
}

int main(int argc, char *argv[])
{
    useCommaDecimalLocale();
    QApplication app(argc, argv);
    TestAdmCommaDecimal test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_admcommadecimal.moc"
