// Icons whose pictures are decoded on first use.
#include "LazyIconEngine.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

// Holds icons built on LazyIconEngine against plain QIcons of the same resource: pixmaps, sizes
// and painted pixels must match, and a missing resource must act like an empty icon.
class tst_LazyIcon : public QObject
{
    Q_OBJECT

private slots:
    void drawsAsTheEagerIcon();
    void aMissingPictureDrawsNothing();
    void aSecondPictureServesItsMode();
};

namespace {

const QString picture = QStringLiteral(":/rsc/image/PLIM_icon.png");

QImage painted(const QIcon &icon)
{
    // A new QImage holds undefined pixels, so without the transparent fill two equal icons could
    // compare as different.
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    return image;
}

} // namespace

void tst_LazyIcon::drawsAsTheEagerIcon()
{
    // The QIcon takes ownership of the engine; this pointer stays usable only while that engine
    // lives.
    auto *engine = new LazyIconEngine(picture);
    const QIcon lazy(engine);
    const QIcon eager(picture);
    QVERIFY(!lazy.isNull());
    // Checked after isNull() and before the first pixmap, so it also shows that asking isNull()
    // decodes nothing.
    QVERIFY(!engine->loaded());
    QCOMPARE(lazy.pixmap(24, 24).toImage(), eager.pixmap(24, 24).toImage());
    QVERIFY(engine->loaded());
    QCOMPARE(lazy.actualSize(QSize(500, 500)), eager.actualSize(QSize(500, 500)));
    QCOMPARE(lazy.availableSizes(), eager.availableSizes());
    QCOMPARE(painted(lazy), painted(eager));
    const QIcon copy = LazyIconEngine::icon(picture);
    QCOMPARE(copy.pixmap(16, 16).toImage(), eager.pixmap(16, 16).toImage());
}

void tst_LazyIcon::aMissingPictureDrawsNothing()
{
    const QIcon lazy = LazyIconEngine::icon(QStringLiteral(":/rsc/image/no such picture.png"));
    QVERIFY(lazy.isNull());
    QVERIFY(lazy.pixmap(24, 24).isNull());
    // A default QIcon paints nothing, so both images stay fully transparent.
    QCOMPARE(painted(lazy), painted(QIcon()));
}

void tst_LazyIcon::aSecondPictureServesItsMode()
{
    const QString selected = QStringLiteral(":/rsc/image/ORV_logo_thumb.png");
    QIcon lazy = LazyIconEngine::icon(picture);
    lazy.addFile(selected, QSize(), QIcon::Selected, QIcon::Off);
    QIcon eager(picture);
    eager.addFile(selected, QSize(), QIcon::Selected, QIcon::Off);
    // Disabled has no picture of its own here, so this also compares the fallback both icons
    // choose.
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Selected, QIcon::Disabled})
        QCOMPARE(lazy.pixmap(QSize(24, 24), mode).toImage(), eager.pixmap(QSize(24, 24), mode).toImage());
}

QTEST_MAIN(tst_LazyIcon)
#include "tst_lazyicon.moc"
