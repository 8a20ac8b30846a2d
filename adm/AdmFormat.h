#pragma once

#include <QString>

// Number formats shared by the ADM procedure pages.
class AdmFormat
{
public:
    static constexpr int kCellWidth = 15;
    static constexpr int kCellDecimals = 3;
    static constexpr int kCellBufferSize = 48;
    // The tables are sized for values up to this magnitude: any distance of a tracker in mm.
    static constexpr double kWidestCellValue = 99999.99999;

    // A table cell and a live reading: fixed-point, 3 decimals, right-aligned in 15 characters.
    static QString cell(double value);
    // The same into a caller's buffer of kCellBufferSize bytes, without touching the heap;
    // returns the number of characters written (no terminating zero counted).
    static int writeCell(char *buffer, double value);

private:
    AdmFormat() = delete;
};
