/*
 * Builds the list of branded raster pictures: splash screen, banner, logos, report header, window
 * backgrounds and System Check buttons. Each entry pairs an output path with a deferred paint job,
 * so building the list draws nothing; a picture is made when its job is called. The helpers above
 * the list compose each picture from shared pieces such as the round mark, the two-coloured name,
 * gradients and a glowing line, and they take their colours largely from the palette. Layout is in
 * fixed pixel coordinates, so a helper suits the sizes listed for it rather than any size.
 */
#include "Catalog.h"

#include "IconArtist.h"
#include "Palette.h"
#include "PictureFrame.h"
#include "SceneArtist.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

const QString productName = QStringLiteral("VeltarCAL-Pro");

PictureSpec painted(const QString& path, QSize size, const PictureFrame::Painting& paint)
{
    // Size and painting are captured by value, because the job may run long after the caller's
    // arguments are gone.
    return {path, [=] { return PictureFrame::canvas(size, paint); }};
}

// The program's mark in a navy disc, drawn into `box`.
void mark(QPainter& p, const QRectF& box)
{
    // The transforms below must not leak into what the caller draws next, hence the save and
    // restore.
    p.save();
    QRadialGradient disc(box.center() - QPointF(box.width() * 0.2, box.height() * 0.2), box.width() * 0.8);
    disc.setColorAt(0, Palette::steel.lighter(125));
    disc.setColorAt(1, Palette::navy);
    p.setPen(QPen(Palette::navy.darker(140), box.width() / 40));
    p.setBrush(disc);
    // The inset of 1 keeps the outline inside the box up to a width of 80; at 120 the pen is 3
    // wide and reaches half a pixel outside, which the margin around that box absorbs.
    p.drawEllipse(box.adjusted(1, 1, -1, -1));
    p.translate(box.topLeft());
    p.scale(box.width() / 64.0, box.height() / 64.0);
    // Shrinks the glyph to 78 % about the centre (32, 32) of its 64-unit square, leaving a rim of
    // disc: 0 maps to 7.04 and 64 to 56.96. The two translations have to stay a matched pair, or
    // the glyph moves off centre.
    p.translate(32, 32);
    p.scale(0.78, 0.78);
    p.translate(-32, -32);
    IconArtist(p, Qt::white, Palette::hotTop).draw(IconArtist::Glyph::LogoMark);
    p.restore();
}

void wordmark(QPainter& p, const QRectF& box, double pixelSize, const QColor& colour, const QColor& accent)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(pixelSize));
    font.setBold(true);
    p.save();
    p.setFont(font);
    p.setPen(colour);
    const QString first = QStringLiteral("VeltarCAL");
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, first);
    // Measured with the font that draws the text, so the accented suffix joins on without a gap
    // even if another font is substituted.
    const double offset = QFontMetricsF(font).horizontalAdvance(first);
    p.setPen(accent);
    p.drawText(box.adjusted(offset, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("-Pro"));
    p.restore();
}

void verticalGradient(QPainter& p, const QRectF& box, const QColor& top, const QColor& bottom)
{
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(box, g);
}

void beamAccent(QPainter& p, QPointF from, QPointF to)
{
    p.save();
    // The wide glow goes first; in the other order it would cover the thin core.
    p.setPen(QPen(Palette::laserGlow, 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.setPen(QPen(Palette::laser, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    p.restore();
}

void splash(QPainter& p, QSize size)
{
    const QRectF all(QPointF(0, 0), size);
    verticalGradient(p, all, Palette::navy.lighter(115), Palette::navy.darker(150));
    // A faint grid, as on a measuring table.
    p.setPen(QPen(QColor(255, 255, 255, 18), 1));
    for (int x = 0; x < size.width(); x += 24)
        p.drawLine(QPointF(x, 0), QPointF(x, size.height()));
    for (int y = 0; y < size.height(); y += 24)
        p.drawLine(QPointF(0, y), QPointF(size.width(), y));

    SceneArtist artist(p);
    const double floorY = size.height() - 70;
    const QPointF foot(size.width() - 190, floorY);
    const QPointF aperture = artist.trackerSide(foot, 2.4, 18);
    // The same 18 aims the tracker, the beam and the reflector, and 198 is 18 + 180, facing back
    // along the beam. Change them together.
    const QPointF target = SceneArtist::polar(aperture, 140, 18);
    artist.beam(aperture, target);
    artist.smr(SceneArtist::polar(target, 14, 18), 14, 198);

    mark(p, QRectF(36, 40, 72, 72));
    // Same top and height as the mark, so both centre on one line; the text starts 14 pixels right
    // of the mark's edge at 108.
    wordmark(p, QRectF(122, 40, 400, 72), 40, Qt::white, Palette::hotTop);
    artist.text(QRectF(40, 128, 340, 24), QStringLiteral("Laser tracker calibration and diagnostics"), 15, false,
                Palette::sky, Qt::AlignLeft | Qt::AlignVCenter);
    p.fillRect(QRectF(40, 160, 240, 2), Palette::laser);
}

void banner(QPainter& p, QSize size)
{
    // Light enough for the dark page titles that the wizard draws over it.
    const QRectF all(QPointF(0, 0), size);
    QLinearGradient g(all.topLeft(), all.topRight());
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.6, Palette::paper);
    g.setColorAt(1, Palette::sky);
    p.fillRect(all, g);
    p.setPen(QPen(QColor(0x3d, 0x6c, 0x9c, 40), 1));
    // Hatches only the right-hand 200 pixels: at width 600 the lines run from x = 400 to 592.
    for (int x = size.width() - 200; x < size.width(); x += 12)
        p.drawLine(QPointF(x, 0), QPointF(x, size.height()));
    // Three pixels up, the 6-wide glow just reaches the bottom edge.
    beamAccent(p, QPointF(0, size.height() - 3), QPointF(size.width(), size.height() - 3));
}

void reportHeader(QPainter& p, QSize size)
{
    const QRectF all(QPointF(0, 0), size);
    verticalGradient(p, all, Qt::white, Palette::sky);
    p.fillRect(QRectF(0, size.height() - 6, size.width(), 6), Palette::navy);
    // Sits directly on top of the navy band: at height 86 this line covers 78 to 80 and the band
    // 80 to 86.
    p.fillRect(QRectF(0, size.height() - 8, size.width(), 2), Palette::laser);
    mark(p, QRectF(14, 10, 60, 60));
    wordmark(p, QRectF(86, 8, 320, 40), 28, Palette::navy, Palette::laser);
    SceneArtist artist(p);
    artist.text(QRectF(88, 46, 380, 24), QStringLiteral("ORV Laser Tracker Calibration Report"), 14, false,
                Palette::ink, Qt::AlignLeft | Qt::AlignVCenter);
}

// A System Check button's picture: the procedure's symbol on a light panel. The band below the
// symbol stays plain: the program writes the button's name there in the user's language.
void sysCheckButton(QPainter& p, QSize size, IconArtist::Glyph glyph)
{
    const QRectF box(2, 2, size.width() - 4, size.height() - 4);
    QLinearGradient g(box.topLeft(), box.bottomLeft());
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, Palette::sky);
    p.setPen(QPen(Palette::steel, 2));
    p.setBrush(g);
    p.drawRoundedRect(box, 12, 12);
    // The symbol's share of the height decides how much room the name gets: at 130 the tile is
    // 80.6 high and ends at 88.6, leaving about 39 pixels down to the panel's edge at 128.
    const double tile = size.height() * 0.62;
    // The icon is rendered at about twice its drawn size, 161 pixels for a tile of 80.6, and
    // scaled down into place.
    p.drawImage(QRectF((size.width() - tile) / 2, 8, tile, tile),
                PictureFrame::icon(qRound(tile * 2), glyph, false));
}

}  // namespace

std::vector<PictureSpec> brandPictures()
{
    using Glyph = IconArtist::Glyph;
    std::vector<PictureSpec> s;
    // In each entry the canvas size and the size used inside the painting are written separately
    // and must agree, or the picture is cut off or left partly unpainted.
    s.push_back(painted(QStringLiteral("splash/PLIM_Splash_Screen.png"), QSize(600, 340),
                        [](QPainter& p) { splash(p, QSize(600, 340)); }));
    s.push_back(painted(QStringLiteral("image/banner.png"), QSize(600, 60),
                        [](QPainter& p) { banner(p, QSize(600, 60)); }));
    s.push_back(painted(QStringLiteral("image/logo.png"), QSize(64, 64),
                        [](QPainter& p) { mark(p, QRectF(2, 2, 60, 60)); }));
    s.push_back(painted(QStringLiteral("image/PLIM_icon.png"), QSize(128, 128),
                        [](QPainter& p) { mark(p, QRectF(4, 4, 120, 120)); }));
    s.push_back(painted(QStringLiteral("image/ORV_logo_thumb.png"), QSize(48, 48), [](QPainter& p) {
        mark(p, QRectF(1, 1, 46, 46));
    }));
    s.push_back(painted(QStringLiteral("image/Morvik_Report_Header.png"), QSize(610, 86),
                        [](QPainter& p) { reportHeader(p, QSize(610, 86)); }));

    // The main window's background brush, tiled across the window: only its rows differ, so a
    // narrow strip looks the same as a full-width picture and decodes at start in a fraction of
    // its time.
    s.push_back(painted(QStringLiteral("image/Background_Image.png"), QSize(32, 1200), [](QPainter& p) {
        // The main window's live readout paints white titles over this picture: keep it dark.
        verticalGradient(p, QRectF(0, 0, 32, 1200), Palette::navy.lighter(115), QColor(0x0b, 0x16, 0x26));
    }));
    // The suffix is in capitals, unlike in the other paths, which matters wherever file names are
    // case sensitive.
    s.push_back(painted(QStringLiteral("image/bg.PNG"), QSize(480, 120), [](QPainter& p) {
        verticalGradient(p, QRectF(0, 0, 480, 120), Palette::navy.lighter(110), QColor(0x0b, 0x16, 0x26));
    }));
    s.push_back(painted(QStringLiteral("image/Doc_Widget_Background.png"), QSize(210, 472), [](QPainter& p) {
        verticalGradient(p, QRectF(0, 0, 210, 472), Palette::paper, Palette::sky.darker(106));
        beamAccent(p, QPointF(0, 470), QPointF(210, 470));
    }));

    s.push_back(painted(QStringLiteral("image/Sys_Chk_1_FullQVC.png"), QSize(139, 130), [=](QPainter& p) {
        sysCheckButton(p, QSize(139, 130), Glyph::QvcFull);
    }));
    s.push_back(painted(QStringLiteral("image/Sys_Chk_2.png"), QSize(132, 123), [=](QPainter& p) {
        sysCheckButton(p, QSize(132, 123), Glyph::AdmVerify);
    }));
    s.push_back(painted(QStringLiteral("image/Sys_Chk_3.png"), QSize(132, 123), [=](QPainter& p) {
        sysCheckButton(p, QSize(132, 123), Glyph::Report);
    }));
    return s;
}
