/*
 * Turns a glyph value into strokes and fills on a painter the caller has set up, working in a
 * square of 64 units per side. The entry point brackets one drawing routine with a save and
 * restore of the painter, and some routines serve several glyphs through their parameters. The
 * routines share the painter and two colours and rely on the current pen, brush and font, so the
 * order of the setting calls decides what is outlined, filled or left open. Later shapes cover
 * earlier ones.
 */
#include "IconArtist.h"

#include "Palette.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace {

// Angles run counterclockwise from three o'clock, as in QPainter::drawArc; y grows downwards on
// screen, so the sine is subtracted. A point can thus be placed exactly on the end of an arc:
// centre (44, 22), radius 10 and 310 degrees give about (50.4, 29.7).
QPointF onCircle(double cx, double cy, double r, double degrees)
{
    const double a = qDegreesToRadians(degrees);
    return {cx + r * qCos(a), cy - r * qSin(a)};
}

}  // namespace

// The painter is held by reference and must outlive this object, while the two colours are copied.
IconArtist::IconArtist(QPainter& painter, const QColor& ink, const QColor& accent)
    : p_(painter), ink_(ink), accent_(accent)
{
}

// Besides setting a round ink stroke this clears the brush, so closed shapes drawn next are
// outlines. A routine that wants a filled shape has to set its brush after this call.
void IconArtist::pen(double width)
{
    p_.setPen(QPen(ink_, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.setBrush(Qt::NoBrush);
}

// Centres Latin-1 text in a box from x = 4 to x = 60. It leaves a plain ink pen of default width
// behind, so a stroke drawn after a caption needs its own pen first.
void IconArtist::caption(double top, double height, const char* text, double pixelSize)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qRound(pixelSize));
    font.setBold(true);
    p_.setFont(font);
    p_.setPen(ink_);
    p_.drawText(QRectF(4, top, 56, height), Qt::AlignCenter, QString::fromLatin1(text));
}

// Save and restore keep the pen, brush, font and transform of one glyph from leaking into whatever
// the caller paints next. A new enumerator needs a case here, or it draws nothing.
void IconArtist::draw(Glyph glyph)
{
    p_.save();
    switch (glyph) {
    case Glyph::Plug: plug(); break;
    case Glyph::House: house(0, 1.0); break;
    case Glyph::HouseList: houseList(); break;
    case Glyph::Eye: eye(false); break;
    case Glyph::EyeSlash: eye(true); break;
    case Glyph::Power: power(); break;
    case Glyph::Axes: axes(); break;
    case Glyph::Gear: gear(32, 32, 17); break;
    case Glyph::Diagnosis: diagnosis(); break;
    case Glyph::QvcFull: targets(4, "QVC"); break;
    case Glyph::AdmCal: admCal(false); break;
    case Glyph::Birdbath: birdbath(); break;
    case Glyph::AdmVerify: admCal(true); break;
    case Glyph::QvcOne: targets(1, "1P"); break;
    case Glyph::FrontBack: frontBack(); break;
    case Glyph::Sigma: sigma(); break;
    case Glyph::DynamicPath: dynamicPath(); break;
    case Glyph::Heartbeat: heartbeat(); break;
    case Glyph::TtlPulse: ttlPulse(); break;
    case Glyph::StaticTarget: staticTarget(); break;
    case Glyph::PrmRecovery: prmRecovery(); break;
    case Glyph::Admin: admin(); break;
    case Glyph::Person: person(32, 12, 1.0); break;
    case Glyph::Report: report(); break;
    case Glyph::Info: info(); break;
    case Glyph::Probe: probe(); break;
    case Glyph::Level: level(); break;
    case Glyph::Sliders: sliders(); break;
    case Glyph::LogoMark: logoMark(); break;
    case Glyph::Jog: jog(); break;
    case Glyph::Scan: scan(); break;
    case Glyph::Trigger: trigger(); break;
    case Glyph::AccessorySearch: accessorySearch(); break;
    case Glyph::Chart: chart(); break;
    case Glyph::Config: config(); break;
    case Glyph::UnitsLanguage: unitsLanguage(); break;
    case Glyph::Abc: abc(); break;
    }
    p_.restore();
}

void IconArtist::plug()
{
    // Two plug halves about to join: connect.
    pen(4);
    p_.drawLine(QPointF(10, 46), QPointF(20, 36));
    p_.drawLine(QPointF(44, 20), QPointF(54, 10));
    p_.setBrush(ink_);
    // The grid is turned about a point in this half, so its rectangle can be given upright. The
    // restore is needed because the second half has its own origin.
    p_.save();
    p_.translate(26, 30);
    p_.rotate(-45);
    p_.drawRoundedRect(QRectF(-9, -8, 12, 16), 3, 3);
    p_.restore();
    p_.save();
    p_.translate(38, 26);
    p_.rotate(-45);
    p_.drawRoundedRect(QRectF(-3, -8, 12, 16), 3, 3);
    p_.restore();
    pen(3.5);
    p_.drawLine(QPointF(27, 31), QPointF(32, 26));
    p_.drawLine(QPointF(32, 37), QPointF(37, 32));
}

// Scales all coordinates and the stroke by s about the origin, then shifts only x by dx, so a
// smaller house also moves up. With s = 0.78 and dx = -4 the roof spans x from 3.8 to 38.1, which
// leaves the right side free for the rows of houseList().
void IconArtist::house(double dx, double s)
{
    pen(4 * s);
    QPolygonF roof;
    roof << QPointF(10 * s + dx, 32 * s) << QPointF(32 * s + dx, 11 * s) << QPointF(54 * s + dx, 32 * s);
    p_.drawPolyline(roof);
    QPolygonF walls;
    walls << QPointF(17 * s + dx, 27 * s) << QPointF(17 * s + dx, 53 * s) << QPointF(47 * s + dx, 53 * s)
          << QPointF(47 * s + dx, 27 * s);
    p_.drawPolyline(walls);
    p_.setBrush(ink_);
    p_.drawRect(QRectF(28 * s + dx, 38 * s, 8 * s, 15 * s));
}

void IconArtist::houseList()
{
    house(-4, 0.78);
    pen(3.5);
    for (int i = 0; i < 3; ++i) {
        const double y = 30 + i * 9;
        p_.drawPoint(QPointF(44, y));
        p_.drawLine(QPointF(49, y), QPointF(56, y));
    }
}

void IconArtist::eye(bool crossed)
{
    pen(4);
    QPainterPath outline;
    outline.moveTo(8, 32);
    // A quadratic curve rises only half the way to its control point, so the control at y = 8
    // lifts the upper lid to y = 20, and the lower lid reaches y = 44.
    outline.quadTo(32, 8, 56, 32);
    outline.quadTo(32, 56, 8, 32);
    p_.drawPath(outline);
    p_.setBrush(ink_);
    p_.drawEllipse(QPointF(32, 32), 8, 8);
    if (crossed) {
        p_.setPen(QPen(Palette::laser, 5, Qt::SolidLine, Qt::RoundCap));
        p_.drawLine(QPointF(12, 52), QPointF(52, 12));
    }
}

void IconArtist::power()
{
    pen(5);
    // Arc angles are in sixteenths of a degree. Starting at 120 and sweeping 300 counterclockwise
    // ends at 420, which is 60 degrees, so a gap stays open at the top for the upright stroke.
    p_.drawArc(QRectF(14, 16, 36, 36), 120 * 16, 300 * 16);
    p_.drawLine(QPointF(32, 10), QPointF(32, 32));
}

void IconArtist::axes()
{
    // X, Y, Z axes with a turning arrow: switch the coordinate frame.
    pen(3.5);
    const QPointF o(24, 40);
    p_.drawLine(o, QPointF(50, 40));
    p_.drawLine(o, QPointF(24, 12));
    p_.drawLine(o, QPointF(10, 54));
    p_.setBrush(ink_);
    for (const QPolygonF& head : {QPolygonF{{QPointF(54, 40), QPointF(47, 36), QPointF(47, 44)}},
                                  QPolygonF{{QPointF(24, 8), QPointF(20, 15), QPointF(28, 15)}}}) {
        p_.drawPolygon(head);
    }
    p_.setPen(QPen(accent_, 3.5, Qt::SolidLine, Qt::RoundCap));
    p_.setBrush(Qt::NoBrush);
    // The negative span turns clockwise, from 200 degrees by 250 to -50, the same direction as
    // 310. The head below uses that angle with the same centre (44, 22) and radius 10, so arc and
    // head must be changed together.
    p_.drawArc(QRectF(34, 12, 20, 20), 200 * 16, -250 * 16);
    p_.setBrush(accent_);
    p_.setPen(Qt::NoPen);
    const QPointF tip = onCircle(44, 22, 10, 310);
    p_.drawPolygon(QPolygonF{{tip + QPointF(-5, 1), tip + QPointF(4, 4), tip + QPointF(0, -6)}});
}

// Builds the toothed rim as one closed outline with four points per tooth: two on the outer
// radius, then two at 0.74 of it. For r = 17 the rim alternates between 17 and about 12.6.
void IconArtist::gear(double cx, double cy, double r)
{
    QPainterPath path;
    const int teeth = 8;
    for (int i = 0; i < teeth * 4; ++i) {
        // The 32 points lie 11.25 degrees apart, and the added half step puts the first tooth's
        // outer edge between 5.625 and 16.875 degrees.
        const double a = i * 360.0 / (teeth * 4) + 360.0 / (teeth * 8);
        const double rr = (i % 4 < 2) ? r : r * 0.74;
        const QPointF pt = onCircle(cx, cy, rr, a);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    path.addEllipse(QPointF(cx, cy), r * 0.32, r * 0.32);
    // With the odd-even rule the circle inside the outline counts as outside, so the background
    // shows through the hole.
    path.setFillRule(Qt::OddEvenFill);
    p_.setPen(Qt::NoPen);
    p_.setBrush(ink_);
    p_.drawPath(path);
}

// The lens stays unfilled because pen() clears the brush, so a ball drawn beforehand remains
// visible through it. The handle starts at the lower right of the rim, as -45 degrees points below
// the centre.
void IconArtist::magnifier(double cx, double cy, double r)
{
    pen(4.5);
    p_.drawEllipse(QPointF(cx, cy), r, r);
    const QPointF edge = onCircle(cx, cy, r, -45);
    p_.setPen(QPen(ink_, 7, Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(edge + QPointF(2, 2), edge + QPointF(r * 0.8, r * 0.8));
}

void IconArtist::diagnosis()
{
    pen(3);
    QPolygonF line;
    line << QPointF(12, 36) << QPointF(20, 36) << QPointF(24, 26) << QPointF(30, 44) << QPointF(35, 30)
         << QPointF(38, 36);
    p_.drawEllipse(QPointF(27, 34), 16, 16);
    p_.drawPolyline(line);
    p_.setPen(QPen(ink_, 7, Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(QPointF(40, 46), QPointF(53, 57));
}

// count must not exceed 4, the size of the spots table. A count of 1 uses a separate position
// straight above the tracker, so that the lone beam is upright and centred.
void IconArtist::targets(int count, const char* label)
{
    // A tracker seen from above sending its beam to `count` targets.
    const QPointF tracker(32, 40);
    const QPointF spots[4] = {{12, 14}, {52, 14}, {10, 44}, {54, 44}};
    const QPointF single(32, 12);
    // Beams come first so that the filled targets and the tracker cover their ends.
    p_.setPen(QPen(Palette::laser.lighter(150), 2.2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i)
        p_.drawLine(tracker, count == 1 ? single : spots[i]);
    p_.setPen(Qt::NoPen);
    p_.setBrush(ink_);
    for (int i = 0; i < count; ++i)
        p_.drawEllipse(count == 1 ? single : spots[i], 5, 5);
    p_.drawEllipse(tracker, 9, 9);
    caption(48, 14, label, 12);
}

void IconArtist::admCal(bool verified)
{
    // Distance arrow between two end stops: the absolute distance meter.
    pen(3.5);
    p_.drawLine(QPointF(10, 18), QPointF(10, 36));
    p_.drawLine(QPointF(54, 18), QPointF(54, 36));
    p_.drawLine(QPointF(14, 27), QPointF(50, 27));
    p_.setBrush(ink_);
    p_.drawPolygon(QPolygonF{{QPointF(13, 27), QPointF(20, 23), QPointF(20, 31)}});
    p_.drawPolygon(QPolygonF{{QPointF(51, 27), QPointF(44, 23), QPointF(44, 31)}});
    caption(38, 18, "ADM", 15);
    // Drawn last because the badge overlaps the top of the right end stop.
    if (verified)
        tick(44, 6, 14);
}

// The offsets are fractions of size, so the badge scales as a whole. For size 14 at (44, 6) the
// mark starts at about (47.5, 13.3) and its stroke is about 2.2 wide.
void IconArtist::tick(double x, double y, double size)
{
    p_.setPen(Qt::NoPen);
    p_.setBrush(Palette::go);
    p_.drawEllipse(QRectF(x, y, size, size));
    p_.setPen(QPen(Qt::white, size * 0.16, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.drawPolyline(QPolygonF{{QPointF(x + size * 0.25, y + size * 0.52), QPointF(x + size * 0.43, y + size * 0.7),
                               QPointF(x + size * 0.76, y + size * 0.3)}});
}

void IconArtist::birdbath()
{
    // A ball resting in its cup on the side of the tracker.
    p_.setPen(Qt::NoPen);
    p_.setBrush(ink_);
    p_.drawRoundedRect(QRectF(10, 12, 18, 30), 4, 4);
    p_.drawRect(QRectF(6, 42, 26, 6));
    // The cup's rim at y = 34 is exactly where the ball, centred at y = 26 with radius 8, has its
    // lowest point.
    p_.drawPolygon(QPolygonF{{QPointF(30, 34), QPointF(50, 34), QPointF(46, 42), QPointF(34, 42)}});
    p_.setBrush(Palette::metalLight);
    p_.setPen(QPen(ink_, 2));
    p_.drawEllipse(QPointF(40, 26), 8, 8);
    caption(48, 14, "BB", 12);
}

void IconArtist::frontBack()
{
    pen(4);
    p_.drawEllipse(QPointF(32, 24), 10, 10);
    p_.setBrush(ink_);
    // front sight to the right, back sight to the left
    p_.drawLine(QPointF(42, 24), QPointF(52, 24));
    p_.drawPolygon(QPolygonF{{QPointF(57, 24), QPointF(50, 19), QPointF(50, 29)}});
    p_.drawLine(QPointF(22, 24), QPointF(12, 24));
    p_.drawPolygon(QPolygonF{{QPointF(7, 24), QPointF(14, 19), QPointF(14, 29)}});
    caption(40, 18, "F/B", 14);
}

// Sets up its own font and text instead of using caption(), because the capital sigma is not part
// of Latin-1. Giving the code point makes the result independent of the source file's encoding.
void IconArtist::sigma()
{
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(44);
    font.setBold(true);
    p_.setFont(font);
    p_.setPen(ink_);
    p_.drawText(QRectF(0, 2, 64, 60), Qt::AlignCenter, QString(QChar(0x03A3)));
}

void IconArtist::dynamicPath()
{
    pen(3);
    QPainterPath path;
    path.moveTo(8, 50);
    path.cubicTo(20, 10, 36, 60, 54, 16);
    p_.setPen(QPen(ink_, 3, Qt::DashLine, Qt::RoundCap));
    p_.drawPath(path);
    p_.setPen(Qt::NoPen);
    p_.setBrush(ink_);
    // The dots are taken from the path itself, so they stay on the curve if its control points
    // change. The larger ball is placed by hand on the path's end point and would have to be moved
    // with it.
    for (double t : {0.0, 0.33, 0.66})
        p_.drawEllipse(path.pointAtPercent(t), 3, 3);
    p_.setBrush(Palette::metalLight);
    p_.setPen(QPen(ink_, 2));
    p_.drawEllipse(QPointF(54, 16), 7, 7);
}

void IconArtist::heartbeat()
{
    pen(3);
    p_.drawRoundedRect(QRectF(8, 12, 48, 34), 4, 4);
    p_.drawLine(QPointF(24, 52), QPointF(40, 52));
    p_.drawLine(QPointF(32, 46), QPointF(32, 52));
    QPolygonF line;
    line << QPointF(12, 30) << QPointF(22, 30) << QPointF(26, 20) << QPointF(31, 40) << QPointF(36, 24)
         << QPointF(40, 30) << QPointF(52, 30);
    p_.setPen(QPen(accent_, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.drawPolyline(line);
}

void IconArtist::ttlPulse()
{
    // Square caps and mitred joins keep the corners of the signal sharp, which the round pen()
    // would soften.
    p_.setPen(QPen(ink_, 3.5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    QPolygonF line;
    line << QPointF(6, 34) << QPointF(14, 34) << QPointF(14, 14) << QPointF(24, 14) << QPointF(24, 34)
         << QPointF(36, 34) << QPointF(36, 14) << QPointF(46, 14) << QPointF(46, 34) << QPointF(58, 34);
    p_.drawPolyline(line);
    caption(40, 18, "TTL", 15);
}

void IconArtist::staticTarget()
{
    pen(3.5);
    p_.drawEllipse(QPointF(32, 32), 20, 20);
    p_.drawEllipse(QPointF(32, 32), 10, 10);
    p_.drawLine(QPointF(32, 6), QPointF(32, 18));
    p_.drawLine(QPointF(32, 46), QPointF(32, 58));
    p_.drawLine(QPointF(6, 32), QPointF(18, 32));
    p_.drawLine(QPointF(46, 32), QPointF(58, 32));
    p_.setPen(Qt::NoPen);
    p_.setBrush(Palette::laser.lighter(130));
    p_.drawEllipse(QPointF(32, 32), 4, 4);
}

void IconArtist::prmRecovery()
{
    // A parameter file with a restore arrow.
    pen(3);
    QPolygonF page;
    page << QPointF(14, 8) << QPointF(38, 8) << QPointF(48, 18) << QPointF(48, 34);
    p_.drawPolyline(page);
    p_.drawLine(QPointF(14, 8), QPointF(14, 56));
    p_.drawLine(QPointF(14, 56), QPointF(26, 56));
    caption(16, 16, "PRM", 11);
    p_.setPen(QPen(accent_, 4, Qt::SolidLine, Qt::RoundCap));
    p_.setBrush(Qt::NoBrush);
    // A three-quarter circle from the top, counterclockwise round to the right, so the upper right
    // quarter stays open. The arrow head is set over its start near (41, 36).
    p_.drawArc(QRectF(30, 36, 22, 22), 90 * 16, 270 * 16);
    p_.setPen(Qt::NoPen);
    p_.setBrush(accent_);
    p_.drawPolygon(QPolygonF{{QPointF(34, 36), QPointF(43, 31), QPointF(43, 42)}});
}

void IconArtist::admin()
{
    // Shield with a key: administrator rights.
    pen(3.5);
    QPainterPath shield;
    shield.moveTo(32, 6);
    shield.lineTo(52, 13);
    shield.cubicTo(52, 36, 44, 50, 32, 58);
    shield.cubicTo(20, 50, 12, 36, 12, 13);
    shield.closeSubpath();
    p_.drawPath(shield);
    p_.setBrush(ink_);
    p_.drawEllipse(QPointF(32, 25), 6, 6);
    p_.drawLine(QPointF(32, 31), QPointF(32, 46));
    p_.drawLine(QPointF(32, 40), QPointF(37, 40));
    p_.drawLine(QPointF(32, 45), QPointF(36, 45));
}

// The figure takes 44 s units down from top and 20 s to each side of cx; top = 12 with s = 1 gives
// y from 12 to 56.
void IconArtist::person(double cx, double top, double s)
{
    p_.setPen(Qt::NoPen);
    p_.setBrush(ink_);
    p_.drawEllipse(QPointF(cx, top + 10 * s), 10 * s, 10 * s);
    QPainterPath shoulders;
    shoulders.moveTo(cx - 20 * s, top + 44 * s);
    shoulders.cubicTo(cx - 20 * s, top + 24 * s, cx + 20 * s, top + 24 * s, cx + 20 * s, top + 44 * s);
    shoulders.closeSubpath();
    p_.drawPath(shoulders);
}

void IconArtist::report()
{
    pen(3);
    QPolygonF page;
    // One stroke runs round the sheet and then on through the folded corner, so it passes (38, 6)
    // and (50, 18) twice.
    page << QPointF(38, 6) << QPointF(14, 6) << QPointF(14, 58) << QPointF(50, 58) << QPointF(50, 18)
         << QPointF(38, 6) << QPointF(38, 18) << QPointF(50, 18);
    p_.drawPolyline(page);
    p_.setPen(Qt::NoPen);
    p_.setBrush(ink_);
    p_.drawRect(QRectF(20, 40, 6, 12));
    p_.drawRect(QRectF(29, 32, 6, 20));
    p_.drawRect(QRectF(38, 26, 6, 26));
    pen(2.5);
    p_.drawLine(QPointF(20, 14), QPointF(32, 14));
    p_.drawLine(QPointF(20, 21), QPointF(32, 21));
}

void IconArtist::info()
{
    pen(4);
    p_.drawEllipse(QPointF(32, 32), 22, 22);
    p_.setPen(Qt::NoPen);
    p_.setBrush(ink_);
    p_.drawEllipse(QPointF(32, 20), 4, 4);
    p_.drawRoundedRect(QRectF(28.5, 27, 7, 20), 2, 2);
}

void IconArtist::probe()
{
    // A hand probe with its stylus and ball tip.
    p_.setPen(Qt::NoPen);
    p_.setBrush(ink_);
    p_.save();
    // Moves the origin to the centre and tilts the grid, so the probe can be described upright.
    // The ball tip at local (0, 22) lands near (47.6, 47.6), at the lower right.
    p_.translate(32, 32);
    p_.rotate(-45);
    p_.drawRoundedRect(QRectF(-6, -26, 12, 26), 4, 4);
    p_.drawRect(QRectF(-2, 0, 4, 18));
    p_.setBrush(Palette::laser.lighter(140));
    p_.drawEllipse(QPointF(0, 22), 5, 5);
    p_.setBrush(accent_);
    p_.drawEllipse(QPointF(0, -17), 2.5, 2.5);
    p_.restore();
}

void IconArtist::level()
{
    pen(3.5);
    p_.drawRoundedRect(QRectF(6, 22, 52, 20), 6, 6);
    p_.drawLine(QPointF(26, 22), QPointF(26, 42));
    p_.drawLine(QPointF(38, 22), QPointF(38, 42));
    p_.setPen(Qt::NoPen);
    p_.setBrush(accent_);
    // The bubble sits midway between the marks at x = 26 and x = 38, as in a levelled instrument.
    p_.drawEllipse(QPointF(32, 32), 5, 5);
}

void IconArtist::sliders()
{
    pen(3.5);
    const double knob[3] = {22, 40, 30};
    for (int i = 0; i < 3; ++i) {
        const double x = 16 + i * 16;
        p_.drawLine(QPointF(x, 10), QPointF(x, 54));
    }
    p_.setBrush(ink_);
    for (int i = 0; i < 3; ++i)
        p_.drawRoundedRect(QRectF(16 + i * 16 - 6, knob[i] - 4, 12, 8), 2, 2);
}

void IconArtist::logoMark()
{
    // The program's mark: a ball caught by a laser beam over an arc of the head.
    pen(4.5);
    // From 60 degrees by 240 to 300 the arc leaves its right side open, and the beam runs from the
    // arc's centre (28, 36) through that gap.
    p_.drawArc(QRectF(8, 16, 40, 40), 60 * 16, 240 * 16);
    p_.setPen(QPen(Palette::laser, 3.5, Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(QPointF(28, 36), QPointF(48, 20));
    p_.setPen(Qt::NoPen);
    p_.setBrush(ink_);
    p_.drawEllipse(QPointF(28, 36), 6, 6);
    p_.setBrush(Palette::metalLight);
    p_.setPen(QPen(ink_, 2));
    p_.drawEllipse(QPointF(50, 18), 7, 7);
}

void IconArtist::jog()
{
    p_.setPen(Qt::NoPen);
    p_.setBrush(ink_);
    // One arrow pointing up is repeated at 0, 90, 180 and 270 degrees. Each round restores the
    // painter, as the rotations would otherwise add up.
    for (int i = 0; i < 4; ++i) {
        p_.save();
        p_.translate(32, 32);
        p_.rotate(90 * i);
        p_.drawPolygon(QPolygonF{{QPointF(0, -26), QPointF(-9, -14), QPointF(9, -14)}});
        p_.drawRect(QRectF(-3, -15, 6, 8));
        p_.restore();
    }
    p_.drawEllipse(QPointF(32, 32), 5, 5);
}

void IconArtist::scan()
{
    pen(3);
    QPainterPath spiral;
    spiral.moveTo(32, 32);
    // Radius and angle grow together: 120 steps of 9 degrees make three turns while the radius
    // rises by 0.2 per step to 24. The dot below uses the same end angle of 1080 degrees, which is
    // the point (56, 32).
    for (int i = 1; i <= 120; ++i) {
        const double t = i / 120.0;
        spiral.lineTo(onCircle(32, 32, 24 * t, i * 9.0));
    }
    p_.drawPath(spiral);
    p_.setPen(Qt::NoPen);
    p_.setBrush(Palette::laser.lighter(140));
    p_.drawEllipse(onCircle(32, 32, 24, 1080), 4, 4);
}

void IconArtist::trigger()
{
    p_.setPen(Qt::NoPen);
    p_.setBrush(accent_);
    p_.drawPolygon(QPolygonF{{QPointF(36, 6), QPointF(16, 36), QPointF(30, 36), QPointF(24, 58), QPointF(48, 26),
                               QPointF(34, 26), QPointF(42, 6)}});
}

void IconArtist::accessorySearch()
{
    p_.setBrush(Palette::metalLight);
    p_.setPen(QPen(ink_, 2));
    p_.drawEllipse(QPointF(26, 26), 8, 8);
    magnifier(26, 26, 16);
}

void IconArtist::chart()
{
    pen(3);
    p_.drawLine(QPointF(10, 8), QPointF(10, 54));
    p_.drawLine(QPointF(10, 54), QPointF(56, 54));
    p_.setPen(QPen(accent_, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.drawPolyline(QPolygonF{{QPointF(14, 44), QPointF(24, 30), QPointF(34, 38), QPointF(44, 18), QPointF(54, 24)}});
}

void IconArtist::config()
{
    gear(26, 28, 16);
    p_.save();
    p_.translate(42, 44);
    p_.rotate(-45);
    p_.setPen(Qt::NoPen);
    p_.setBrush(ink_);
    p_.drawRoundedRect(QRectF(-3, -4, 6, 20), 2, 2);
    QPainterPath jaw;
    jaw.addEllipse(QPointF(0, -8), 8, 8);
    QPainterPath slot;
    slot.addRect(QRectF(-3, -18, 6, 10));
    // The slot reaches from above the round jaw to its centre, so subtracting it cuts an opening
    // six units wide into the end of the spanner.
    p_.drawPath(jaw.subtracted(slot));
    p_.restore();
}

void IconArtist::unitsLanguage()
{
    // A ruler for the units, a speech balloon for the language.
    p_.setPen(QPen(ink_, 2));
    p_.setBrush(Qt::NoBrush);
    p_.drawRect(QRectF(6, 40, 36, 12));
    // Seven marks divide the 36 units of the ruler into eight parts of 4.5; the even ones are
    // longer, ending at y = 48 instead of 45.
    for (int i = 1; i < 8; ++i) {
        const double x = 6 + i * 4.5;
        p_.drawLine(QPointF(x, 40), QPointF(x, i % 2 ? 45 : 48));
    }
    pen(3);
    QPainterPath balloon;
    balloon.addRoundedRect(QRectF(22, 6, 36, 26), 6, 6);
    p_.drawPath(balloon);
    p_.drawLine(QPointF(30, 32), QPointF(28, 38));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(15);
    font.setBold(true);
    p_.setFont(font);
    p_.setPen(ink_);
    p_.drawText(QRectF(22, 6, 36, 26), Qt::AlignCenter, QStringLiteral("Aa"));
}

void IconArtist::abc()
{
    caption(12, 40, "abc", 22);
    // Set after the caption, which has replaced the pen.
    pen(3);
    p_.drawLine(QPointF(12, 48), QPointF(52, 48));
}
