#pragma once

#include <QApplication>
#include <QWidget>

// The first window of the class that shows now, among the application's windows; null when none.
inline QWidget *shownWindow(const char *className)
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->inherits(className) && window->isVisible())
            return window;
    return nullptr;
}
