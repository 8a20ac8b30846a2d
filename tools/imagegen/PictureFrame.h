#pragma once

#include "IconArtist.h"

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

#include <functional>

class SceneArtist;

// The frames every picture sits in: icon tiles, wizard watermarks with a title and a
// caption, and plain panels. Each returns a finished image.
class PictureFrame {
public:
    // What the caption of a wizard picture asks of the user; it picks the caption colour.
    enum class Tone { Info, Act, Wait, Move, Warn, Fail, Done };

    using Scene = std::function<void(SceneArtist&, const QRectF& area)>;
    using Painting = std::function<void(QPainter&)>;

    static constexpr int watermarkWidth = 160;
    static constexpr int watermarkHeight = 330;

    // A square tool-bar icon: the glyph on a blue tile, or on an orange one when highlighted.
    static QImage icon(int size, IconArtist::Glyph glyph, bool highlighted);
    // A wizard watermark: procedure title on top, the scene, the caption below (an empty title
    // or caption leaves its band plain).
    static QImage watermark(const QString& title, const Scene& scene, const QString& caption, Tone tone);
    // Any other picture: a transparent canvas of `size` handed to `paint`.
    static QImage canvas(QSize size, const Painting& paint);
    // The scene of a watermark alone on a light card, for pictures placed inside a page.
    static QImage card(QSize size, const Scene& scene, const QString& caption, Tone tone);

    static QColor toneColour(Tone tone);
};
