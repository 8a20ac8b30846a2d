#pragma once

#include <QColor>

class QPainter;

// Draws the symbols of the action icons on a 64 x 64 grid (the caller scales the
// painter for larger icons). Symbols are drawn in `ink` over a coloured tile.
class IconArtist {
public:
    enum class Glyph {
        Plug, House, HouseList, Eye, EyeSlash, Power, Axes, Gear, Diagnosis, QvcFull, AdmCal, Birdbath,
        AdmVerify, QvcOne, FrontBack, Sigma, DynamicPath, Heartbeat, TtlPulse, StaticTarget, PrmRecovery,
        Admin, Person, Report, Info, Probe, Level, Sliders, LogoMark, Jog, Scan, Trigger, AccessorySearch,
        Chart, Config, UnitsLanguage, Abc
    };

    // `accent` marks the one detail that should stand out (an arrow, a bubble, a trace).
    IconArtist(QPainter& painter, const QColor& ink, const QColor& accent);

    void draw(Glyph glyph);

private:
    void pen(double width);
    void caption(double top, double height, const char* text, double pixelSize);
    void plug();
    void house(double dx, double size);
    void houseList();
    void eye(bool crossed);
    void power();
    void axes();
    void gear(double cx, double cy, double radius);
    void diagnosis();
    void targets(int count, const char* label);
    void admCal(bool verified);
    void birdbath();
    void frontBack();
    void sigma();
    void dynamicPath();
    void heartbeat();
    void ttlPulse();
    void staticTarget();
    void prmRecovery();
    void admin();
    void person(double cx, double top, double scale);
    void report();
    void info();
    void probe();
    void level();
    void sliders();
    void logoMark();
    void jog();
    void scan();
    void trigger();
    void accessorySearch();
    void chart();
    void config();
    void unitsLanguage();
    void abc();
    void magnifier(double cx, double cy, double radius);
    void tick(double x, double y, double size);

    QPainter& p_;
    QColor ink_;
    QColor accent_;
};
