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
    QFile file(QStringLiteral(VELTAR_TRANSLATION_SOURCES "/plimcal_zh_CN.ts"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QRegularExpression placeholder(QStringLiteral("%L?\\d+"));
    const auto placeholders = [&](const QString& text) {
        QStringList found;
        for (auto it = placeholder.globalMatch(text); it.hasNext();)
            found << it.next().captured();
        found.sort();
        return found;
    };
    QXmlStreamReader xml(&file);
    QString context, source;
    QStringList faults;
    int messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                continue;
            ++messages;
            if (type == QLatin1String("unfinished") || (translation.isEmpty() && !source.trimmed().isEmpty()))
                faults << context + QStringLiteral(": not translated: ") + source;
            else if (placeholders(source) != placeholders(translation))
                faults << context + QStringLiteral(": placeholders differ: ") + source;
        }
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(messages > 400);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(ResourcesTest)
#include "ResourcesTest.moc"
