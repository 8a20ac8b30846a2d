#pragma once

class QAbstractButton;
class QWidget;

// The first page of the ADM calibration and verification asks how the points are taken: a
// stable point, taken once the target rests, or by hand. Next goes on only with one chosen.
class AdmPickOption
{
public:
    // True when one of the two options is chosen; otherwise the user is told to choose one.
    static bool chosen(QWidget *page, const QAbstractButton *stablePoint, const QAbstractButton *manualPick);

private:
    AdmPickOption() = delete;
};
