/*
 * Builds the catalogue of wizard pictures as pairs of a path under "image/" and a function that
 * draws the picture on demand, so building the list paints nothing. Each scene is a closure that
 * receives a SceneArtist and the area to fill, and works out its positions from the edges of that
 * area. Small builders combine a scene with a tone and hand it to PictureFrame, either with title
 * and caption or with the artist switched to wordless mode while the scene runs. Scenes share one
 * painter, so a pen, brush or opacity that one step changes has to be put back before the next
 * step draws. The group functions append to one vector in a fixed order, and wizardPictures
 * returns the whole.
 */
#include "Catalog.h"

#include "Palette.h"
#include "PictureFrame.h"
#include "SceneArtist.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

using Tone = PictureFrame::Tone;
using Scene = PictureFrame::Scene;

// What the upper part of a scene shows in large: the one thing the user should notice.
enum class Cue { None, Distances, Take, Wait, Next, Weak, Done, Fail, Sigma, Clock, Start };

// The closure copies the scene but captures title and caption as bare pointers, and reads them
// only when the picture is drawn. Pass string literals or other text that lives at least as long
// as the PictureSpec; a temporary's c_str() would dangle by then.
PictureSpec watermark(const char* name, const char* title, Scene scene, const char* caption, Tone tone)
{
    // The name is read as Latin-1 and the visible texts as UTF-8, so degree signs and the like
    // belong in title and caption but not in a file name. The name's letter case goes into the
    // path unchanged, which matters on file systems that tell ".png" from ".PNG".
    return {QStringLiteral("image/") + QLatin1String(name), [=] {
                return PictureFrame::watermark(QString::fromUtf8(title), scene, QString::fromUtf8(caption), tone);
            }};
}

// The scene with its labels reduced to numbers, signs and place letters.
Scene withoutWords(Scene scene)
{
    // The inner scene is captured by value, so the wrapper does not depend on the caller's object
    // still existing when the picture is drawn.
    return [scene](SceneArtist& a, const QRectF& area) {
        // The flag has to be set before the scene runs, because scenes query wordless() while
        // drawing to choose between a word and a substitute sign.
        a.setWordless(true);
        scene(a, area);
        // The flag goes back to false, not to its former value. Wrapping a scene that is itself
        // part of a wordless one would therefore bring the words back for whatever the outer scene
        // draws next.
        a.setWordless(false);
    };
}

// A side picture without words, shown whatever the language, for pages whose own translated text
// says what it shows: no title, no caption, and no words in the scene.
PictureSpec wordlessWatermark(const char* name, Scene scene, Tone tone)
{
    // withoutWords is applied inside the closure, at drawing time; the empty strings take the
    // place of title and caption.
    return {QStringLiteral("image/") + QLatin1String(name),
            [=] { return PictureFrame::watermark(QString(), withoutWords(scene), QString(), tone); }};
}

// Unlike a watermark, a card takes its size from the caller and has no title. The caption pointer
// is kept until drawing, so the lifetime rule of watermark applies here too.
PictureSpec card(const char* name, QSize size, Scene scene, const char* caption, Tone tone)
{
    return {QStringLiteral("image/") + QLatin1String(name),
            [=] { return PictureFrame::card(size, scene, QString::fromUtf8(caption), tone); }};
}

// The card counterpart of wordlessWatermark: the same wrapping of the scene, with only the caption
// to leave empty.
PictureSpec wordlessCard(const char* name, QSize size, Scene scene, Tone tone)
{
    return {QStringLiteral("image/") + QLatin1String(name),
            [=] { return PictureFrame::card(size, withoutWords(scene), QString(), tone); }};
}

// Draws the cue centred on c. Only Wait, Done and Fail follow the scale; the other cues keep their
// fixed size, so a scene that passes a smaller scale must still have room for them at full size.
void drawCue(SceneArtist& a, QPointF c, Cue cue, double scale = 1.0)
{
    switch (cue) {
    case Cue::None: break;
    case Cue::Distances:
        // Ever longer distances from the tracker: the points of a distance calibration.
        for (int i = 0; i < 3; ++i) {
            // The rows lie 24 apart and each arrow is 38 longer than the one above it: for i = 0,
            // 1, 2 the offsets from c.y() are -26, -2 and 22, and the lengths are 40, 78 and 116.
            const double y = c.y() - 26 + i * 24;
            a.arrow(QPointF(c.x() - 60, y), QPointF(c.x() - 20 + i * 38, y), Palette::steel, 2.2);
            // The pen for the upright start mark is set between save and restore so that it does
            // not leak into the next arrow or into what the scene draws after the cue.
            a.painter().save();
            a.painter().setPen(QPen(Palette::steel, 2));
            a.painter().drawLine(QPointF(c.x() - 62, y - 6), QPointF(c.x() - 62, y + 6));
            a.painter().restore();
        }
        break;
    case Cue::Take:
        // The burst goes first so that the ball lies on top of it.
        a.burst(c, 38);
        a.smr(c, 11, 180);
        break;
    case Cue::Wait: a.hourglass(c, 70 * scale, Palette::wait); break;
    case Cue::Next: a.bigArrow(c + QPointF(-55, 0), c + QPointF(55, 0), Palette::info, 30); break;
    case Cue::Weak: a.warningBadge(c, 72); break;
    case Cue::Done: a.checkBadge(c, 32 * scale); break;
    case Cue::Fail: a.crossBadge(c, 32 * scale); break;
    case Cue::Sigma:
        a.bellCurve(QRectF(c.x() - 60, c.y() - 34, 120, 60));
        // The sign is built from its code point, U+03C3, the small Greek sigma, so it does not
        // depend on the encoding of the source. It is a sign and not a word.
        a.text(QRectF(c.x() - 20, c.y() + 26, 40, 18), QString(QChar(0x03C3)), 16, true, Palette::navy);
        break;
    case Cue::Clock: a.clock(c, 34); break;
    case Cue::Start: {
        const QRectF box(c.x() - 40, c.y() - 15, 80, 30);
        a.button(box, QStringLiteral("Start"));
        if (a.wordless()) {
            // The button's word left out: a start mark says what it does.
            QPainter& p = a.painter();
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(Palette::go);
            // A triangle pointing right, 16 wide and 18 high, which fits inside the 80 by 30
            // button with room on all sides.
            p.drawPolygon(QPolygonF{{box.center() + QPointF(-7, -9), box.center() + QPointF(-7, 9),
                                     box.center() + QPointF(9, 0)}});
            p.restore();
        }
        break;
    }
    }
}

// The tracker at the left, a target on a stand along the beam: the distance procedures.
Scene rail(Cue cue)
{
    // The cue acts in two places: it changes the small scene at the bottom (burst, weak beam,
    // second target) and it is drawn large in the upper part by drawCue.
    return [cue](SceneArtist& a, const QRectF& r) {
        const double floorY = r.bottom() - 22;
        a.floor(r.left() + 4, r.right() - 4, floorY);
        const QPointF foot(r.left() + 30, floorY - 30);
        a.stand(foot, 30);
        // trackerSide draws the tracker and returns the point where the beam leaves it. Everything
        // along the beam takes its height from that point, which keeps the beam level whatever the
        // scale of the tracker.
        const QPointF aperture = a.trackerSide(foot, 0.8, 0);
        const double smrRadius = 8;
        // For Next the target moves 26 to the left, from 124 to 98, so that the second position at
        // 140 fits beside it with 42 between the centres.
        const QPointF target(cue == Cue::Next ? r.left() + 98 : r.left() + 124, aperture.y());
        const bool weak = cue == Cue::Weak;
        // Drawn before beam, stand and ball, which would otherwise be covered by it.
        if (cue == Cue::Take)
            a.burst(target, 17);
        // The beam stops at the near edge of the ball, one radius before its centre. The last
        // argument marks the beam as weak, for the intensity warnings.
        a.beam(aperture, target - QPointF(smrRadius, 0), weak);
        // The stand begins 1.25 radii below the ball's centre, which is 10 for a radius of 8, and
        // its height is what remains from there to the floor. Both terms must use the same offset,
        // or the stand floats above the floor or sinks into it.
        a.stand(target + QPointF(0, smrRadius * 1.25), floorY - target.y() - smrRadius * 1.25);
        a.nestSide(target, smrRadius);
        a.smr(target, smrRadius, 180);
        if (cue == Cue::Next) {
            // The faded copy shows where the target goes next. Opacity belongs to the painter and
            // not to one call, so it must be back at 1 before the arrow and the large cue are
            // drawn.
            a.painter().setOpacity(0.35);
            const QPointF next(r.left() + 140, aperture.y());
            a.stand(next + QPointF(0, smrRadius * 1.25), floorY - next.y() - smrRadius * 1.25);
            a.nestSide(next, smrRadius);
            a.smr(next, smrRadius, 180);
            a.painter().setOpacity(1);
            // Runs 16 above both centres, twice the ball's radius, so it passes over the balls and
            // not through them.
            a.arrow(target + QPointF(0, -16), next + QPointF(0, -16), Palette::info, 2);
        }
        drawCue(a, QPointF(r.center().x(), r.top() + 54), cue);
    };
}

// A small tracker and target at the bottom, the data display above: data collection.
enum class Data { Dynamic, Diagnostic, Ttl, Static };

// A negative progress means that no measurement is running: there is no progress bar and the chart
// is shown complete. From 0 to 1 it sets both the chart and the bar. A checkedItems of 0 or more
// replaces the chart by a checklist with that many items ticked, except for Ttl.
Scene dataScene(Data kind, double progress, Cue cue, int checkedItems = -1)
{
    return [=](SceneArtist& a, const QRectF& r) {
        const double floorY = r.bottom() - 12;
        a.floor(r.left() + 4, r.right() - 4, floorY);
        const QPointF aperture = a.trackerSide(QPointF(r.left() + 30, floorY), 0.72, 0);
        // The dynamic target stands further left because its dashed path runs on 22 beyond the
        // centre, to 134 from the left edge.
        const QPointF target(r.left() + (kind == Data::Dynamic ? 112 : 126), aperture.y());
        if (kind == Data::Ttl) {
            // An external trigger box wired to the tracker.
            a.beam(aperture, target - QPointF(7, 0));
            a.smr(target, 7, 180);
            QPainter& p = a.painter();
            p.save();
            p.setPen(QPen(Palette::ink, 1.5));
            p.setBrush(Palette::navy);
            // The box ends 2 above the floor, and its lower right part lies below the target, so
            // the level beam passes above it.
            const QRectF box(r.left() + 98, floorY - 16, 44, 14);
            p.drawRoundedRect(box, 3, 3);
            p.setPen(QPen(Palette::ink, 1.2, Qt::DashLine));
            // The dashed cable runs from near the tracker's foot to the left edge of the box,
            // rising only from 6 to 8 above the floor.
            p.drawLine(QPointF(r.left() + 52, floorY - 6), box.topLeft() + QPointF(0, 8));
            p.restore();
            a.text(box, QStringLiteral("TTL"), 9, true, Qt::white);
            if (a.wordless()) {
                // A pulse on the box in place of its name.
                const QRectF inner = box.adjusted(8, 3, -8, -3);
                // The inner area is 28 wide and 8 high, so a step is 7: the line stays low for 7,
                // high for 14 and low again for 7, which gives one square pulse with upright
                // flanks.
                const double step = inner.width() / 4;
                QPolygonF pulse;
                pulse << QPointF(inner.left(), inner.bottom()) << QPointF(inner.left() + step, inner.bottom())
                      << QPointF(inner.left() + step, inner.top()) << QPointF(inner.left() + 3 * step, inner.top())
                      << QPointF(inner.left() + 3 * step, inner.bottom()) << QPointF(inner.right(), inner.bottom());
                p.save();
                p.setPen(QPen(Qt::white, 1.4));
                p.setBrush(Qt::NoBrush);
                p.drawPolyline(pulse);
                p.restore();
            }
        } else if (kind == Data::Dynamic) {
            QPainter& p = a.painter();
            p.save();
            QPainterPath path;
            path.moveTo(target + QPointF(-20, 14));
            // The two control points pull the curve up and then down, which gives an S. At its
            // middle it lies at (-20 - 15 + 30 + 22) / 8, about 2 to the right of the target's
            // centre and level with it, so the ball drawn later appears to sit on its path.
            path.cubicTo(target + QPointF(-5, -30), target + QPointF(10, 30), target + QPointF(22, -14));
            p.setPen(QPen(Palette::info, 1.6, Qt::DashLine, Qt::RoundCap));
            p.drawPath(path);
            p.restore();
            a.beam(aperture, target - QPointF(7, 0));
            a.smr(target, 7, 180);
        } else {
            // Static and diagnostic data use a target at rest, hence the nest and the stand, which
            // the moving target does not get.
            a.beam(aperture, target - QPointF(7, 0));
            a.stand(target + QPointF(0, 9), floorY - target.y() - 9);
            a.nestSide(target, 7);
            a.smr(target, 7, 180);
        }

        const QRectF display(r.left() + 10, r.top() + 8, r.width() - 20, 80);
        // Ttl is tested first, so a checklist count has no effect for it. Its pulses show progress
        // only by colour: steel once a measurement has been set up, muted before that.
        if (kind == Data::Ttl)
            a.pulseTrain(display.adjusted(6, 18, -6, -22), 4, progress >= 0 ? Palette::steel : Palette::muted);
        else if (checkedItems >= 0)
            a.checklist(display,
                        {QStringLiteral("Angles"), QStringLiteral("Distances"), QStringLiteral("Intensity"),
                         QStringLiteral("Temperatures"), QStringLiteral("Weather")},
                        checkedItems);
        else if (kind == Data::Static)
            a.chart(display, SceneArtist::Chart::Bars, progress < 0 ? 1.0 : progress);
        else
            a.chart(display, kind == Data::Dynamic ? SceneArtist::Chart::Wave : SceneArtist::Chart::Noise,
                    progress < 0 ? 1.0 : qMax(0.05, progress));
        // At progress 0 the frame of the bar is still drawn, which tells a measurement that is
        // ready to start from a mere introduction. The bar takes the finished colour only at 1.
        if (progress >= 0)
            a.progressBar(QRectF(r.left() + 14, r.top() + 96, r.width() - 28, 12), progress,
                          progress >= 1 ? Palette::go : Palette::info);
        // The reduced scale fits the badge or hourglass between the progress bar, which ends at
        // 108, and the tracker at the bottom. Start is not scaled.
        drawCue(a, QPointF(r.center().x(), r.top() + 138), cue, 0.72);
    };
}

// Birdbath calibration from above: the tracker and the two target nests.
enum class Setup { Outside, Inside };

// Centres in picture coordinates, with y growing downwards. first and second are the nests that
// drawNests labels "1" and "2" and that an aim of 1 or 2 selects.
struct NestLayout {
    QPointF tracker, first, second;
};

// dx moves the tracker and both nests sideways together, so their bearings to each other do not
// change.
NestLayout nestLayout(Setup setup, const QRectF& r, double dx = 0)
{
    const double cx = r.center().x() + dx;
    // Outside puts the tracker below both nests, with the first one nearer. The nests are set 10
    // to either side of the tracker's axis; exactly in line, the beam to the second nest would run
    // through the first.
    if (setup == Setup::Outside)
        return {{cx, r.bottom() - 30}, {cx - 10, r.top() + 104}, {cx + 10, r.top() + 32}};
    // Inside puts the tracker between the nests, the first above and the second below. The beams
    // leave in opposite directions, so no sideways offset is needed.
    return {{cx, r.top() + 103}, {cx, r.top() + 26}, {cx, r.bottom() - 26}};
}

// An aim of 0 means no target: the tracker faces up and has no beam. 1 selects the first nest, and
// any other value selects the second.
void drawNests(SceneArtist& a, const NestLayout& n, int aim, double trackerRadius, bool labels)
{
    const QPointF aimAt = aim == 1 ? n.first : n.second;
    // QLineF::angle counts counter-clockwise from the right although y grows downwards, so 90 is
    // straight up. From an inside tracker the first nest gives 90 and the second 270.
    const double aimDegrees = aim == 0 ? 90 : QLineF(n.tracker, aimAt).angle();
    const QPointF aperture = a.trackerTop(n.tracker, trackerRadius, aimDegrees);
    if (aim != 0)
        a.beam(aperture, aimAt);
    // The nests come after the beam so that they cover its end, which reaches to the centre of the
    // nest.
    a.nestTop(n.first, 6, labels ? QStringLiteral("1") : QString());
    a.nestTop(n.second, 6, labels ? QStringLiteral("2") : QString());
    if (labels)
        a.text(QRectF(n.tracker.x() + trackerRadius + 4, n.tracker.y() - 8, 60, 16), QStringLiteral("tracker"), 9,
               false, Palette::muted, Qt::AlignLeft | Qt::AlignVCenter);
}

// Only Take, Done and Fail have an effect here; any other cue is ignored without notice, since
// this scene does not go through drawCue. turn adds an arrow round the tracker for the step in
// which its head is swung to the other nest.
Scene nests(Setup setup, int aim, Cue cue = Cue::None, bool turn = false)
{
    return [=](SceneArtist& a, const QRectF& r) {
        const NestLayout n = nestLayout(setup, r);
        // The radius of 26 leaves a gap round the tracker's 17, so the arrow stays visible
        // although the tracker is drawn after it.
        if (turn)
            a.turnArrow(n.tracker, 26, 100, -160, Palette::info);
        drawNests(a, n, aim, 17, true);
        // The aim is tested too, since without an aimed nest there is no point being taken.
        if (aim != 0 && cue == Cue::Take)
            a.burst(aim == 1 ? n.first : n.second, 14);
        // The badge sits near the right edge and not in the middle, where the nests and the beam
        // run.
        if (cue == Cue::Done)
            a.checkBadge(QPointF(r.right() - 28, r.top() + 60), 20);
        if (cue == Cue::Fail)
            a.crossBadge(QPointF(r.right() - 28, r.top() + 60), 20);
    };
}

Scene bothPositions()
{
    return [](SceneArtist& a, const QRectF& r) {
        // Each half is 20 shorter than the area, which keeps the nests clear of the captions drawn
        // along the bottom.
        const QRectF left(r.left(), r.top(), r.width() / 2, r.height() - 20);
        const QRectF right(r.center().x(), r.top(), r.width() / 2, r.height() - 20);
        NestLayout out = nestLayout(Setup::Outside, left);
        // Moves the nests from 10 to 6 off the axis, to suit the narrower column. They must stay
        // off it, or the beam to the second nest would cross the first.
        out.first.rx() += 4;
        out.second.rx() -= 4;
        // Each half shows one beam: the outside position aims at its far nest, the inside position
        // at the upper one. The nest numbers are left out here and the tracker is smaller, 12
        // instead of 17.
        drawNests(a, out, 2, 12, false);
        drawNests(a, nestLayout(Setup::Inside, right), 1, 12, false);
        a.painter().save();
        a.painter().setPen(QPen(Palette::muted, 1, Qt::DotLine));
        a.painter().drawLine(QPointF(r.center().x(), r.top() + 8), QPointF(r.center().x(), r.bottom() - 8));
        a.painter().restore();
        a.text(QRectF(left.left(), r.bottom() - 20, left.width(), 18), QStringLiteral("Position 1"), 10, true,
               Palette::navy);
        a.text(QRectF(right.left(), r.bottom() - 20, right.width(), 18), QStringLiteral("Position 2"), 10, true,
               Palette::navy);
    };
}

// The two routes of the birdbath calibration: two nests in line, or the scale bar.
Scene twoMethods()
{
    return [](SceneArtist& a, const QRectF& r) {
        const double y = r.top() + 40;
        const QPointF first(r.left() + 88, y);
        const QPointF second(r.left() + 136, y);
        // trackerTop is evaluated as an argument, so the tracker is drawn before its beam. An
        // angle of 0 faces right, where both nests lie on the same height.
        a.beam(a.trackerTop(QPointF(r.left() + 28, y), 14, 0), first);
        a.nestTop(first, 6, QString());
        a.nestTop(second, 6, QString());
        a.text(QRectF(r.left(), y + 20, r.width(), 16), QStringLiteral("Two nests"), 10.5, true, Palette::navy);
        a.painter().save();
        a.painter().setPen(QPen(Palette::muted, 1, Qt::DotLine));
        // The dotted rule is drawn in two pieces, from 16 to 62 in from either side, which leaves
        // the middle free for the word between them.
        a.painter().drawLine(QPointF(r.left() + 16, r.top() + 100), QPointF(r.left() + 62, r.top() + 100));
        a.painter().drawLine(QPointF(r.right() - 62, r.top() + 100), QPointF(r.right() - 16, r.top() + 100));
        a.painter().restore();
        a.text(QRectF(r.left(), r.top() + 92, r.width(), 16), QStringLiteral("or"), 11, true, Palette::muted);
        const QPointF left(r.left() + 24, r.top() + 128);
        const QPointF right(r.right() - 24, r.top() + 128);
        const QPointF tracker(r.center().x(), r.top() + 172);
        // The bar has to come first: the beam ends on it and the nests lie on its ends.
        a.scaleBarTop(left, right);
        a.beam(a.trackerTop(tracker, 14, QLineF(tracker, left).angle()), left);
        a.nestTop(left, 6, QString());
        a.nestTop(right, 6, QString());
        a.text(QRectF(r.left(), r.bottom() - 18, r.width(), 16), QStringLiteral("Scale bar"), 10.5, true,
               Palette::navy);
    };
}

// The scale-bar route: a bar with a nest at each end, the tracker in front of it.
Scene scaleBar(int aim, Cue cue, bool showAngle, bool showLength = false)
{
    // aim works as in drawNests: 0 for no beam, 1 for the left nest, 2 for the right one.
    // showAngle and showLength add setup hints and do not depend on the aim.
    return [=](SceneArtist& a, const QRectF& r) {
        const QPointF left(r.left() + 18, r.top() + 48);
        const QPointF right(r.right() - 18, r.top() + 48);
        const QPointF tracker(r.center().x(), r.top() + 118);
        a.scaleBarTop(left, right);
        // The measure lies 22 above the bar, so the nests do not cover its arrows.
        if (showLength)
            a.dimension(left + QPointF(0, -22), right + QPointF(0, -22), QStringLiteral("length"));
        if (showAngle) {
            a.painter().save();
            a.painter().setPen(QPen(Palette::navy, 1, Qt::DashLine));
            a.painter().drawLine(tracker, left);
            a.painter().drawLine(tracker, right);
            a.painter().restore();
            // The arc runs counter-clockwise from the right nest to the left one, so that it opens
            // towards the bar. The tracker is 70 below the bar; in an area 160 wide each nest is
            // 62 to the side, which gives about 83° and agrees with the label. The label itself is
            // fixed text, so check it when these positions change.
            a.angleArc(tracker, 24, QLineF(tracker, right).angle(), QLineF(tracker, left).angle(),
                       QStringLiteral("≥ 80°"));
        }
        const QPointF target = aim == 1 ? left : right;
        // With aim 0 the target chosen above is not used; the tracker faces straight up, between
        // the nests.
        const QPointF aperture = a.trackerTop(tracker, 15, aim == 0 ? 90 : QLineF(tracker, target).angle());
        if (aim != 0)
            a.beam(aperture, target);
        a.nestTop(left, 6, QString());
        a.nestTop(right, 6, QString());
        // nestTop gets an empty label and the numbers are written below the nests, where neither
        // the length measure nor the beams to the bar's ends cover them.
        a.text(QRectF(left.x() - 8, left.y() + 10, 16, 14), QStringLiteral("1"), 10, true, Palette::navy);
        a.text(QRectF(right.x() - 8, right.y() + 10, 16, 14), QStringLiteral("2"), 10, true, Palette::navy);
        drawCue(a, QPointF(r.center().x(), r.top() + 172), cue);
    };
}

// Full QVC: the tracker on its stand and the four target places A to D.
struct QvcPlace {
    const char* letter;
    // Elevation in degrees, positive upwards and 0 for level. It is both the direction of the beam
    // and the end of the angle arc.
    double aim;
    // Length in the picture, not in metres: the 40 and 100 only show that B is further away than
    // A.
    double distance;
    // What the user has to keep to, shown only when this place is the chosen one. It is UTF-8 and
    // must be read as such, unlike the plain letter.
    const char* hint;
};

// The order is fixed by the callers: place n of the scene is entry n - 1, so place 3 is C. A and B
// share the level beam and differ only in distance.
const QvcPlace qvcPlaces[4] = {
    {"A", 0, 40, "< 1 m"},
    {"B", 0, 100, "≥ 3 m"},
    {"C", 55, 78, "+50…60°"},
    {"D", -55, 78, "−50…60°"},
};

// place 0 shows all four places as an overview, 1 to 4 show just that one. Larger values are not
// checked and would index past the table.
Scene qvc(int place, Cue cue)
{
    return [=](SceneArtist& a, const QRectF& r) {
        const double floorY = r.bottom() - 10;
        a.floor(r.left() + 4, r.right() - 4, floorY);
        const QPointF foot(r.left() + 28, r.top() + 120);
        a.stand(foot, floorY - foot.y());
        const double aim = place > 0 ? qvcPlaces[place - 1].aim : 0;
        // The centre the head turns about, 20.8 above the foot. The factor 0.8 must stay the same
        // as the scale given to trackerSide below, or beams and angle arc no longer start at the
        // tracker.
        const QPointF hub = foot + QPointF(0, -26 * 0.8);
        a.trackerSide(foot, 0.8, aim);
        for (int i = 0; i < 4; ++i) {
            const QvcPlace& q = qvcPlaces[i];
            const bool chosen = place == i + 1;
            if (place > 0 && !chosen)
                continue;
            // The 10 added to each distance is close to the 10.5 at which the beam starts, so the
            // table values are roughly the visible gap plus the ball: A lies 50 from the hub and B
            // 110.
            const QPointF at = SceneArtist::polar(hub, q.distance + 10, q.aim);
            // In the overview the places are faint, since none has been measured yet; once the
            // collection is done they appear in full.
            a.painter().setOpacity(chosen || cue == Cue::Done ? 1.0 : 0.55);
            // The beam ends 7 from the ball's centre on the side facing the hub, found by going
            // back along aim + 180. For A it runs from 10.5 to 43 from the hub. The overview
            // passes the flag that rail uses for a weak beam.
            a.beam(SceneArtist::polar(hub, 10.5, q.aim), SceneArtist::polar(at, 7, q.aim + 180), place == 0);
            a.smr(at, 7, q.aim + 180);
            // The letter stands at right angles to the beam, so it does not lie on the beam at any
            // elevation: above the ball for A and B, up and to the left for C.
            const QPointF labelAt = SceneArtist::polar(at, 14, q.aim + 90);
            a.text(QRectF(labelAt.x() - 10, labelAt.y() - 9, 20, 18), QLatin1String(q.letter), 13, true,
                   Palette::navy);
            // Back to full opacity before the badge and hint, and so that the next round and the
            // large cue do not inherit the faint setting.
            a.painter().setOpacity(1.0);
            if (cue == Cue::Done)
                a.checkBadge(at + QPointF(9, 8), 6);
            if (chosen) {
                // A level place has no angle to mark, so its hint is a distance written below the
                // ball; the raised and lowered places get an arc from the horizontal to their aim.
                if (q.aim != 0)
                    a.angleArc(hub, 40, 0, q.aim, QString::fromUtf8(q.hint));
                else
                    a.text(QRectF(at.x() - 34, at.y() + 10, 68, 16), QString::fromUtf8(q.hint), 10.5, true,
                           Palette::navy);
            }
        }
        // With a single place chosen the cue is dropped, as the corner may hold the raised target.
        drawCue(a, QPointF(r.right() - 36, r.top() + 36), place == 0 ? cue : Cue::None);
    };
}

// Front sight and back sight of one target: the head turns over and aims again. Without words
// the sights are numbered in their order and the turn between them is marked 180°.
Scene frontBack()
{
    // Both halves are drawn by one local function, so front and back sight can differ only in the
    // floor height, the side of the handle and the label.
    return [](SceneArtist& a, const QRectF& r) {
        const int leftAligned = Qt::AlignLeft | Qt::AlignVCenter;
        auto sight = [&](double floorY, bool back, const QString& name, int step) {
            const double scale = 0.8;
            const QPointF foot(r.left() + 30, floorY);
            const QPointF aperture = a.trackerSide(foot, scale, 0);
            // A handle on the head: on top in front sight, underneath once the head has turned over.
            QPainter& p = a.painter();
            p.save();
            p.setPen(Qt::NoPen);
            p.setBrush(Palette::navy);
            // The handle is 7.2 from the centre of the head, straight up at 90 or straight down at
            // 270. The scale enters both lengths, so the mark follows the tracker when the scale
            // changes.
            p.drawEllipse(SceneArtist::polar(foot + QPointF(0, -26 * scale), 9 * scale, back ? 270 : 90), 3, 3);
            p.restore();
            const QPointF target(r.right() - 20, aperture.y());
            a.beam(aperture, target - QPointF(7, 0));
            a.smr(target, 7, 180);
            // The name would be lost in a wordless picture, so the number of the step stands in
            // for it and keeps the order readable.
            if (a.wordless())
                a.text(QRectF(r.left() + 8, floorY - 58, 20, 20), QString::number(step), 15, true, Palette::navy,
                       leftAligned);
            else
                a.text(QRectF(r.left() + 8, floorY - 54, r.width() - 16, 16), name, 11, true, Palette::navy,
                       leftAligned);
        };
        sight(r.top() + 80, false, QStringLiteral("Front sight"), 1);
        sight(r.top() + 190, true, QStringLiteral("Back sight"), 2);
        // Drawn at a height between the two sights, because the turn happens after the first and
        // before the second. The sweep of 300 leaves a gap that shows where it starts and ends.
        a.turnArrow(QPointF(r.center().x() + 6, r.top() + 104), 13, 90, -300, Palette::info);
        const QRectF turnLabel(r.center().x() + 24, r.top() + 94, 60, 22);
        // The angle is a number and can stay in a wordless picture, while "turn over" needs a
        // language.
        if (a.wordless())
            a.text(turnLabel, QStringLiteral("180°"), 11, true, Palette::muted, leftAligned);
        else
            a.text(turnLabel, QStringLiteral("turn\nover"), 9, false, Palette::muted, leftAligned);
    };
}

// SMR check: the ball in the birdbath, rolled or turned.
Scene birdbathRoll(double roll, const char* label)
{
    // roll turns the ball and is also the sweep of the arrow, so both show the same movement. The
    // label is separate text: the callers pass -90 with "90°", and nothing here checks that they
    // match.
    return [=](SceneArtist& a, const QRectF& r) {
        const QPointF c(r.center().x(), r.top() + 112);
        a.nestSide(c, 44);
        a.smrFront(c, 44, roll);
        // At 0 the ball is in its starting position, so there is no movement to show.
        if (roll != 0)
            a.turnArrow(c, 58, 90, roll, Palette::info);
        a.text(QRectF(r.left(), r.top() + 8, r.width(), 34), QString::fromUtf8(label), 24, true, Palette::navy);
    };
}

Scene birdbathTurn(double yaw, const char* label)
{
    return [=](SceneArtist& a, const QRectF& r) {
        const QPointF c(r.center().x(), r.top() + 112);
        a.nestSide(c, 44);
        a.smrFrontTurned(c, 44, yaw);
        // The arrow is symmetrical about the top at 90: a positive yaw runs from 112 down to 68, a
        // negative one from 68 up to 112. A yaw of 0 would be drawn as a negative one, so pass a
        // real turn.
        a.turnArrow(c + QPointF(0, 10), 62, yaw > 0 ? 112 : 68, yaw > 0 ? -44 : 44, Palette::info);
        a.text(QRectF(r.left(), r.top() + 8, r.width(), 34), QString::fromUtf8(label), 24, true, Palette::navy);
    };
}

Scene smrAway(Cue cue)
{
    // Uses the same tracker, stand and scale as rail, but puts the target near the right edge to
    // suggest a longer distance. Stand and nest follow the ball's radius of 8 in the same way.
    return [=](SceneArtist& a, const QRectF& r) {
        const double floorY = r.bottom() - 24;
        a.floor(r.left() + 4, r.right() - 4, floorY);
        const QPointF foot(r.left() + 30, floorY - 30);
        a.stand(foot, 30);
        QPointF seat;
        const QPointF aperture = a.trackerSide(foot, 0.8, 0, &seat);
        const QPointF target(r.right() - 18, aperture.y());
        a.beam(aperture, target - QPointF(8, 0));
        a.stand(target + QPointF(0, 10), floorY - target.y() - 10);
        a.nestSide(target, 8);
        a.smr(target, 8, 180);
        // Measured from the tracker's foot to the centre of the ball and set 30 above the beam.
        // The "3 m" is fixed text; the drawn length follows the width of the area.
        a.dimension(QPointF(foot.x(), aperture.y() - 30), QPointF(target.x(), aperture.y() - 30),
                    QStringLiteral("3 m"));
        drawCue(a, QPointF(r.center().x(), r.top() + 46), cue, 0.9);
    };
}

Scene smrInput()
{
    // The ball stands above the form, with its centre at 46 and the form from 100 down, because a
    // watermark is narrow; smrIntro sets the same parts side by side for a wide card.
    return [](SceneArtist& a, const QRectF& r) {
        const QPointF c(r.center().x(), r.top() + 46);
        a.nestSide(c, 26);
        a.smrFront(c, 26, 0);
        a.formCard(QRectF(r.left() + 12, r.top() + 100, r.width() - 24, 96),
                   {QStringLiteral("Serial number"), QStringLiteral("SMR size")});
    };
}

Scene smrAllOrientations()
{
    return [](SceneArtist& a, const QRectF& r) {
        // The same four orientations that the single pictures reach with 0, -90, -180 and -270,
        // taken in the other direction.
        const double rolls[4] = {0, 90, 180, 270};
        for (int i = 0; i < 6; ++i) {
            // Two columns and three rows, filled row by row: i = 5 is column 1, row 2, at 120 from
            // the left and 142 from the top.
            const QPointF c(r.left() + 40 + (i % 2) * 80, r.top() + 30 + (i / 2) * 56);
            // The first four are rolls and index the table; the last two are the turns to either
            // side, -20 and 20. The test also keeps i inside the four entries.
            if (i < 4)
                a.smrFront(c, 19, rolls[i]);
            else
                a.smrFrontTurned(c, 19, i == 4 ? -20 : 20);
            a.checkBadge(c + QPointF(17, 15), 8);
        }
        a.checkBadge(QPointF(r.center().x(), r.bottom() - 26), 22);
    };
}

Scene bigCue(Cue cue)
{
    // Cue::None would leave the picture empty, so this scene needs a real cue.
    return [=](SceneArtist& a, const QRectF& r) { drawCue(a, r.center(), cue); };
}

Scene bigArrowCard(bool up)
{
    return [=](SceneArtist& a, const QRectF& r) {
        const QPointF c = r.center();
        // y grows downwards, so an arrow pointing up has its tail at +48 and its head at -52. Both
        // directions are 100 long.
        const QPointF tail = c + QPointF(0, up ? 48 : -48);
        const QPointF head = c + QPointF(0, up ? -52 : 52);
        a.bigArrow(tail, head, Palette::info, 58);
    };
}

Scene qvcBox(bool inWindow)
{
    return [=](SceneArtist& a, const QRectF& r) {
        QPainter& p = a.painter();
        const QRectF box = QRectF(0, 0, 96, 96).translated(r.center() - QPointF(48, 48));
        const QColor colour = inWindow ? Palette::go : Palette::stop;
        // A copy is made before the alpha is lowered, so the frame keeps the full colour and only
        // the inside becomes pale.
        QColor fill = colour;
        fill.setAlpha(45);
        p.save();
        // Mitred joins keep the corners of the thick frame sharp; Qt's default join would bevel
        // them.
        p.setPen(QPen(colour, 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(fill);
        p.drawRect(box);
        p.restore();
        a.smr(box.center(), 14, 180);
        // The badge sits on the lower right corner, away from the ball in the middle. It repeats
        // the message of the colour by shape, for users who can't tell the two colours apart.
        if (inWindow)
            a.checkBadge(box.bottomRight() - QPointF(6, 6), 16);
        else
            a.crossBadge(box.bottomRight() - QPointF(6, 6), 16);
    };
}

Scene smrIntro()
{
    return [](SceneArtist& a, const QRectF& r) {
        const QPointF c(r.left() + 60, r.center().y() - 6);
        a.nestSide(c, 34);
        a.smrFront(c, 34, 0);
        // The form starts at 120, clear of the ball, whose right edge is at 94, and ends 10 before
        // the right edge of the area.
        a.formCard(QRectF(r.left() + 120, r.top() + 8, r.width() - 130, r.height() - 16),
                   {QStringLiteral("Serial number"), QStringLiteral("SMR size: 1.5\", 7/8\" or 0.5\"")});
    };
}

// Shared by the QVC cards for box, arrows, wait and lost point, so that they keep the same size
// when one replaces another.
constexpr QSize qvcPictureSize(150, 200);

// The three pictures of a page that takes a point whenever the target rests still; without a
// title they carry no words.
void addPointCycle(std::vector<PictureSpec>& s, const char* title, const char* take, const char* wait,
                   const char* next)
{
    // A null title selects the wordless form, in which the captions below are not used. An empty
    // string is not null and would still give pictures with captions.
    if (!title) {
        s.push_back(wordlessWatermark(take, rail(Cue::Take), Tone::Act));
        s.push_back(wordlessWatermark(wait, rail(Cue::Wait), Tone::Wait));
        s.push_back(wordlessWatermark(next, rail(Cue::Next), Tone::Move));
        return;
    }
    // The tone changes with the step, as in the wordless branch, so keep the two branches alike in
    // scene and tone.
    s.push_back(watermark(take, title, rail(Cue::Take), "Taking the point. Hold the target still", Tone::Act));
    s.push_back(watermark(wait, title, rail(Cue::Wait), "Hold the target steady until it settles", Tone::Wait));
    s.push_back(watermark(next, title, rail(Cue::Next), "Move the target to the next position", Tone::Move));
}

void addAdmPictures(std::vector<PictureSpec>& s)
{
    s.push_back(wordlessWatermark("watermark1.png", rail(Cue::Distances), Tone::Info));
    addPointCycle(s, nullptr, "ADMTakePoint.PNG", "ADMTargetWait.PNG", "ADMNextPos.PNG");
    // Two names with the same scene and tone: each name is a picture of its own, so a change to
    // one does not reach the other.
    s.push_back(wordlessWatermark("Intensity_Warning.PNG", rail(Cue::Weak), Tone::Warn));
    s.push_back(wordlessWatermark("ADMLin_Intensity_Warning.PNG", rail(Cue::Weak), Tone::Warn));

    s.push_back(wordlessWatermark("watermark2.PNG", rail(Cue::Done), Tone::Info));
    s.push_back(wordlessWatermark("ADMVerify_NoPoint.PNG", rail(Cue::Fail), Tone::Fail));
    addPointCycle(s, nullptr, "TakePoint.PNG", "TargetWait.PNG", "NextPos.PNG");
    s.push_back(wordlessWatermark("ADMVerify_Intensity_Warning.PNG", rail(Cue::Weak), Tone::Warn));
}

void addBirdbathPictures(std::vector<PictureSpec>& s)
{
    s.push_back(wordlessWatermark("Birdbath_Intro.png", twoMethods(), Tone::Info));
    s.push_back(wordlessWatermark("BB_Overview.png", bothPositions(), Tone::Info));
    s.push_back(wordlessWatermark("BB_Align_Out.png", nests(Setup::Outside, 0), Tone::Info));
    s.push_back(wordlessWatermark("Align_out_A.png", nests(Setup::Outside, 1), Tone::Act));
    s.push_back(wordlessWatermark("Align_out_B.png", nests(Setup::Outside, 2), Tone::Act));
    // The same drawing as the one before it; only the tone differs, telling the user to move and
    // not to act.
    s.push_back(wordlessWatermark("Align_out_B2.png", nests(Setup::Outside, 2), Tone::Move));
    s.push_back(wordlessWatermark("Align_out_complete.png", nests(Setup::Outside, 2, Cue::Done), Tone::Done));
    s.push_back(wordlessWatermark("BB_Align_in.png", nests(Setup::Inside, 0), Tone::Info));
    s.push_back(wordlessWatermark("Align_in_A.png", nests(Setup::Inside, 0), Tone::Move));
    s.push_back(wordlessWatermark("Align_in_B.png", nests(Setup::Inside, 1), Tone::Act));
    // Still aimed at the first nest, with the arrow showing the swing that leads to the second
    // nest in the next picture.
    s.push_back(wordlessWatermark("Align_in_C.png", nests(Setup::Inside, 1, Cue::None, true), Tone::Move));
    s.push_back(wordlessWatermark("Align_in_D.png", nests(Setup::Inside, 2), Tone::Act));
    s.push_back(wordlessWatermark("Align_in_complete.png", nests(Setup::Inside, 2, Cue::Done), Tone::Done));
    s.push_back(wordlessWatermark("BB_Align_Error.png", nests(Setup::Outside, 0, Cue::Fail), Tone::Fail));

    s.push_back(wordlessWatermark("BB_Tracker_Out.PNG", nests(Setup::Outside, 1), Tone::Info));
    s.push_back(wordlessWatermark("BB_Tracker_In.PNG", nests(Setup::Inside, 1), Tone::Info));
    s.push_back(wordlessWatermark("Measure_out_A.png", nests(Setup::Outside, 1, Cue::Take), Tone::Act));
    s.push_back(wordlessWatermark("Measure_out_B.png", nests(Setup::Outside, 2, Cue::Take), Tone::Act));
    // Letters and nest numbers cross over on the inside: B is the first nest and A the second,
    // while on the outside A is the first. Go by the aim and not by the letter when changing
    // these.
    s.push_back(wordlessWatermark("Measure_inside_B.png", nests(Setup::Inside, 1, Cue::Take), Tone::Act));
    s.push_back(wordlessWatermark("Measure_inside_A.png", nests(Setup::Inside, 2, Cue::Take), Tone::Act));
    s.push_back(wordlessWatermark("Measure_out_complete.png", nests(Setup::Outside, 0, Cue::Done), Tone::Done));
    s.push_back(wordlessWatermark("BB_Measure_Error.png", nests(Setup::Outside, 0, Cue::Fail), Tone::Fail));
    s.push_back(wordlessWatermark("Process_complete.png", bigCue(Cue::Done), Tone::Done));
    s.push_back(wordlessWatermark("BB_Result_Error.png", bigCue(Cue::Fail), Tone::Fail));

    // The overview shows the angle and the setup picture the length; only the last picture of this
    // group shows both.
    s.push_back(wordlessWatermark("BB_SBar_overview.png", scaleBar(0, Cue::None, true), Tone::Info));
    s.push_back(wordlessWatermark("BB_SBar_setup.png", scaleBar(0, Cue::None, false, true), Tone::Info));
    s.push_back(wordlessWatermark("BB_SBar_measure_point_1.png", scaleBar(1, Cue::None, false), Tone::Act));
    s.push_back(wordlessWatermark("BB_SBar_measure_point_2.png", scaleBar(2, Cue::None, false), Tone::Act));
    s.push_back(wordlessWatermark("BB_SBar_Alignment_Complete.png", scaleBar(0, Cue::Done, true), Tone::Done));
    s.push_back(wordlessWatermark("BB_SBar_Alignment_Complete_Error.png", scaleBar(0, Cue::Fail, true), Tone::Fail));
    s.push_back(wordlessWatermark("BB_SBar_measurement_complete.png", scaleBar(0, Cue::Done, false), Tone::Done));
    s.push_back(wordlessWatermark("BB_SBar_measurement_complete_Error.png", scaleBar(0, Cue::Fail, false), Tone::Fail));
    s.push_back(wordlessWatermark("BB_SBar_Complete.png", scaleBar(0, Cue::Done, true, true), Tone::Done));
}

void addQvcPictures(std::vector<PictureSpec>& s)
{
    s.push_back(wordlessWatermark("Full_QVC_Start.png", qvc(0, Cue::None), Tone::Info));
    // The number in the name is the place passed to the scene, so these four show A, B, C and D in
    // turn.
    s.push_back(wordlessWatermark("QVC_ILLUSTR1.PNG", qvc(1, Cue::None), Tone::Move));
    s.push_back(wordlessWatermark("QVC_ILLUSTR2.PNG", qvc(2, Cue::None), Tone::Move));
    s.push_back(wordlessWatermark("QVC_ILLUSTR3.PNG", qvc(3, Cue::None), Tone::Move));
    s.push_back(wordlessWatermark("QVC_ILLUSTR4.PNG", qvc(4, Cue::None), Tone::Move));
    s.push_back(wordlessWatermark("QVC_Data_Collect_Finish.png", qvc(0, Cue::Done), Tone::Done));
    // Fail keeps the four places faint and without check badges; only the large cross in the
    // corner is added.
    s.push_back(wordlessWatermark("QVC_Data_Collect_Error.png", qvc(0, Cue::Fail), Tone::Fail));

    s.push_back(wordlessCard("QVC_BOXGREEN.PNG", qvcPictureSize, qvcBox(true), Tone::Done));
    s.push_back(wordlessCard("QVC_BOXRED.PNG", qvcPictureSize, qvcBox(false), Tone::Fail));
    s.push_back(wordlessCard("QVC_ARROWUP.PNG", qvcPictureSize, bigArrowCard(true), Tone::Move));
    s.push_back(wordlessCard("QVC_ARROWDOWN.PNG", qvcPictureSize, bigArrowCard(false), Tone::Move));
    s.push_back(wordlessCard("QVC_Data_Collect.png", qvcPictureSize, bigCue(Cue::Wait), Tone::Wait));
    s.push_back(wordlessCard("QVC_Point_Lost.PNG", qvcPictureSize, bigCue(Cue::Fail), Tone::Fail));

    // The one-point QVC and the front-back check measure one target in both sights alike.
    for (const char* name : {"watermark1pqvc.PNG", "fbcheck.PNG"})
        s.push_back(wordlessWatermark(name, frontBack(), Tone::Info));
}

// These pictures keep their English title, captions and labels, so whatever is changed in a scene
// used here must also read well with words.
void addSmrCheckPictures(std::vector<PictureSpec>& s)
{
    const char* smr = "SMR Check";
    s.push_back(watermark("smrCheckInput.png", smr, smrInput(), "Enter the serial number and size of the SMR",
                          Tone::Info));
    s.push_back(watermark("smrCheckBB_0.png", smr, birdbathRoll(0, "0°"), "SMR in the birdbath at 0°. Pick",
                          Tone::Act));
    // The roll is negative while label and caption give the positive angle, so three values have
    // to be changed together in each of these calls.
    s.push_back(watermark("smrCheckBB_90.png", smr, birdbathRoll(-90, "90°"), "Roll the SMR to 90° and Pick",
                          Tone::Act));
    s.push_back(watermark("smrCheckBB_180.png", smr, birdbathRoll(-180, "180°"), "Roll the SMR to 180° and Pick",
                          Tone::Act));
    s.push_back(watermark("smrCheckBB_270.png", smr, birdbathRoll(-270, "270°"), "Roll the SMR to 270° and Pick",
                          Tone::Act));
    // A negative yaw is the turn to the left and a positive one to the right, matching the
    // direction that birdbathTurn gives its arrow.
    s.push_back(watermark("smrCheckBB_20L.png", smr, birdbathTurn(-20, "20° L"),
                          "Turn the SMR 20° to the left and Pick", Tone::Act));
    s.push_back(watermark("smrCheckBB_20R.png", smr, birdbathTurn(20, "20° R"),
                          "Turn the SMR 20° to the right and Pick", Tone::Act));
    s.push_back(watermark("smrCheckComplete1.png", smr, smrAllOrientations(),
                          "Birdbath picks done. Press Next", Tone::Done));
    s.push_back(watermark("smrCheckBBAway.png", smr, smrAway(Cue::None), "Set the SMR 3 m away and Pick",
                          Tone::Act));
    s.push_back(watermark("smrCheckComplete2.png", smr, smrAway(Cue::Done), "3 m pick done. Press Next",
                          Tone::Done));
    s.push_back(watermark("smrCheckComplete3.png", smr, bigCue(Cue::Done), "SMR check complete", Tone::Done));
    // The caption is empty because the form in the scene already carries the text, but the labels
    // stay, so this is a plain card and not a wordless one.
    s.push_back(card("smrCheckIntro.png", QSize(320, 120), smrIntro(), "", Tone::Info));
}

void addDataPictures(std::vector<PictureSpec>& s)
{
    const char* sigma = "Sigma Measurement";
    s.push_back(watermark("sigmaIntro.PNG", sigma, rail(Cue::Sigma),
                          "Repeat points at each position to find the spread", Tone::Info));
    // The titled use of the cycle: the three pictures get the sigma title and the English
    // captions.
    addPointCycle(s, sigma, "sigmaMeasure.PNG", "sigmaTargetWait.png", "sigmaNextPos.png");

    s.push_back(wordlessWatermark("Static_Intro.PNG", rail(Cue::Clock), Tone::Info));
    // A progress of 0 gives an empty bar and a bar chart at 0; static charts have no minimum,
    // unlike the wave and noise charts, which show at least 0.05 of their curve.
    s.push_back(wordlessWatermark("static_Measure.png", dataScene(Data::Static, 0, Cue::None), Tone::Info));
    addPointCycle(s, nullptr, "Static_TakePoint.PNG", "Static_TargetWait.PNG", "Static_NextPos.PNG");
    s.push_back(wordlessWatermark("static_data_finished.png", dataScene(Data::Static, 1, Cue::Done), Tone::Done));

    // The dynamic group goes through the four states of a collection: -1 for the introduction, 0
    // with the start button, 0.55 while waiting and 1 when done. The diagnostic and TTL groups
    // follow the same pattern.
    s.push_back(wordlessWatermark("Dyn_Intro.PNG", dataScene(Data::Dynamic, -1, Cue::None), Tone::Info));
    s.push_back(wordlessWatermark("Dyn_Measure.PNG", dataScene(Data::Dynamic, 0, Cue::Start), Tone::Info));
    s.push_back(wordlessWatermark("Dyn_Data_Progress.png", dataScene(Data::Dynamic, 0.55, Cue::Wait), Tone::Wait));
    s.push_back(wordlessWatermark("Dyn_Data_Finished.png", dataScene(Data::Dynamic, 1, Cue::Done), Tone::Done));

    s.push_back(wordlessWatermark("Diagnostic_Data_Collection.png", dataScene(Data::Diagnostic, -1, Cue::None),
                                  Tone::Info));
    // 5 ticks all the entries of the checklist in dataScene; adjust it when that list changes
    // length.
    s.push_back(wordlessWatermark("Diagnostic_Data_Selection.png",
                                  dataScene(Data::Diagnostic, -1, Cue::None, 5), Tone::Info));
    s.push_back(wordlessWatermark("Diagnostic_Data_Measure.png", dataScene(Data::Diagnostic, 0, Cue::Start),
                                  Tone::Info));
    s.push_back(wordlessWatermark("Diagnostic_Data_Progress.png", dataScene(Data::Diagnostic, 0.55, Cue::Wait),
                                  Tone::Wait));
    s.push_back(wordlessWatermark("Diagnostic_Data_Finished.png", dataScene(Data::Diagnostic, 1, Cue::Done),
                                  Tone::Done));

    s.push_back(wordlessWatermark("TTL_Intro.PNG", dataScene(Data::Ttl, -1, Cue::None), Tone::Info));
    s.push_back(wordlessWatermark("TTL_Measurement.png", dataScene(Data::Ttl, 0, Cue::Start), Tone::Info));
    s.push_back(wordlessWatermark("TTL_Measure.PNG", dataScene(Data::Ttl, 0.5, Cue::Wait), Tone::Wait));
    s.push_back(wordlessWatermark("TTL_Result.PNG", dataScene(Data::Ttl, 1, Cue::Done), Tone::Done));
}

}  // namespace

// Returns the specs by value in a fixed order, group after group. Each call builds a new list, and
// the names are not checked for duplicates, so a new picture needs a name not yet used in any
// group.
std::vector<PictureSpec> wizardPictures()
{
    std::vector<PictureSpec> specs;
    addAdmPictures(specs);
    addBirdbathPictures(specs);
    addQvcPictures(specs);
    addSmrCheckPictures(specs);
    addDataPictures(specs);
    return specs;
}
