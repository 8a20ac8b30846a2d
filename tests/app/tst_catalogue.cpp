// The Chinese catalogue as the build makes it: every text is filed under a context that the code
// looks it up in, so that none stays English for want of the right context; and a text once lost
// that way is shown in Chinese where the user meets it.

#include "MainWindowHarness.h"
#include "OnePtQvcWzd.h"
#include "WindowSystemInput.h"

#include <MessageBox.h>

#include <QAction>
#include <QDirIterator>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>
#include <QTranslator>
#include <QtEndian>
#include <QtTest>

namespace {

struct CatalogueText
{
    QString context;
    QString source;
};

quint32 bigEndian32(const QByteArray &data, int at)
{
    return qFromBigEndian<quint32>(data.constData() + at);
}

// The texts of a compiled catalogue's message block, with the context each is filed under. The
// block holds records of tagged fields, each record ended by its end tag.
QList<CatalogueText> messagesOf(const QByteArray &block)
{
    enum Tag { End = 1, SourceText16, Translation, Context16, Obsolete1, SourceText, Context, Comment };
    QList<CatalogueText> texts;
    CatalogueText current;
    int at = 0;
    while (at < block.size()) {
        const int tag = quint8(block.at(at++));
        if (tag == End) {
            texts << current;
            current = CatalogueText();
            continue;
        }
        if (at + 4 > block.size())
            break;
        const quint32 length = bigEndian32(block, at);
        at += 4;
        if (tag == Obsolete1)
            continue;
        if (tag < SourceText16 || tag > Comment)
            return {};   // a layout this reader does not know: the test then finds nothing and fails
        const int size = length == 0xFFFFFFFFu ? 0 : int(length);
        const QByteArray field = block.mid(at, size);
        at += size;
        if (tag == SourceText)
            current.source = QString::fromUtf8(field);
        else if (tag == Context)
            current.context = QString::fromUtf8(field);
    }
    return texts;
}

QList<CatalogueText> catalogueTexts(const QString &path)
{
    static const char magic[] = "\x3C\xB8\x64\x18\xCA\xEF\x9C\x95\xCD\x21\x1C\xBF\x60\xA1\xBD\xDD";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    if (!data.startsWith(QByteArray(magic, 16)))
        return {};
    for (int at = 16; at + 5 <= data.size();) {
        const int tag = quint8(data.at(at));
        const int length = int(bigEndian32(data, at + 1));
        if (tag == 0x69)   // the messages
            return messagesOf(data.mid(at + 5, length));
        at += 5 + length;
    }
    return {};
}

// The contexts the program's code looks texts up in: the classes whose tr() is their own (with
// Q_OBJECT or Q_DECLARE_TR_FUNCTIONS), a class named before ::tr, the literal contexts of
// translate() and QT_TRANSLATE_NOOP, and the forms' classes.
QSet<QString> contextsOfTheCode()
{
    static const QRegularExpression patterns[] = {
        QRegularExpression(QStringLiteral("\\b(?:class|struct)\\s+(?:\\w+_EXPORT\\s+)?(\\w+)\\s*(?:final\\s*)?"
                                          "(?::[^;{]*)?\\{\\s*Q_OBJECT\\b")),
        QRegularExpression(QStringLiteral("Q_DECLARE_TR_FUNCTIONS\\(\\s*(\\w+)\\s*\\)")),
        QRegularExpression(QStringLiteral("\\b(\\w+)::tr\\(")),
        QRegularExpression(QStringLiteral("\\b(?:translate|QT_TRANSLATE_NOOP3?)\\(\\s*\"([^\"]+)\"")),
        QRegularExpression(QStringLiteral("<class>(\\w+)</class>")),
    };
    const QStringList folders = {"app", "core", "common", "adm", "geometry", "diagnostics", "service",
                                 "platform/simtracker", "platform/orvinterface", "platform/system"};
    QSet<QString> contexts;
    for (const QString &folder : folders) {
        QDirIterator files(QStringLiteral(VELTAR_SOURCE_DIR "/") + folder, {"*.cpp", "*.h", "*.ui"}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (const QRegularExpression &pattern : patterns) {
                for (auto match = pattern.globalMatch(text); match.hasNext();)
                    contexts.insert(match.next().captured(1));
            }
        }
    }
    return contexts;
}

// A class in a namespace looks its texts up as "namespace::Class".
bool lookedUpIn(const QSet<QString> &contexts, const QString &context)
{
    return contexts.contains(context) || contexts.contains(context.section(QStringLiteral("::"), -1));
}

} // namespace

class tst_Catalogue : public QObject
{
    Q_OBJECT

private slots:
    void everyTextIsFiledWhereTheCodeLooksItUp();
    void onePointQvcWarnsInChinese();
};

void tst_Catalogue::everyTextIsFiledWhereTheCodeLooksItUp()
{
    const QList<CatalogueText> texts = catalogueTexts(QStringLiteral(VELTAR_CHINESE_CATALOGUE));
    QVERIFY2(texts.size() > 1000, "the catalogue the build made holds its texts");
    const QSet<QString> contexts = contextsOfTheCode();
    QVERIFY(contexts.contains(QStringLiteral("MainWindow")) && contexts.contains(QStringLiteral("vdiClass")));
    QStringList lost;
    for (const CatalogueText &text : texts) {
        if (!lookedUpIn(contexts, text.context))
            lost << text.context + QStringLiteral(": ") + text.source.left(60);
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
}

// The warning the check opens with, as a user of the Chinese program reads it.
void tst_Catalogue::onePointQvcWarnsInChinese()
{
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(VELTAR_CHINESE_CATALOGUE)));
    QCoreApplication::installTranslator(&chinese);
    const auto english = qScopeGuard([&chinese] { QCoreApplication::removeTranslator(&chinese); });
    MainWindowHarness h;
    QVERIFY(h.connectAndHome());
    h.window()->show();
    MessageBox::setInteractive(true);
    const auto quiet = qScopeGuard([] { MessageBox::setInteractive(false); });

    QStringList boxes;
    bool opened = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (box->isVisible() && box->windowHandle() && box->windowHandle()->isExposed()) {
                boxes << box->text();
                windowSystem::click(box->button(QMessageBox::Ok));
            }
        } else if (auto *wizard = qobject_cast<OnePtQvcWzd *>(modal)) {
            opened = true;
            wizard->close();
        }
    });
    user.start(5);
    h.child<QAction>("actionOne_Point_QVC")->trigger();
    for (int i = 0; i < 400 && !opened; ++i)
        h.advance();
    QVERIFY(opened);
    const QString warning = QStringLiteral("建议在 SMR 距跟踪仪 2m 以上、俯仰角在 +/- 5deg 以内时进行单点 QVC。");
    QCOMPARE(boxes, QStringList(warning));
}

QTEST_MAIN(tst_Catalogue)
#include "tst_catalogue.moc"
