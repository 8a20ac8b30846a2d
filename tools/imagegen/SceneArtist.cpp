/*
 * Paints the parts of the pictures as vector shapes onto one QPainter, which is held by reference
 * and shared by every drawing method. Sizes come from a scale, a radius or a box, though some line
 * widths and gaps are fixed pixels. Public drawing methods put the painter's state back through a
 * Saved guard, so calls can follow in any order and later ones simply cover earlier ones.
 * Directions run through polar(), and the tracker methods return the point where a beam can start.
 * Lettering goes through text(), where wordless mode filters it.
 */
#include "SceneArtist.h"

#include "Palette.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QtMath>

namespace {

// The size is rounded to whole pixels, so 9.5 gives 10, and is kept at 1 or more because QFont
// rejects a pixel size of zero or less.
QFont sansFont(double pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(qMax(1, qRound(pixelSize)));
    font.setBold(bold);
    return font;
}

// Saves the painter's state and restores it at scope end, early returns included. It must be a
// named local: a temporary would restore at once. Copying is deleted because a second destructor
// would restore one time too often and unbalance the painter's stack.
class Saved {
public:
    explicit Saved(QPainter& p) : p_(p) { p_.save(); }
    ~Saved() { p_.restore(); }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

private:
    QPainter& p_;
};


// Light in the middle, dark at the rim. The two front views of a ball share it; smr() has a local
// gradient of the same name that hides this function there.
QRadialGradient glassFill(QPointF centre, double radius)
{
    QRadialGradient glass(centre, radius);
    glass.setColorAt(0, QColor(0x8f, 0xb8, 0xdf));
    glass.setColorAt(1, QColor(0x2a, 0x3f, 0x5a));
    return glass;
}

}  // namespace

// Only the reference is kept, so the painter must outlive this object and be active whenever
// something is drawn.
SceneArtist::SceneArtist(QPainter& painter) : p_(painter) {}

// Leaves its pen and brush set on the painter, with no guard of its own: callers must hold a
// Saved, and the front views rely on the leftover pen to outline their glass.
void SceneArtist::ball(QPointF centre, double r, double edgeWidth)
{
    // The highlight sits up and to the left. With r = 10 it is centred at (-3.5, -4) with radius
    // 13, so the far lower right lies beyond the gradient and takes its last colour, the dark
    // metal.
    QRadialGradient shine(centre + QPointF(-r * 0.35, -r * 0.4), r * 1.3);
    shine.setColorAt(0, Qt::white);
    shine.setColorAt(0.5, Palette::metal);
    shine.setColorAt(1, Palette::metalDark);
    p_.setPen(QPen(Palette::bodyDark, edgeWidth));
    p_.setBrush(shine);
    p_.drawEllipse(centre, r, r);
}

// Turns an angle and a distance into a screen point. The sine is subtracted because y grows
// downwards: from (50, 50), radius 10 at 90 degrees gives (50, 40), which is above.
QPointF SceneArtist::polar(QPointF centre, double radius, double degrees)
{
    // Here r is the angle in radians, not a radius.
    const double r = qDegreesToRadians(degrees);
    return centre + QPointF(radius * qCos(r), -radius * qSin(r));
}

// Every offset is a multiple of s from the foot, painted from the base up so that the head covers
// the yoke. With foot (100, 200), s = 1 and aim 0, the hub is at (100, 174) and the returned point
// is (113, 174): just outside the drum's radius of 12, yet within the dark lens ring, so a beam
// appears to leave the lens.
QPointF SceneArtist::trackerSide(QPointF foot, double s, double aim, QPointF* seat)
{
    Saved saved(p_);
    const QPen outline(Palette::bodyDark, 1.2 * s);
    p_.setPen(outline);

    // Base: a wide, low pedestal.
    QPolygonF base;
    base << foot + QPointF(-22 * s, 0) << foot + QPointF(22 * s, 0) << foot + QPointF(18 * s, -9 * s)
         << foot + QPointF(-18 * s, -9 * s);
    QLinearGradient baseFill(foot + QPointF(0, -9 * s), foot);
    baseFill.setColorAt(0, Palette::metalDark);
    baseFill.setColorAt(1, Palette::bodyDark);
    p_.setBrush(baseFill);
    p_.drawPolygon(base);

    // Yoke: two arms that carry the head.
    QLinearGradient yokeFill(foot + QPointF(-16 * s, 0), foot + QPointF(16 * s, 0));
    yokeFill.setColorAt(0, Palette::metal);
    yokeFill.setColorAt(0.5, Palette::metalLight);
    yokeFill.setColorAt(1, Palette::metal);
    p_.setBrush(yokeFill);
    QPainterPath yoke;
    yoke.addRoundedRect(QRectF(foot + QPointF(-16 * s, -40 * s), QSizeF(32 * s, 32 * s)), 5 * s, 5 * s);
    p_.drawPath(yoke);

    // Head: a drum that turns in elevation, with its aperture.
    const QPointF hub = foot + QPointF(0, -26 * s);
    QRadialGradient headFill(hub + QPointF(-4 * s, -4 * s), 14 * s);
    headFill.setColorAt(0, Palette::metalLight);
    headFill.setColorAt(1, Palette::metal);
    p_.setBrush(headFill);
    p_.drawEllipse(hub, 12 * s, 12 * s);

    const QPointF lensCentre = polar(hub, 9 * s, aim);
    p_.setBrush(Palette::bodyDark);
    p_.drawEllipse(lensCentre, 4.2 * s, 4.2 * s);
    p_.setPen(Qt::NoPen);
    p_.setBrush(Palette::laser);
    p_.drawEllipse(lensCentre, 1.8 * s, 1.8 * s);

    // Without a seat pointer the bracket is not drawn either. With foot (100, 200) and s = 1 the
    // seat becomes (125, 183); the ball itself is left to the caller.
    if (seat) {
        // A birdbath cup on the side of the base, facing the head.
        const QPointF cup = foot + QPointF(25 * s, -12 * s);
        *seat = cup + QPointF(0, -5 * s);
        // The laser dot switched the pen off, so the outline has to be set again for the bracket.
        p_.setPen(outline);
        p_.setBrush(Palette::bodyDark);
        p_.drawRect(QRectF(foot + QPointF(18 * s, -10 * s), QSizeF(6 * s, 4 * s)));
    }
    return polar(hub, 13 * s, aim);
}

// The result is computed in the caller's coordinates, not in the rotated ones used for the head.
// At radius 40 it lies 30 from the centre: past the block's front edge at 28 and inside the
// aperture ellipse, which ends at 32.8.
QPointF SceneArtist::trackerTop(QPointF centre, double radius, double aim)
{
    Saved saved(p_);
    QRadialGradient fill(centre + QPointF(-radius / 3, -radius / 3), radius * 1.2);
    fill.setColorAt(0, Palette::metalLight);
    fill.setColorAt(1, Palette::metal);
    p_.setPen(QPen(Palette::bodyDark, 1.4));
    p_.setBrush(fill);
    p_.drawEllipse(centre, radius, radius);

    // The head as a rounded block across the centre, aperture at its front.
    p_.translate(centre);
    // QPainter turns clockwise for positive angles, while angles here run anticlockwise, hence the
    // minus. After this the head can be drawn as if it pointed right.
    p_.rotate(-aim);
    p_.setBrush(Palette::body);
    p_.drawRoundedRect(QRectF(-radius * 0.55, -radius * 0.45, radius * 1.25, radius * 0.9), 3, 3);
    p_.setBrush(Palette::bodyDark);
    p_.drawEllipse(QPointF(radius * 0.62, 0), radius * 0.2, radius * 0.28);
    p_.setPen(Qt::NoPen);
    p_.setBrush(Palette::laser);
    p_.drawEllipse(QPointF(radius * 0.66, 0), radius * 0.09, radius * 0.09);
    return polar(centre, radius * 0.75, aim);
}

// The ball is drawn before the painter is moved, because its centre is in the caller's coordinates
// and its highlight must stay at the upper left whatever way the glass faces.
void SceneArtist::smr(QPointF centre, double r, double facing)
{
    Saved saved(p_);
    ball(centre, r, qMax(1.0, r / 8));

    // The glass of the corner cube, seen edge-on as a dark chord on the facing side.
    p_.translate(centre);
    p_.rotate(-facing);
    QPainterPath glass;
    // This is the point at 63 degrees on the circle (cos 0.45, sin 0.89), where the arc starts.
    // The arc runs clockwise to -63 degrees and closing the path draws the chord. If the angle
    // changes, this point must change with it, or arcTo() adds a stray line.
    glass.moveTo(r * 0.45, -r * 0.89);
    glass.arcTo(QRectF(-r, -r, 2 * r, 2 * r), 63, -126);
    glass.closeSubpath();
    QLinearGradient glassFill(QPointF(r * 0.4, 0), QPointF(r, 0));
    glassFill.setColorAt(0, QColor(0x2a, 0x3f, 0x5a));
    glassFill.setColorAt(1, QColor(0x6d, 0x9c, 0xc9));
    p_.setPen(Qt::NoPen);
    p_.setBrush(glassFill);
    p_.drawPath(glass);
}

// A positive roll turns the edges and the red mark anticlockwise on the screen.
void SceneArtist::smrFront(QPointF centre, double r, double roll)
{
    Saved saved(p_);
    ball(centre, r, qMax(1.0, r / 14));

    // The outline comes from the pen that ball() left behind.
    p_.setBrush(glassFill(centre, r * 0.72));
    p_.drawEllipse(centre, r * 0.72, r * 0.72);

    // The three edges of the corner cube meet in the middle: they show the roll.
    p_.setPen(QPen(QColor(255, 255, 255, 200), qMax(1.0, r / 16)));
    // With roll 0 the edges point to 90, 210 and 330 degrees; the first shares its direction with
    // the red mark.
    for (int i = 0; i < 3; ++i)
        p_.drawLine(centre, polar(centre, r * 0.72, 90 + roll + 120 * i));
    // A red mark on the rim at the top edge makes the roll easy to see.
    p_.setPen(Qt::NoPen);
    p_.setBrush(Palette::laser);
    // The mark reaches from 0.76 r to 0.96 r, which fits between the glass at 0.72 r and the edge
    // of the ball.
    p_.drawEllipse(polar(centre, r * 0.86, 90 + roll), r * 0.1, r * 0.1);
}

// Only the sine of the yaw matters. At 30 degrees the glass moves right by 0.4 r and its half
// width shrinks from 0.72 r to 0.36 r; a negative yaw moves it left. The absolute value in the
// width keeps it from growing on that side.
void SceneArtist::smrFrontTurned(QPointF centre, double r, double yaw)
{
    Saved saved(p_);
    ball(centre, r, qMax(1.0, r / 14));

    // The glass foreshortens and slides sideways as the ball turns.
    const double a = qDegreesToRadians(yaw);
    const QPointF glassCentre = centre + QPointF(r * 0.8 * qSin(a), 0);
    p_.setBrush(glassFill(glassCentre, r * 0.72));
    p_.drawEllipse(glassCentre, r * 0.72 * (1.0 - qAbs(qSin(a))), r * 0.72);
}

// The point is the centre of the ball, not of the nest: the cup begins 0.35 r below it and ends
// 1.25 r below. Whichever of ball and nest is drawn last covers the other where they overlap.
void SceneArtist::nestSide(QPointF c, double r)
{
    Saved saved(p_);
    QPolygonF cup;
    cup << c + QPointF(-r * 0.95, r * 0.35) << c + QPointF(r * 0.95, r * 0.35) << c + QPointF(r * 0.6, r * 1.25)
        << c + QPointF(-r * 0.6, r * 1.25);
    p_.setPen(QPen(Palette::bodyDark, qMax(1.0, r / 8)));
    p_.setBrush(Palette::metalDark);
    p_.drawPolygon(cup);
}

// The outer ring is the nest and the bright disc the ball in it. The label goes to the upper right
// in a box of fixed width, 30 pixels, so it suits short names; in wordless mode "P1" stays but
// "AB" is dropped.
void SceneArtist::nestTop(QPointF c, double r, const QString& label)
{
    Saved saved(p_);
    p_.setPen(QPen(Palette::bodyDark, 1.2));
    p_.setBrush(Palette::metalDark);
    p_.drawEllipse(c, r * 1.35, r * 1.35);
    QRadialGradient shine(c + QPointF(-r * 0.3, -r * 0.3), r * 1.2);
    shine.setColorAt(0, Qt::white);
    shine.setColorAt(1, Palette::metal);
    p_.setBrush(shine);
    p_.drawEllipse(c, r, r);
    if (!label.isEmpty())
        text(QRectF(c.x() + r * 1.4, c.y() - r * 2.2, 30, r * 2.0), label, r * 1.5, true, Palette::navy,
             Qt::AlignLeft | Qt::AlignVCenter);
}

// All three feet end at top.y + height, which is the level to give floor(). For a height of 100
// the legs part 55 below the top and land at -30, 0 and 30 sideways.
void SceneArtist::stand(QPointF top, double height)
{
    Saved saved(p_);
    p_.setPen(QPen(Palette::bodyDark, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF bottom = top + QPointF(0, height * 0.55);
    p_.drawLine(top, bottom);
    p_.drawLine(bottom, top + QPointF(-height * 0.3, height));
    p_.drawLine(bottom, top + QPointF(height * 0.3, height));
    p_.drawLine(bottom, top + QPointF(0, height));
}

// The shadow takes up the 10 pixels below y, so leave that much room under the line.
void SceneArtist::floor(double left, double right, double y)
{
    Saved saved(p_);
    QLinearGradient shade(QPointF(0, y), QPointF(0, y + 10));
    shade.setColorAt(0, QColor(0, 0, 0, 40));
    shade.setColorAt(1, QColor(0, 0, 0, 0));
    p_.fillRect(QRectF(left, y, right - left, 10), shade);
    p_.setPen(QPen(Palette::muted, 1));
    p_.drawLine(QPointF(left, y), QPointF(right, y));
}

void SceneArtist::beam(QPointF from, QPointF to, bool weak)
{
    Saved saved(p_);
    if (weak) {
        p_.setPen(QPen(QColor(0xe0, 0x32, 0x2b, 0x80), 1.6, Qt::DashLine, Qt::RoundCap));
        p_.drawLine(from, to);
        return;
    }
    // The wide glow goes first so that the thin bright core stays visible on top.
    p_.setPen(QPen(Palette::laserGlow, 5, Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(from, to);
    p_.setPen(QPen(Palette::laser, 1.6, Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(from, to);
}

// The head grows with the line width, and QLineF::angle() counts anticlockwise as polar() does, so
// the two combine directly. For width 2 the head is 7 long.
void SceneArtist::arrow(QPointF from, QPointF to, const QColor& color, double width)
{
    Saved saved(p_);
    const QLineF line(from, to);
    const double head = width * 3.5;
    const double angle = line.angle();
    // The shaft stops short so that its round cap does not blunt the tip, yet still runs into the
    // head. For width 2 it ends 5.6 before the tip, while the back of the head is about 6.3 away,
    // so no gap shows.
    const QPointF shaftEnd = polar(to, head * 0.8, angle + 180);
    p_.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(from, shaftEnd);
    QPolygonF tip;
    tip << to << polar(to, head, angle + 180 - 25) << polar(to, head, angle + 180 + 25);
    p_.setPen(Qt::NoPen);
    p_.setBrush(color);
    p_.drawPolygon(tip);
}

// The outline is built along the x axis from the origin and turned into place. The gradient turns
// with it, so the lighter side is on top for an arrow to the right and below for one to the left.
void SceneArtist::bigArrow(QPointF from, QPointF to, const QColor& color, double width)
{
    Saved saved(p_);
    const QLineF line(from, to);
    const double length = line.length();
    // Capping the head at half the length keeps a shaft on short arrows: width 20 gives a head of
    // 32 at length 100, but 20 at length 40.
    const double headLength = qMin(length * 0.5, width * 1.6);
    p_.translate(from);
    p_.rotate(-line.angle());
    QPolygonF shape;
    shape << QPointF(0, -width * 0.3) << QPointF(length - headLength, -width * 0.3)
          << QPointF(length - headLength, -width * 0.75) << QPointF(length, 0)
          << QPointF(length - headLength, width * 0.75) << QPointF(length - headLength, width * 0.3)
          << QPointF(0, width * 0.3);
    QLinearGradient fill(QPointF(0, -width), QPointF(0, width));
    fill.setColorAt(0, color.lighter(130));
    fill.setColorAt(1, color.darker(115));
    p_.setPen(QPen(color.darker(140), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.setBrush(fill);
    p_.drawPolygon(shape);
}

// A positive span runs anticlockwise. The arrowhead has a fixed size and sits beyond the end of
// the arc, its point 7 pixels further along the tangent.
void SceneArtist::turnArrow(QPointF c, double r, double start, double span, const QColor& color)
{
    Saved saved(p_);
    p_.setPen(QPen(color, 2.2, Qt::SolidLine, Qt::RoundCap));
    p_.setBrush(Qt::NoBrush);
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    // drawArc() counts in sixteenths of a degree.
    p_.drawArc(box, qRound(start * 16), qRound(span * 16));
    const double end = start + span;
    const QPointF tip = polar(c, r, end);
    // The tangent is a quarter turn ahead in the direction of travel. Start 0 and span 90 end at
    // the top of the circle with tangent 180, so the head points left.
    const double tangent = end + (span > 0 ? 90 : -90);
    QPolygonF head;
    head << polar(tip, 7, tangent) << polar(tip, 4.5, tangent + 90) << polar(tip, 4.5, tangent - 90);
    p_.setPen(Qt::NoPen);
    p_.setBrush(color);
    p_.drawPolygon(head);
}

// The two points must differ, since the direction of the end ticks is taken from the line between
// them.
void SceneArtist::dimension(QPointF a, QPointF b, const QString& label)
{
    Saved saved(p_);
    p_.setPen(QPen(Palette::navy, 1));
    const QLineF line(a, b);
    const QLineF normal = line.normalVector().unitVector();
    const QPointF tick = (normal.p2() - normal.p1()) * 4;
    p_.drawLine(a - tick, a + tick);
    p_.drawLine(b - tick, b + tick);
    // arrow() puts a head only at its target, so two arrows from the middle outwards make the
    // double-headed line.
    arrow(line.center(), a, Palette::navy, 1);
    arrow(line.center(), b, Palette::navy, 1);
    // For a line from left to right the normal points up, so subtracting it puts the label about
    // 10 pixels below. Swapping a and b moves the label to the other side.
    const QPointF mid = line.center() - tick * 2.6;
    text(QRectF(mid.x() - 40, mid.y() - 8, 80, 16), label, 10, true, Palette::navy);
}

// The arc sweeps from the first angle to the second without wrapping. To cross zero, pass 350 and
// 370: a span of 20 with the label at 360. Passing 350 and 10 would sweep 340 degrees the other
// way and put the label at 180.
void SceneArtist::angleArc(QPointF c, double r, double from, double to, const QString& label)
{
    Saved saved(p_);
    p_.setPen(QPen(Palette::navy, 1.2, Qt::DashLine));
    p_.setBrush(Qt::NoBrush);
    p_.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), qRound(from * 16), qRound((to - from) * 16));
    const QPointF at = polar(c, r + 12, (from + to) / 2);
    text(QRectF(at.x() - 30, at.y() - 8, 60, 16), label, 10, true, Palette::navy);
}

// With its round caps the tick stays within about 0.74 r, clear of the rim at any size.
void SceneArtist::checkBadge(QPointF c, double r)
{
    Saved saved(p_);
    p_.setPen(QPen(Qt::white, qMax(1.0, r / 7)));
    p_.setBrush(Palette::go);
    p_.drawEllipse(c, r, r);
    QPainterPath tick;
    tick.moveTo(c + QPointF(-r * 0.48, r * 0.02));
    tick.lineTo(c + QPointF(-r * 0.12, r * 0.38));
    tick.lineTo(c + QPointF(r * 0.5, -r * 0.34));
    p_.setPen(QPen(Qt::white, r * 0.26, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(tick);
}

void SceneArtist::crossBadge(QPointF c, double r)
{
    Saved saved(p_);
    p_.setPen(QPen(Qt::white, qMax(1.0, r / 7)));
    p_.setBrush(Palette::stop);
    p_.drawEllipse(c, r, r);
    p_.setPen(QPen(Qt::white, r * 0.26, Qt::SolidLine, Qt::RoundCap));
    const double d = r * 0.38;
    p_.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
    p_.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
}

// Here the size is the full height of the triangle, not a radius as in the round badges; the width
// is 1.2 times that. The point given lies slightly above the middle of the height's lower part, at
// 0.55 of the size below the apex.
void SceneArtist::warningBadge(QPointF c, double size)
{
    Saved saved(p_);
    QPolygonF triangle;
    triangle << c + QPointF(0, -size * 0.55) << c + QPointF(size * 0.6, size * 0.45)
             << c + QPointF(-size * 0.6, size * 0.45);
    p_.setPen(QPen(Palette::ink, qMax(1.0, size / 18), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.setBrush(Palette::wait);
    p_.drawPolygon(triangle);
    p_.setPen(QPen(Palette::ink, size * 0.1, Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(c + QPointF(0, -size * 0.22), c + QPointF(0, size * 0.12));
    // The round cap turns this single point into a dot as wide as the stroke above it.
    p_.drawPoint(c + QPointF(0, size * 0.3));
}

// The size is the height between the two end bars. The sand must follow the glass, whose nearly
// opaque white would hide it, and the end bars come last to cover the outline's ends.
void SceneArtist::hourglass(QPointF c, double size, const QColor& color)
{
    Saved saved(p_);
    const double w = size * 0.36;
    const double h = size * 0.5;
    p_.setPen(QPen(Palette::ink, qMax(1.0, size / 20), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.setBrush(QColor(255, 255, 255, 220));
    QPolygonF glass;
    glass << c + QPointF(-w, -h) << c + QPointF(w, -h) << c + QPointF(w * 0.12, 0) << c + QPointF(w, h)
          << c + QPointF(-w, h) << c + QPointF(-w * 0.12, 0);
    p_.drawPolygon(glass);
    p_.setPen(Qt::NoPen);
    p_.setBrush(color);
    QPolygonF top;
    top << c + QPointF(-w * 0.6, -h * 0.45) << c + QPointF(w * 0.6, -h * 0.45) << c + QPointF(0, -h * 0.05);
    p_.drawPolygon(top);
    QPolygonF bottom;
    bottom << c + QPointF(0, h * 0.45) << c + QPointF(w * 0.8, h * 0.9) << c + QPointF(-w * 0.8, h * 0.9);
    p_.drawPolygon(bottom);
    p_.setPen(QPen(Palette::ink, qMax(1.5, size / 12), Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(c + QPointF(-w * 1.25, -h), c + QPointF(w * 1.25, -h));
    p_.drawLine(c + QPointF(-w * 1.25, h), c + QPointF(w * 1.25, h));
}

void SceneArtist::burst(QPointF c, double r)
{
    Saved saved(p_);
    QPolygonF star;
    // Outer and inner points alternate every 15 degrees, giving 12 spikes. The count must stay
    // even and its product with the step 360, or the star does not close evenly.
    for (int i = 0; i < 24; ++i)
        star << polar(c, (i % 2) ? r * 0.55 : r, i * 15.0);
    QRadialGradient fill(c, r);
    fill.setColorAt(0, QColor(255, 255, 230));
    fill.setColorAt(0.6, QColor(0xff, 0xd5, 0x4f, 220));
    fill.setColorAt(1, QColor(0xff, 0xa3, 0x1a, 120));
    p_.setPen(Qt::NoPen);
    p_.setBrush(fill);
    p_.drawPolygon(star);
}

void SceneArtist::text(const QRectF& box, const QString& s, double pixelSize, bool bold, const QColor& color,
                       int flags)
{
    // Built once and shared by later calls. It matches letters of any script, so "0.5 m" and "P1"
    // pass in wordless mode while "0.5 mm" is dropped whole, number included.
    static const QRegularExpression word(QStringLiteral("\\p{L}{2,}"));
    if (wordless_ && word.match(s).hasMatch())
        return;
    Saved saved(p_);
    p_.setFont(sansFont(pixelSize, bold));
    p_.setPen(color);
    p_.drawText(box, flags, s);
}

// The fraction cuts the data off from the right while axes and grid stay complete, as for a
// measurement in progress. It should not exceed 1, or the data runs past the plot. The curves are
// plain functions of the sample index, so repeated runs give the same picture.
void SceneArtist::chart(const QRectF& box, Chart kind, double drawnFraction)
{
    Saved saved(p_);
    p_.setPen(QPen(Palette::muted, 1));
    p_.setBrush(Qt::white);
    p_.drawRoundedRect(box, 4, 4);
    const QRectF plot = box.adjusted(8, 6, -6, -8);
    p_.setPen(QPen(Palette::sky.darker(115), 1));
    for (int i = 1; i < 4; ++i) {
        const double y = plot.top() + plot.height() * i / 4;
        p_.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    p_.setPen(QPen(Palette::ink, 1.2));
    p_.drawLine(plot.bottomLeft(), plot.topLeft());
    p_.drawLine(plot.bottomLeft(), plot.bottomRight());

    const int samples = 40;
    // At least two samples, because a single point makes no line.
    const int drawn = qMax(2, qRound(samples * drawnFraction));
    if (kind == Chart::Bars) {
        const int bars = 6;
        const double w = plot.width() / bars;
        // At least one bar is shown; a fraction of 0.5 gives three. Heights stay between 0.3 and
        // 0.9 of the plot.
        for (int i = 0; i < qMax(1, qRound(bars * drawnFraction)); ++i) {
            const double h = plot.height() * (0.3 + 0.6 * qAbs(qSin(i * 1.7 + 0.5)));
            p_.fillRect(QRectF(plot.left() + i * w + w * 0.2, plot.bottom() - h, w * 0.6, h), Palette::steel);
        }
        return;
    }
    QPolygonF line;
    for (int i = 0; i < drawn; ++i) {
        // Divided by the full sample count, not by the number drawn, so a partial curve is cut off
        // rather than stretched: at 0.5 the last of 20 samples lies at 19/39 of the width.
        const double t = double(i) / (samples - 1);
        double v = 0.5;
        switch (kind) {
        case Chart::Noise: v = 0.5 + 0.22 * qSin(i * 2.3) * qCos(i * 0.7) + 0.08 * qSin(i * 5.1); break;
        case Chart::Wave: v = 0.5 + 0.35 * qSin(t * 2 * M_PI * 1.5); break;
        case Chart::Steps: v = 0.2 + 0.6 * (int(t * 5) % 2); break;
        // Not reached, since bars have returned above; it keeps the switch complete for the enum.
        case Chart::Bars: break;
        }
        line << QPointF(plot.left() + t * plot.width(), plot.bottom() - v * plot.height());
    }
    p_.setPen(QPen(Palette::steel, 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p_.drawPolyline(line);
}

void SceneArtist::progressBar(const QRectF& box, double fraction, const QColor& color)
{
    Saved saved(p_);
    p_.setPen(QPen(Palette::muted, 1));
    p_.setBrush(Qt::white);
    p_.drawRoundedRect(box, box.height() / 2, box.height() / 2);
    QRectF done = box.adjusted(2, 2, -2, -2);
    // Clamped so that the filling never leaves the frame. A box 104 wide has 100 inside its
    // margins, so 0.25 fills 25.
    done.setWidth(done.width() * qBound(0.0, fraction, 1.0));
    p_.setPen(Qt::NoPen);
    p_.setBrush(color);
    p_.drawRoundedRect(done, done.height() / 2, done.height() / 2);
}

// Ticks the first `checked` items; a number above the item count ticks them all.
void SceneArtist::checklist(const QRectF& box, const QStringList& items, int checked)
{
    Saved saved(p_);
    p_.setPen(QPen(Palette::muted, 1));
    p_.setBrush(Qt::white);
    p_.drawRoundedRect(box, 4, 4);
    // The lower limit of 1 avoids dividing by zero for an empty list, which then shows as a blank
    // card. A height of 68 with three items gives rows of 20.
    const double row = (box.height() - 8) / qMax(1, int(items.size()));
    for (int i = 0; i < items.size(); ++i) {
        const QRectF tick(box.left() + 7, box.top() + 4 + i * row + (row - 10) / 2, 10, 10);
        p_.setPen(QPen(Palette::ink, 1));
        p_.setBrush(Qt::white);
        p_.drawRect(tick);
        if (i < checked) {
            p_.setPen(QPen(Palette::go, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p_.drawLine(tick.topLeft() + QPointF(2, 5), tick.topLeft() + QPointF(4.5, 8));
            p_.drawLine(tick.topLeft() + QPointF(4.5, 8), tick.topLeft() + QPointF(9, 1));
        }
        // This bypasses text(), so even an item that is only a number becomes a bar.
        if (wordless_) {
            // A plain bar where the item's name would stand: the list still reads as a list.
            p_.fillRect(QRectF(tick.right() + 5, tick.center().y() - 2, box.width() - 32, 4),
                        Palette::muted.lighter(145));
            continue;
        }
        text(QRectF(tick.right() + 5, tick.top() - 3, box.width() - 24, 16), items.at(i), 9.5, false, Palette::ink,
             Qt::AlignLeft | Qt::AlignVCenter);
    }
}

// In wordless mode the entry boxes remain when their names are dropped, so the card still looks
// like a form.
void SceneArtist::formCard(const QRectF& box, const QStringList& fields)
{
    Saved saved(p_);
    p_.setPen(QPen(Palette::muted, 1));
    p_.setBrush(Qt::white);
    p_.drawRoundedRect(box, 5, 5);
    const double row = (box.height() - 10) / qMax(1, int(fields.size()));
    for (int i = 0; i < fields.size(); ++i) {
        const double top = box.top() + 6 + i * row;
        text(QRectF(box.left() + 8, top, box.width() - 16, 13), fields.at(i), 9.5, true, Palette::navy,
             Qt::AlignLeft | Qt::AlignVCenter);
        p_.setPen(QPen(Palette::muted, 1));
        p_.setBrush(Palette::paper);
        // The entry box takes what the name leaves of the row, up to 14 pixels. Rows of 28 give a
        // box 10 high; rows must be taller than 18 for any box to remain.
        p_.drawRect(QRectF(box.left() + 8, top + 14, box.width() - 16, qMin(14.0, row - 18)));
    }
}

// The lettering is half the button's height, so 24 gives 12 pixels; the width is not considered,
// and long labels need a wider box.
void SceneArtist::button(const QRectF& box, const QString& label)
{
    Saved saved(p_);
    QLinearGradient fill(box.topLeft(), box.bottomLeft());
    fill.setColorAt(0, Qt::white);
    fill.setColorAt(1, Palette::sky.darker(108));
    p_.setPen(QPen(Palette::muted, 1));
    p_.setBrush(fill);
    p_.drawRoundedRect(box, 4, 4);
    text(box, label, box.height() * 0.5, true, Palette::ink);
}

void SceneArtist::clock(QPointF c, double r)
{
    Saved saved(p_);
    p_.setPen(QPen(Palette::navy, qMax(1.5, r / 10)));
    p_.setBrush(Qt::white);
    p_.drawEllipse(c, r, r);
    for (int i = 0; i < 12; ++i)
        p_.drawLine(polar(c, r * 0.82, i * 30), polar(c, r * 0.95, i * 30));
    p_.setPen(QPen(Palette::navy, qMax(2.0, r / 8), Qt::SolidLine, Qt::RoundCap));
    // The hands are fixed: 150 degrees is the ten o'clock direction, and 45 degrees for the long
    // hand lies midway between one and two.
    p_.drawLine(c, polar(c, r * 0.5, 150));
    p_.setPen(QPen(Palette::laser, qMax(1.5, r / 12), Qt::SolidLine, Qt::RoundCap));
    p_.drawLine(c, polar(c, r * 0.75, 45));
}

// Plots exp(-x²/2) for x from -3 to 3, with the peak at the top of the box. The shaded band is
// painted first so that the curve stays crisp over it.
void SceneArtist::bellCurve(const QRectF& box)
{
    Saved saved(p_);
    QPainterPath curve;
    QPainterPath band;
    const int steps = 60;
    for (int i = 0; i <= steps; ++i) {
        const double x = -3 + 6.0 * i / steps;
        const QPointF pt(box.left() + box.width() * i / steps, box.bottom() - box.height() * qExp(-x * x / 2));
        if (i == 0)
            curve.moveTo(pt);
        else
            curve.lineTo(pt);
    }
    band.moveTo(box.left() + box.width() / 3, box.bottom());
    // The middle third of the steps is x from -1 to 1, one standard deviation each way. The step
    // count must divide by 3 so that the band's sloping top meets its vertical sides at one and
    // two thirds of the width.
    for (int i = steps / 3; i <= 2 * steps / 3; ++i) {
        const double x = -3 + 6.0 * i / steps;
        band.lineTo(box.left() + box.width() * i / steps, box.bottom() - box.height() * qExp(-x * x / 2));
    }
    band.lineTo(box.left() + box.width() * 2 / 3, box.bottom());
    band.closeSubpath();
    QColor fill = Palette::steel;
    fill.setAlpha(70);
    p_.setPen(Qt::NoPen);
    p_.setBrush(fill);
    p_.drawPath(band);
    p_.setPen(QPen(Palette::navy, 2));
    p_.setBrush(Qt::NoBrush);
    p_.drawPath(curve);
    p_.drawLine(box.bottomLeft(), box.bottomRight());
}

// Each period is low for 0.3, high for 0.3 and low for the rest. A width of 100 with 4 pulses
// gives periods of 25, the first pulse lasting from 7.5 to 15. Pass at least one pulse, as the
// width is divided by the count.
void SceneArtist::pulseTrain(const QRectF& box, int pulses, const QColor& color)
{
    Saved saved(p_);
    QPolygonF line;
    const double period = box.width() / pulses;
    for (int i = 0; i < pulses; ++i) {
        const double x = box.left() + i * period;
        line << QPointF(x, box.bottom()) << QPointF(x + period * 0.3, box.bottom())
             << QPointF(x + period * 0.3, box.top()) << QPointF(x + period * 0.6, box.top())
             << QPointF(x + period * 0.6, box.bottom());
    }
    // The last low stretch has no following period to end it, so it is drawn out to the box's edge
    // here.
    line << QPointF(box.right(), box.bottom());
    p_.setPen(QPen(color, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p_.setBrush(Qt::NoBrush);
    p_.drawPolyline(line);
}

// The two points are the ends of the measured length; the body reaches 8 pixels past each. For
// points 200 apart it is 216 long, with a mark every 20.
void SceneArtist::scaleBarTop(QPointF left, QPointF right)
{
    Saved saved(p_);
    const QLineF bar(left, right);
    p_.translate(left);
    p_.rotate(-bar.angle());
    QLinearGradient fill(QPointF(0, -5), QPointF(0, 5));
    fill.setColorAt(0, QColor(0x4a, 0x4f, 0x57));
    fill.setColorAt(1, QColor(0x22, 0x26, 0x2c));
    p_.setPen(QPen(Palette::ink, 1));
    p_.setBrush(fill);
    p_.drawRoundedRect(QRectF(-8, -5, bar.length() + 16, 10), 3, 3);
    p_.setPen(QPen(QColor(255, 255, 255, 120), 1));
    for (int i = 1; i < 10; ++i) {
        const double x = bar.length() * i / 10;
        p_.drawLine(QPointF(x, -3), QPointF(x, 0));
    }
}
