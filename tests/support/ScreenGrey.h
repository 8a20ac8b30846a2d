#pragma once

#include <QImage>
#include <QWidget>

#include <algorithm>

namespace ScreenGrey {

// The darkest grey of the widget as the screen shows it: black text on a control that acts, a
// lighter grey on one that does not.
inline int darkest(QWidget *widget)
{
    const QImage picture = widget->grab().toImage();
    int darkest = 255;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x)
            darkest = std::min(darkest, qGray(picture.pixel(x, y)));
    }
    return darkest;
}

} // namespace ScreenGrey
