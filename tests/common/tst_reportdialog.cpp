/*
 * Drives the report dialog on top of a main window connected to a simulated tracker, and checks
 * what the user sees and what lands on disk. init() fills the window's report buffer, openReport()
 * builds and shows the dialog from that window, and the test then clicks a wizard button. Answers
 * for the file dialog and the message box have to be set before the click, because the click runs
 * the save through to its end. The outcome is read back from the recorded messages and sounds,
 * from the PDF and from the temporary folder.
 */
#include "DialogTestSupport.h"
#include "MessageBox.h"
#include "FileDialog.h"
#include "PdfText.h"
#include "SoundCue.h"
#include "TestWait.h"
#include "newreport.h"
#include "reportpage.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QTextEdit>
#include <QScrollBar>
#include <QtTest>

#include <sys/stat.h>

class ReportDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and each data row, and cleanup() after it, so
    // no row sees the window, folder or recordings of the one before.
    void init();
    void cleanup();
    // First: run after the PDF tests, it trips the leak checker's reading of dynamic TLS at exit.
    void opensAtTheTopOfTheReport();
    void savedPdfHoldsTitleDeviceBlockAndSections();
    void pascalPressureUnit();
    void typedNameWithoutSuffixGetsPdf();
    void existingPdfUnderTheLongerNameIsAskedAbout_data();
    void existingPdfUnderTheLongerNameIsAskedAbout();
    void typedNameOfAnExistingSpecialFileIsNotTurnedIntoAPdf();
    void unwritablePdfIsReportedAndDialogStaysOpen();
    void cancelledFileDialogClosesWithOneSound();
    void cancelClosesWithoutTouchingReportBuffer();

private:
    void openReport();
    // The wizard's finish button is the one labelled "Save"; openReport() checks that label.
    QAbstractButton *saveButton() { return m_report->button(QWizard::FinishButton); }
    // The lookup goes by object name, so renaming the text edit in the dialog means changing this
    // string too.
    QString shownText() { return m_report->findChild<QTextEdit *>("reportMsg")->toPlainText(); }

    // Members are destroyed in reverse order, so the report goes before the window it was built
    // with, as in cleanup().
    std::unique_ptr<MainWindowHarness> m_tracker;
    std::unique_ptr<newreport> m_report;
    std::unique_ptr<QTemporaryDir> m_out;
};

void ReportDialogTest::init()
{
    // Each run gets an empty folder; the tests that compare its whole file list depend on that.
    m_out = std::make_unique<QTemporaryDir>();
    m_tracker = std::make_unique<MainWindowHarness>();
    // The PDF test looks for this id in the device block.
    m_tracker->simulator().setTrackerId(4321);
    QVERIFY(m_tracker->connectAndHome());
    memFile *buffer = m_tracker->window()->reportBuffer();
    // Each append is a complete HTML document of its own, yet the report has to show all three, in
    // this order.
    buffer->append("<html><body><b>Operation : ADM Calibration</b></body></html>");
    buffer->append("<html><body><table border=\"1\"><tr><th>Slope</th><td>0.000012</td></tr></table></body></html>");
    buffer->append("<html><body><b>Tracker System Check : One Point QVC</b></body></html>");
    // These recordings are static and outlive a test. They are cleared after connecting, so
    // nothing recorded during setup counts in the exact message and sound checks.
    FileDialog::clearAnswers();
    MessageBox::clearAnswers();
    MessageBox::clearShown();
    SoundCue::clearRequested();
}

void ReportDialogTest::cleanup()
{
    // The report was given the tracker's window, so it has to go while that window still exists.
    m_report.reset();
    m_tracker.reset();
}

void ReportDialogTest::openReport()
{
    // On a second call the new dialog is built before the assignment destroys the old one.
    m_report = std::make_unique<newreport>(m_tracker->window());
    m_report->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_report.get(), TestWait::kMs));
    QCOMPARE(m_report->windowTitle(), QString("Report"));
    QCOMPARE(saveButton()->text(), QString("Save"));
}

void ReportDialogTest::savedPdfHoldsTitleDeviceBlockAndSections()
{
    openReport();
    const QString file = m_out->filePath("run report.pdf");
    FileDialog::setNextAnswer(file);
    QTest::mouseClick(saveButton(), Qt::LeftButton);

    QCOMPARE(FileDialog::lastCaption(), QString("Export to PDF"));
    QVERIFY(!m_report->isVisible());
    QCOMPARE(m_report->result(), int(QDialog::Accepted));
    // A completed save requests the sound twice; cancelling the file dialog, or the report itself,
    // requests it once.
    QCOMPARE(SoundCue::requested(), QStringList({"ORV_Sound/Connected.wav", "ORV_Sound/Connected.wav"}));
    QVERIFY(MessageBox::shown().isEmpty());

    QCOMPARE(PdfText::title(file), QString("ORV Tracker Report"));
    const QString text = PdfText::text(file);
    // The firmware entry stops after "5." so that the minor number is left open.
    const QStringList expectedInOrder{"DEVICE INFORMATION",
                                      "Device Type - Veltar",
                                      "Device ID - 4321",
                                      "Accessory - No Accessory",
                                      "Firmware Version - 5.",
                                      "Owner Name - Service Training Laboratory",
                                      "Plimcal Version - 4.21.0.0",
                                      "SDK Version - 4.21.0.0",
                                      "REALTIME INFORMATION",
                                      "Air Pressure(mmHg)",
                                      "Operation : ADM Calibration",
                                      "Slope",
                                      "Tracker System Check : One Point QVC",
                                      "QUICK CHECK",
                                      "please verify and do the system check."};
    // Each search starts where the last match ended, so a section in the wrong place fails as well
    // as a missing one. If "Slope" is found at 300, the next search starts at 305.
    int from = 0;
    for (const QString &expected : expectedInOrder) {
        const int at = text.indexOf(expected, from);
        QVERIFY2(at >= 0, qPrintable(QString("\"%1\" missing after position %2 in:\n%3").arg(expected).arg(from).arg(text)));
        from = at + expected.size();
    }
    // With no accessory the serial line is left out altogether, and the simulator's weather
    // readings stand in place of the "No Weather Station" text.
    QVERIFY(!text.contains("Accessory Serial No."));
    QVERIFY(!text.contains("No Weather Station"));
}

void ReportDialogTest::typedNameWithoutSuffixGetsPdf()
{
    openReport();
    FileDialog::setNextAnswer(m_out->filePath("weekly check"));
    QTest::mouseClick(saveButton(), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(m_out->filePath("weekly check.pdf")));
    // The PDF replaces the typed name and is not a second copy beside it.
    QVERIFY(!QFileInfo::exists(m_out->filePath("weekly check")));

    // A name that has a suffix keeps it.
    openReport();
    FileDialog::setNextAnswer(m_out->filePath("check.v2"));
    QTest::mouseClick(saveButton(), Qt::LeftButton);
    QVERIFY(QFileInfo::exists(m_out->filePath("check.v2")));
}

void ReportDialogTest::existingPdfUnderTheLongerNameIsAskedAbout_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("replaced when the user agrees") << true;
    QTest::newRow("kept when the user declines") << false;
}

// "rep" typed where "rep.pdf" exists: the file dialog asked about "rep" only, so the report asks
// before it replaces "rep.pdf"; declined, the file dialog comes again.
void ReportDialogTest::existingPdfUnderTheLongerNameIsAskedAbout()
{
    QFETCH(bool, replace);
    const QString existing = m_out->filePath("rep.pdf");
    // Known content that is no PDF lets the test tell a kept file from a replaced one.
    QFile old(existing);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("last week's report");
    old.close();
    openReport();
    // File dialog answers are used in the order they were set: first "rep", then the empty one. In
    // the Yes row the second is not needed, and init() clears it before the next row.
    FileDialog::setNextAnswer(m_out->filePath("rep"));
    MessageBox::setNextAnswer(replace ? QMessageBox::Yes : QMessageBox::No);
    FileDialog::setNextAnswer(QString());   // the second dialog, after a No, is cancelled
    QTest::mouseClick(saveButton(), Qt::LeftButton);

    QCOMPARE(MessageBox::shown().size(), 1);
    QCOMPARE(MessageBox::lastText(),
             QString("%1 already exists.\nDo you want to replace it?").arg(QDir::toNativeSeparators(existing)));
    if (replace)
        QCOMPARE(PdfText::title(existing), QString("ORV Tracker Report"));
    QFile back(existing);
    QVERIFY(back.open(QIODevice::ReadOnly));
    // Holds for both rows: after Yes the old bytes must be gone, after No they must be unchanged.
    QCOMPARE(back.readAll() == "last week's report", !replace);
    // Neither a plain "rep" nor a temporary file may be left beside the PDF.
    QCOMPARE(QDir(m_out->path()).entryList(QDir::Files), QStringList{"rep.pdf"});
}

// A typed name that exists and is no file (a device, a pipe) is refused as it is; no PDF appears
// beside it under the longer name.
void ReportDialogTest::typedNameOfAnExistingSpecialFileIsNotTurnedIntoAPdf()
{
    const QString pipe = m_out->filePath("pipe");
    // A plain write-only open of a pipe that has no reader blocks, so the name has to be refused
    // before it is opened for writing.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
    openReport();
    FileDialog::setNextAnswer(pipe);
    QTest::mouseClick(saveButton(), Qt::LeftButton);

    // One message, saying its request once and the cause once.
    QCOMPARE(MessageBox::shown().size(), 1);
    const QString message = MessageBox::lastText();
    QCOMPARE(message.count("not a regular file"), 1);
    QCOMPARE(message.count("choose another", Qt::CaseInsensitive), 1);
    QVERIFY(m_report->isVisible());
    QVERIFY(!QFileInfo::exists(pipe + ".pdf"));
    // Existing is not enough: a save that swapped the pipe for a regular file would pass that
    // check, so the file type is tested as well.
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(pipe).constData(), &status), 0);
    QVERIFY(S_ISFIFO(status.st_mode));
}

void ReportDialogTest::pascalPressureUnit()
{
    // The unit is chosen before the report opens, and the pressure is then read from the text
    // shown.
    m_tracker->chooseUnit("comboBox_3", QStringLiteral("Pascal"));
    openReport();
    const QString text = shownText();
    QVERIFY2(text.contains("Air Pressure(Pa)"), qPrintable(text));
    const int at = text.indexOf("Air Pressure(Pa)") + int(qstrlen("Air Pressure(Pa)"));
    const double pascals = text.mid(at).section('\n', 0, 0).trimmed().toDouble();
    QVERIFY2(pascals > 100000.0 && pascals < 102000.0, qPrintable(text.mid(at, 20)));   // about 758 mmHg
}

void ReportDialogTest::unwritablePdfIsReportedAndDialogStaysOpen()
{
    openReport();
    // The parent folder does not exist, so the file can't be created.
    const QString file = m_out->filePath("missing folder/report.pdf");
    FileDialog::setNextAnswer(file);
    QTest::mouseClick(saveButton(), Qt::LeftButton);

    QCOMPARE(MessageBox::shown().size(), 1);
    QVERIFY2(MessageBox::lastText().contains(file), qPrintable(MessageBox::lastText()));
    QVERIFY(m_report->isVisible());
    // The sound goes with closing the dialog, and here it stays open.
    QVERIFY(SoundCue::requested().isEmpty());
    QVERIFY(!QFileInfo::exists(file));
    QVERIFY(shownText().contains("Operation : ADM Calibration"));   // nothing lost: save again elsewhere

    // The name dialog opens again at the name just tried.
    const QString second = m_out->filePath("second try.pdf");
    // The same dialog is used for the second save, which shows that a failed one leaves it able to
    // finish.
    FileDialog::setNextAnswer(second);
    QTest::mouseClick(saveButton(), Qt::LeftButton);
    QCOMPARE(FileDialog::lastStartPath(), file);
    QVERIFY(!m_report->isVisible());
    QVERIFY(PdfText::text(second).contains("Operation : ADM Calibration"));
}

void ReportDialogTest::cancelledFileDialogClosesWithOneSound()
{
    openReport();
    // An empty name stands for a cancelled file dialog. It closes the report as well, and nothing
    // is written.
    FileDialog::setNextAnswer(QString());
    QTest::mouseClick(saveButton(), Qt::LeftButton);
    QVERIFY(!m_report->isVisible());
    QCOMPARE(SoundCue::requested(), QStringList{"ORV_Sound/Connected.wav"});
    QCOMPARE(QDir(m_out->path()).entryList(QDir::Files), QStringList());
}

void ReportDialogTest::cancelClosesWithoutTouchingReportBuffer()
{
    // This is a copy of the text, so a change the dialog made to the buffer would show in the
    // comparison below.
    const QString before = m_tracker->window()->reportBuffer()->text;
    openReport();
    QTest::mouseClick(m_report->button(QWizard::CancelButton), Qt::LeftButton);
    QVERIFY(!m_report->isVisible());
    QCOMPARE(m_report->result(), int(QDialog::Rejected));
    QCOMPARE(SoundCue::requested(), QStringList{"ORV_Sound/Connected.wav"});
    QCOMPARE(m_tracker->window()->reportBuffer()->text, before);

    openReport();   // a second opening shows every section again
    QVERIFY(shownText().contains("Tracker System Check : One Point QVC"));
}

void ReportDialogTest::opensAtTheTopOfTheReport()
{
    openReport();
    auto *report = m_report->findChild<QTextEdit *>("reportMsg");
    // The scroll check below needs this: with no scroll range the value would be 0 wherever the
    // dialog had left the view.
    QVERIFY(report->verticalScrollBar()->maximum() > 0);   // longer than the window
    QCOMPARE(report->textCursor().position(), 0);
    // An offset of less than one text line is allowed, since the document margin may be scrolled
    // away.
    QVERIFY(report->verticalScrollBar()->value() < report->fontMetrics().height());   // the header shows
}

// The class is declared in a .cpp file, so its moc output has to be included at the end.
QTEST_MAIN(ReportDialogTest)
#include "tst_reportdialog.moc"
