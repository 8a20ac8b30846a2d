#pragma once

#include <QString>

class QWizard;

// The three SMR sizes of the birdbath calibration, by the index the tracker's Home takes
// (0 = 1.5 inch, 1 = 0.5 inch, 2 = 7/8 inch), measured in the order 1.5, 0.5, 7/8 inch, and
// the choice of them on the method page (wizard fields "smrOneHalf", "smrHalf", "smrSevenEight").
class BirdbathSize
{
public:
    static constexpr int kCount = 3;

    static bool valid(int index) { return index >= 0 && index < kCount; }
    // The index clamped into 0 .. 2.
    static int clamped(int index);
    // "(1.5\")", "(0.5\")", "(7/8\")".
    static QString label(int index);
    // "Start Over 1.5\" SMR" ...; any other index gives the 1.5 inch text.
    static QString repeatText(int index);
    static const char *fieldName(int index);

    static bool chosen(const QWizard *wizard, int index);
    // The first chosen size, -1 when none is.
    static int firstChosen(const QWizard *wizard);

private:
    BirdbathSize() = delete;
};
