#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

class QPainter;

// Draws the things the procedure pictures are made of: the tracker, SMRs and nests,
// the laser beam, arrows, status badges, charts and small forms. Angles are screen
// angles in degrees: 0 points right, 90 points up.
class SceneArtist {
public:
    enum class Chart { Noise, Wave, Steps, Bars };

    explicit SceneArtist(QPainter& painter);

    static QPointF polar(QPointF centre, double radius, double degrees);

    // Side view of a tracker whose base stands on `foot`; returns the beam aperture.
    // With a birdbath, `seat` receives the centre of an SMR resting in it.
    QPointF trackerSide(QPointF foot, double scale, double aimDegrees, QPointF* seat = nullptr);
    // View from above; returns the beam aperture.
    QPointF trackerTop(QPointF centre, double radius, double aimDegrees);

    // A ball seen from the side, its glass facing `facingDegrees`.
    void smr(QPointF centre, double radius, double facingDegrees);
    // A ball seen along the beam; the corner-cube edges rolled by `rollDegrees`.
    void smrFront(QPointF centre, double radius, double rollDegrees);
    // A ball seen along the beam, turned about the vertical by `yawDegrees` (positive: to the right).
    void smrFrontTurned(QPointF centre, double radius, double yawDegrees);
    void nestSide(QPointF smrCentre, double smrRadius);
    void nestTop(QPointF centre, double radius, const QString& label);
    void stand(QPointF top, double height);
    void floor(double left, double right, double y);

    void beam(QPointF from, QPointF to, bool weak = false);
    void arrow(QPointF from, QPointF to, const QColor& color, double width);
    void bigArrow(QPointF from, QPointF to, const QColor& color, double width);
    void turnArrow(QPointF centre, double radius, double startDegrees, double spanDegrees, const QColor& color);
    void dimension(QPointF a, QPointF b, const QString& label);
    void angleArc(QPointF centre, double radius, double fromDegrees, double toDegrees, const QString& label);

    void checkBadge(QPointF centre, double radius);
    void crossBadge(QPointF centre, double radius);
    void warningBadge(QPointF centre, double size);
    void hourglass(QPointF centre, double size, const QColor& color);
    void burst(QPointF centre, double radius);

    void text(const QRectF& box, const QString& text, double pixelSize, bool bold, const QColor& color,
              int flags = Qt::AlignCenter);
    void chart(const QRectF& box, Chart kind, double drawnFraction = 1.0);
    void progressBar(const QRectF& box, double fraction, const QColor& color);
    void checklist(const QRectF& box, const QStringList& items, int checked);
    void formCard(const QRectF& box, const QStringList& fields);
    void button(const QRectF& box, const QString& label);
    void clock(QPointF centre, double radius);
    void bellCurve(const QRectF& box);
    void pulseTrain(const QRectF& box, int pulses, const QColor& color);
    void scaleBarTop(QPointF left, QPointF right);

    QPainter& painter() { return p_; }
    // Wordless: texts holding a word (two letters in a row) are left out; numbers, signs, units
    // such as "m" and the letters that name places stay.
    void setWordless(bool wordless) { wordless_ = wordless; }
    bool wordless() const { return wordless_; }

private:
    // A polished steel ball, the body of every SMR.
    void ball(QPointF centre, double radius, double edgeWidth);

    QPainter& p_;
    bool wordless_ = false;
};
