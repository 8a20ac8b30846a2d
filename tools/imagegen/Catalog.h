#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

// One picture of the program: where it goes (relative to the resource folder) and how
// it is drawn.
struct PictureSpec {
    QString path;
    std::function<QImage()> render;
};

// Tool-bar and menu icons, normal and highlighted.
std::vector<PictureSpec> iconPictures();
// Watermarks and guide pictures of the procedure wizards.
std::vector<PictureSpec> wizardPictures();
// Logos, banners, backgrounds, the splash screen and the large buttons.
std::vector<PictureSpec> brandPictures();
