#pragma once

#include <QString>

#include <functional>

class MainWindow;
class QCoreApplication;
class QGuiApplication;
class QTranslator;
class QWidget;

// What the program's entry decides before the main window exists (screen scaling, the
// translations), and how the main window starts.
class ProgramStart
{
public:
    // True when one of Qt's scaling variables is set: the program then leaves scaling to Qt.
    static bool scalingLeftToQt();

    // "Language" of group "Parameters" in "Plimcal-4.ini": the copy in the current directory,
    // where the settings are saved, when it exists; else the one beside the program. 0 when absent.
    static int languageSetting(const QString &programDirectory);

    // Loads and installs the translators for the language (0 none, 1 Simplified Chinese with
    // the Qt base translation, 2 to 8 one Qt translation each; any other value installs the
    // empty program translator). Returns the number of translators installed.
    static int installTranslators(QCoreApplication &app, int language, const QString &translationsFolder,
                                  QTranslator &program, QTranslator &qtBase);

    // The event loop ends when the main window has closed (and with it the windows it opened).
    // A dialog that closes while the main window is hidden in the tray leaves no window visible;
    // that must not end the program as the toolkit's default would.
    static void quitWhenMainWindowCloses(QGuiApplication &app, const MainWindow &window);

    // Runs then once, from the event loop, after the window's first paint has ended: work the
    // start can do once the user sees the window.
    static void afterFirstPaint(QWidget &window, std::function<void()> then);

    // The main window's start: its first connection, the window shown and, once the user sees
    // it, the "Simulated tracker" window beside it (unless it is not to open at start).
    static void connectAndShow(MainWindow &window);

private:
    ProgramStart() = delete;
};
