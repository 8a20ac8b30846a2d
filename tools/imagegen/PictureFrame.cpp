/*
 * Produces the finished images: icons on a tile, tall wizard pictures, framed cards and free
 * canvases. Each one starts as a transparent image with a smoothing painter, gets its background
 * if it has one, and then hands the painter to a glyph, scene or painting function. Scenes are
 * clipped to their own area, so captions and frames keep their place whatever a scene draws.
 */
#include "PictureFrame.h"

#include "Palette.h"
#include "SceneArtist.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Works in grid units, so the painter must already be scaled. The tile spans 3 to 61, and the
// gloss ends at y = 32, its middle, where its gradient has faded to nothing.
void paintTile(QPainter& p, bool highlighted)
{
    const QRectF tile(3, 3, 58, 58);
    QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
    fill.setColorAt(0, highlighted ? Palette::hotTop : Palette::steel.lighter(118));
    fill.setColorAt(1, highlighted ? Palette::hotBottom : Palette::navy);
    p.setPen(QPen(highlighted ? QColor(0x9a, 0x4c, 0x05) : Palette::navy.darker(130), 1.5));
    p.setBrush(fill);
    p.drawRoundedRect(tile, 12, 12);
    // A soft gloss over the upper half.
    QLinearGradient gloss(tile.topLeft(), QPointF(tile.left(), tile.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, highlighted ? 110 : 70));
    gloss.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(gloss);
    p.drawRoundedRect(tile.adjusted(2, 2, -2, -tile.height() / 2), 10, 10);
}

// The fill is needed because a new QImage holds uninitialised pixels.
QImage blank(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

void smooth(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
}

QLinearGradient paperFill(double height)
{
    QLinearGradient back(QPointF(0, 0), QPointF(0, height));
    back.setColorAt(0, Palette::paper);
    back.setColorAt(1, Palette::sky);
    return back;
}

// The restore removes the clip again, along with pen, brush or transform changes the scene made.
void paintScene(SceneArtist& artist, const PictureFrame::Scene& scene, const QRectF& area)
{
    artist.painter().save();
    artist.painter().setClipRect(area);
    scene(artist, area);
    artist.painter().restore();
}

// White goes under the faint tint, so the box looks the same over any background. The text starts
// 10 units in to clear the 6 unit colour bar.
void paintCaption(SceneArtist& artist, const QRectF& box, const QString& caption, PictureFrame::Tone tone)
{
    QPainter& p = artist.painter();
    const QColor colour = PictureFrame::toneColour(tone);
    QColor tint = colour;
    tint.setAlpha(34);
    p.save();
    p.setPen(QPen(colour, 1.5));
    p.setBrush(Qt::white);
    p.drawRoundedRect(box, 6, 6);
    p.setBrush(tint);
    p.drawRoundedRect(box, 6, 6);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(box.left(), box.top(), 6, box.height()), 3, 3);
    p.restore();
    artist.text(box.adjusted(10, 3, -5, -3), caption, 11.5, true, Palette::ink, Qt::AlignCenter | Qt::TextWordWrap);
}

}  // namespace

// Act and Done share one colour, as do Wait and Warn. The final return covers values outside the
// enumeration.
QColor PictureFrame::toneColour(Tone tone)
{
    switch (tone) {
    case Tone::Info: return Palette::navy;
    case Tone::Act: return Palette::go;
    case Tone::Wait: return Palette::wait;
    case Tone::Move: return Palette::info;
    case Tone::Warn: return Palette::wait;
    case Tone::Fail: return Palette::stop;
    case Tone::Done: return Palette::go;
    }
    return Palette::navy;
}

QImage PictureFrame::icon(int size, IconArtist::Glyph glyph, bool highlighted)
{
    QImage image = blank(QSize(size, size));
    QPainter p(&image);
    smooth(p);
    p.scale(size / 64.0, size / 64.0);
    paintTile(p, highlighted);
    // Shrinks the glyph about the grid centre, which needs the shift there and back: x = 8 becomes
    // 32 - 24 * 0.82 = 12.3, well inside the tile.
    p.translate(32, 32);
    p.scale(0.82, 0.82);
    p.translate(-32, -32);
    IconArtist(p, Qt::white, highlighted ? Palette::navy : Palette::hotTop).draw(glyph);
    return image;
}

QImage PictureFrame::watermark(const QString& title, const Scene& scene, const QString& caption, Tone tone)
{
    const QSize size(watermarkWidth, watermarkHeight);
    QImage image = blank(size);
    QPainter p(&image);
    smooth(p);
    p.fillRect(image.rect(), paperFill(size.height()));

    p.fillRect(QRectF(0, 0, size.width(), 28), Palette::navy);
    p.fillRect(QRectF(0, 28, size.width(), 2), Palette::laser);
    SceneArtist artist(p);
    if (!title.isEmpty())
        artist.text(QRectF(6, 0, size.width() - 12, 28), title.toUpper(), 10.5, true, Qt::white);

    // The scene takes y from 34 to 240, leaving a gap of six before the caption or the colour
    // strip at 246.
    paintScene(artist, scene, QRectF(0, 34, size.width(), 206));

    if (!caption.isEmpty())
        paintCaption(artist, QRectF(6, 246, size.width() - 12, 76), caption, tone);
    else
        p.fillRect(QRect(0, 246, size.width(), 6), toneColour(tone));   // the tone without words
    return image;
}

// Without a caption the scene gets the full inner height and tone has no effect. With one, a card
// 200 high has its scene from y = 4 to 152 and the caption box from 154 to 194.
QImage PictureFrame::card(QSize size, const Scene& scene, const QString& caption, Tone tone)
{
    QImage image = blank(size);
    QPainter p(&image);
    smooth(p);
    p.setPen(QPen(Palette::muted, 1));
    p.setBrush(paperFill(size.height()));
    // The half pixel inset centres the one pixel border on whole pixels, which keeps it crisp.
    p.drawRoundedRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1), 8, 8);
    SceneArtist artist(p);
    const double captionHeight = caption.isEmpty() ? 0 : 44;
    paintScene(artist, scene, QRectF(4, 4, size.width() - 8, size.height() - 8 - captionHeight));
    if (!caption.isEmpty())
        paintCaption(artist, QRectF(6, size.height() - captionHeight - 2, size.width() - 12, captionHeight - 4),
                     caption, tone);
    return image;
}

// Adds no background and no scaling, so paint works in pixels and untouched areas stay
// transparent.
QImage PictureFrame::canvas(QSize size, const Painting& paint)
{
    QImage image = blank(size);
    QPainter p(&image);
    smooth(p);
    paint(p);
    return image;
}
