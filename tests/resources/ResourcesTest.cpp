#include <QDataStream>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QSet>
#include <QTest>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

QStringList readNames(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList names;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#')))
            names << line;
    }
    return names;
}

QString binPath(const QString& relative)
{
    return QStringLiteral(VELTAR_BIN_DIR "/") + relative;
}

struct WaveInfo {
    bool valid = false;
    QString problem;
    double seconds = 0;
};

// Reads the header of a PCM WAV file: the chunks the players rely on, and its length.
WaveInfo inspectWave(const QString& path)
{
    WaveInfo info;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        info.problem = QStringLiteral("cannot open");
        return info;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE") {
        info.problem = QStringLiteral("no RIFF/WAVE header");
        return info;
    }
    QDataStream in(bytes);
    in.setByteOrder(QDataStream::LittleEndian);
    in.skipRawData(12);
    quint16 format = 0, channels = 0, bitsPerSample = 0;
    quint32 sampleRate = 0, dataBytes = 0;
    bool haveFormat = false;
    while (!in.atEnd()) {
        char id[4];
        quint32 size = 0;
        if (in.readRawData(id, 4) != 4)
            break;
        in >> size;
        const QByteArray chunk(id, 4);
        if (chunk == "fmt ") {
            quint32 byteRate = 0;
            quint16 blockAlign = 0;
            in >> format >> channels >> sampleRate >> byteRate >> blockAlign >> bitsPerSample;
            in.skipRawData(int(size) - 16);
            haveFormat = true;
        } else {
            if (chunk == "data")
                dataBytes = size;
            in.skipRawData(int(size + (size & 1)));
        }
    }
    if (!haveFormat || format != 1 || channels == 0 || sampleRate == 0 || bitsPerSample == 0) {
        info.problem = QStringLiteral("no PCM format chunk");
        return info;
    }
    if (dataBytes == 0) {
        info.problem = QStringLiteral("no samples");
        return info;
    }
    info.valid = true;
    info.seconds = double(dataBytes) / (double(sampleRate) * channels * (bitsPerSample / 8));
    return info;
}

struct CatalogueEntry {
    QString context;
    QString source;
    QString translation;
    QString type;
};

// The text of the translation element the reader stands on; a text with plural forms gives each
// form on its own.
QStringList translationForms(QXmlStreamReader& xml)
{
    QStringList forms;
    QString text;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Characters)
            text += xml.text();
        else if (token == QXmlStreamReader::StartElement && xml.name() == QLatin1String("numerusform"))
            forms << xml.readElementText();
        else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("translation"))
            break;
    }
    return forms.isEmpty() ? QStringList{text} : forms;
}

// The entries of a .ts file in their order, vanished and obsolete ones included; one entry for
// each plural form of a text.
QList<CatalogueEntry> readCatalogue(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QXmlStreamReader xml(&file);
    QList<CatalogueEntry> entries;
    QString context, source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            for (const QString& form : translationForms(xml))
                entries.append({context, source, form, type});
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    return entries;
}

// What a translation loses or invents of the source's form: its HTML tags, its '&' shortcut
// markers (not entities such as "&nbsp;" nor a lone "& "), its line breaks and the white space
// at either end that the code joins other texts to. Empty when the form is kept.
QStringList formFaults(const QString& source, const QString& translation)
{
    static const QRegularExpression tag(QStringLiteral("</?([A-Za-z][A-Za-z0-9]*)"));
    static const QRegularExpression shortcut(QStringLiteral("&(?![A-Za-z]+;|#\\d+;|\\s)"));
    static const QRegularExpression leading(QStringLiteral("^\\s*"));
    static const QRegularExpression trailing(QStringLiteral("\\s*\\z"));
    const auto tags = [&](const QString& text) {
        QStringList found;
        for (auto it = tag.globalMatch(text); it.hasNext();)
            found << it.next().captured(1).toLower();
        found.sort();
        return found;
    };
    QStringList faults;
    if (tags(source) != tags(translation))
        faults << QStringLiteral("HTML tags differ");
    if (source.count(shortcut) != translation.count(shortcut))
        faults << QStringLiteral("shortcut markers differ");
    if (source.count(QLatin1Char('\n')) != translation.count(QLatin1Char('\n')))
        faults << QStringLiteral("line breaks differ");
    if (leading.match(source).captured() != leading.match(translation).captured()
        || trailing.match(source).captured() != trailing.match(translation).captured())
        faults << QStringLiteral("white space at the ends differs");
    return faults;
}

}  // namespace

class ResourcesTest : public QObject {
    Q_OBJECT

private slots:
    void namedPicturesLoad_data();
    void namedPicturesLoad();
    void everyBuiltInPictureIsReadable();
    void soundCuesAreShortPcmWaves_data();
    void soundCuesAreShortPcmWaves();
    void splashScreenLiesBesideTheProgram();
    void chineseTranslationIsBuiltAndTranslates_data();
    void chineseTranslationIsBuiltAndTranslates();
    void chineseCatalogueIsFinishedAndKeepsPlaceholders();
    void formFaultsAreFound_data();
    void formFaultsAreFound();
    void chineseCatalogueKeepsTheFormOfItsTexts();
    void picturesCarryNoWords_data();
    void picturesCarryNoWords();
};

void ResourcesTest::namedPicturesLoad_data()
{
    QTest::addColumn<QString>("name");
    const QStringList required = readNames(QStringLiteral(VELTAR_REQUIRED_PICTURES));
    QVERIFY2(required.size() > 100, "the list of required pictures is missing or truncated");
    QSet<QString> seen;
    for (const QString& name : required + readNames(QStringLiteral(VELTAR_USED_PICTURES))) {
        if (seen.contains(name))
            continue;
        seen.insert(name);
        QTest::newRow(qPrintable(name)) << name;
    }
}

void ResourcesTest::namedPicturesLoad()
{
    QFETCH(QString, name);
    // Resource names are case-sensitive: "about.PNG" and "about.png" are different pictures.
    QVERIFY2(QFile::exists(name), qPrintable(name + QStringLiteral(" is not among the resources")));
    const QPixmap pixmap(name);
    QVERIFY2(!pixmap.isNull(), qPrintable(name + QStringLiteral(" does not load as a picture")));
    QVERIFY(pixmap.width() >= 16 && pixmap.height() >= 16);
}

void ResourcesTest::everyBuiltInPictureIsReadable()
{
    int count = 0;
    for (const QString& root : {QStringLiteral(":/rsc/image"), QStringLiteral(":/Resources"),
                                QStringLiteral(":/Plimcal Icons")}) {
        QDirIterator it(root, QDir::Files);
        while (it.hasNext()) {
            const QString path = it.next();
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
            ++count;
        }
    }
    QVERIFY(count > 100);
}

void ResourcesTest::soundCuesAreShortPcmWaves_data()
{
    QTest::addColumn<QString>("name");
    for (const char* name : {"Connected.wav", "Triggered.wav", "MeasureDone", "MeasureDone.wav", "BeamBreak.wav",
                             "LostTrack.wav"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void ResourcesTest::soundCuesAreShortPcmWaves()
{
    QFETCH(QString, name);
    const WaveInfo wave = inspectWave(binPath(QStringLiteral("ORV_Sound/") + name));
    QVERIFY2(wave.valid, qPrintable(name + QStringLiteral(": ") + wave.problem));
    // Several cues play synchronously on the GUI thread: they must stay short.
    QVERIFY2(wave.seconds > 0.03 && wave.seconds < 1.0, qPrintable(QString::number(wave.seconds)));
}

void ResourcesTest::splashScreenLiesBesideTheProgram()
{
    const QImage splash(binPath(QStringLiteral("Images/PLIM_Splash_Screen.png")));
    QVERIFY(!splash.isNull());
    QVERIFY(splash.width() > splash.height());
}

void ResourcesTest::chineseTranslationIsBuiltAndTranslates_data()
{
    QTest::addColumn<QString>("context");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("expected");
    const auto row = [](const char* context, const char* source, const char* expected) {
        QTest::newRow(source) << QString::fromLatin1(context) << QString::fromUtf8(source)
                              << QString::fromUtf8(expected);
    };
    row("MainWindow", "No ORV instrument is connected.", "未连接 ORV 仪器。");
    row("vdiClass", "Home Manager", "原点管理器");
    row("vdiClass", "&Trigger", "触发(&T)");
    row("loginDlgClass", "Password", "密码");
    row("homeManager", "RemoteHome_%1", "远程原点_%1");
    row("ALCWizard", "Finish/Update", "完成/更新");
    row("ReportHtml", "<html><body><b>REALTIME INFORMATION</b> <br/>", "<html><body><b>实时信息</b> <br/>");
    // Column names of the exported data files stay as they are for the tools that read them.
    row("MainWindow", "Time_Stamp,", "Time_Stamp,");
    row("MainWindow", "Laser_Distance(%1),", "Laser_Distance(%1),");
    row("diagnosticDataMeasure", "Tube_Temperature(C),", "Tube_Temperature(C),");
    // So do the lines of the tracker log.
    row("MainWindow", "Birdbath Calibration started at: ", "Birdbath Calibration started at: ");
    // Texts that the code looks up from tables: the catalogue has them only while they stay marked.
    row("BirdbathDistancePage", "Take Outside Measurement", "进行外侧测量");
    row("BirdbathAlignPage", "Birdbath Tracker Inside Alignment", "鸟巢跟踪仪内侧对准");
    row("BirdbathSize", "Start Over 7/8\" SMR", "重新开始 7/8\" SMR");
    row("DataWizard", "Sigma Measurement Wizard", "Sigma 测量向导");
    row("SmrCapturePage", "SMR Check at BirdBath Position - Step 2/4", "在鸟巢位置进行 SMR 检查 - 第 2/4 步");
    row("DiagnosisWnd", "Camera Search", "相机搜索");
    // The diagnosis window finds its rows' groups by these translated names.
    row("DiagnosisWndClass", "Kv360_Encoders", "Kv360_编码器");
}

void ResourcesTest::chineseTranslationIsBuiltAndTranslates()
{
    QFETCH(QString, context);
    QFETCH(QString, source);
    QFETCH(QString, expected);
    QTranslator translator;
    QVERIFY(translator.load(binPath(QStringLiteral("translations/plimcal_zh_CN.qm"))));
    QCOMPARE(translator.translate(qPrintable(context), source.toUtf8().constData()), expected);
}

// Every text of the shipped catalogue is translated, and no translation loses or invents a
// %N placeholder (which would show a raw "%1" or drop a value at run time).
void ResourcesTest::chineseCatalogueIsFinishedAndKeepsPlaceholders()
{
    QString error;
    const QList<CatalogueEntry> entries =
        readCatalogue(QStringLiteral(VELTAR_TRANSLATION_SOURCES "/plimcal_zh_CN.ts"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QRegularExpression placeholder(QStringLiteral("%L?\\d+"));
    const auto placeholders = [&](const QString& text) {
        QStringList found;
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        found.sort();
        return found;
    };
    QStringList faults;
    int messages = 0;
    for (const CatalogueEntry& entry : entries) {
        if (entry.type == QLatin1String("vanished") || entry.type == QLatin1String("obsolete"))
            continue;
        ++messages;
        if (entry.type == QLatin1String("unfinished") || (entry.translation.isEmpty() && !entry.source.trimmed().isEmpty()))
            faults << entry.context + QStringLiteral(": not translated: ") + entry.source;
        else if (placeholders(entry.source) != placeholders(entry.translation))
            faults << entry.context + QStringLiteral(": placeholders differ: ") + entry.source;
    }
    QVERIFY(messages > 400);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void ResourcesTest::formFaultsAreFound_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("translation");
    QTest::addColumn<QString>("fault");
    const auto row = [](const char* name, const char* source, const char* translation, const char* fault) {
        QTest::newRow(name) << QString::fromUtf8(source) << QString::fromUtf8(translation) << QString::fromLatin1(fault);
    };
    row("kept", "<p>1. %1</p>", "<p>1. %1</p>", "");
    row("tag dropped", "<html><body><b>Operation</b></body></html>", "<html><body>操作</body></html>", "HTML tags differ");
    row("tag case", "<P>Done</P>", "<p>完成</p>", "");
    row("shortcut kept", "&Trigger", "触发(&T)", "");
    row("shortcut lost", "&Start Measure", "开始测量", "shortcut markers differ");
    row("ampersand in words", "Jogging & Target Search", "点动与目标搜索", "");
    row("entity", "A&nbsp;B", "甲&nbsp;乙", "");
    row("line break lost", "The data are kept.\nTry again.", "数据仍然保留。请重试。", "line breaks differ");
    row("trailing space lost", "Upper Limit ", "上限", "white space at the ends differs");
    row("leading space kept", " (ID %1)", " (ID %1)", "");
    row("trailing spaces kept", "Sampling Frequency (Points per second)  ", "采样频率 (每秒点数)  ", "");
}

void ResourcesTest::formFaultsAreFound()
{
    QFETCH(QString, source);
    QFETCH(QString, translation);
    QFETCH(QString, fault);
    const QStringList faults = formFaults(source, translation);
    if (fault.isEmpty())
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(", "))));
    else
        QCOMPARE(faults, QStringList{fault});
}

// A translation keeps the HTML, the shortcut markers, the line breaks and the white space at the
// ends of its source, which the forms and the code that pieces texts together rely on.
void ResourcesTest::chineseCatalogueKeepsTheFormOfItsTexts()
{
    QString error;
    const QList<CatalogueEntry> entries =
        readCatalogue(QStringLiteral(VELTAR_TRANSLATION_SOURCES "/plimcal_zh_CN.ts"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QStringList faults;
    int checked = 0;
    for (const CatalogueEntry& entry : entries) {
        if (!entry.type.isEmpty())
            continue;
        ++checked;
        for (const QString& fault : formFaults(entry.source, entry.translation))
            faults << entry.context + QStringLiteral(": ") + fault + QStringLiteral(": ") + entry.source;
    }
    QVERIFY(checked > 400);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Pictures shown whatever the language carry no words: the words belong to the translated texts
// beside them (the pages' texts, the names written on the System Check buttons). Lettering breaks
// the rows of plain colour the picture's bands are otherwise made of: the title band and the band
// under the scene of a wizard's side picture, the lower part of a QVC point card, the band where a
// System Check button's name is written.
void ResourcesTest::picturesCarryNoWords_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QVector<QRect>>("plainBands");
    const QVector<QRect> sideBands{QRect(0, 0, 160, 28), QRect(0, 246, 160, 76)};
    for (const char *name :
         {// birdbath calibration
          "Birdbath_Intro.png", "BB_Overview.png", "BB_Align_Out.png", "Align_out_A.png", "Align_out_B.png",
          "Align_out_B2.png", "Align_out_complete.png", "BB_Align_in.png", "Align_in_A.png", "Align_in_B.png",
          "Align_in_C.png", "Align_in_D.png", "Align_in_complete.png", "BB_Align_Error.png", "BB_Tracker_Out.PNG",
          "BB_Tracker_In.PNG", "Measure_out_A.png", "Measure_out_B.png", "Measure_inside_B.png",
          "Measure_inside_A.png", "Measure_out_complete.png", "BB_Measure_Error.png", "Process_complete.png",
          "BB_SBar_overview.png", "BB_SBar_setup.png", "BB_SBar_measure_point_1.png", "BB_SBar_measure_point_2.png",
          "BB_SBar_Alignment_Complete.png", "BB_SBar_Alignment_Complete_Error.png",
          "BB_SBar_measurement_complete.png", "BB_SBar_measurement_complete_Error.png", "BB_SBar_Complete.png",
          // ADM calibration and verification
          "watermark1.png", "ADMTakePoint.PNG", "ADMTargetWait.PNG", "ADMNextPos.PNG", "Intensity_Warning.PNG",
          "ADMLin_Intensity_Warning.PNG", "watermark2.PNG", "TakePoint.PNG", "TargetWait.PNG", "NextPos.PNG",
          "ADMVerify_Intensity_Warning.PNG", "ADMVerify_NoPoint.PNG",
          // static, dynamic, diagnostic and TTL data
          "Static_Intro.PNG", "static_Measure.png", "Static_TakePoint.PNG", "Static_TargetWait.PNG",
          "Static_NextPos.PNG", "static_data_finished.png", "Dyn_Intro.PNG", "Dyn_Measure.PNG",
          "Dyn_Data_Progress.png", "Dyn_Data_Finished.png", "Diagnostic_Data_Collection.png",
          "Diagnostic_Data_Selection.png", "Diagnostic_Data_Measure.png", "Diagnostic_Data_Progress.png",
          "Diagnostic_Data_Finished.png", "TTL_Intro.PNG", "TTL_Measurement.png", "TTL_Measure.PNG",
          "TTL_Result.PNG",
          // full QVC
          "Full_QVC_Start.png", "QVC_ILLUSTR1.PNG", "QVC_ILLUSTR2.PNG", "QVC_ILLUSTR3.PNG", "QVC_ILLUSTR4.PNG",
          "QVC_Data_Collect_Finish.png", "QVC_Data_Collect_Error.png"})
        QTest::newRow(name) << QString::fromLatin1(name) << QSize(160, 330) << sideBands;
    // The front-back check and the one-point QVC also where the sights were named, right of their
    // numbers.
    for (const char *name : {"fbcheck.PNG", "watermark1pqvc.PNG"})
        QTest::newRow(name) << QString::fromLatin1(name) << QSize(160, 330)
                            << (sideBands + QVector<QRect>{QRect(32, 60, 120, 16), QRect(32, 170, 120, 16)});
    // The diagnostic data's list of values also where the values were named, right of their boxes.
    QTest::newRow("Diagnostic_Data_Selection.png, its list")
        << "Diagnostic_Data_Selection.png" << QSize(160, 330) << QVector<QRect>{QRect(32, 46, 108, 72)};
    for (const char *name :
         {"QVC_BOXGREEN.PNG", "QVC_BOXRED.PNG", "QVC_ARROWUP.PNG", "QVC_ARROWDOWN.PNG", "QVC_Data_Collect.png",
          "QVC_Point_Lost.PNG"})
        QTest::newRow(name) << QString::fromLatin1(name) << QSize(150, 200) << QVector<QRect>{QRect(3, 168, 144, 26)};
    QTest::newRow("Sys_Chk_1_FullQVC.png") << "Sys_Chk_1_FullQVC.png" << QSize(139, 130)
                                           << QVector<QRect>{QRect(16, 92, 107, 30)};
    for (const char *name : {"Sys_Chk_2.png", "Sys_Chk_3.png"})
        QTest::newRow(name) << QString::fromLatin1(name) << QSize(132, 123) << QVector<QRect>{QRect(16, 89, 100, 26)};
}

void ResourcesTest::picturesCarryNoWords()
{
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QFETCH(QVector<QRect>, plainBands);
    const QImage image = QImage(QStringLiteral(":/rsc/image/") + picture).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), size);
    for (const QRect &band : plainBands) {
        for (int y = band.top(); y <= band.bottom(); ++y) {
            for (int x = band.left() + 1; x <= band.right(); ++x) {
                if (image.pixel(x, y) != image.pixel(band.left(), y))
                    QFAIL(qPrintable(QStringLiteral("lettering in row %1 at %2").arg(y).arg(x)));
            }
        }
    }
}

QTEST_MAIN(ResourcesTest)
#include "ResourcesTest.moc"
