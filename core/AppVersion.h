#pragma once

// The application title: the program's name and its version, the caption of every message box
// and the base of the main window's title. Pass it through tr() where it is shown.
#define VELTAR_TITLE_MAJOR "4"
#define VELTAR_TITLE_MINOR "21"
#define VELTAR_TITLE_PATCH "0"
#define VELTAR_TITLE_BUILD "0"

inline constexpr char appTitle[] =
    "VeltarCAL-Pro-" VELTAR_TITLE_MAJOR "." VELTAR_TITLE_MINOR "." VELTAR_TITLE_PATCH "." VELTAR_TITLE_BUILD;

// Fills deviceLibraryVersion[0..3] and programVersion[0..3] with the four parts of the file
// versions of the device library and of the program. The caller zeroes both arrays first; when
// the device library has no version, neither array is written.
void getFileVersion(int *deviceLibraryVersion, int *programVersion);
