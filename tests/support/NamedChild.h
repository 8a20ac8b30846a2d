#pragma once

#include <QString>
#include <QWidget>

// The child widget of a window with the given object name and type; ends the test program
// when the window has none (a renamed form field is a fault of the test's window, not a skip).
template <typename T>
T *namedChild(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qFatal("%s has no %s", qPrintable(window->objectName()), name);
    return found;
}
