#pragma once

#include <QString>

// The display and device settings as "Plimcal-4.ini" keeps them (group "Parameters").
struct StoredSettings
{
    int lengthUnit = 0;        // "Unit": 0 mm, 1 inch
    int smrIndex = 0;          // "SMR": 0 1.5 inch, 1 0.5 inch, 2 0.875 inch
    int temperatureUnit = 0;   // "Temperature": 0 Celsius, 1 Fahrenheit
    int language = 0;          // "Language": 0 English, 1 Chinese (2..8 other translations)
    int deviceType = 0;        // "Device": 0 MV/Veltar, 1 ZT
    int precision = 3;         // "Precision": decimals of length values, 3 (mm) or 4 (inch)
    int pressureUnit = 0;      // "Pressure": 0 mmHg, 1 Pa
    bool siUnit = false;       // "SIUnit": mm, Celsius and Pa forced at load; 0/1 or false/true
};

// "Plimcal-4.ini" in the process's current directory, opened by its relative name: once that folder
// is deleted, the file is written nowhere (no folder is made anew in its place). A missing or
// unreadable file gives the defaults, and so does each value outside the choices listed above;
// saving keeps the file's other keys (the last tracker address) and replaces the file whole or not
// at all.
class SettingsStore
{
public:
    static QString fileName();
    static StoredSettings load();
    // False, with a reason in *error when given, when the file could not be written.
    static bool save(const StoredSettings &settings, QString *error = nullptr);

private:
    SettingsStore() = delete;
};
