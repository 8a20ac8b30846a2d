/*
 * Checks the HTML blocks of the report and the PDF writer without a tracker or a window. Device
 * and weather records are filled by hand, turned into HTML by ReportHtml, and compared either as
 * raw HTML or as the plain text a QTextDocument makes of it. The PDF tests put such blocks into
 * one shared document and send it to a file in a temporary folder, or to a device that fails part
 * way.
 */
#include "DeviceInformation.h"
#include "FailingDevice.h"
#include "PdfExport.h"
#include "PdfText.h"
#include "ReportHtml.h"

#include <orvinterface/ORVRecords.h>

#include <QDir>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

namespace {

// Model 320 with serial 0 is the "No Accessory" case. The angle brackets in the owner's name are
// there to test escaping.
DeviceInformation sampleDevice()
{
    DeviceInformation info;
    info.trackerId = 31415;
    info.accessoryModel = 320;
    info.accessorySerial = 0;
    info.firmwareMajor = 7;
    info.firmwareMinor = 12;
    info.licenseOwner = QStringLiteral("Calibration Lab <North>");
    return info;
}

// Goes through Qt's HTML parser, so entities are decoded and runs of white space shrink to one
// space. An unescaped "<North>" would be taken for a tag and vanish from the result.
QString plain(const QString &html)
{
    QTextDocument document;
    document.setHtml(html);
    return document.toPlainText();
}

} // namespace

class ReportHtmlTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void accessoryLines_data();
    void accessoryLines();
    void deviceBlockShowsVersionsAndEscapedOwner();
    void weatherValues_data();
    void weatherValues();
    void withoutWeatherStation();
    void savedPdfReadsBack();
    void failedSaveLeavesNothingBehind_data();
    void failedSaveLeavesNothingBehind();
    void deviceFailingMidWayIsReported();

private:
    // Returns a pointer to m_document, which the test object owns: callers must not delete it, and
    // the next call overwrites its content.
    QTextDocument *sampleReport();
    std::unique_ptr<QTemporaryDir> m_dir;
    QTextDocument m_document;
};

void ReportHtmlTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // With the temporary folder as current directory, a file written under a relative name lands
    // there too.
    QVERIFY(QDir::setCurrent(m_dir->path()));
}

void ReportHtmlTest::accessoryLines_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<int>("serial");
    QTest::addColumn<QString>("expected");   // empty: no accessory line
    // Code 320 still gives a line saying that nothing is attached, while the unknown code 370
    // below gives no line at all.
    QTest::newRow("none attached") << 320 << 0 << "Accessory - No Accessory";
    QTest::newRow("KV-360 with serial") << 331 << 5021 << "Accessory - KV-360\nAccessory Serial No. - 5021";
    QTest::newRow("second DRX code") << 380 << 0 << "Accessory - DRX";
    QTest::newRow("second lumoProbe code") << 400 << 77 << "Accessory - lumoProbe\nAccessory Serial No. - 77";
    QTest::newRow("scanner") << 390 << 0 << "Accessory - KivoScan3D";
    QTest::newRow("unknown code") << 370 << 0 << "";
}

void ReportHtmlTest::accessoryLines()
{
    QFETCH(int, model);
    QFETCH(int, serial);
    QFETCH(QString, expected);
    DeviceInformation info = sampleDevice();
    info.accessoryModel = model;
    info.accessorySerial = serial;
    const QString text = plain(ReportHtml::deviceBlock(info, 2, {}));

    // The lines before and after are part of the match, so an extra or missing line fails. For
    // code 370 the text must read "Device ID - 31415", then directly "Firmware Version".
    QVERIFY2(text.contains("Device ID - 31415\n" + expected + (expected.isEmpty() ? "" : "\n") + "Firmware Version"),
             qPrintable(text));
    QCOMPARE(text.count("Device ID"), 1);
    // Serial 0 means no serial number, and the line is then left out.
    QCOMPARE(text.count("Serial No."), serial != 0 ? 1 : 0);
}

void ReportHtmlTest::deviceBlockShowsVersionsAndEscapedOwner()
{
    ReportHtml::Versions versions;
    // The two versions differ in every position, so swapping program and library would show.
    const int program[4] = {4, 21, 0, 7};
    const int library[4] = {2, 5, 1, 12};
    std::copy(program, program + 4, versions.program);
    std::copy(library, library + 4, versions.deviceLibrary);
    // The second argument selects the device type: 0 gives "Morvik" here, 2 gives "Veltar" in the
    // PDF test.
    const QString text = plain(ReportHtml::deviceBlock(sampleDevice(), 0, versions));

    QVERIFY2(text.contains("DEVICE INFORMATION\nDevice Type - Morvik\n"), qPrintable(text));
    QVERIFY(text.contains("Firmware Version - 7.12\n"));
    QVERIFY(text.contains("Owner Name - Calibration Lab <North>\n"));
    QVERIFY(text.contains("Plimcal Version - 4.21.0.7\nSDK Version - 2.5.1.12"));
    // Versions that were not filled in are printed as zeros, not left out.
    QVERIFY(plain(ReportHtml::deviceBlock(DeviceInformation(), 0, {})).contains("SDK Version - 0.0.0.0"));
}

void ReportHtmlTest::weatherValues_data()
{
    QTest::addColumn<int>("pressureUnit");
    QTest::addColumn<float>("pressure");
    QTest::addColumn<QString>("pressureLine");
    QTest::newRow("mmHg") << 0 << 760.0f << "Air Pressure(mmHg)\t\t760.00";
    // The factor is 133.322 Pa per mmHg: 760 times 133.322 is 101324.72, and 1.5 times 133.322 is
    // 199.983, shown as 199.98. A more exact factor would give 101325.00 and fail this row.
    QTest::newRow("pascal") << 1 << 760.0f << "Air Pressure(Pa)\t\t101324.72";
    QTest::newRow("pascal, low") << 1 << 1.5f << "Air Pressure(Pa)\t\t199.98";
}

void ReportHtmlTest::weatherValues()
{
    QFETCH(int, pressureUnit);
    QFETCH(float, pressure);
    QFETCH(QString, pressureLine);
    REALTIME_INFO record;
    record.weatherStation = true;
    // The number is printed without conversion: 68.0 in the record becomes 68.00 next to the C
    // label.
    record.airTemperature = 68.0f;   // shown in Celsius whatever the display unit
    record.airPressure = pressure;
    record.humidity = 45.25f;
    const QString html = ReportHtml::realtimeBlock(record, pressureUnit);
    const QString text = plain(html);

    // The tabs can be checked in the raw HTML only; in the plain text below they have become a
    // single space.
    QVERIFY2(html.contains("Air Temperature(C)\t\t 68.00<br/>"), qPrintable(html));
    QVERIFY2(html.contains(pressureLine + "<br/>"), qPrintable(html));
    QVERIFY(html.contains("Air Humidity(%)\t\t45.25<br/><br/>"));
    QVERIFY2(text.contains("REALTIME INFORMATION \nAir Temperature(C) 68.00\n"), qPrintable(text));
    QVERIFY(!text.contains("No Weather Station"));
}

void ReportHtmlTest::withoutWeatherStation()
{
    // weatherStation keeps its default here, and the expected text depends on that default being
    // false.
    REALTIME_INFO record;
    record.airPressure = 760.0f;
    const QString text = plain(ReportHtml::realtimeBlock(record, 1));
    QVERIFY2(text.contains("Air Temperature - No Weather Station Attached\n"
                           "Air Pressure - No Weather Station Attached\n"
                           "Air Humidity - No Weather Station Attached\n"),
             qPrintable(text));
    QVERIFY(!text.contains("760"));
}

QTextDocument *ReportHtmlTest::sampleReport()
{
    m_document.setHtml(ReportHtml::deviceBlock(sampleDevice(), 2, {}) + ReportHtml::quickCheckBlock());
    // Set after setHtml(), which starts the document afresh. The PDF test reads this title back
    // from the file.
    m_document.setMetaInformation(QTextDocument::DocumentTitle, "ORV Tracker Report");
    return &m_document;
}

void ReportHtmlTest::savedPdfReadsBack()
{
    const QString file = m_dir->filePath("report.pdf");
    QString error;
    QVERIFY2(PdfExport::save(*sampleReport(), file, &error), qPrintable(error));

    QCOMPARE(PdfText::title(file), QString("ORV Tracker Report"));
    const QString text = PdfText::text(file);
    QVERIFY2(text.contains("DEVICE INFORMATION"), qPrintable(text));
    QVERIFY(text.contains("Device Type - Veltar"));
    QVERIFY(text.contains("QUICK CHECK"));
    QVERIFY(text.contains("please verify and do the system check."));
}

void ReportHtmlTest::failedSaveLeavesNothingBehind_data()
{
    QTest::addColumn<QString>("relativeName");
    // Two ways for opening to fail: the parent folder is absent, or the name already belongs to a
    // folder.
    QTest::newRow("missing folder") << "absent/report.pdf";
    QTest::newRow("name of a folder") << "folder.pdf";
}

void ReportHtmlTest::failedSaveLeavesNothingBehind()
{
    QFETCH(QString, relativeName);
    // Made for both rows, so the same final listing fits both. It also shows that "absent" was not
    // created and that no partial file remains.
    QVERIFY(QDir(m_dir->path()).mkdir("folder.pdf"));
    QString error;
    QVERIFY(!PdfExport::save(*sampleReport(), m_dir->filePath(relativeName), &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"folder.pdf"});
}

void ReportHtmlTest::deviceFailingMidWayIsReported()
{
    // The device takes 1000 bytes and then fails. The sample report is longer than that, so the
    // error comes after output has begun, which the rows above don't cover.
    FailingDevice device(1000);
    QVERIFY(device.open(QIODevice::WriteOnly));
    QString error;
    QVERIFY(!PdfExport::write(*sampleReport(), device, &error));
    QCOMPARE(error, QString("No space left on device"));
    QCOMPARE(device.written(), qint64(1000));
}

// Laying out text needs fonts and so a GUI application, which QTEST_MAIN sets up; a main without
// GUI would not do.
QTEST_MAIN(ReportHtmlTest)
#include "tst_reporthtml.moc"
