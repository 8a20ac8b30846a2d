#pragma once

#include <QGraphicsRectItem>
#include <QImage>
#include <QPixmap>

// A picture in a graphics scene: its rectangle is (0, 0, image size), so that item coordinates
// are picture pixels; only the exposed part of the picture is drawn, unscaled.
class ImageItem : public QGraphicsRectItem
{
public:
    explicit ImageItem(QImage image);
    ~ImageItem() override;

    // Replaces the picture; the caller updates the scene.
    void setImage(QImage image);
    const QImage &image() const { return picture; }

    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QImage picture;
    QPixmap pixmap;
};
