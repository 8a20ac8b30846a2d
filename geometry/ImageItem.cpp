/*
 * Keeps the picture twice, as the image that callers can read and as a pixmap converted once per
 * change so that painting need not convert it.
 */
#include "ImageItem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>

ImageItem::ImageItem(QImage image)
{
    setImage(std::move(image));
}

ImageItem::~ImageItem() = default;

void ImageItem::setImage(QImage image)
{
    picture = std::move(image);
    setRect(0, 0, picture.width(), picture.height());
    pixmap = QPixmap::fromImage(picture, Qt::OrderedAlphaDither);
}

void ImageItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *)
{
    if (pixmap.isNull())
        return;
    // Source and target are the same rectangle because item coordinates equal picture pixels.
    painter->drawPixmap(option->exposedRect, pixmap, option->exposedRect);
}
